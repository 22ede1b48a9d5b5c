// The documented ranking of a group or tie: the criteria one after the
// other, each ranking the slots still level after the ones before it, with
// the selection procedure of isort for the order of equal keys. Printed
// plays, scripted draws and entries the silent ranking cannot take go this
// way; the silent ranking (rangstill.cpp) must give the same result.

#include "turnier/rangliste.h"

#include <cstdint>
#include <iostream>
#include <vector>

#include "basis/team.h"
#include "basis/zufall.h"
#include "turnier/gruppe.h"
#include "turnier/spiel.h"

namespace wm {

const char* KriteriumName(int kriterium) {
  static const char* const kNamen[] = {"Punkte aus allen Spielen", "Punkte aus Direktbegegnungen",
                                       "Tordiff. aus Dir.-Beg.",   "erz. Tore aus Dir.-Beg.",
                                       "Tordiff. gesamt",          "erz. Tore gesamt"};
  return kriterium < kZufallKriterium ? kNamen[kriterium] : "Zufall";
}

namespace {

// One played fixture as the ranking reads it: the two teams as the match
// resolved them, their goals and their points.
struct SErgebnis {
  explicit SErgebnis(const CSpiel& spiel)
      : team1(spiel.Link1().Aufgeloest()),
        team2(spiel.Link2().Aufgeloest()),
        tore1(spiel.tore1),
        tore2(spiel.tore2),
        punkte1(Punkte(tore1, tore2)),
        punkte2(Punkte(tore2, tore1)) {}

  static int Punkte(int tore, int gegentore) {
    return tore > gegentore ? 3 : static_cast<int>(tore == gegentore);
  }

  // The values of CSpiel::PunkteVon, ToreVon, GGToreVon and DabeiVon,
  // written as selections the compiler turns into conditional moves: match
  // results are random, so branches on them would be mispredicted half the
  // time. A team on both sides gets its points from side 1 only when side 1
  // did not lose, exactly like PunkteVon.
  int PunkteVon(const STeam* t) const {
    const int zwei = t == team2 ? punkte2 : 0;
    return (t == team1 && punkte1 != 0) ? punkte1 : zwei;
  }
  int ToreVon(const STeam* t) const { return t == team1 ? tore1 : t == team2 ? tore2 : 0; }
  int GGToreVon(const STeam* t) const { return t == team1 ? tore2 : t == team2 ? tore1 : 0; }
  int DabeiVon(const STeam* t) const { return (t == team1) | (t == team2); }

