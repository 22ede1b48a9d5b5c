// The ranking by a list of criteria, and a group ranked by its rule set.

#include "regelwertung.h"

#include <bit>
#include <iostream>

#include "gruppe.h"
#include "spiel.h"
#include "team.h"
#include "zufall.h"

namespace {

using K = EKriterium;

std::int64_t Punkte(std::int64_t tore, std::int64_t gegentore) {
  return tore > gegentore ? 3 : static_cast<std::int64_t>(tore == gegentore);
}

class CRegelTafel {
 public:
  explicit CRegelTafel(const SRegelWertung& w) : w_(w) {}

  // Ranks positions erster..letzter of w_.reihe by criterion `c` (the lot
  // from the end of the list on), and every run still level by the
  // criteria after it. `menge` is the set of slots whose direct encounters
  // count, when `c` continues a block.
  void Sortiere(int erster, int letzter, std::size_t c, std::uint32_t menge);

 private:
  SKriterium Kriterium(std::size_t c) const {
    return c < w_.kriterien->size() ? (*w_.kriterien)[c] : SKriterium{};
  }
  void Schluessel(int erster, int letzter, EKriterium art, std::uint32_t menge);
  // An entered figure counts only when every slot of the run has one.
  template <class Eingetragen>
  void AlleEingetragen(int erster, int letzter, Eingetragen eingetragen);
  void Auswahl(int erster, int letzter);
  void Drucke(EKriterium art) const;

  const SRegelWertung& w_;
};

void CRegelTafel::Sortiere(int erster, int letzter, std::size_t c, std::uint32_t menge) {
  const SKriterium k = Kriterium(c);
  if (IstDirekt(k.art) && k.blockAnfang) {
    menge = 0;
    for (int p = erster; p <= letzter; ++p) menge |= 1u << w_.reihe[p];
  }
  Schluessel(erster, letzter, k.art, menge);
  Auswahl(erster, letzter);
  if (w_.drucken) Drucke(k.art);

  // The criterion for a run still level: the lot again after the lot; the
  // block again, among the run alone, after a block to be repeated that has
  // told some of its teams apart; else the next one.
  auto weiter = [&](int laenge) {
    if (k.art == K::kLos) return c;
    const bool blockEnde = !IstDirekt(Kriterium(c + 1).art) || Kriterium(c + 1).blockAnfang;
    if (IstDirekt(k.art) && blockEnde && k.erneut && laenge < std::popcount(menge)) {
      std::size_t anfang = c;
      while (!(*w_.kriterien)[anfang].blockAnfang) --anfang;
      return anfang;
    }
    return c + 1;
  };
  int anfang = erster;
  for (int p = erster; p < letzter; ++p) {
    if (w_.schluessel[w_.reihe[p]] != w_.schluessel[w_.reihe[p + 1]]) {
      if (p > anfang) Sortiere(anfang, p, weiter(p - anfang + 1), menge);
      anfang = p + 1;
    }
  }
  if (letzter > anfang) Sortiere(anfang, letzter, weiter(letzter - anfang + 1), menge);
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
      for (int p = erster; p <= letzter; ++p) {
        for (int j = 0; j < w_.ziehungenProSlot; ++j) {
          schluessel[reihe[p]] = w_.ziehe() * 3 / CZufall::kMaximum;
        }
      }
      return;
    case K::kDirektPunkte:
    case K::kDirektTordifferenz:
    case K::kDirektTore:
      break;
  }
  for (int p = erster; p <= letzter; ++p) schluessel[reihe[p]] = 0;
  if (w_.spiele == nullptr) return;
  // The fixtures between two slots of the set, each slot of the run taking
  // its side's share.
  std::uint32_t imLauf = 0;
  for (int p = erster; p <= letzter; ++p) imLauf |= 1u << reihe[p];
  const int n = w_.anzahl;
  for (int a = 0; a < n; ++a) {
    if (!((menge >> a) & 1u)) continue;
    for (int b = a + 1; b < n; ++b) {
      if (!((menge >> b) & 1u)) continue;
      const int j = a * (2 * n - a - 1) / 2 + (b - a - 1);
      const std::int64_t ta = w_.spiele[2 * j];
      const std::int64_t tb = w_.spiele[2 * j + 1];
      std::int64_t wa = ta;
      std::int64_t wb = tb;
      if (art == K::kDirektPunkte) {
        wa = Punkte(ta, tb);
        wb = Punkte(tb, ta);
      } else if (art == K::kDirektTordifferenz) {
        wa = ta - tb;
        wb = tb - ta;
      }
      if ((imLauf >> a) & 1u) schluessel[a] += wa;
      if ((imLauf >> b) & 1u) schluessel[b] += wb;
    }
  }
}

void CRegelTafel::Auswahl(int erster, int letzter) {
  // The selection procedure of CGruppe::isort: for each position the first
  // working entry with the greatest key, then the last working entry moves
  // into its place.
  int arbeit[SRegelWertung::kRegelSlots];
  const int anzahl = letzter - erster + 1;
  for (int k = 0; k < anzahl; ++k) arbeit[k] = w_.reihe[erster + k];
  for (int rest = anzahl, ziel = erster; rest > 0; --rest, ++ziel) {
    int wahl = 0;
    for (int k = 1; k < rest; ++k) {
      if (w_.schluessel[arbeit[k]] > w_.schluessel[arbeit[wahl]]) wahl = k;
    }
    w_.reihe[ziel] = arbeit[wahl];
    arbeit[wahl] = arbeit[rest - 1];
  }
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
  CRegelTafel(wertung).Sortiere(0, wertung.anzahl - 1, 0, 0);
}

