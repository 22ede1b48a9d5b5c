#ifndef WM_ABBRUCH_H
#define WM_ABBRUCH_H

#include <string>

namespace wm {

// Ctrl-C (SIGINT), SIGTERM and SIGHUP (the terminal closed) during a long
// computation: instead of ending the program at once, they set a mark that
// the computation looks at between its blocks, so that it can stop cleanly
// and show what it has.

// From now on SIGINT, SIGTERM and SIGHUP only set the mark; a second one of
// them ends the program as usual, after removing the temporary file named
// by TemporaereDateiMerken.
void AbbruchAbfangen();

// Whether SIGINT, SIGTERM or SIGHUP arrived since AbbruchAbfangen. Safe to
// call from any thread.
bool Abgebrochen();

// The exit status after such a stop: 128 plus the signal's number (130
// for Ctrl-C, 143 for SIGTERM, 129 for SIGHUP).
int AbbruchStatus();

// The temporary file that a second signal removes before the program ends;
// an empty path when there is none. The path is copied here, so that the
// signal handler needs no allocation; a path longer than the program's
// buffer is not kept.
void TemporaereDateiMerken(const std::string& pfad);

}  // namespace wm

#endif  // WM_ABBRUCH_H
