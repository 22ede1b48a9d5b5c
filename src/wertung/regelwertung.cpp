// The ranking by a list of criteria, on slot numbers and their records.

#include "wertung/regelwertung.h"

#include <bit>
#include <iostream>

#include "basis/auswahltafel.h"
#include "basis/team.h"
#include "basis/zufall.h"

namespace wm {

namespace {

using K = EKriterium;

// What one direct encounter gives a side that scored `tore` and conceded
// `gegentore` under a criterion of the matches between level teams: its
// points, its goal difference, or its goals.
std::int64_t DirektWert(EKriterium art, std::int64_t tore, std::int64_t gegentore) {
  if (art == K::kDirektPunkte) return PunkteFuer(tore, gegentore);
  if (art == K::kDirektTordifferenz || art == K::kDirektGesamt) return tore - gegentore;
  return tore;
}

class CRegelTafel {
 public:
  explicit CRegelTafel(const SRegelWertung& w) : w_(w) {}

  // Ranks positions erster..letzter of w_.reihe by criterion `c` (the lot
  // from the end of the list on), and every run still level by the
  // criteria after it. `menge` is the set of slots whose direct encounters
  // count, when `c` continues a block.
  void Sortiere(int erster, int letzter, std::size_t c, std::uint32_t menge, int mengeGroesse);

 private:
  SKriterium Kriterium(std::size_t c) const {
    return c < w_.kriterien->size() ? (*w_.kriterien)[c] : SKriterium{};
  }
  void Schluessel(int erster, int letzter, EKriterium art, std::uint32_t menge);
  // An entered figure counts only when every slot of the run has one.
  template <class Eingetragen>
  void AlleEingetragen(int erster, int letzter, Eingetragen eingetragen);
  // Orders the run by descending key; returns bit p set when positions
  // erster + p and erster + p + 1 then have equal keys.
  unsigned Auswahl(int erster, int letzter);
  template <int N>
  unsigned AuswahlNachMuster(int erster);
  // Two slots level from criterion `c` on, when `c` does not continue a
  // block begun before: every key is known at once, and the first criterion
  // that tells them apart decides, as ranking criterion by criterion would.
  // False, having changed nothing, when only the lot can.
  bool Paar(int erster, std::size_t c);
  void PaarSchluessel(EKriterium art, int x, int y, std::int64_t& kx, std::int64_t& ky) const;
  // Whether every two slots of `menge` have met as the fixtures allow: in a
  // league at home and away, in a group once (always).
  bool Komplett(std::uint32_t menge) const;
  // A direct criterion over a league's fixtures among the slots of
  // `menge`, added up for the slots of `imLauf`.
  void LigaDirekt(EKriterium art, std::uint32_t menge, std::uint32_t imLauf,
                  std::int64_t* schluessel) const;
  void Drucke(EKriterium art) const;