// --- A group ranked by its rule set ------------------------------------------

bool CGruppe::RegelnRangieren(bool drucken, SZiehung ziehe) {
  // The fixtures are every pair of the slots, numbered when they were
  // built; the teams are those the matches just resolved.
  constexpr int kMax = SRegelWertung::kRegelSlots;
  const int n = AnzahlTeams();
  if (n < 2 || n > kMax || spiele_.size() != static_cast<std::size_t>(n * (n - 1) / 2)) {
    return false;
  }
  int reihe[kMax];
  STeam* team[kMax];
  for (int k = 0; k < n; ++k) {
    reihe[k] = links_[k].nummer_;
    if (reihe[k] < 0) return false;
  }
  for (int a = 0; a < n; ++a) {
    const CSpiel& spiel =
        a + 1 < n ? spiele_[static_cast<std::size_t>(a * (2 * n - a - 1) / 2)] : spiele_.back();
    team[a] = a + 1 < n ? spiel.Link1().Aufgeloest() : spiel.Link2().Aufgeloest();
    if (team[a] == nullptr) return false;
  }
  std::int64_t punkte[kMax] = {};
  std::int64_t differenz[kMax] = {};
  std::int64_t tore[kMax] = {};
  std::int64_t siege[kMax] = {};
  std::int32_t spiele[kMax * (kMax - 1)];
  int j = 0;
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b, ++j) {
      const std::int32_t ta = spiele_[static_cast<std::size_t>(j)].tore1;
      const std::int32_t tb = spiele_[static_cast<std::size_t>(j)].tore2;
      spiele[2 * j] = ta;
      spiele[2 * j + 1] = tb;
      punkte[a] += Punkte(ta, tb);
      punkte[b] += Punkte(tb, ta);
      differenz[a] += ta - tb;
      differenz[b] += tb - ta;
      tore[a] += ta;
      tore[b] += tb;
      siege[a] += ta > tb;
      siege[b] += tb > ta;
    }
  }
  const SFakten* fakten[kMax];
  for (int k = 0; k < n; ++k) fakten[k] = &fakten_;
  std::int64_t schluessel[kMax] = {};

  SRegelWertung w;
  w.anzahl = n;
  w.kriterien = &regeln_.gruppe;
  w.team = team;
  w.punkte = punkte;
  w.differenz = differenz;
  w.tore = tore;
  w.siege = siege;
  w.spiele = spiele;
  w.reihenfolge = &fakten_;
  w.fairplay = fakten;
  w.ziehungenProSlot = static_cast<int>(spiele_.size());
  w.ziehe = ziehe;
  w.drucken = drucken;
  w.reihe = reihe;
  w.schluessel = schluessel;
  NachRegelnWerten(w);

  // The standing, with every slot resolved as its fixtures were, and each
  // team's last key.
  CLink alt[kMax];
  for (int k = 0; k < n; ++k) alt[links_[k].nummer_] = links_[k];
  for (int k = 0; k < n; ++k) {
    links_[k] = alt[reihe[k]];
    links_[k].team_ = team[reihe[k]];
  }
  for (int s = 0; s < n; ++s) team[s]->zaehler = schluessel[s];
  return true;
}

// --- A ranking across groups ranked by its rule set --------------------------

void CGruppe::DritteNachRegeln(SZiehung ziehe) {
  constexpr int kMax = SRegelWertung::kRegelSlots;
  const SDritte& d = *dritte_;
  const int n = static_cast<int>(d.slots.size());
  const STeam* team[kMax];
  std::int64_t punkte[kMax];
  std::int64_t differenz[kMax];
  std::int64_t tore[kMax];
  std::int64_t siege[kMax];
  const SFakten* fakten[kMax];
  std::int64_t schluessel[kMax] = {};
  int* reihe = rangfolge_.data();
  for (int i = 0; i < n; ++i) {
    team[i] = d.slots[static_cast<std::size_t>(i)].Aufgeloest();
    std::int32_t platz = 0;
    const CGruppe* quelle = Herkunft(d.slots[static_cast<std::size_t>(i)], platz);
    const SBilanz& b = bilanzen_[static_cast<std::size_t>(i)];
    punkte[i] = b.punkte;
    differenz[i] = b.differenz;
    tore[i] = b.tore;
    siege[i] = 0;
    for (const CSpiel& spiel : quelle->Spiele()) {
      siege[i] += (spiel.Link1().Aufgeloest() == team[i] && spiel.tore1 > spiel.tore2) ||
                  (spiel.Link2().Aufgeloest() == team[i] && spiel.tore2 > spiel.tore1);
    }
    fakten[i] = &quelle->Fakten();
    reihe[i] = i;
  }
  SRegelWertung w;
  w.anzahl = n;
  w.kriterien = &regeln_.dritte;
  w.team = team;
  w.punkte = punkte;
  w.differenz = differenz;
  w.tore = tore;
  w.siege = siege;
  w.reihenfolge = &fakten_;
  w.fairplay = fakten;
  w.ziehe = ziehe;
  w.reihe = reihe;
  w.schluessel = schluessel;
  NachRegelnWerten(w);
}

void CGruppe::AddFakten(const SFakten& fakten) {
  if (fakten.fairplayZeile != 0) {
    fakten_.fairplay = fakten.fairplay;
    fakten_.fairplayZeile = fakten.fairplayZeile;
  }
  if (fakten.reihenfolgeZeile != 0) {
    fakten_.reihenfolge = fakten.reihenfolge;
    fakten_.reihenfolgeZeile = fakten.reihenfolgeZeile;
  }
}
