// What a league's forecast costs beyond playing it.
//
//   Ligaprognose  the batch mode's runs on a league of eighteen clubs:
//          100,000 seasons in blocks on one thread, every match played
//          silently, then every club's place and points counted for the
//          league's columns; items = seasons.
//   Ligaspiel     the same seasons played and ranked alone, from the same
//          generator, with nothing counted: what the counting adds is the
//          difference. Both measured in wall-clock time, since the forecast
//          plays on a thread of its own.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "basis/meldung.h"
#include "basis/zufall.h"
#include "lesen/einlesen.h"
#include "lesen/spielplanleser.h"
#include "prognose/ligaspalten.h"
#include "prognose/prognose.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

constexpr std::uint64_t kSpielzeiten = 100000;
constexpr std::uint32_t kSeed = 2006;

// Eighteen clubs 30 ranking points apart, each pair twice, home and away,
// with a home advantage: 306 matches a season.
void LigaLesen(CSpielplan& plan) {
  std::string rangliste;
  std::string spielplan = "<spielplan\n<heimvorteil 60\n<gruppen 1\n<liga Bundesliga\n";
  for (int i = 1; i <= 18; ++i) {
    rangliste +=
        std::to_string(i) + " Club" + std::to_string(i) + " " + std::to_string(900 - 30 * i) + "\n";
    spielplan += "Club" + std::to_string(i) + "\n";
  }
  std::ostringstream text;  // what the readers say
  CMeldungen meldungen(text, &text);
  std::istringstream ranglisteText(rangliste);
  std::istringstream spielplanText(spielplan);
  RanglisteLesen(plan, ranglisteText, meldungen);
  SpielplanLesen(plan, spielplanText, text, meldungen);
}

void Ligaprognose(benchmark::State& state) {
  CSpielplan plan;
  LigaLesen(plan);
  if (!EineLiga(plan)) {
    state.SkipWithError("der Spielplan ist keine Liga");
    return;
  }
  for (auto _ : state) {
    CPrognose prognose(plan);
    prognose.LaufenInBloecken(kSpielzeiten, kSeed, 1);
    benchmark::DoNotOptimize(prognose.Tabelle().zeilen.front().punkte);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kSpielzeiten));
}
BENCHMARK(Ligaprognose)->UseRealTime()->Unit(benchmark::kMillisecond);

void Ligaspiel(benchmark::State& state) {
  CSpielplan plan;
  LigaLesen(plan);
  CGruppe& liga = plan.Gruppen().front();
  liga.ErstelleSpielplan();
  const CGruppe anfang = liga;
  for (auto _ : state) {
    // Blocks as the batch mode plays them, each from the standing as read.
    for (std::uint64_t block = 0; block * CPrognose::kBlock < kSpielzeiten; ++block) {
      liga = anfang;
      Zufall().SetGenerator(pcg32(kSeed, block));
      CVorrat& vorrat = Zufall().Vorrat();
      const std::uint64_t ende =
          std::min<std::uint64_t>(CPrognose::kBlock, kSpielzeiten - block * CPrognose::kBlock);
      for (std::uint64_t lauf = 0; lauf < ende; ++lauf) {
        liga.SpieleStill(vorrat);
        plan.LaufEnde();
      }
    }
    benchmark::DoNotOptimize(liga.Slot(1).Aufgeloest());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kSpielzeiten));
}
BENCHMARK(Ligaspiel)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
