#ifndef WM_EINLESEN_H
#define WM_EINLESEN_H

#include <istream>

#include "spielplan.h"

// The two input files. Both are read token by token; line breaks mean
// nothing. Whatever the reader does not accept is reported in one German line
// on standard error, and reading goes on with the rest of the file.

// Reads "rangliste.txt" of the working directory into the plan's teams.
void RanglisteAuslesen(CSpielplan& plan);
// The same from a stream: entries of a leading token (ignored), a name of
// one or more words and the points (the first token after the name's first
// word whose number is not 0).
void RanglisteLesen(CSpielplan& plan, std::istream& ein);

// Reads "spielplan.txt" of the working directory into the plan's groups and
// ties. Call after the ranking list.
void SpielplanAuslesen(CSpielplan& plan);
// The same from a stream.
void SpielplanLesen(CSpielplan& plan, std::istream& ein);

#endif  // WM_EINLESEN_H
