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
// The same two for the 2026 example, when examples/wm2026 is there:
//
//   Titelprognose2026, Ziehungen2026  the title forecast of that schedule
//                  (its final is the last tie that is not the match for
//                  third place) and the bare cost of its draws, under the
//                  documented ranking (the schedule's "<regeln" left out).
//
// And under the real rules of 2026 ("<regeln wm2026" after the header of
// the same schedule):
//
//   Titelprognose2026Regeln  the title forecast of the 2026 example ranked
//                  by those rules; to be compared with Titelprognose2026.
//
// And two legs:
//
//   TitelprognoseHinRueck  the title forecast of 2006 with every tie played
//                  over two legs ("<hinrueck", home advantage 60): each run
//                  plays twice as many knockout matches; to be compared
//                  with Titelprognose.
//
// And a league:
//
//   Saison         placement analysis of a Bundesliga season like 2025/26
//                  (18 clubs with their ratings before it, every pair
//                  twice, 306 matches, home advantage 60, "<regeln
//                  bundesliga"), place 1: each run plays the whole season;
//                  items = season runs. To be compared with Titelprognose.
//
// After the table the benchmark prints the ratio Titelprognose / Ziehungen:
// the CPU time of one tournament run divided by the CPU time of its draws
// alone, for each example measured. A ratio of 1 would mean the simulation
// costs nothing beyond its draws. For the forecast table (prognose_bench.cpp)
// it prints the tournaments per second on one and on two threads and how
// many times faster two are.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <pcg_random.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "basis/meldung.h"
#include "basis/zufall.h"
#include "lesen/einlesen.h"
#include "lesen/spielplanleser.h"
#include "prognose/analyse.h"
#include "spielplantext.h"
#include "turnier/gruppe.h"
#include "turnier/spiel.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

// Runs per call of the analysis, as a user would ask for.
constexpr std::uint32_t kLaeufe = 10000;
constexpr std::uint32_t kSeed = 2006;

const std::string k2006 = WM_BEISPIELE "/wm2006";
const std::string k2026 = WM_BEISPIELE "/wm2026";

