// The ranking by a list of criteria, on slot numbers and their records.

#include "wertung/regelwertung.h"

#include <bit>
#include <ostream>
#include <vector>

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

// Working memory of the ranking, by slot number; it only grows, so that a
// run allocates nothing once the largest entry of its thread has been
// ranked.
struct SArbeit {
  std::vector<int> arbeit;
  std::vector<std::int64_t> werte;
  // Bit 1: the slot belongs to the set of the direct encounters; bit 2: it
  // belongs to the run being ranked. Zero between two uses.
  std::vector<std::uint8_t> marke;

  void Groesse(int anzahl) {
    const auto n = static_cast<std::size_t>(anzahl);
    if (arbeit.size() < n) {
      arbeit.resize(n);
      werte.resize(n);
      marke.resize(n, 0);
    }
  }
};

SArbeit& Arbeit(int anzahl) {
  thread_local SArbeit arbeit;
  arbeit.Groesse(anzahl);
  return arbeit;
}

constexpr std::uint8_t kInMenge = 1;
constexpr std::uint8_t kImLauf = 2;

// The set of slots whose direct encounters count: those at positions
// erster..letzter of the order when its block began. Ranking inside the
// block reorders only runs within these positions, so they keep holding
// the same slots for as long as the block goes on. Empty when erster > letzter.
struct SMenge {
  int erster = 0;
  int letzter = -1;
  int Groesse() const { return letzter - erster + 1; }
};

class CRegelTafel {
 public:
  explicit CRegelTafel(const SRegelWertung& w) : w_(w) {}

  // Ranks positions erster..letzter of w_.reihe by criterion `c` (the lot
  // from the end of the list on), and every run still level by the
  // criteria after it. `menge` is the set of slots whose direct encounters
  // count, when `c` continues a block. A run that stays level as a whole
  // goes on to the next criterion in the same call: the depth of the calls
  // grows with the runs a ranking splits into, never with the length of
  // the list.
  void Sortiere(int erster, int letzter, std::size_t c, SMenge menge);

 private:
  SKriterium Kriterium(std::size_t c) const {
    return c < w_.kriterien->size() ? (*w_.kriterien)[c] : SKriterium{};
  }
  void Schluessel(int erster, int letzter, EKriterium art, SMenge menge);
  // An entered figure counts only when every slot of the run has one.
  template <class Eingetragen>
  void AlleEingetragen(int erster, int letzter, Eingetragen eingetragen);
  // Orders the run by descending key.
  void Auswahl(int erster, int letzter);
  template <int N>
  void AuswahlNachMuster(int erster);
  // Two slots level from criterion `c` on, when `c` does not continue a
  // block begun before: every key is known at once, and the first criterion
  // that tells them apart decides, as ranking criterion by criterion would.
  // False when only the lot can: then `c` is the lot's place (the end of
  // the list for the lot after it), and the keys are those the criteria
  // before it leave, which leave the order as it is.
  bool Paar(int erster, std::size_t& c);
  void PaarSchluessel(EKriterium art, int x, int y, std::int64_t& kx, std::int64_t& ky) const;
  // Whether every two slots marked kInMenge have met as the fixtures
  // allow: in a league at home and away, in a group once (always).
  bool Komplett(const int* slots, int anzahl) const;
  // A direct criterion over a league's fixtures among the slots marked
  // kInMenge, added up by `dazu(slot, wert)` for the slots marked kImLauf.
  template <class Dazu>
  void LigaDirekt(EKriterium art, const int* slots, int anzahl, Dazu dazu) const;
  // A slot's away wins or the record of its opponents, summed over the
  // fixtures when the list reaches such a criterion.
  std::int64_t GegnerWert(EKriterium art, int s) const;
  void Drucke(EKriterium art) const;
  // Whether a lot can tell the run apart: there is something to draw for,
  // and its slots do not all stand for one team.
  bool Losbar(int erster, int letzter) const {
    if (w_.ziehungenProSlot <= 0) return false;
    for (int p = erster + 1; p <= letzter; ++p) {
      if (w_.team[w_.reihe[p]] != w_.team[w_.reihe[erster]]) return true;
    }
    return false;
  }

