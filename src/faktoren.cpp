/*
 * Turns strength-factor input into changes of team points. FaktorLesen fills an entry from the
 * token reader, either a preset number or a name with a percentage, and FaktorAnwenden passes it
 * to the plan, looking presets up in kFaktoren. An entry is fit to apply only after FaktorLesen
 * has returned true.
 */
#include "faktoren.h"

#include <string>

#include "spielplan.h"
#include "token.h"

const SFaktor kFaktoren[10] = {
    {"Deutschland", 105, "0 - Heimvorteil Deutschland:                          +5 Prozent"},
    {"Deutschland", 110, "1 - Deutschlands Benachteiligung bei Weltrangliste:  +10 Prozent"},
    {"Ghana", 115, "2 - Grosse Motivation des 'Fussballzwergs' Ghana:    +15 Prozent"},
    {"Trinidad und Tobago", 115,
     "3 - Grosse Motivation des 'Fussballzwergs' Trinidad: +15 Prozent"},
    {"Togo", 115, "4 - Grosse Motivation des 'Fussballzwergs' Togo:     +15 Prozent"},
    {"Angola", 115, "5 - Grosse Motivation des 'Fussballzwergs' Angola:   +15 Prozent"},
    {"", 100, "6 - "},
    {"", 100, "7 - "},
    {"Brasilien", 90, "8 - Arroganz von Brasilien:                          -10 Prozent"},
    {"Niederlande", 90, "9 - Holland schlechter:                              -10 Prozent"},
};

bool FaktorLesen(CTokenLeser& leser, SFaktorEintrag& eintrag) {
  const std::string& erstes = leser.Token();
  eintrag = SFaktorEintrag{};
  if (!erstes.empty() && erstes[0] >= '0' && erstes[0] <= '9') {
    eintrag.vorgabe = true;
    eintrag.nummer = Zahl(erstes);
    return true;
  }
  // A name of one or more words, ended by the first token that is a number
  // other than 0: the percentage.
  eintrag.name = erstes;
  // "Trinidad und Tobago 115" joins three words with single spaces and stops at 115, which stays
  // the current token. At the end of input the entry keeps the partial name and a percentage of 0.
  for (;;) {
    if (!leser.Lies()) return false;
    if (Zahl(leser.Token()) != 0) break;
    eintrag.name += " " + leser.Token();
  }
  eintrag.prozent = Zahl(leser.Token());
  return true;
}

void FaktorAnwenden(CSpielplan& plan, const SFaktorEintrag& eintrag) {
  if (!eintrag.vorgabe) {
    plan.AendereTeam(eintrag.name, eintrag.prozent);
  } else if (eintrag.nummer >= 0 && eintrag.nummer <= 9) {
    plan.AendereTeam(kFaktoren[eintrag.nummer].team, kFaktoren[eintrag.nummer].prozent);
  }
}
