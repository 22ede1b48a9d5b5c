#ifndef WM_STAND_H
#define WM_STAND_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "turnier/spiel.h"

namespace wm {

// A match's score as a line of the results file writes it, in the program's
// own notation or as newspapers write it:
//   2:0                                 after 90 minutes;
//   1:1 -> 2:1 n.V.  or  1:1, 2:1 n.V.  after extra time, 90 minutes included;
//   2:1 n.V.                            the same, the 90 minutes unknown;
// then, after extra time, the shoot-out: "-> 5:4 n.E." with every goal
// before it counted in (the program's notation), or after a blank or a
// comma "4:3 i.E." or "4:3 n.E.", its kicks alone. " (Ergebnis)" may end
// the line.

// The most goals a side of a score can have: a score has one to three
// digits a side.
constexpr std::int32_t kHoechsteTore = 999;

// A score "a:b", each side one to three digits.
bool LiesStand(const std::string& token, std::int32_t& a, std::int32_t& b);
// A score, also with the comma that follows it in "1:1, 2:1 n.V.".
bool IstStand(const std::string& token);
// Whether `token` (with or without a trailing comma) is written as a score
// but has more than three digits on a side; and the German reason for it.
bool IstZuGrosserStand(const std::string& token);
std::string ZuGrosserStandText(const std::string& token);
// The words of a line from `ab` on, with every trailing comma a word of its
// own: "1:1," "n.V.," become "1:1" "," "n.V." ",".
std::vector<std::string> StandWorte(const std::vector<std::string>& tokens, std::size_t ab);

// Reads the words of a score into `stand` and says whether a shoot-out was
// written with the arrow, as the program prints it. Returns the German
// reason when the words are no score; `text` is the score as written, for
// that reason.
std::optional<std::string> StandLesen(const std::vector<std::string>& worte,
                                      const std::string& text, SStand& stand,
                                      bool& elfmeterWieAusgegeben);

// Whether a score read so can end a group match (`gruppenspiel`) or a tie:
// a tie needs a winner, extra time follows only a draw, a shoot-out only a
// draw after extra time and only as one can end (written with the arrow: as
// the program's play, five kicks each before sudden death, can end it).
// Returns the German reason when not.
std::optional<std::string> EntscheidungPruefen(const SStand& stand, bool gruppenspiel,
                                               bool elfmeterWieAusgegeben);

}  // namespace wm

#endif  // WM_STAND_H
