// What the forecast of a league phase followed by knockout rounds costs.
//
//   Ligaphase/cl2025/threads:1  the batch mode's runs on the example of
//          2025/26 without results, its schedule as it is: 400,000 seasons
//          in blocks on one thread, the 144 matches of the league phase
//          ranked by the UEFA's rules, the twelve drawn pairs, the
//          two-legged ties of the play-off, the round of 16, the
//          quarter-finals and the semi-finals (hosts by seed) and the final
//          played silently, then the zones, the stages, the points and the
//          points table counted; items = seasons, in wall-clock time. The
//          same number of runs, seed and thread as
//          Prognosetabelle/wm2006/threads:1, beside which the reporter in
//          analyse_bench.cpp prints the ratio.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "basis/meldung.h"
#include "lesen/einlesen.h"
#include "lesen/spielplanleser.h"
#include "prognose/ligaphase.h"
#include "prognose/prognose.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

constexpr std::uint64_t kSpielzeiten = 400000;
constexpr std::uint32_t kSeed = 2006;

void Ligaphase(benchmark::State& state, const std::string& ordner) {
  CSpielplan plan;
  {
    std::ostringstream gesagt;  // what the readers say
    CMeldungen meldungen(gesagt, &gesagt);
    std::ifstream rangliste(ordner + "/rangliste.txt", std::ios::binary);
    std::ifstream spielplan(ordner + "/spielplan.txt", std::ios::binary);
    RanglisteLesen(plan, rangliste, meldungen);
    SpielplanLesen(plan, spielplan, gesagt, meldungen);
  }
  if (!LigaphaseSpalten(plan).gilt) {
    state.SkipWithError(("keine Ligaphase mit K.-o.-Runden in " + ordner).c_str());
    return;
  }
  for (auto _ : state) {
    CPrognose prognose(plan);
    prognose.LaufenInBloecken(kSpielzeiten, kSeed, 1);
    benchmark::DoNotOptimize(prognose.Punkte().zeilen.size());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kSpielzeiten));
}

const bool kAngemeldet = [] {
  const std::string ordner = std::string(WM_BEISPIELE) + "/cl2025";
  if (std::filesystem::exists(ordner + "/spielplan.txt")) {
    benchmark::RegisterBenchmark("Ligaphase/cl2025/threads:1",
                                 [ordner](benchmark::State& state) { Ligaphase(state, ordner); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", [](const std::vector<double>& zeiten) {
          return *std::min_element(zeiten.begin(), zeiten.end());
        });
  }
  return true;
}();

}  // namespace
