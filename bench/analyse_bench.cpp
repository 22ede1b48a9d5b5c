// How fast the Monte-Carlo analyses run, measured against the bare cost of
// the random draws they consume.
//
//   Titelprognose  placement analysis of the final ("64"), place 1: each
//                  run plays the whole tournament; items = tournament runs.
//   Gruppenziel    placement analysis of group A, place 1: each run plays
//                  group A only; items = runs.
//   Ziehungen      as many `rng() >> 17` draws from a pcg32 (the program's
//                  generator) as one title-forecast run consumes on average,
//                  each compared with a scoring threshold and summed up;
//                  items = title-forecast runs' worth of draws.
//
// After the table the benchmark prints the ratio Titelprognose / Ziehungen:
// the CPU time of one tournament run divided by the CPU time of its draws
// alone. A ratio of 1 would mean the simulation costs nothing beyond its
// draws.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <pcg_random.hpp>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "einlesen.h"
#include "spiel.h"
#include "spielplan.h"
#include "zufall.h"

namespace {

// Runs per call of the analysis, as a user would ask for.
constexpr std::uint32_t kLaeufe = 10000;
constexpr std::uint32_t kSeed = 2006;

// Swallows everything written to it.
class CNullPuffer : public std::streambuf {
 protected:
  int overflow(int zeichen) override { return traits_type::not_eof(zeichen); }
  std::streamsize xsputn(const char*, std::streamsize anzahl) override { return anzahl; }
};

// Silences std::cout while it lives.
class CStumm {
 public:
  CStumm() : alt_(std::cout.rdbuf(&puffer_)) {}
  ~CStumm() { std::cout.rdbuf(alt_); }
  CStumm(const CStumm&) = delete;
  CStumm& operator=(const CStumm&) = delete;

