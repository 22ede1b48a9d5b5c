#ifndef WM_ABBRUCH_H
#define WM_ABBRUCH_H

namespace wm {

// Ctrl-C (SIGINT) and SIGTERM during a long computation: instead of ending
// the program at once, they set a mark that the computation looks at
// between its blocks, so that it can stop cleanly and show what it has.

// From now on SIGINT and SIGTERM only set the mark; a second one of them
// ends the program as usual.
void AbbruchAbfangen();

// Whether SIGINT or SIGTERM arrived since AbbruchAbfangen. Safe to call
// from any thread.
bool Abgebrochen();

// The exit status after such a stop: 128 plus the signal's number (130
// for Ctrl-C, 143 for SIGTERM).
int AbbruchStatus();

}  // namespace wm

#endif  // WM_ABBRUCH_H