  // The working memory of the thread, looked up the first time a run
  // needs it: the small runs of a group never do.
  SArbeit& A() const {
    if (a_ == nullptr) a_ = &Arbeit(w_.anzahl);
    return *a_;
  }

  const SRegelWertung& w_;
  mutable SArbeit* a_ = nullptr;
};

void CRegelTafel::Sortiere(int erster, int letzter, std::size_t c, SMenge menge) {
  for (;;) {
    const SKriterium k = Kriterium(c);
    if (letzter == erster + 1 && !w_.drucken && (!IstDirekt(k.art) || k.blockAnfang)) {
      const std::size_t von = c;
      if (Paar(erster, c)) return;
      if (c != von) continue;  // on to the lot
    }
    if (k.art == K::kLos && !Losbar(erster, letzter)) return;
    if (IstDirekt(k.art) && k.blockAnfang) menge = SMenge{erster, letzter};
    Schluessel(erster, letzter, k.art, menge);
    Auswahl(erster, letzter);
    if (w_.drucken) Drucke(k.art);

    // The criterion for a run still level: the lot again after the lot; the
    // block again, among the run alone, after a block to be repeated that
    // has told some of its teams apart; else the next one.
    auto weiter = [&](int laenge) {
      if (k.art == K::kLos) return c;
      const bool blockEnde = !IstDirekt(Kriterium(c + 1).art) || Kriterium(c + 1).blockAnfang;
      if (IstDirekt(k.art) && blockEnde && k.erneut && laenge < menge.Groesse()) {
        std::size_t anfang = c;
        while (!(*w_.kriterien)[anfang].blockAnfang) --anfang;
        return anfang;
      }
      return c + 1;
    };
    auto gleich = [&](int p) {
      return w_.schluessel[w_.reihe[p]] == w_.schluessel[w_.reihe[p + 1]];
    };
    int ende = erster;
    while (ende < letzter && gleich(ende)) ++ende;
    if (ende == letzter) {
      // Level as a whole: the next criterion, in this call.
      c = weiter(letzter - erster + 1);
      continue;
    }
    // Every run of equal keys, from the top of the table downward; the end
    // of a run is found before it is ranked, which rewrites its keys. Runs
    // do not overlap, so ranking one leaves the keys of the others as they
    // are.
    for (int anfang = erster;;) {
      if (ende > anfang) Sortiere(anfang, ende, weiter(ende - anfang + 1), menge);
      anfang = ende + 1;
      if (anfang > letzter) return;
      ende = anfang;
      while (ende < letzter && gleich(ende)) ++ende;
    }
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

void CRegelTafel::Schluessel(int erster, int letzter, EKriterium art, SMenge menge) {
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
    case K::kAuswaertssiege:
    case K::kGegnerPunkte:
    case K::kGegnerTordifferenz:
    case K::kGegnerTore:
      for (int p = erster; p <= letzter; ++p) schluessel[reihe[p]] = GegnerWert(art, reihe[p]);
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
  // its side's share. The run lies within the set.
  if (w_.partien != nullptr) {
    if (menge.Groesse() <= 0) return;
    const int* slots = reihe + menge.erster;
    for (int p = menge.erster; p <= menge.letzter; ++p) A().marke[reihe[p]] = kInMenge;
    for (int p = erster; p <= letzter; ++p) A().marke[reihe[p]] |= kImLauf;
    LigaDirekt(art, slots, menge.Groesse(),
               [&](int s, std::int64_t wert) { schluessel[s] += wert; });
    for (int p = menge.erster; p <= menge.letzter; ++p) A().marke[reihe[p]] = 0;
    return;
  }
  // A group's matches have no home side.
  if (w_.spiele == nullptr || art == K::kDirektAuswaertstore) return;
  const int n = w_.anzahl;
  for (int p = menge.erster; p <= menge.letzter; ++p) {
    for (int q = p + 1; q <= menge.letzter; ++q) {
      const int x = reihe[p];
      const int y = reihe[q];
      // Side 1 of their fixture is the smaller slot number.
      const int a = x < y ? x : y;
      const int b = x ^ y ^ a;
      const int j = SpielNummer(a, b, n);
      const std::int64_t tx = w_.spiele[2 * j + (x == a ? 0 : 1)];
      const std::int64_t ty = w_.spiele[2 * j + (x == a ? 1 : 0)];
      if (p >= erster && p <= letzter) schluessel[x] += DirektWert(art, tx, ty);
      if (q >= erster && q <= letzter) schluessel[y] += DirektWert(art, ty, tx);
    }
  }
}

bool CRegelTafel::Komplett(const int* slots, int anzahl) const {
  if (w_.heimGegen == nullptr) return true;
  const auto n = static_cast<std::size_t>(w_.anzahl);
  for (int i = 0; i < anzahl; ++i) {
    for (int k = 0; k < anzahl; ++k) {
      if (i != k && w_.heimGegen[static_cast<std::size_t>(slots[i]) * n +
                                 static_cast<std::size_t>(slots[k])] == 0) {
        return false;
      }
    }
  }
  return true;
}

template <class Dazu>
void CRegelTafel::LigaDirekt(EKriterium art, const int* slots, int anzahl, Dazu dazu) const {
  if ((art == K::kDirektGesamt || art == K::kDirektAuswaertstore) && !Komplett(slots, anzahl)) {
    return;
  }
  const std::uint8_t* marke = A().marke.data();
  const std::int32_t* p = w_.partien;
  for (int f = 0; f < w_.anzahlPartien; ++f, p += 4) {
    const int a = p[0];
    const int b = p[1];
    if (!(marke[a] & marke[b] & kInMenge)) continue;
    // Slot a is at home: it scores no away goals here.
    if ((marke[a] & kImLauf) && art != K::kDirektAuswaertstore)
      dazu(a, DirektWert(art, p[2], p[3]));
    if (marke[b] & kImLauf) dazu(b, DirektWert(art, p[3], p[2]));
  }
}

bool CRegelTafel::Paar(int erster, std::size_t& c) {
  const int x = w_.reihe[erster];
  const int y = w_.reihe[erster + 1];
  for (; c < w_.kriterien->size(); ++c) {
    const EKriterium art = (*w_.kriterien)[c].art;
    if (art == K::kLos) break;
    std::int64_t kx = 0;
    std::int64_t ky = 0;
    PaarSchluessel(art, x, y, kx, ky);
    // Equal keys stand should this be the last criterion before the lot.
    w_.schluessel[x] = kx;
    w_.schluessel[y] = ky;
    if (kx != ky) {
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
    case K::kAuswaertssiege:
    case K::kGegnerPunkte:
    case K::kGegnerTordifferenz:
    case K::kGegnerTore:
      kx = GegnerWert(art, x), ky = GegnerWert(art, y);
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
    const int paar[2] = {x, y};
    A().marke[x] = A().marke[y] = kInMenge | kImLauf;
    kx = ky = 0;
    LigaDirekt(art, paar, 2, [&](int s, std::int64_t wert) { (s == x ? kx : ky) += wert; });
    A().marke[x] = A().marke[y] = 0;
    return;
  }
  if (w_.spiele == nullptr || art == K::kDirektAuswaertstore) return;
  // Their one direct encounter; the smaller slot number is side 1.
  const int a = x < y ? x : y;
  const int b = x ^ y ^ a;
  const int j = SpielNummer(a, b, w_.anzahl);
  const std::int64_t tx = w_.spiele[2 * j + (x == a ? 0 : 1)];
  const std::int64_t ty = w_.spiele[2 * j + (x == a ? 1 : 0)];
  kx = DirektWert(art, tx, ty);
  ky = DirektWert(art, ty, tx);
}

std::int64_t CRegelTafel::GegnerWert(EKriterium art, int s) const {
  const std::int64_t* summe = art == K::kGegnerPunkte         ? w_.punkte
                              : art == K::kGegnerTordifferenz ? w_.differenz
                                                              : w_.tore;
  std::int64_t wert = 0;
  if (w_.partien != nullptr) {
    const std::int32_t* p = w_.partien;
    for (int f = 0; f < w_.anzahlPartien; ++f, p += 4) {
      if (art == K::kAuswaertssiege) {
        wert += p[1] == s && p[3] > p[2];
      } else if (p[0] == s) {
        wert += summe[p[1]];
      } else if (p[1] == s) {
        wert += summe[p[0]];
      }
    }
    return wert;
  }
  // A group: every other slot once, and no home sides.
  if (w_.spiele == nullptr || art == K::kAuswaertssiege) return 0;
  for (int t = 0; t < w_.anzahl; ++t) wert += t != s ? summe[t] : 0;
  return wert;
}

template <int N>
void CRegelTafel::AuswahlNachMuster(int erster) {
  int alt[N];
  std::int64_t werte[N];
  for (int k = 0; k < N; ++k) {
    alt[k] = w_.reihe[erster + k];
    werte[k] = w_.schluessel[alt[k]];
  }
  const std::uint16_t eintrag = AuswahlTafel<N>()[Muster<N>(werte)];
  for (int p = 0; p < N; ++p) w_.reihe[erster + p] = alt[(eintrag >> (2 * p)) & 3];
}

void CRegelTafel::Auswahl(int erster, int letzter) {
  if (w_.stabil) {
    // Descending keys, equal ones in the order they had.
    for (int k = erster + 1; k <= letzter; ++k) {
      const int slot = w_.reihe[k];
      int p = k;
      while (p > erster && w_.schluessel[slot] > w_.schluessel[w_.reihe[p - 1]]) {
        w_.reihe[p] = w_.reihe[p - 1];
        --p;
      }
      w_.reihe[p] = slot;
    }
    return;
  }
  if (letzter - erster == 3) return AuswahlNachMuster<4>(erster);
  if (letzter - erster == 2) return AuswahlNachMuster<3>(erster);
  if (letzter - erster == 1) {
    // The selection of two: the second goes first only with a greater key.
    const int x = w_.reihe[erster];
    const int y = w_.reihe[erster + 1];
    const bool tauschen = w_.schluessel[y] > w_.schluessel[x];
    w_.reihe[erster] = tauschen ? y : x;
    w_.reihe[erster + 1] = tauschen ? x : y;
    return;
  }
  // The selection procedure (basis/auswahl.h) on working copies.
  int* arbeit = A().arbeit.data();
  std::int64_t* werte = A().werte.data();
  const int anzahl = letzter - erster + 1;
  for (int k = 0; k < anzahl; ++k) {
    arbeit[k] = w_.reihe[erster + k];
    werte[k] = w_.schluessel[arbeit[k]];
  }
  Selektion(arbeit, werte, anzahl, w_.reihe + erster);
}

void CRegelTafel::Drucke(EKriterium art) const {
  std::ostream& aus = *w_.drucken;
  aus << std::endl << "Rangliste nach " << KriteriumText(art) << ":" << std::endl;
  for (int p = 0; p < w_.anzahl; ++p) {
    const int s = w_.reihe[p];
    aus << w_.team[s]->name << " " << w_.schluessel[s] << std::endl;
  }
}

}  // namespace

void NachRegelnWerten(const SRegelWertung& wertung) {
  CRegelTafel(wertung).Sortiere(0, wertung.anzahl - 1, 0, SMenge{});
}

void NachRegelnWeiter(const SRegelWertung& wertung, unsigned gleich, std::size_t ab) {
  CRegelTafel tafel(wertung);
  while (gleich != 0) {
    const int anfang = std::countr_zero(gleich);
    const int paare = std::countr_one(gleich >> anfang);
    tafel.Sortiere(anfang, anfang + paare, ab, SMenge{});
    gleich &= ~(((1u << paare) - 1) << anfang);
  }
}

}  // namespace wm
