// How the results reader's time grows with the length of a line.
//
//   ErgebnisZeile/N  one results line of the 2006 example with N separators
//          " - " between names that are no team (the worst case for finding
//          the separator between the two teams); items = separators. The
//          reader is linear when the time per separator stays the same for
//          every N; the fitted complexity is printed after the rows.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "basis/meldung.h"
#include "lesen/einlesen.h"
#include "lesen/ergebnisse.h"
#include "lesen/spielplanleser.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

void ErgebnisZeile(benchmark::State& state) {
  CSpielplan plan;
  {
    std::ostringstream text;  // what the readers say
    CMeldungen meldungen(text, &text);
    std::ifstream rangliste(WM_BEISPIELE "/wm2006/rangliste.txt", std::ios::binary);
    std::ifstream spielplan(WM_BEISPIELE "/wm2006/spielplan.txt", std::ios::binary);
    RanglisteLesen(plan, rangliste, meldungen);
    SpielplanLesen(plan, spielplan, text, meldungen);
  }
  std::string zeile = "A: Deutschland";
  for (std::int64_t i = 0; i < state.range(0); ++i) zeile += " - x";
  zeile += " 1:0\n";
  for (auto _ : state) {
    std::istringstream ein(zeile);
    benchmark::DoNotOptimize(ErgebnisseLesen(plan, ein, "ergebnisse.txt"));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ErgebnisZeile)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

}  // namespace
