#ifndef WM_PROGNOSEMODUS_H
#define WM_PROGNOSEMODUS_H

#include <cstdint>
#include <string>

#include "optionen.h"
#include "spielplan.h"

// The batch mode of the forecast table (--prognose N) as a whole: loads
// the inputs (PlanLaden), plays the tournaments from the seed in blocks on
// `optionen.threads` threads (0: every hardware thread, see CPrognose) and
// prints the table (TabellenKopfSchreiben ... or the CSV), and with --html
// writes the forecast page (BerichtSchreiben). Only the table goes to
// standard output; its first part is written before the runs, so that
// output that cannot be written ends the program before they start, and so
// does a page that cannot be opened. Returns the exit status: 0; that of
// PlanLaden; 1 when standard output or the page cannot be written.
int PrognoseAusgeben(const SOptionen& optionen, std::uint32_t seed);

// After runs with known results: the line that says in how many of the runs
// counted since the last call a known result could not be used; empty when
// it never happened.
std::string VerfehltText(CSpielplan& plan);

#endif  // WM_PROGNOSEMODUS_H
