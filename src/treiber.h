#ifndef WM_TREIBER_H
#define WM_TREIBER_H

#include <cstdint>
#include <istream>
#include <string>

#include "spielplan.h"
#include "token.h"

// The interactive course of a run: read the ranking list, offer to show it,
// let the user scale team strengths, read the schedule, offer to show it,
// then answer queries until the user ends. Answers come token by token from
// `eingabe`. The end of the input ends the course at once.
int Ablauf(std::istream& eingabe);

// The strength-factor dialogue. Returns false when the input has ended.
bool FaktorenAuswaehlen(CSpielplan& plan, CTokenLeser& konsole);

// The query loop. Returns true when the user typed "E" or "e", false when
// the input ended.
bool Abfragen(CSpielplan& plan, CTokenLeser& konsole);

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

// The preset factors, picked by one digit in the dialogue.
struct SFaktor {
  const char* team;
  int prozent;
  const char* menue;
};
extern const SFaktor kFaktoren[10];

#endif  // WM_TREIBER_H