  const STeam* team1;
  const STeam* team2;
  int tore1;
  int tore2;
  int punkte1;
  int punkte2;
};

// Sums each slot's contributions over the fixtures. With `nurDirekt` only
// direct encounters count: fixtures in which two or more slots of the range
// take part. A team that does not take part in a fixture gets 0 goals and 0
// conceded from it, so no criterion needs a test of taking part beyond that.
template <class Beitrag>
void Summiere(const std::vector<CSpiel>& spiele, STeam* const* teams, int anzahl, bool nurDirekt,
              std::int64_t* summen, Beitrag beitrag) {
  for (int i = 0; i < anzahl; ++i) summen[i] = 0;
  for (const CSpiel& spiel : spiele) {
    const SErgebnis e(spiel);
    if (nurDirekt) {
      int beteiligt = 0;
      for (int i = 0; i < anzahl; ++i) beteiligt += e.DabeiVon(teams[i]);
      if (beteiligt < 2) continue;
    }
    for (int i = 0; i < anzahl; ++i) summen[i] += beitrag(e, teams[i]);
  }
}

}  // namespace

void CGruppe::Sortiere(int erster, int letzter, int kriterium, bool drucken) {
  auto team = [this](int pos) { return links_[pos].Aufgeloest(); };

  if (kriterium >= kZufallKriterium) {
    // Slots that stand for one and the same team (a team that reached this
    // entry twice) can never be told apart, and without fixtures there is
    // nothing to draw for; the order stays as it is.
    bool einTeam = true;
    for (int i = erster + 1; i <= letzter && einTeam; ++i) einTeam = team(i) == team(erster);
    if (einTeam || spiele_.empty()) return;
  }

  // Working memory only grows; a run allocates nothing.
  const int anzahl = letzter - erster + 1;
  if (teams_.size() < static_cast<std::size_t>(anzahl)) {
    teams_.resize(static_cast<std::size_t>(anzahl));
    summen_.resize(static_cast<std::size_t>(anzahl));
  }
  STeam** teams = teams_.data();
  std::int64_t* summen = summen_.data();
  for (int i = 0; i < anzahl; ++i) {
    teams[i] = team(erster + i);
    teams[i]->zaehler = 0;
  }

  // Each slot's key is summed up apart and then added to its team's record,
  // slot by slot: the same as adding fixture by fixture, also when two slots
  // share a team record.
  switch (kriterium) {
    case 0:
    case 1:
      Summiere(spiele_, teams, anzahl, kriterium == 1, summen,
               [](const SErgebnis& e, const STeam* t) { return e.PunkteVon(t); });
      break;
    case 2:
    case 4:
      Summiere(spiele_, teams, anzahl, kriterium == 2, summen,
               [](const SErgebnis& e, const STeam* t) { return e.ToreVon(t) - e.GGToreVon(t); });
      break;
    case 3:
    case 5:
      Summiere(spiele_, teams, anzahl, kriterium == 3, summen,
               [](const SErgebnis& e, const STeam* t) { return e.ToreVon(t); });
      break;
    default:
      break;
  }
  if (kriterium < kZufallKriterium) {
    for (int i = 0; i < anzahl; ++i) teams[i]->zaehler += summen[i];
  } else {
    // One draw per slot and fixture, slot by slot; the last one stands.
    const std::size_t anzahlSpiele = spiele_.size();
    Zufall().Ziehungen([&](auto ziehe) {
      for (int i = 0; i < anzahl; ++i) {
        for (std::size_t j = 0; j < anzahlSpiele; ++j) {
          teams[i]->zaehler = ziehe() * 3 / CZufall::kMaximum;
        }
      }
    });
  }

  isort(erster, letzter);
  if (drucken && MitTabelle()) DruckeZwischenstand(kriterium);

  // Every run of equal keys is ranked by the next criterion as soon as its
  // end is found, from the top of the table downward. The keys are read from
  // the team records afresh, as ranking a run rewrites them.
  int anfang = erster;
  for (int k = erster; k < letzter; ++k) {
    if (team(k)->zaehler != team(k + 1)->zaehler) {
      if (k > anfang) Sortiere(anfang, k, kriterium + 1, drucken);
      anfang = k + 1;
    }
  }
  if (letzter > anfang) Sortiere(anfang, letzter, kriterium + 1, drucken);
}

void CGruppe::isort(int erster, int letzter) {
  if (letzter < erster) return;
  // The selection procedure of AuswahlAbsteigend, on a copy of the slots and
  // their keys: for each position the first working entry with the greatest
  // key, then the last working entry moves into its place. The choice of the
  // greatest is written without branches; the keys are random.
  const auto anzahl = static_cast<std::size_t>(letzter - erster + 1);
  if (arbeit_.size() < anzahl) arbeit_.resize(anzahl);
  if (schluessel_.size() < anzahl) schluessel_.resize(anzahl);
  CLink* arbeit = arbeit_.data();
  std::int64_t* schluessel = schluessel_.data();
  for (std::size_t k = 0; k < anzahl; ++k) {
    arbeit[k] = links_[erster + k];
    schluessel[k] = arbeit[k].Aufgeloest()->zaehler;
  }
  for (std::size_t rest = anzahl, ziel = erster; rest > 0; --rest, ++ziel) {
    std::size_t wahl = 0;
    std::int64_t bester = schluessel[0];
    for (std::size_t k = 1; k < rest; ++k) {
      const bool groesser = schluessel[k] > bester;
      wahl = groesser ? k : wahl;
      bester = groesser ? schluessel[k] : bester;
    }
    links_[ziel] = arbeit[wahl];
    arbeit[wahl] = arbeit[rest - 1];
    schluessel[wahl] = schluessel[rest - 1];
  }
}

void CGruppe::DruckeZwischenstand(int kriterium) const {
  std::cout << std::endl << "Rangliste nach " << KriteriumName(kriterium) << ":" << std::endl;
  for (const CLink& link : links_) {
    std::cout << link.Aufgeloest()->name << " " << link.Aufgeloest()->zaehler << std::endl;
  }
}

}  // namespace wm
