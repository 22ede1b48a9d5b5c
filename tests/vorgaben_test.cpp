// Own presets in "faktoren.txt": the menu lines they make, the faulty lines
// reported with their number, and the dialogue and the forecast table using
// them in place of the built-in ones.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dialogtexte.h"
#include "lesen/einlesen.h"
#include "lesen/faktoren.h"
#include "testhilfe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

// The built-in menu lines are made by the same rule: the digit, " - ", the
// text, ":", then the change right-aligned to column 64.
TEST(Vorgaben, MenuezeilenFolgenDerRegelDerEingebauten) {
  struct Fall {
    int ziffer;
    const char* text;
    std::int32_t prozent;
    const char* zeile;
  };
  // The change is the percentage minus 100 and always has a sign, so 100 gives +0. For digit 3 the
  // prefix, text and colon take 4 + 47 + 1 = 52 columns; one blank and the 11 of "+15 Prozent" end
  // exactly at 64. The longer text for digit 2 runs past that and keeps its single blank. The Cura
  // literals are split because the following "a" would otherwise be read as part of the hex
  // escape.
  const Fall faelle[] = {
      {0, "Heimvorteil Deutschland", 105,
       "0 - Heimvorteil Deutschland:                          +5 Prozent"},
      {1, "Deutschlands Benachteiligung bei Weltrangliste", 110,
       "1 - Deutschlands Benachteiligung bei Weltrangliste:  +10 Prozent"},
      {3, "Grosse Motivation des 'Fussballzwergs' Trinidad", 115,
       "3 - Grosse Motivation des 'Fussballzwergs' Trinidad: +15 Prozent"},
      {9, "Holland schlechter", 90,
       "9 - Holland schlechter:                              -10 Prozent"},
      {5, "USA", 100, "5 - USA:                                              +0 Prozent"},
      // Too long for column 64: one blank.
      {2, "Grosse Motivation des 'Fussballzwergs' Trinidad und Tobago", 115,
       "2 - Grosse Motivation des 'Fussballzwergs' Trinidad und Tobago: +15 Prozent"},
      // A letter of two bytes in UTF-8 takes one column.
      {4,
       "Heimvorteil Cura\xC3\xA7"
       "ao",
       105,
       "4 - Heimvorteil Cura\xC3\xA7"
       "ao:                              +5 Prozent"},
  };
  for (const Fall& fall : faelle) {
    EXPECT_EQ(MenueZeile(fall.ziffer, fall.text, fall.prozent), fall.zeile) << fall.text;
  }
  EXPECT_EQ(EingebauteVorgaben().eintrag[0].menue, kFaktoren[0].menue);
}

struct SGelesen {
  SVorgaben vorgaben;
  std::string fehler;
};

// Reads the text as a presets file against a ranking of three teams, one of them with a blank in
// its name. The ranking must be in the plan first, since the team names are checked against it.
// Both readers report to the same catcher, so an empty fehler covers the ranking too.
SGelesen Lesen(const std::string& text) {
  CSpielplan plan;
  std::istringstream rangliste("1 USA 1671\n2 Mexiko 1687\n3 Kap Verde 1371\n");
  std::istringstream ein(text);
  CAusgabeFang fang;
  RanglisteLesen(plan, rangliste, fang.Meldungen());
  SGelesen gelesen{VorgabenLesen(ein, plan, "faktoren.txt", fang.Meldungen()), ""};
  gelesen.fehler = fang.Fehler();
  EXPECT_EQ(fang.Aus(), "");
  return gelesen;
}

TEST(Vorgaben, ZeilenGebenMannschaftProzentUndMenuetextAndereZiffernBleibenLeer) {
  // The digits need not be in order, and the comment and empty lines are skipped without a
  // message. For USA the blanks around the fields go, but those inside the menu text stay. Kap
  // Verde has no text after the number, so the team's name becomes the menu text.
  const SGelesen gelesen = Lesen(
      "# Vorgaben 2026\n"
      "\n"
      "1 Mexiko 105 Heimvorteil Mexiko\r\n"
      "  0   USA\t105   Heimvorteil   USA  \n"
      "3 Kap Verde 90\n");
  EXPECT_EQ(gelesen.fehler, "");
  const auto& e = gelesen.vorgaben.eintrag;
  EXPECT_EQ(e[0].team, "USA");
  EXPECT_EQ(e[0].prozent, 105);
  EXPECT_EQ(e[0].menue, MenueZeile(0, "Heimvorteil   USA", 105));
  EXPECT_EQ(e[1].team, "Mexiko");
  EXPECT_EQ(e[1].menue, "1 - Heimvorteil Mexiko:                               +5 Prozent");
  EXPECT_EQ(e[3].team, "Kap Verde");
  EXPECT_EQ(e[3].prozent, 90);
  EXPECT_EQ(e[3].menue, "3 - Kap Verde:                                       -10 Prozent");
  for (int i : {2, 4, 5, 6, 7, 8, 9}) {
    EXPECT_EQ(e[i].team, "") << i;
    EXPECT_EQ(e[i].menue, std::to_string(i) + " - ") << i;
  }
}

