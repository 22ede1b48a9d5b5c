// Fuzzes the schedule reader with arbitrary bytes, as a rule over the
// ranking list of the example tournament, then shows, plays and analyses whatever loaded, so
// that the simulation meets odd schedules too.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "basis/zufall.h"
#include "lesen/einlesen.h"
#include "lesen/spielplanleser.h"
#include "prognose/analyse.h"
#include "stumm.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

std::string gRangliste;

// Every slot holds a team of the plan or a place that an earlier entry has;
// every entry can be played.
void PruefeSpielplan(const CSpielplan& plan) {
  const auto& gruppen = plan.Gruppen();
  for (std::size_t i = 0; i < gruppen.size(); ++i) {
    const CGruppe& gruppe = gruppen[i];
    Pruefe(gruppe.AnzahlTeams() >= 2);
    // A tie is a match: its two sides and nothing else.
    Pruefe(!gruppe.IstKoSpiel() || gruppe.AnzahlTeams() == 2);
    for (std::int32_t k = 1; k <= gruppe.AnzahlTeams(); ++k) {
      const CLink& slot = gruppe.Slot(k);
      if (slot.GetGruppe() == nullptr) {
        const STeam* team = slot.Aufgeloest();
        Pruefe(team != nullptr && team >= plan.Teams().data() &&
               team < plan.Teams().data() + plan.Teams().size());
        continue;
      }
      bool frueher = false;
      for (std::size_t j = 0; j < i && !frueher; ++j) frueher = &gruppen[j] == slot.GetGruppe();
      Pruefe(frueher);
      Pruefe(slot.GetPlatz() >= 1 && slot.GetPlatz() <= slot.GetGruppe()->AnzahlTeams());
    }
  }
}

// A harness-only bound: ranking an entry of n slots costs about n^3 steps,
// so inputs whose entries are very large are read and shown but not played.
bool KleinGenug(const CSpielplan& plan) {
  std::uint64_t kosten = 0;
  for (const CGruppe& gruppe : plan.Gruppen()) {
    const std::uint64_t n = static_cast<std::uint64_t>(gruppe.AnzahlTeams());
    kosten += n * n * n;
  }
  return kosten <= 2000000;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AusgabeStumm();
  std::ifstream datei(WM_BEISPIELE "/wm2006/rangliste.txt", std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  gRangliste = inhalt.str();
  Pruefe(!gRangliste.empty());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  // An input with a 0 byte brings its own ranking list before that byte, so
  // that odd team names (tags, prefixes of other names, duplicates) meet the
  // schedule too.
  std::string text(reinterpret_cast<const char*>(daten), groesse);
  std::string teams = gRangliste;
  if (const std::size_t null = text.find('\0'); null != std::string::npos) {
    teams = text.substr(0, null);
    text.erase(0, null + 1);
  }
  CSpielplan plan;
  CMeldungen meldungen = DialogMeldungen();
  std::istringstream rangliste(teams);
  RanglisteLesen(plan, rangliste, meldungen);
  std::istringstream ein(text);
  SpielplanLesen(plan, ein, std::cout, meldungen);
  PruefeSpielplan(plan);

  plan.Anzeigen(std::cout);
  if (plan.Gruppen().empty() || !KleinGenug(plan)) return 0;

  Zufall().Saeen(1);
  plan.Simulieren(std::cout);
  const std::string ziel = plan.Gruppen().back().GetName();
  const auto liste = PlatzAnalyse(plan, ziel, 1, 3, &std::cout, meldungen);
  std::int64_t summe = 0;
  for (const STeam& eintrag : liste) summe += eintrag.zaehler;
  Pruefe(summe == 3);
  TeilnehmerAnalyse(plan, ziel, 2, std::cout, meldungen);
  return 0;
}
