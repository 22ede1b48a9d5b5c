#ifndef WM_SPIELPLANLESER_H
#define WM_SPIELPLANLESER_H

#include <istream>
#include <string>

#include "turnier/spielplan.h"

namespace wm {

// The reader of the schedule. It is read token by token; line breaks mean
// nothing. Whatever the reader does not accept is reported in one German
// line on standard error that names the file and the line
// ("spielplan.txt:12: ..."), and reading goes on with the rest of the file.

// Reads "spielplan.txt" of the working directory into the plan's groups and
// ties. Call after the ranking list.
void SpielplanAuslesen(CSpielplan& plan);
// The same from a stream; its messages name `datei` and the line. A group,
// tie or ranking whose name an earlier one of the plan has is reported and
// not added.
void SpielplanLesen(CSpielplan& plan, std::istream& ein,
                    const std::string& datei = "spielplan.txt");

}  // namespace wm

#endif  // WM_SPIELPLANLESER_H