TEST(Vorgaben, FehlerhafteZeilenWerdenMitDateiUndZeileGemeldetUndUebersprungen) {
  const SGelesen gelesen = Lesen(
      "0 USA 105 Heimvorteil USA\n"
      "x Mexiko 105\n"
      "12 Mexiko 105\n"
      "0 Mexiko 105\n"
      "2\n"
      "2 Kap Verde\n"
      "2 Kap Verde -10 schwaecher\n"
      "2 Mexico 105\n"
      "2 Mexiko 105 gilt\n");
  const std::string s = "; die Zeile wird uebergangen.\n";
  EXPECT_EQ(gelesen.fehler,
            "faktoren.txt:2: 'x' ist keine Ziffer von 0 bis 9" + s +
                "faktoren.txt:3: '12' ist keine Ziffer von 0 bis 9" + s +
                "faktoren.txt:4: die Ziffer 0 steht schon in Zeile 1" + s +
                "faktoren.txt:5: nach der Ziffer 2 fehlen Mannschaft und Prozentzahl" + s +
                "faktoren.txt:6: nach 'Kap Verde' fehlt die Prozentzahl" + s +
                "faktoren.txt:7: die Prozentzahl -10 ist kleiner als 1 (90 schwaecht um 10 "
                "Prozent)" +
                s + "faktoren.txt:8: 'Mexico' steht nicht in der Rangliste" + s);
  EXPECT_EQ(gelesen.vorgaben.eintrag[0].team, "USA");
  EXPECT_EQ(gelesen.vorgaben.eintrag[2].team, "Mexiko");
  EXPECT_EQ(gelesen.vorgaben.eintrag[2].menue, MenueZeile(2, "gilt", 105));
}

// The whole program with a faktoren.txt beside the 2006 example: the menu
// shows the file's presets, a digit applies them, and --faktor takes them
// too. Without the file everything is as documented (the other tests).
class CVorgabenVerzeichnis : public CTempVerzeichnis {
 public:
  CVorgabenVerzeichnis() {
    Schreibe("rangliste.txt", LiesDatei(std::string(WM_BEISPIELE) + "/wm2006/rangliste.txt"));
    Schreibe("spielplan.txt", LiesDatei(std::string(WM_BEISPIELE) + "/wm2006/spielplan.txt"));
    Schreibe("faktoren.txt",
             "0 Togo 120 Heimvorteil Togo\n"
             "9 Brasilien 50\n"
             "5 Atlantis 105\n");
  }
};

TEST(VorgabenProgramm, DialogZeigtUndWendetDieVorgabenDerDateiAn) {
  CVorgabenVerzeichnis verzeichnis;
  // N declines the ranking, 0 and 9 apply presets, 5 has none, and E leaves the factor menu; the
  // last two answers serve later questions, whose output is not compared.
  const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), {"--seed", "1"}, "N\n0\n9\n5\nE\nN\nE\n");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.fehler,
            "faktoren.txt:3: 'Atlantis' steht nicht in der Rangliste; die Zeile "
            "wird uebergangen.\n");
  std::string menue = kFaktorenKopf.substr(0, kFaktorenKopf.find("0 - "));
  menue += "0 - Heimvorteil Togo:                                +20 Prozent\n";
  // Digit 5 is among the empty ones, because its line was skipped.
  for (int i = 1; i <= 8; ++i) menue += std::to_string(i) + " - \n";
  menue += "9 - Brasilien:                                       -50 Prozent\n\n>>";
  // Fractions are cut off: 569 * 1.2 = 682.8 gives 682, and 827 * 0.5 = 413.5 gives 413. The empty
  // digit 5 changes nothing and only brings the next prompt, hence ">>>>".
  const std::string anfang =
      "Rangliste 'rangliste.txt' auslesen...\n"
      "Faktoren 'faktoren.txt' auslesen...\n"
      "Rangliste anzeigen? (J/N) " +
      menue + "Togo: 569 -> 682\n>>Brasilien: 827 -> 413\n>>>>\n";
  EXPECT_EQ(lauf.aus.substr(0, anfang.size()), anfang);

  const SLauf prognose =
      StarteProgramm(verzeichnis.Pfad(), {"--prognose", "5", "--faktor", "9"}, "");
  // The skipped line of faktoren.txt: status 1 after the table.
  EXPECT_EQ(prognose.status, 1);
  // With --faktor the change in points appears among the messages, not in the normal output as in
  // the dialogue.
  EXPECT_EQ(OhneStartwert(prognose.fehler),
            "faktoren.txt:3: 'Atlantis' steht nicht in der Rangliste; die Zeile wird "
            "uebergangen.\nBrasilien: 827 -> 413\n");
}

}  // namespace