 private:
  CNullPuffer puffer_;
  std::streambuf* alt_;
};

void Laden(CSpielplan& plan) {
  CStumm stumm;
  std::ifstream rangliste(WM_BEISPIELE "/wm2006/rangliste.txt", std::ios::binary);
  std::ifstream spielplan(WM_BEISPIELE "/wm2006/spielplan.txt", std::ios::binary);
  RanglisteLesen(plan, rangliste);
  SpielplanLesen(plan, spielplan);
}

// The example tournament, read once for the timed analyses.
CSpielplan& Beispielplan() {
  static CSpielplan plan;
  static const bool geladen = (Laden(plan), true);
  (void)geladen;
  return plan;
}

bool PlanBereit(benchmark::State& state, CSpielplan& plan) {
  if (plan.GetGruppe("64") != nullptr && plan.GetGruppe("A") != nullptr) return true;
  state.SkipWithError("Beispielturnier " WM_BEISPIELE "/wm2006 nicht lesbar");
  return false;
}

// The average number of draws one title-forecast run takes, counted, not
// estimated: the generator is fed a script of draws (made by a pcg32 just
// like its own, so the tournaments are typical ones), and after a batch of
// runs the part of the script left over tells how many were taken. The
// count uses a freshly read plan, so it does not depend on what ran before.
double ZiehungenProTitellauf() {
  static const double proLauf = [] {
    CSpielplan plan;
    Laden(plan);
    constexpr std::uint32_t kZaehllaeufe = 5000;
    constexpr std::size_t kVorrat =
        std::size_t{1000} * kZaehllaeufe;  // half as much again as needed
    pcg32 rng(kSeed);
    std::vector<int> skript(kVorrat);
    for (int& ziehung : skript) ziehung = static_cast<int>(rng() >> 17);
    Zufall().Skript(std::move(skript));
    {
      CStumm stumm;
      plan.Simulieren("64", 1, kZaehllaeufe, false);
    }
    const std::size_t rest = Zufall().SkriptRest();
    Zufall().Saeen(kSeed);
    if (rest == 0) return std::nan("");  // the script ran out: no count
    return static_cast<double>(kVorrat - rest) / kZaehllaeufe;
  }();
  return proLauf;
}

void Platzierung(benchmark::State& state, const std::string& ziel) {
  CSpielplan& plan = Beispielplan();
  if (!PlanBereit(state, plan)) return;
  Zufall().Saeen(kSeed);
  CStumm stumm;
  for (auto _ : state) {
    std::vector<STeam> liste = plan.Simulieren(ziel, 1, kLaeufe, false);
    benchmark::DoNotOptimize(liste.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kLaeufe);
}

void Titelprognose(benchmark::State& state) {
  Platzierung(state, "64");
}
void Gruppenziel(benchmark::State& state) {
  Platzierung(state, "A");
}

void Ziehungen(benchmark::State& state) {
  if (!PlanBereit(state, Beispielplan())) return;
  const double proLauf = ZiehungenProTitellauf();
  if (!(proLauf > 0)) {
    state.SkipWithError("Ziehungen je Turnierlauf nicht gezaehlt");
    return;
  }
  const auto anzahl = static_cast<std::uint64_t>(std::llround(proLauf * kLaeufe));
  // A real threshold from the program's table (equal strength), read at
  // run time like the program reads it.
  const std::uint32_t grenze = static_cast<std::uint32_t>(CSpiel::Grenze(0));
  pcg32 rng(kSeed);
  std::uint64_t treffer = 0;
  for (auto _ : state) {
    for (std::uint64_t i = 0; i < anzahl; ++i) treffer += (rng() >> 17) < grenze;
    benchmark::DoNotOptimize(treffer);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kLaeufe);
  state.counters["Ziehungen/Lauf"] = proLauf;
}

BENCHMARK(Titelprognose)->Unit(benchmark::kMillisecond);
BENCHMARK(Gruppenziel)->Unit(benchmark::kMillisecond);
BENCHMARK(Ziehungen)->Unit(benchmark::kMillisecond);

// The usual console table, followed by the ratio of the title forecast to
// its draws, from CPU times. With repetitions the median of each benchmark
// is taken (a noisy neighbour on the machine hits single repetitions), else
// the mean of what was run.
class CMitVerhaeltnis : public benchmark::ConsoleReporter {
 public:
  CMitVerhaeltnis() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& berichte) override {
    ConsoleReporter::ReportRuns(berichte);
    for (const Run& bericht : berichte) {
      if (bericht.error_occurred || bericht.iterations <= 0) continue;
      // Seconds per call of the benchmarked operation.
      const double sekunden =
          bericht.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(bericht.time_unit);
      SZeit& zeit = zeiten_[bericht.run_name.function_name];
      if (bericht.run_type == Run::RT_Iteration) {
        zeit.summe += sekunden;
        zeit.anzahl += 1;
      } else if (bericht.aggregate_name == "median") {
        zeit.median = sekunden;
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const double titel = Zeit("Titelprognose");
    const double ziehungen = Zeit("Ziehungen");
    if (!(titel > 0) || !(ziehungen > 0)) return;
    // Both take kLaeufe runs' worth per call, so the ratio of the calls is
    // the ratio per run.
    char zeile[160];
    std::snprintf(zeile, sizeof zeile,
                  "Verhaeltnis Titelprognose/Ziehungen: %.2f (%.3f us je Turnierlauf, %.3f us fuer "
                  "seine Ziehungen)",
                  titel / ziehungen, titel / kLaeufe * 1e6, ziehungen / kLaeufe * 1e6);
    GetOutputStream() << zeile << std::endl;
  }

 private:
  struct SZeit {
    double summe = 0;
    int anzahl = 0;
    double median = -1;
  };

  double Zeit(const std::string& name) const {
    const auto it = zeiten_.find(name);
    if (it == zeiten_.end()) return -1;
    if (it->second.median > 0) return it->second.median;
    return it->second.anzahl > 0 ? it->second.summe / it->second.anzahl : -1;
  }

  std::map<std::string, SZeit> zeiten_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CMitVerhaeltnis anzeige;
  benchmark::RunSpecifiedBenchmarks(&anzeige);
  benchmark::Shutdown();
  return 0;
}
