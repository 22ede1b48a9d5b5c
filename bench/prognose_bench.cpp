// How fast the forecast table plays whole tournaments, on one thread and on
// two.
//
//   Prognosetabelle/<Beispiel>/threads:N  the batch mode's runs on an
//          example tournament (wm2006, and wm2026 when the folder is
//          there) under the documented ranking (a "<regeln" line of the
//          schedule left out): 400,000 tournaments in blocks on N threads,
//          every group and tie of the schedule (the match for third place
//          included) played silently, then the group winners, the teams of
//          every stage, the champion and the counts of the forecast page
//          counted; items = tournaments, measured in wall-clock time, since
//          the point of the threads is to finish sooner.
//
//   Prognosetabelle/wm2026-regeln/threads:N  the same for wm2026 ranked by
//          the real rules of 2026 ("<regeln wm2026" after the header).
//
// The reporter in analyse_bench.cpp prints, per example, how many times
// faster two threads finish than one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

#include "basis/meldung.h"
#include "lesen/einlesen.h"
#include "lesen/spielplanleser.h"
#include "prognose/prognose.h"
#include "spielplantext.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

constexpr std::uint64_t kTurniere = 400000;
constexpr std::uint32_t kSeed = 2006;

void Prognosetabelle(benchmark::State& state, const std::string& beispiel,
                     const std::string& regeln) {
  CSpielplan plan;
  {
    std::ostringstream gesagt;  // what the readers say
    CMeldungen meldungen(gesagt, &gesagt);
    std::ifstream rangliste(beispiel + "/rangliste.txt", std::ios::binary);
    std::ifstream datei(beispiel + "/spielplan.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    std::istringstream spielplan(SpielplanMitRegeln(text, regeln));
    RanglisteLesen(plan, rangliste, meldungen);
    SpielplanLesen(plan, spielplan, gesagt, meldungen);
  }
  if (plan.Gruppen().empty()) {
    state.SkipWithError(("Beispielturnier " + beispiel + " nicht lesbar").c_str());
    return;
  }
  const auto threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    CPrognose prognose(plan);
    prognose.LaufenInBloecken(kTurniere, kSeed, threads);
    benchmark::DoNotOptimize(prognose.Tabelle().laeufe);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kTurniere));
}

// Registered for every example folder that is there.
const bool kAngemeldet = [] {
  const std::pair<const char*, const char*> beispiele[] = {
      {"wm2006", ""}, {"wm2026", ""}, {"wm2026", "wm2026"}};
  for (const auto& [name, regeln] : beispiele) {
    const std::string ordner = std::string(WM_BEISPIELE) + "/" + name;
    if (!std::filesystem::exists(ordner + "/spielplan.txt")) continue;
    const std::string titel =
        std::string("Prognosetabelle/") + name + (*regeln != '\0' ? "-regeln" : "");
    benchmark::RegisterBenchmark(titel.c_str(),
                                 [ordner, r = std::string(regeln)](benchmark::State& state) {
                                   Prognosetabelle(state, ordner, r);
                                 })
        ->ArgName("threads")
        ->Arg(1)
        ->Arg(2)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", [](const std::vector<double>& zeiten) {
          return *std::min_element(zeiten.begin(), zeiten.end());
        });
  }
  return true;
}();

}  // namespace
