#ifndef WM_LIGALESER_H
#define WM_LIGALESER_H

#include <cstdint>
#include <string>
#include <vector>

#include "basis/meldung.h"
#include "basis/token.h"
#include "turnier/gruppe.h"

namespace wm {

// The league items of the schedule: "<heimvorteil P", and inside a group
// "<spieltag N" and "<partie HEIM - GAST". A fixture line is read to its end
// and resolved against the group's slots once all its teams are known.

// The words of one "<partie" line, with its line and the matchday in force.
struct SPartieZeile {
  std::vector<std::string> worte;
  std::int32_t zeile = 0;
  std::int32_t spieltag = 0;
};

// Reads the rest of the current token's line (the current token being
// "<partie") into `zeile.worte`. Returns true when the read after the line
// found a token, which is then current and still to be looked at; false when
// the file has ended (every word of the line taken).
bool PartieLesen(CTokenLeser& leser, SPartieZeile& zeile);

// The fixtures of a group from its "<partie" lines: each names two teams
// among the group's slots (in the order they have now), separated by the
// word "-". A line that names a team outside the group, names one team
// twice, has no " - ", or repeats an earlier fixture is reported as
// "DATEI:ZEILE: ..." (`wo` names the group) and left out.
std::vector<SPartie> PartienAufloesen(const CGruppe& gruppe,
                                      const std::vector<SPartieZeile>& zeilen,
                                      const std::string& datei, const std::string& wo,
                                      CMeldungen& meldungen);

// "<heimvorteil P" or "<spieltag N", the current token being the tag: the
// number on the same line goes to `wert`. A missing or faulty one is
// reported as "DATEI:ZEILE: ..." and leaves `wert` as it was; `gesetzt`,
// when given, tells which. Returns true when the read after the item found a
// token, which is then current and still to be looked at; false when the
// file has ended.
bool TagZahlLesen(CTokenLeser& leser, const std::string& datei, std::int32_t& wert,
                  CMeldungen& meldungen, bool* gesetzt = nullptr);

// A "<partie" or "<spieltag" line outside a group: reported and skipped to
// its end. Returns as TagZahlLesen.
bool ZeileUebergehen(CTokenLeser& leser, const std::string& datei, CMeldungen& meldungen);

// The value of "<heimvorteil P" or "<spieltag N": a whole number, an
// optional sign and decimal digits and nothing else, within the 32-bit
// range (-2147483648 to 2147483647). `wert` is set only for kGut.
enum class EZahl { kGut, kKeine, kZuGross };
EZahl GanzeZahl(const std::string& token, std::int32_t& wert);

}  // namespace wm

#endif  // WM_LIGALESER_H
