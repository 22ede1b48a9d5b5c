#ifndef WM_PROGNOSEMODUS_H
#define WM_PROGNOSEMODUS_H

#include <cstdint>
#include <string>
#include <vector>

#include "basis/meldung.h"
#include "chancen/quoten.h"
#include "lesen/optionen.h"
#include "turnier/spielplan.h"

namespace wm {

// The batch mode of the forecast table (--prognose N) as a whole: loads
// the inputs (PlanLaden), plays the tournaments from the seed in blocks on
// `optionen.threads` threads (0: every hardware thread, see CPrognose) and
// prints the table (TabellenKopfSchreiben ... or the CSV), and with --html
// writes the forecast page (BerichtSchreiben). Only the table goes to
// standard output; its first part is written before the runs, so that
// output that cannot be written ends the program before they start, and so
// does a page that cannot be opened. Returns the exit status: 0; that of
// PlanLaden; 1 when standard output or the page cannot be written.
int PrognoseAusgeben(const SOptionen& optionen, std::uint32_t seed, CMeldungen& meldungen);

// After runs with known results: the line that says in how many of the runs
// counted since the last call a known result could not be used; empty when
// it never happened.
// and below it one line for each result that could not be used, "Nicht
// verwendet in N von M Laeufen: 'Spiel: Team1 - Team2 Stand'".
std::string VerfehltText(CSpielplan& plan);

// A known result that could not be used in `laeufe` runs, as
// "Spiel: Team1 - Team2 Stand".
struct SVerfehltesErgebnis {
  std::string text;
  std::uint64_t laeufe = 0;
};
// Those of the counts `verfehlt` (see CSpielplan::VerfehlteLaeufe), in the
// order of the schedule.
std::vector<SVerfehltesErgebnis> VerfehlteErgebnisse(const CSpielplan& plan,
                                                     const CSpielplan::SVerfehlt& verfehlt);
// One of them as a line of its own.
std::string VerfehltZeile(const SVerfehltesErgebnis& ergebnis, std::uint64_t laeufe);

// The open matches of a schedule that is one league, in the order of their
// matchdays (those without one last, each matchday in the order of the
// schedule); returns whether one of them has a matchday, and so whether
// they are shown by matchday. Every other schedule keeps its order, and
// its matches lose their matchdays: only a league is shown by them.
bool NachSpieltagenOrdnen(const CSpielplan& plan, std::vector<SOffenesSpiel>& spiele);
// The heading of a matchday, "32. Spieltag"; "Ohne Spieltag" for 0.
std::string SpieltagText(std::int32_t spieltag);

// For the modes that play no forecast of their own (--spiele, --tipps,
// --bewerten): plays kPruefLaeufe tournaments silently on a copy of `plan`
// (seed 1, one thread) and names every known result that could be used in
// none of them, because its teams never met there given the other results,
// in one message each: "Ergebnis passt nicht: 'Spiel: Team1 - Team2
// Stand' passte in keinem von N Laeufen zu den Mannschaften, die dort
// aufeinandertrafen." `plan` and the run's generator are left as they are.
inline constexpr std::uint32_t kPruefLaeufe = 1024;
void UnmoeglicheErgebnisseMelden(const CSpielplan& plan, CMeldungen& meldungen);

}  // namespace wm

#endif  // WM_PROGNOSEMODUS_H