// Reads the example of `ordner`; with `regeln`, its groups are ranked by
// that rule set, else by the documented ranking (a "<regeln" line of the
// schedule is left out either way).
void Laden(CSpielplan& plan, const std::string& ordner, const std::string& regeln = "") {
  std::ostringstream gesagt;  // what the readers say
  CMeldungen meldungen(gesagt, &gesagt);
  std::ifstream rangliste(ordner + "/rangliste.txt", std::ios::binary);
  std::ifstream datei(ordner + "/spielplan.txt", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
  std::istringstream spielplan(SpielplanMitRegeln(text, regeln));
  RanglisteLesen(plan, rangliste, meldungen);
  SpielplanLesen(plan, spielplan, gesagt, meldungen);
}

// An example tournament, read once for the timed analyses, with the point
// scale of its ranking list ("<skala", 50 for 2026).
CSpielplan& Beispielplan(const std::string& ordner, const std::string& regeln = "") {
  static std::map<std::string, CSpielplan> plaene;
  auto [eintrag, neu] = plaene.try_emplace(ordner + " " + regeln);
  if (neu) Laden(eintrag->second, ordner, regeln);
  return eintrag->second;
}

// The final: the last tie of the schedule that is not the match for third
// place; empty when there is none.
std::string Finale(const CSpielplan& plan) {
  std::string name;
  for (const CGruppe& gruppe : plan.Gruppen()) {
    if (gruppe.IstKoRunde() && gruppe.GetPhase() != 3) name = gruppe.Name();
  }
  return name;
}

bool PlanBereit(benchmark::State& state, CSpielplan& plan) {
  if (!Finale(plan).empty() && plan.GetGruppe("A") != nullptr) return true;
  state.SkipWithError("Beispielturnier nicht lesbar");
  return false;
}

// The average number of draws one title-forecast run takes, counted, not
// estimated: the generator is fed a script of draws (made by a pcg32 just
// like its own, so the tournaments are typical ones), and after a batch of
// runs the part of the script left over tells how many were taken. The
// count uses a freshly read plan, so it does not depend on what ran before.
double ZiehungenProTitellauf(const std::string& ordner) {
  static std::map<std::string, double> gezaehlt;
  if (const auto it = gezaehlt.find(ordner); it != gezaehlt.end()) return it->second;
  CSpielplan plan;
  Laden(plan, ordner);
  constexpr std::uint32_t kZaehllaeufe = 5000;
  constexpr std::size_t kVorrat = std::size_t{2000} * kZaehllaeufe;  // plenty for 2026 too
  pcg32 rng(kSeed);
  std::vector<int> skript(kVorrat);
  for (int& ziehung : skript) ziehung = static_cast<int>(rng() >> 17);
  Zufall().Skript(std::move(skript));
  std::ostringstream text;
  CMeldungen meldungen(text);
  PlatzAnalyse(plan, Finale(plan), 1, kZaehllaeufe, nullptr, meldungen);
  const std::size_t rest = Zufall().SkriptRest();
  Zufall().Saeen(kSeed);
  // No count when the script ran out.
  const double proLauf =
      rest == 0 ? std::nan("") : static_cast<double>(kVorrat - rest) / kZaehllaeufe;
  gezaehlt[ordner] = proLauf;
  return proLauf;
}

void PlatzierungIn(benchmark::State& state, CSpielplan& plan, const std::string& ziel) {
  if (!PlanBereit(state, plan)) return;
  Zufall().Saeen(kSeed);
  std::ostringstream text;
  CMeldungen meldungen(text);
  for (auto _ : state) {
    std::vector<STeam> liste = PlatzAnalyse(plan, ziel, 1, kLaeufe, nullptr, meldungen);
    benchmark::DoNotOptimize(liste.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kLaeufe);
}

void Platzierung(benchmark::State& state, const std::string& ordner, const std::string& ziel,
                 const std::string& regeln = "") {
  PlatzierungIn(state, Beispielplan(ordner, regeln), ziel);
}

// The 2006 example with every tie over two legs, read once.
CSpielplan& HinRueckPlan() {
  static CSpielplan plan;
  static const bool gelesen = [] {
    std::ifstream datei(k2006 + "/spielplan.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    for (std::size_t p = text.find("<spiel "); p != std::string::npos;
         p = text.find("<spiel ", p + 1)) {
      text.replace(p, 7, "<hinrueck ");
    }
    const std::size_t kopf = text.find("<spielplan") + std::string("<spielplan").size();
    text.insert(kopf, "\n<heimvorteil 60");
    std::ostringstream gesagt;
    CMeldungen meldungen(gesagt, &gesagt);
    std::ifstream rangliste(k2006 + "/rangliste.txt", std::ios::binary);
    std::istringstream spielplan(text);
    RanglisteLesen(plan, rangliste, meldungen);
    SpielplanLesen(plan, spielplan, gesagt, meldungen);
    return true;
  }();
  (void)gelesen;
  return plan;
}

// The season, read once from the text below.
CSpielplan& Saisonplan() {
  static CSpielplan plan;
  static const bool gelesen = [] {
    const char* const klubs[][2] = {
        {"Bayern", "1914"},     {"Leverkusen", "1852"},   {"Dortmund", "1815"},
        {"Frankfurt", "1735"},  {"Leipzig", "1726"},      {"Stuttgart", "1710"},
        {"Mainz", "1703"},      {"Freiburg", "1696"},     {"Bremen", "1666"},
        {"Gladbach", "1641"},   {"Wolfsburg", "1637"},    {"Augsburg", "1628"},
        {"Hoffenheim", "1611"}, {"Union Berlin", "1608"}, {"St. Pauli", "1593"},
        {"Heidenheim", "1570"}, {"Hamburg", "1566"},      {"Koeln", "1542"}};
    std::string rangliste;
    std::string spielplan =
        "<spielplan\n<heimvorteil 60\n<regeln bundesliga\n<gruppen 1\n"
        "<liga Bundesliga\n";
    int platz = 0;
    for (const auto& klub : klubs) {
      rangliste += std::to_string(++platz) + " " + klub[0] + " " + klub[1] + "\n";
      spielplan += std::string(klub[0]) + "\n";
    }
    std::ostringstream text;
    CMeldungen meldungen(text, &text);
    std::istringstream r(rangliste);
    std::istringstream p(spielplan);
    RanglisteLesen(plan, r, meldungen);
    SpielplanLesen(plan, p, text, meldungen);
    return true;
  }();
  (void)gelesen;
  return plan;
}

void Saison(benchmark::State& state) {
  CSpielplan& plan = Saisonplan();
  const CGruppe* liga = plan.GetGruppe("Bundesliga");
  if (liga == nullptr || liga->AnzahlTeams() != 18 || liga->AnzahlSpiele() != 306) {
    state.SkipWithError("Saison nicht lesbar");
    return;
  }
  Zufall().Saeen(kSeed);
  std::ostringstream text;
  CMeldungen meldungen(text);
  for (auto _ : state) {
    std::vector<STeam> liste = PlatzAnalyse(plan, "Bundesliga", 1, kLaeufe, nullptr, meldungen);
    benchmark::DoNotOptimize(liste.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kLaeufe);
}

void Ziehungen(benchmark::State& state, const std::string& ordner) {
  if (!PlanBereit(state, Beispielplan(ordner))) return;
  const double proLauf = ZiehungenProTitellauf(ordner);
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

// The analyses of both examples, 2026 only when its folder is there.
const bool kAngemeldet = [] {
  auto anmelden = [](const std::string& name, auto funktion) {
    benchmark::RegisterBenchmark(name.c_str(), funktion)
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", [](const std::vector<double>& zeiten) {
          return *std::min_element(zeiten.begin(), zeiten.end());
        });
  };
  anmelden("Titelprognose", [](benchmark::State& s) { Platzierung(s, k2006, "64"); });
  anmelden("Gruppenziel", [](benchmark::State& s) { Platzierung(s, k2006, "A"); });
  anmelden("Ziehungen", [](benchmark::State& s) { Ziehungen(s, k2006); });
  anmelden("Saison", Saison);
  anmelden("TitelprognoseHinRueck", [](benchmark::State& s) {
    CSpielplan& plan = HinRueckPlan();
    if (plan.GetGruppe("64") == nullptr || !plan.GetGruppe("64")->IstHinRueck()) {
      s.SkipWithError("Spielplan mit Hin- und Rueckspiel nicht lesbar");
      return;
    }
    PlatzierungIn(s, plan, "64");
  });
  if (std::filesystem::exists(k2026 + "/spielplan.txt")) {
    anmelden("Titelprognose2026",
             [](benchmark::State& s) { Platzierung(s, k2026, Finale(Beispielplan(k2026))); });
    anmelden("Ziehungen2026", [](benchmark::State& s) { Ziehungen(s, k2026); });
    anmelden("Titelprognose2026Regeln", [](benchmark::State& s) {
      Platzierung(s, k2026, Finale(Beispielplan(k2026)), "wm2026");
    });
  }
  return true;
}();

// The usual console table, followed by the ratio of the title forecast to
// its draws, from CPU times. With repetitions the least time of each
// benchmark is taken (a noisy neighbour on the machine only ever adds time,
// so the least is the one it disturbed least; both sides of a ratio are
// taken the same way), else the mean of what was run.
class CMitVerhaeltnis : public benchmark::ConsoleReporter {
 public:
  CMitVerhaeltnis() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

  void ReportRuns(const std::vector<Run>& berichte) override {
    ConsoleReporter::ReportRuns(berichte);
    for (const Run& bericht : berichte) {
      if (bericht.error_occurred || bericht.iterations <= 0) continue;
      // Seconds per call of the benchmarked operation: CPU time, or
      // wall-clock time for those measured so (the threads).
      const double sekunden = (!bericht.run_name.time_type.empty() ? bericht.GetAdjustedRealTime()
                                                                   : bericht.GetAdjustedCPUTime()) /
                              benchmark::GetTimeUnitMultiplier(bericht.time_unit);
      std::string name = bericht.run_name.function_name;
      if (!bericht.run_name.args.empty()) name += "/" + bericht.run_name.args;
      SZeit& zeit = zeiten_[name];
      if (bericht.run_type == Run::RT_Iteration) {
        zeit.summe += sekunden;
        zeit.anzahl += 1;
      } else if (bericht.aggregate_name == "min") {
        zeit.kleinste = sekunden;
      } else if (bericht.aggregate_name == "median") {
        zeit.median = sekunden;
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    Verhaeltnis("");
    Verhaeltnis("2026");
    SaisonVerhaeltnis();
    LigaphaseVerhaeltnis();
    for (const char* beispiel : {"wm2006", "wm2026"}) Beschleunigung(beispiel);
  }

 private:
  struct SZeit {
    double summe = 0;
    int anzahl = 0;
    double kleinste = -1;
    double median = -1;
  };

  // Both take kLaeufe runs' worth per call, so the ratio of the calls is
  // the ratio per run.
  void Verhaeltnis(const std::string& jahr) {
    const double titel = Zeit("Titelprognose" + jahr);
    const double ziehungen = Zeit("Ziehungen" + jahr);
    if (!(titel > 0) || !(ziehungen > 0)) return;
    char zeile[200];
    std::snprintf(zeile, sizeof zeile,
                  "Verhaeltnis Titelprognose%s/Ziehungen%s: %.2f (%.3f us je Turnierlauf, %.3f us "
                  "fuer seine Ziehungen)",
                  jahr.c_str(), jahr.c_str(), titel / ziehungen, titel / kLaeufe * 1e6,
                  ziehungen / kLaeufe * 1e6);
    GetOutputStream() << zeile << std::endl;
  }

  // A season run against a run of the 2006 tournament.
  void SaisonVerhaeltnis() {
    const double saison = Zeit("Saison");
    const double titel = Zeit("Titelprognose");
    if (!(saison > 0) || !(titel > 0)) return;
    char zeile[200];
    std::snprintf(zeile, sizeof zeile,
                  "Verhaeltnis Saison/Titelprognose: %.2f (%.3f us je Saisonlauf, %.3f us je "
                  "Turnierlauf 2006)",
                  saison / titel, saison / kLaeufe * 1e6, titel / kLaeufe * 1e6);
    GetOutputStream() << zeile << std::endl;
  }

  // A Champions League season of 2025/26 against a World Cup of 2006, the
  // same runs of the forecast table on one thread.
  void LigaphaseVerhaeltnis() {
    const double saison = Zeit("Ligaphase/cl2025/threads:1");
    const double turnier = Zeit("Prognosetabelle/wm2006/threads:1");
    if (!(saison > 0) || !(turnier > 0)) return;
    char zeile[200];
    std::snprintf(zeile, sizeof zeile,
                  "Verhaeltnis Ligaphase/cl2025 zu Prognosetabelle/wm2006 (1 Thread): %.2f",
                  saison / turnier);
    GetOutputStream() << zeile << std::endl;
  }

  // Tournaments per second of the forecast table on one and on two threads.
  void Beschleunigung(const std::string& beispiel) {
    const std::string name = "Prognosetabelle/" + beispiel + "/threads:";
    const double eins = Zeit(name + "1");
    const double zwei = Zeit(name + "2");
    if (!(eins > 0) || !(zwei > 0)) return;
    const double turniere = 400000;  // per call, as in prognose_bench.cpp
    char zeile[200];
    std::snprintf(zeile, sizeof zeile,
                  "Prognosetabelle %s: %.0f Turniere/s mit 1 Thread, %.0f mit 2 Threads, "
                  "%.2f-mal so schnell",
                  beispiel.c_str(), turniere / eins, turniere / zwei, eins / zwei);
    GetOutputStream() << zeile << std::endl;
  }

  double Zeit(const std::string& name) const {
    const auto it = zeiten_.find(name);
    if (it == zeiten_.end()) return -1;
    if (it->second.kleinste > 0) return it->second.kleinste;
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
