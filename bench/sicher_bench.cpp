// What deciding the certain and the impossible costs (--sicher), on the two
// examples the manual shows:
//
//   SicherBundesliga  the Bundesliga 2025/26 after its 31st matchday: 18
//          clubs, 27 matches open, every club's every place by the search.
//   SicherWm2026      the World Cup 2026 after its second group matchday:
//          twelve groups with two matches open each, the best thirds and
//          the knockout stages.
// Each from the plan as loaded with its results; the loading is not timed.

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "basis/meldung.h"
#include "lesen/einlesen.h"
#include "lesen/ergebnisse.h"
#include "lesen/spielplanleser.h"
#include "prognose/sicher.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

std::string Text(const std::string& datei) {
  std::ifstream ein(datei);
  std::ostringstream text;
  text << ein.rdbuf();
  return text.str();
}

// The example `name` with its results file `ergebnisse`; false when one of
// its files did not read cleanly.
bool Laden(CSpielplan& plan, const std::string& name, const std::string& ergebnisse) {
  const std::string ordner = std::string(WM_BEISPIELE) + "/" + name + "/";
  std::ostringstream gesagt;  // what the readers say
  CMeldungen meldungen(gesagt, &gesagt);
  std::istringstream rangliste(Text(ordner + "rangliste.txt"));
  std::istringstream spielplan(Text(ordner + "spielplan.txt"));
  RanglisteLesen(plan, rangliste, meldungen);
  SpielplanLesen(plan, spielplan, gesagt, meldungen);
  std::istringstream text(Text(ordner + ergebnisse));
  const SErgebnisListe liste = ErgebnisseLesen(plan, text, ergebnisse);
  ErgebnisseEintragen(plan, liste);
  return liste.meldungen.empty() && !liste.ergebnisse.empty();
}

void Sicher(benchmark::State& state, const char* name, const char* ergebnisse) {
  CSpielplan plan;
  if (!Laden(plan, name, ergebnisse)) {
    state.SkipWithError("das Beispiel las sich nicht sauber");
    return;
  }
  std::size_t offenGelassen = 0;
  for (auto _ : state) {
    const SSicherTabelle tabelle = SicherAnalyse(plan);
    offenGelassen = tabelle.offenGelassen;
    benchmark::DoNotOptimize(tabelle.zeilen.data());
  }
  state.counters["offen_gelassen"] = static_cast<double>(offenGelassen);
}

void SicherBundesliga(benchmark::State& state) {
  Sicher(state, "bundesliga2025", "ergebnisse/spieltag31.txt");
}
void SicherWm2026(benchmark::State& state) {
  Sicher(state, "wm2026", "ergebnisse/spieltag2.txt");
}

}  // namespace

BENCHMARK(SicherBundesliga)->Unit(benchmark::kMillisecond);
BENCHMARK(SicherWm2026)->Unit(benchmark::kMillisecond);