  const SRegelWertung& w_;
};

void CRegelTafel::Sortiere(int erster, int letzter, std::size_t c, std::uint32_t menge,
                           int mengeGroesse) {
  const SKriterium k = Kriterium(c);
  if (letzter == erster + 1 && !w_.drucken && (!IstDirekt(k.art) || k.blockAnfang) &&
      Paar(erster, c)) {
    return;
  }
  if (IstDirekt(k.art) && k.blockAnfang) {
    menge = 0;
    for (int p = erster; p <= letzter; ++p) menge |= 1u << w_.reihe[p];
    mengeGroesse = letzter - erster + 1;
  }
  Schluessel(erster, letzter, k.art, menge);
  unsigned gleich = Auswahl(erster, letzter);
  if (w_.drucken) Drucke(k.art);

  // The criterion for a run still level: the lot again after the lot; the
  // block again, among the run alone, after a block to be repeated that has
  // told some of its teams apart; else the next one.
  auto weiter = [&](int laenge) {
    if (k.art == K::kLos) return c;
    const bool blockEnde = !IstDirekt(Kriterium(c + 1).art) || Kriterium(c + 1).blockAnfang;
    if (IstDirekt(k.art) && blockEnde && k.erneut && laenge < mengeGroesse) {
      std::size_t anfang = c;
      while (!(*w_.kriterien)[anfang].blockAnfang) --anfang;
      return anfang;
    }
    return c + 1;
  };
  // Runs do not overlap, so ranking one leaves the keys of the others as
  // they are; they are taken from the top of the table downward.
  while (gleich != 0) {
    const int anfang = std::countr_zero(gleich);
    const int paare = std::countr_one(gleich >> anfang);  // level neighbours in the run
    Sortiere(erster + anfang, erster + anfang + paare, weiter(paare + 1), menge, mengeGroesse);
    gleich &= ~(((1u << paare) - 1) << anfang);
  }
}

template <class Eingetragen>
void CRegelTafel::AlleEingetragen(int erster, int letzter, Eingetragen eingetragen) {
  bool alle = true;
  for (int p = erster; p <= letzter; ++p) {
    const int s = w_.reihe[p];
    alle &= eingetragen(s, w_.schluessel[s]);
  }
  if (alle) return;
  for (int p = erster; p <= letzter; ++p) w_.schluessel[w_.reihe[p]] = 0;
}

void CRegelTafel::Schluessel(int erster, int letzter, EKriterium art, std::uint32_t menge) {
  std::int64_t* schluessel = w_.schluessel;
  const int* reihe = w_.reihe;
  switch (art) {
    case K::kPunkte:
    case K::kTordifferenz:
    case K::kTore:
    case K::kSiege: {
      const std::int64_t* summe = art == K::kPunkte         ? w_.punkte
                                  : art == K::kTordifferenz ? w_.differenz
                                  : art == K::kTore         ? w_.tore
                                                            : w_.siege;
      for (int p = erster; p <= letzter; ++p) schluessel[reihe[p]] = summe[reihe[p]];
      return;
    }
    case K::kRangliste:
      for (int p = erster; p <= letzter; ++p) schluessel[reihe[p]] = w_.team[reihe[p]]->punkte;
      return;
    case K::kAuswaertstore:
      for (int p = erster; p <= letzter; ++p) {
        schluessel[reihe[p]] = w_.auswaertstore != nullptr ? w_.auswaertstore[reihe[p]] : 0;
      }
      return;
    case K::kFairplay:
    case K::kStrafpunkte:
      AlleEingetragen(erster, letzter, [&](int s, std::int64_t& wert) {
        const bool da = w_.fairplay[s]->Fairplay(w_.team[s], wert);
        if (art == K::kStrafpunkte) wert = -wert;
        return da;
      });
      return;
    case K::kReihenfolge:
      AlleEingetragen(erster, letzter, [&](int s, std::int64_t& wert) {
        return w_.reihenfolge->Rang(w_.team[s], wert);
      });
      return;
    case K::kLos:
      // Draws per slot, slot by slot; the last one stands.
      if (w_.losUeberSchnitt != nullptr && erster < w_.schnitt && letzter >= w_.schnitt) {
        *w_.losUeberSchnitt = true;
      }
      for (int p = erster; p <= letzter; ++p) {
        for (int j = 0; j < w_.ziehungenProSlot; ++j) {
          schluessel[reihe[p]] = w_.ziehe() * 3 / CZufall::kMaximum;
        }
      }
      return;
    case K::kDirektPunkte:
    case K::kDirektTordifferenz:
    case K::kDirektTore:
    case K::kDirektGesamt:
    case K::kDirektAuswaertstore:
      break;
  }
  for (int p = erster; p <= letzter; ++p) schluessel[reihe[p]] = 0;
  // The fixtures between two slots of the set, each slot of the run taking
  // its side's share.
  std::uint32_t imLauf = 0;
  for (int p = erster; p <= letzter; ++p) imLauf |= 1u << reihe[p];
  if (w_.partien != nullptr) {
    LigaDirekt(art, menge, imLauf, schluessel);
    return;
  }
  // A group's matches have no home side.
  if (w_.spiele == nullptr || art == K::kDirektAuswaertstore) return;
  const int n = w_.anzahl;
  for (int a = 0; a < n; ++a) {
    if (!((menge >> a) & 1u)) continue;
    for (int b = a + 1; b < n; ++b) {
      if (!((menge >> b) & 1u)) continue;
      const int j = a * (2 * n - a - 1) / 2 + (b - a - 1);
      if ((imLauf >> a) & 1u)
        schluessel[a] += DirektWert(art, w_.spiele[2 * j], w_.spiele[2 * j + 1]);
      if ((imLauf >> b) & 1u)
        schluessel[b] += DirektWert(art, w_.spiele[2 * j + 1], w_.spiele[2 * j]);
    }
  }
}

bool CRegelTafel::Komplett(std::uint32_t menge) const {
  if (w_.heimGegen == nullptr) return true;
  for (int a = 0; a < w_.anzahl; ++a) {
    if (!((menge >> a) & 1u)) continue;
    const std::uint32_t andere = menge & ~(1u << a);
    if ((w_.heimGegen[a] & andere) != andere) return false;
  }
  return true;
}

void CRegelTafel::LigaDirekt(EKriterium art, std::uint32_t menge, std::uint32_t imLauf,
                             std::int64_t* schluessel) const {
  if ((art == K::kDirektGesamt || art == K::kDirektAuswaertstore) && !Komplett(menge)) return;
  const std::int32_t* p = w_.partien;
  for (int f = 0; f < w_.anzahlPartien; ++f, p += 4) {
    const int a = p[0];
    const int b = p[1];
    if (!((menge >> a) & 1u) || !((menge >> b) & 1u)) continue;
    // Slot a is at home: it scores no away goals here.
    if (((imLauf >> a) & 1u) && art != K::kDirektAuswaertstore) {
      schluessel[a] += DirektWert(art, p[2], p[3]);
    }
    if ((imLauf >> b) & 1u) schluessel[b] += DirektWert(art, p[3], p[2]);
  }
}

bool CRegelTafel::Paar(int erster, std::size_t c) {
  const int x = w_.reihe[erster];
  const int y = w_.reihe[erster + 1];
  for (; c < w_.kriterien->size(); ++c) {
    const EKriterium art = (*w_.kriterien)[c].art;
    if (art == K::kLos) return false;
    std::int64_t kx = 0;
    std::int64_t ky = 0;
    PaarSchluessel(art, x, y, kx, ky);
    if (kx != ky) {
      w_.schluessel[x] = kx;
      w_.schluessel[y] = ky;
      if (ky > kx) {
        w_.reihe[erster] = y;
        w_.reihe[erster + 1] = x;
      }
      return true;
    }
  }
  return false;
}

void CRegelTafel::PaarSchluessel(EKriterium art, int x, int y, std::int64_t& kx,
                                 std::int64_t& ky) const {
  switch (art) {
    case K::kPunkte:
      kx = w_.punkte[x], ky = w_.punkte[y];
      return;
    case K::kTordifferenz:
      kx = w_.differenz[x], ky = w_.differenz[y];
      return;
    case K::kTore:
      kx = w_.tore[x], ky = w_.tore[y];
      return;
    case K::kSiege:
      kx = w_.siege[x], ky = w_.siege[y];
      return;
    case K::kRangliste:
      kx = w_.team[x]->punkte, ky = w_.team[y]->punkte;
      return;
    case K::kFairplay:
    case K::kStrafpunkte:
      if (!w_.fairplay[x]->Fairplay(w_.team[x], kx) || !w_.fairplay[y]->Fairplay(w_.team[y], ky)) {
        kx = ky = 0;
      } else if (art == K::kStrafpunkte) {
        kx = -kx, ky = -ky;
      }
      return;
    case K::kReihenfolge:
      if (!w_.reihenfolge->Rang(w_.team[x], kx) || !w_.reihenfolge->Rang(w_.team[y], ky)) {
        kx = ky = 0;
      }
      return;
    case K::kAuswaertstore:
      kx = w_.auswaertstore != nullptr ? w_.auswaertstore[x] : 0;
      ky = w_.auswaertstore != nullptr ? w_.auswaertstore[y] : 0;
      return;
    case K::kLos:
      return;
    case K::kDirektPunkte:
    case K::kDirektTordifferenz:
    case K::kDirektTore:
    case K::kDirektGesamt:
    case K::kDirektAuswaertstore:
      break;
  }
  if (w_.partien != nullptr) {
    std::int64_t k[SRegelWertung::kRegelSlots];
    k[x] = k[y] = 0;
    const std::uint32_t paar = (1u << x) | (1u << y);
    LigaDirekt(art, paar, paar, k);
    kx = k[x], ky = k[y];
    return;
  }
  if (w_.spiele == nullptr || art == K::kDirektAuswaertstore) return;
  // Their one direct encounter; the smaller slot number is side 1.
  const int a = x < y ? x : y;
  const int b = x ^ y ^ a;
  const int n = w_.anzahl;
  const int j = a * (2 * n - a - 1) / 2 + (b - a - 1);
  const std::int64_t tx = w_.spiele[2 * j + (x == a ? 0 : 1)];
  const std::int64_t ty = w_.spiele[2 * j + (x == a ? 1 : 0)];
  kx = DirektWert(art, tx, ty);
  ky = DirektWert(art, ty, tx);
}

template <int N>
unsigned CRegelTafel::AuswahlNachMuster(int erster) {
  int alt[N];
  std::int64_t werte[N];
  for (int k = 0; k < N; ++k) {
    alt[k] = w_.reihe[erster + k];
    werte[k] = w_.schluessel[alt[k]];
  }
  const std::uint16_t eintrag = AuswahlTafel<N>()[Muster<N>(werte)];
  for (int p = 0; p < N; ++p) w_.reihe[erster + p] = alt[(eintrag >> (2 * p)) & 3];
  return eintrag >> 8;
}

unsigned CRegelTafel::Auswahl(int erster, int letzter) {
  if (letzter - erster == 3) return AuswahlNachMuster<4>(erster);
  if (letzter - erster == 2) return AuswahlNachMuster<3>(erster);
  // The selection procedure of CGruppe::isort: for each position the first
  // working entry with the greatest key, then the last working entry moves
  // into its place. The choice is written without branches: keys are
  // random.
  int arbeit[SRegelWertung::kRegelSlots];
  std::int64_t werte[SRegelWertung::kRegelSlots];
  const int anzahl = letzter - erster + 1;
  for (int k = 0; k < anzahl; ++k) {
    arbeit[k] = w_.reihe[erster + k];
    werte[k] = w_.schluessel[arbeit[k]];
  }
  for (int rest = anzahl, ziel = erster; rest > 0; --rest, ++ziel) {
    int wahl = 0;
    std::int64_t bester = werte[0];
    for (int k = 1; k < rest; ++k) {
      const bool groesser = werte[k] > bester;
      wahl = groesser ? k : wahl;
      bester = groesser ? werte[k] : bester;
    }
    w_.reihe[ziel] = arbeit[wahl];
    arbeit[wahl] = arbeit[rest - 1];
    werte[wahl] = werte[rest - 1];
  }
  unsigned gleich = 0;
  for (int p = erster; p < letzter; ++p) {
    gleich |= unsigned{w_.schluessel[w_.reihe[p]] == w_.schluessel[w_.reihe[p + 1]]}
              << (p - erster);
  }
  return gleich;
}

void CRegelTafel::Drucke(EKriterium art) const {
  std::cout << std::endl << "Rangliste nach " << KriteriumText(art) << ":" << std::endl;
  for (int p = 0; p < w_.anzahl; ++p) {
    const int s = w_.reihe[p];
    std::cout << w_.team[s]->name << " " << w_.schluessel[s] << std::endl;
  }
}

}  // namespace

void NachRegelnWerten(const SRegelWertung& wertung) {
  CRegelTafel(wertung).Sortiere(0, wertung.anzahl - 1, 0, 0, 0);
}

void NachRegelnWeiter(const SRegelWertung& wertung, unsigned gleich, std::size_t ab) {
  CRegelTafel tafel(wertung);
  while (gleich != 0) {
    const int anfang = std::countr_zero(gleich);
    const int paare = std::countr_one(gleich >> anfang);
    tafel.Sortiere(anfang, anfang + paare, ab, 0, 0);
    gleich &= ~(((1u << paare) - 1) << anfang);
  }
}

}  // namespace wm
