#ifndef WM_FAKTZEILE_H
#define WM_FAKTZEILE_H

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lesen/ergebnisdaten.h"
#include "turnier/moeglicheteams.h"
#include "turnier/spielplan.h"

namespace wm {

// The fact lines of a results file ("<fairplay", "<reihenfolge", see
// ergebnisse.h), one at a time, checked against the plan and against the
// lines accepted before.
class CFaktZeilen {
 public:
  CFaktZeilen(CSpielplan& plan, CMoeglicheTeams& moeglich) : plan_(plan), moeglich_(moeglich) {}

  // Reads line `nummer`, whose text is `text`, into `eintrag`; the reason
  // in German when it cannot be used.
  std::optional<std::string> Lies(const std::string& text, bool fairplay, int nummer,
                                  SFaktEintrag& eintrag);
  // "<los NAME: MANNSCHAFT": the draw of entry NAME put MANNSCHAFT first.
  std::optional<std::string> LiesLos(const std::string& text, int nummer, SFaktEintrag& eintrag);

 private:
  CSpielplan& plan_;
  CMoeglicheTeams& moeglich_;
  // The fact lines accepted so far, by entry.
  std::map<const CGruppe*, std::vector<SFakten>> fairplayVon_;
  std::map<const CGruppe*, std::vector<SFakten>> reihenfolgeVon_;
  std::map<const CGruppe*, int> losVon_;  // the line of each draw accepted
};

// Why an order of a group all of whose matches are among `ergebnisse`
// cannot be used: it puts a team before one with more points. Nothing for
// any other fact line.
std::optional<std::string> Widerspruch(const SFaktEintrag& eintrag,
                                       const std::vector<SErgebnis>& ergebnisse);

}  // namespace wm

#endif  // WM_FAKTZEILE_H
