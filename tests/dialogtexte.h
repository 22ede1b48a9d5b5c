#ifndef WM_DIALOGTEXTE_H
#define WM_DIALOGTEXTE_H

#include <string>

// The dialogue's fixed screens, as the user sees them, for the tests that
// compare whole outputs.

// The strength-factor heading with its ten preset lines and the prompt.
inline const std::string kFaktorenKopf =
    "\n"
    "F L E X I B I L I T A E T\n"
    "~~~~~~~~~~~~~~~~~~~~~~~~~\n"
    "Bitte Faktoren auswaehlen, die die Staerken der Mannschaften beeinflussen.\n"
    "SYNTAX: <Mannschaftsname> <Aenderung in Prozent>\n"
    "Bsp.: 'Brasilien 90' verschlechtert Brasilien um 10 Prozent.\n"
    "Es sind auch mehrere Faktoren fuer eine Mannschaft zulaessig.\n"
    "\n"
    "Durch Eingabe der Ziffern von 0-9 koennen vorgefertigte Faktoren\n"
    "verwendet werden:\n"
    "0 - Heimvorteil Deutschland:                          +5 Prozent\n"
    "1 - Deutschlands Benachteiligung bei Weltrangliste:  +10 Prozent\n"
    "2 - Grosse Motivation des 'Fussballzwergs' Ghana:    +15 Prozent\n"
    "3 - Grosse Motivation des 'Fussballzwergs' Trinidad: +15 Prozent\n"
    "4 - Grosse Motivation des 'Fussballzwergs' Togo:     +15 Prozent\n"
    "5 - Grosse Motivation des 'Fussballzwergs' Angola:   +15 Prozent\n"
    "6 - \n"
    "7 - \n"
    "8 - Arroganz von Brasilien:                          -10 Prozent\n"
    "9 - Holland schlechter:                              -10 Prozent\n"
    "\n"
    ">>";

// The query menu with its prompt.
inline const std::string kMenue =
    "\n\n"
    "Fuer welches Spiel willst du die Wahrscheinlichkeiten wissen?\n"
    "Gib einfach die Spielnummer ein!\n"
    "\n"
    "Alternativ kannst du auch 'S' eingeben,\n"
    "um die WM einmal zu simulieren.\n"
    "\n"
    "Sonst 'E' zum beenden!\n"
    ">>";

// The questions after a name at the menu.
inline const std::string kPlatzFrage = "\nPlatz eingeben oder 0 fuer Auflistung der Teilnehmer\n>>";
inline const std::string kLaeufeFrage = "\nWieviele Berechnungen?\n>>";

#endif  // WM_DIALOGTEXTE_H
