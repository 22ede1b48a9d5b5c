#ifndef WM_FAKTOREN_H
#define WM_FAKTOREN_H

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "basis/meldung.h"
#include "basis/token.h"
#include "turnier/spielplan.h"

namespace wm {

// The strength factors: a team's ranking points scaled by a percentage,
// given as a preset by its digit or as a team name and a percentage. The
// dialogue reads them from the user, the forecast table from --faktor.

// One entry of the strength-factor syntax: a token that begins with a digit
// is a preset command with that token's number; any other token begins a
// team name of one or more words, ended by the first token whose number is
// not 0, which is the percentage.
struct SFaktorEintrag {
  bool vorgabe = false;
  std::int32_t nummer = 0;  // of a preset command
  std::string name;         // of a free entry
  std::int32_t prozent = 0;
};

// Reads one entry, beginning with the current token of `leser`; for a free
// entry the percentage is then the current token. Returns false when the
// input ends before the percentage.
bool FaktorLesen(CTokenLeser& leser, SFaktorEintrag& eintrag);
// The built-in preset factors, picked by one digit in the dialogue or with
// --faktor when there is no faktoren.txt.
struct SFaktor {
  const char* team;
  int prozent;
  const char* menue;
};
extern const SFaktor kFaktoren[10];

// The ten presets in effect: the built-in ones, or those of a file
// "faktoren.txt" beside the ranking list.
struct SVorgabe {
  std::string team;  // empty: the preset changes nothing
  std::int32_t prozent = 100;
  std::string menue;  // its line in the dialogue's menu
};
struct SVorgaben {
  std::array<SVorgabe, 10> eintrag;
};

// The presets of kFaktoren.
const SVorgaben& EingebauteVorgaben();

// A menu line made the way the built-in ones are: "<ziffer> - <text>:", then
// the change in percent with its sign ("+5 Prozent", "-10 Prozent") so that
// the line ends in column 64 (UTF-8 letters counted as one), with at least
// one blank before it.
std::string MenueZeile(int ziffer, const std::string& text, std::int32_t prozent);

// Reads presets in the format of "faktoren.txt", one a line: a digit, a
// team name of one or more words as in the ranking list, a percentage of at
// least 1 (the first word after the name's first word whose number is not
// 0), and the rest of the line as the menu text (the team's name when there
// is none). Empty lines and lines whose first word begins with '#' are
// skipped. Digits the text does not give stay empty (menu line "N - ").
// A faulty line is reported as "<datei>:<zeile>: ..." and skipped. Teams
// are looked up in the plan's ranking list.
SVorgaben VorgabenLesen(std::istream& ein, CSpielplan& plan, const std::string& datei,
                        CMeldungen& meldungen);

// The presets in effect: those of "faktoren.txt" in the working directory
// when it can be read (announced on `aus`), else the built-in ones. Read the
// ranking list first.
SVorgaben VorgabenAuslesen(CSpielplan& plan, std::ostream& aus, CMeldungen& meldungen);

// Why a free entry typed in the dialogue cannot be applied, in one German
// line: its team is not in the ranking list, or its percentage is below 1
// ("Brasilien -10" for minus ten percent would make the points negative).
// Empty for an entry that can be applied and for preset commands.
std::string FaktorFehler(CSpielplan& plan, const SFaktorEintrag& eintrag);

// Applies an entry with AendereTeam, its line on `aus`: presets 0 to 9 of
// `vorgaben` and free entries; other preset numbers change nothing.
void FaktorAnwenden(CSpielplan& plan, const SFaktorEintrag& eintrag, std::ostream& aus,
                    CMeldungen& meldungen, const SVorgaben& vorgaben = EingebauteVorgaben());

}  // namespace wm

#endif  // WM_FAKTOREN_H
