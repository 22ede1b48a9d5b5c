// How fast the forecast table plays whole tournaments.
//
//   Prognosetabelle  the batch mode's runs on the example tournament: every
//                    group and tie of the schedule (the match for third
//                    place included) played silently, then the group
//                    winners, the teams of every stage and the champion
//                    counted; items = tournaments.
//
// A run plays one tie more than a run of the title forecast (the match for
// third place), so its items per second should come close to that one's.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>

#include "einlesen.h"
#include "prognose.h"
#include "spielplan.h"
#include "zufall.h"

namespace {

constexpr std::uint32_t kTurniere = 10000;

void Prognosetabelle(benchmark::State& state) {
  CSpielplan plan;
  {
    std::ostringstream ansage;  // the schedule reader announces itself
    std::streambuf* alt = std::cout.rdbuf(ansage.rdbuf());
    std::ifstream rangliste(WM_BEISPIELE "/wm2006/rangliste.txt", std::ios::binary);
    std::ifstream spielplan(WM_BEISPIELE "/wm2006/spielplan.txt", std::ios::binary);
    RanglisteLesen(plan, rangliste);
    SpielplanLesen(plan, spielplan);
    std::cout.rdbuf(alt);
  }
  if (plan.GetGruppe("64") == nullptr) {
    state.SkipWithError("Beispielturnier " WM_BEISPIELE "/wm2006 nicht lesbar");
    return;
  }
  Zufall().Saeen(2006);
  CPrognose prognose(plan);
  for (auto _ : state) {
    prognose.Laufen(kTurniere);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kTurniere);
}

BENCHMARK(Prognosetabelle)->Unit(benchmark::kMillisecond);

}  // namespace
