#ifndef WM_FAKTOREN_H
#define WM_FAKTOREN_H

#include <cstdint>
#include <string>

#include "spielplan.h"
#include "token.h"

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
// Applies an entry with AendereTeam: presets 0 to 9 and free entries; other
// preset numbers change nothing.
void FaktorAnwenden(CSpielplan& plan, const SFaktorEintrag& eintrag);

// The preset factors, picked by one digit in the dialogue or with --faktor.
struct SFaktor {
  const char* team;
  int prozent;
  const char* menue;
};
extern const SFaktor kFaktoren[10];

#endif  // WM_FAKTOREN_H
