#include "prognose/ligastand.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "basis/zufall.h"
#include "prognose/ligaphase.h"
#include "prognose/ligaspalten.h"
#include "prognose/prognose.h"
#include "turnier/gruppe.h"
#include "turnier/spiel.h"
#include "wertung/regeln.h"

namespace wm {

namespace {

// The league's slot (in the order of the file) that holds `team`; -1 for
// none.
int SlotVon(const CGruppe& liga, const STeam* team) {
  const std::vector<CLink>& slots = liga.LigaSlots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].Aufgeloest() == team) return static_cast<int>(i);
  }
  return -1;
}

// The rules of the table of the day: those of the league without its lot.
// Where the entered order is the last criterion, or is none, it is extended
// by every club not in it, by name, and stands last: nothing is left level.
// Returns whether it could be made so.
bool OhneLos(CGruppe& liga) {
  SRegeln regeln = liga.Regeln();
  // The list of the documented ranking ranks exactly as that ranking does.
  regeln.dokumentiert = false;
  std::vector<SKriterium>& liste = regeln.gruppe;
  liste.erase(std::remove_if(liste.begin(), liste.end(),
                             [](const SKriterium& k) { return k.art == EKriterium::kLos; }),
              liste.end());
  bool davor = false;
  for (std::size_t c = 0; c + 1 < liste.size(); ++c) {
    davor = davor || liste[c].art == EKriterium::kReihenfolge;
  }
  const bool moeglich = !davor;
  if (moeglich) {
    if (liste.empty() || liste.back().art != EKriterium::kReihenfolge) {
      liste.push_back({EKriterium::kReihenfolge, true, false});
    }
    SFakten fakten;
    fakten.reihenfolge = liga.Fakten().reihenfolge;
    std::vector<const STeam*> rest;
    for (const CLink& slot : liga.LigaSlots()) {
      const STeam* team = slot.Aufgeloest();
      if (std::find(fakten.reihenfolge.begin(), fakten.reihenfolge.end(), team) ==
              fakten.reihenfolge.end() &&
          std::find(rest.begin(), rest.end(), team) == rest.end()) {
        rest.push_back(team);
      }
    }
    std::stable_sort(rest.begin(), rest.end(),
                     [](const STeam* a, const STeam* b) { return a->name < b->name; });
    fakten.reihenfolge.insert(fakten.reihenfolge.end(), rest.begin(), rest.end());
    fakten.reihenfolgeZeile = std::max(1, liga.Fakten().reihenfolgeZeile);
    liga.AddFakten(fakten);
  }
  liga.SetRegeln(std::move(regeln));
  return moeglich;
}

}  // namespace

SLigaStand LigaStand(const CSpielplan& plan) {
  SLigaStand stand;
  if (!EineLiga(plan) && !LigaphaseSpalten(plan).gilt) return stand;
  const CGruppe& liga = plan.Gruppen().front();
  if (liga.Bekannt().empty()) return stand;
  stand.liga = liga.Name();

  // The copy plays only the matches played: its fixtures are the known
  // results, the home side first.
  CSpielplan kopie;
  kopie.KopieVon(plan);
  CGruppe& tafel = kopie.Gruppen().front();
  std::vector<SPartie> partien;
  for (const SBekannt& bekannt : tafel.Bekannt()) {
    const int heim = SlotVon(tafel, bekannt.team1);
    const int gast = SlotVon(tafel, bekannt.team2);
    if (heim >= 0 && gast >= 0) partien.push_back({heim, gast, 0});
  }
  if (partien.empty()) return stand;
  tafel.ErstelleSpielplan();  // the slots back in the order of the file
  tafel.LigaSetzen(std::move(partien));
  OhneLos(tafel);
  const pcg32 vorher = Zufall().Generator();
  tafel.ErstelleSpielplan();
  tafel.Simulieren(nullptr);
  if (!(Zufall().Generator() == vorher)) Zufall().SetGenerator(vorher);

  // The figures of every club from the same results.
  const std::int32_t n = tafel.AnzahlTeams();
  for (std::int32_t platz = 1; platz <= n; ++platz) {
    SStandZeile zeile;
    zeile.platz = platz;
    const STeam* team = tafel.Slot(platz).Aufgeloest();
    if (team == nullptr) continue;
    zeile.team = team->name;
    for (const SBekannt& bekannt : tafel.Bekannt()) {
      const bool heim = bekannt.team1 == team;
      if (!heim && bekannt.team2 != team) continue;
      const std::int32_t tore = heim ? bekannt.stand.regulaer1 : bekannt.stand.regulaer2;
      const std::int32_t gegen = heim ? bekannt.stand.regulaer2 : bekannt.stand.regulaer1;
      ++zeile.spiele;
      zeile.siege += tore > gegen;
      zeile.unentschieden += tore == gegen;
      zeile.niederlagen += tore < gegen;
      zeile.tore += tore;
      zeile.gegentore += gegen;
    }
    zeile.punkte = 3 * zeile.siege + zeile.unentschieden;
    stand.zeilen.push_back(zeile);
  }
  stand.spiele = tafel.Bekannt().size();
  return stand;
}

}  // namespace wm
