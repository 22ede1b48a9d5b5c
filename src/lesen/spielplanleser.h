#ifndef WM_SPIELPLANLESER_H
#define WM_SPIELPLANLESER_H

#include <istream>
#include <ostream>
#include <string>

#include "basis/meldung.h"
#include "turnier/spielplan.h"

namespace wm {

// The reader of the schedule. It is read token by token; line breaks mean
// nothing. Whatever the reader does not accept is reported in one German
// message that names the file and the line ("spielplan.txt:12: ..."), and
// reading goes on with the rest of the file. A word where no item can begin
// gives a line "SYNTAX ERROR!!! ..." (CMeldungen::Unpassend). The reader
// announces itself on `aus`.

// Reads "spielplan.txt" of the working directory into the plan's groups and
// ties. Call after the ranking list.
void SpielplanAuslesen(CSpielplan& plan, std::ostream& aus, CMeldungen& meldungen);
// The same from a stream; its messages name `datei` and the line. A group,
// tie or ranking whose name an earlier one of the plan has is reported and
// not added.
void SpielplanLesen(CSpielplan& plan, std::istream& ein, std::ostream& aus, CMeldungen& meldungen,
                    const std::string& datei = "spielplan.txt");

}  // namespace wm

#endif  // WM_SPIELPLANLESER_H
