// What the forecast of a league phase followed by knockout rounds costs.
//
//   Ligaphase/cl2025-einzeln/threads:1  the batch mode's runs on the
//          example of 2025/26 without results: 400,000 seasons in blocks on
//          one thread, the 144 matches of the league phase ranked by the
//          UEFA's rules, the twelve drawn pairs and the knockout rounds
//          played silently, then the zones, the stages, the points and the
//          points table counted; items = seasons, in wall-clock time. Its
//          two-legged ties are played as single knockout matches ("<spiel"
//          for "<hinrueck", the "<heimrecht" lines left out), so that it
//          can be set beside Prognosetabelle/wm2006/threads:1 of the same
//          number of runs.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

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

// The schedule with every two-legged tie as one knockout match.
std::string MitEinzelspielen(const std::string& text) {
  std::string neu;
  for (std::size_t anfang = 0; anfang < text.size();) {
    std::size_t ende = text.find('\n', anfang);
    ende = ende == std::string::npos ? text.size() : ende + 1;
    std::string zeile = text.substr(anfang, ende - anfang);
    anfang = ende;
    if (zeile.compare(0, 10, "<heimrecht") == 0) continue;
    if (zeile.compare(0, 9, "<hinrueck") == 0) zeile.replace(0, 9, "<spiel");
    if (zeile.compare(0, 5, "<ko 8") == 0) zeile = "<ko 8\n";
    neu += zeile;
  }
  return neu;
}

void Ligaphase(benchmark::State& state, const std::string& ordner) {
  CSpielplan plan;
  {
    std::ostringstream gesagt;  // what the readers say
    CMeldungen meldungen(gesagt, &gesagt);
    std::ifstream rangliste(ordner + "/rangliste.txt", std::ios::binary);
    std::ifstream datei(ordner + "/spielplan.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    std::istringstream spielplan(MitEinzelspielen(text));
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
    benchmark::RegisterBenchmark("Ligaphase/cl2025-einzeln/threads:1",
                                 [ordner](benchmark::State& state) { Ligaphase(state, ordner); })
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
