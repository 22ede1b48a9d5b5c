#include "lesen/ergebnisse.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "lesen/einlesen.h"
#include "lesen/spielplanleser.h"
#include "testhilfe.h"

using namespace wm;

namespace {

// Two groups and a small bracket; one name has blanks, one a hyphen and one
// even a " - ". Angola is in the ranking list but not in the schedule.
class Ergebniszeilen : public testing::Test {
 protected:
  Ergebniszeilen() {
    std::istringstream rangliste(
        "1 Brasilien 820\n2 Deutschland 735\n3 Niederlande 700\n4 Saudi-Arabien 650\n"
        "5 Ghana 600\n6 Costa Rica 590\n7 Bosnien - Herzegowina 405\n"
        "8 Trinidad und Tobago 380\n9 Angola 370\n");
    std::istringstream spielplan(
        "<spielplan\n<gruppen 1\n"
        "<gruppe A\nDeutschland Costa Rica Saudi-Arabien Bosnien - Herzegowina\n"
        "<gruppe B\nBrasilien Niederlande Ghana Trinidad und Tobago\n"
        "<ko 2\n<spiel 13 <gp A 1 <gp B 2\n<spiel 14 <gp B 1 <gp A 2\n"
        "<finale 1\n<spiel 16 <se 13 1 <se 14 1\n");
    CAusgabeFang fang;
    RanglisteLesen(plan_, rangliste, fang.Meldungen());
    SpielplanLesen(plan_, spielplan, std::cout, fang.Meldungen());
  }

  SErgebnisListe Lies(const std::string& text) {
    std::istringstream ein(text);
    return ErgebnisseLesen(plan_, ein, "ergebnisse.txt");
  }

  CSpielplan plan_;
};

TEST_F(Ergebniszeilen, GedruckteSpielzeilenMitIhrenNamenWerdenGelesen) {
  const SErgebnisListe liste = Lies(
      "# after the group stage\n"
      "\n"
      "A: Deutschland - Costa Rica 4:2\n"
      "A: Bosnien - Herzegowina - Saudi-Arabien 0:1\n"
      "   # indented comment\n"
      "B:Trinidad und Tobago  -\tBrasilien 0:3 (Ergebnis)\r\n"
      "13: Costa Rica - Niederlande 1:1 -> 1:1 n.V. -> 4:5 n.E.\n"
      "14: Ghana - Deutschland 0:0 -> 1:0 n.V.\n"
      "16: Niederlande - Ghana 2:1\n");
  EXPECT_EQ(liste.meldungen, std::vector<std::string>{});
  ASSERT_EQ(liste.ergebnisse.size(), 6u);

  const SErgebnis& a = liste.ergebnisse[0];
  EXPECT_EQ(a.gruppe, plan_.GetGruppe("A"));
  EXPECT_EQ(a.bekannt.team1, plan_.GetTeam("Deutschland"));
  EXPECT_EQ(a.bekannt.team2, plan_.GetTeam("Costa Rica"));
  EXPECT_EQ(a.bekannt.stand.regulaer1, 4);
  EXPECT_EQ(a.bekannt.stand.regulaer2, 2);
  EXPECT_EQ(a.bekannt.stand.tore1, 4);
  EXPECT_FALSE(a.bekannt.stand.verlaengerung);
  EXPECT_EQ(a.zeile, 3);

  EXPECT_EQ(liste.ergebnisse[1].bekannt.team1, plan_.GetTeam("Bosnien - Herzegowina"));
  EXPECT_EQ(liste.ergebnisse[1].bekannt.team2, plan_.GetTeam("Saudi-Arabien"));
  EXPECT_EQ(liste.ergebnisse[2].bekannt.team1, plan_.GetTeam("Trinidad und Tobago"));
  EXPECT_EQ(liste.ergebnisse[2].bekannt.stand.tore2, 3);

  const SErgebnis& elfmeter = liste.ergebnisse[3];
  EXPECT_EQ(elfmeter.gruppe, plan_.GetGruppe("13"));
  EXPECT_EQ(elfmeter.bekannt.stand.regulaer1, 1);
  EXPECT_EQ(elfmeter.bekannt.stand.regulaer2, 1);
  EXPECT_TRUE(elfmeter.bekannt.stand.verlaengerung);
  EXPECT_EQ(elfmeter.bekannt.stand.verlaengert1, 1);
  EXPECT_EQ(elfmeter.bekannt.stand.verlaengert2, 1);
  EXPECT_TRUE(elfmeter.bekannt.stand.elfmeter);
  EXPECT_EQ(elfmeter.bekannt.stand.tore1, 4);
  EXPECT_EQ(elfmeter.bekannt.stand.tore2, 5);

  const SErgebnis& verlaengert = liste.ergebnisse[4];
  EXPECT_TRUE(verlaengert.bekannt.stand.verlaengerung);
  EXPECT_FALSE(verlaengert.bekannt.stand.elfmeter);
  EXPECT_EQ(verlaengert.bekannt.stand.regulaer1, 0);
  EXPECT_EQ(verlaengert.bekannt.stand.tore1, 1);
  EXPECT_EQ(verlaengert.bekannt.stand.tore2, 0);
  EXPECT_EQ(liste.ergebnisse[5].zeile, 9);
}

// The largest score a side can have is taken as written.
TEST_F(Ergebniszeilen, NeunhundertneunundneunzigToreSindDieGrenze) {
  const SErgebnisListe liste = Lies("A: Deutschland - Costa Rica 999:0\n");
  EXPECT_TRUE(liste.meldungen.empty());
  ASSERT_EQ(liste.ergebnisse.size(), 1u);
  EXPECT_EQ(liste.ergebnisse[0].bekannt.stand.tore1, 999);
}

struct SFehlerfall {
  const char* zeilen;
  const char* meldung;       // for the last line
  std::size_t behalten = 0;  // good lines before it
};

// Each faulty line gives one message with its line number and is skipped;
// the lines before and after it are kept.
TEST_F(Ergebniszeilen, JedeFehlerhafteZeileWirdGemeldetUndUebersprungen) {
  const SFehlerfall faelle[] = {
      {"X: Deutschland - Costa Rica 1:0",
       "ergebnisse.txt:1: Eine Gruppe oder ein Spiel 'X' gibt es nicht."},
      {"Deutschland - Costa Rica 1:0",
       "ergebnisse.txt:1: Am Zeilenanfang fehlt der Name der Gruppe oder des Spiels mit ':' "
       "(z.B. 'A: Mexiko - Suedafrika 2:0')."},
      {"A: Deutschland - Brasilien 1:0", "ergebnisse.txt:1: 'Brasilien' spielt nicht in Gruppe A."},
      {"A: Angola - Deutschland 1:0", "ergebnisse.txt:1: 'Angola' spielt nicht in Gruppe A."},
      {"13: Deutschland - Angola 3:0", "ergebnisse.txt:1: 'Angola' kann Spiel 13 nicht erreichen."},
      {"14: Ghana - Trinidad und Tobago 3:0",
       "ergebnisse.txt:1: 'Ghana' und 'Trinidad und Tobago' treffen in Spiel 14 nicht "
       "aufeinander."},
      {"A: Deutschland - Italien 1:0",
       "ergebnisse.txt:1: Eine Mannschaft 'Italien' gibt es in der Rangliste nicht."},
      {"A: Deutschland - Deutschland 1:0",
       "ergebnisse.txt:1: Zweimal dieselbe Mannschaft 'Deutschland'."},
      {"13: Deutschland - Costa Rica 1:0",
       "ergebnisse.txt:1: 'Deutschland' und 'Costa Rica' treffen in Spiel 13 nicht aufeinander."},
      {"A: Deutschland Costa Rica 1:0",
       "ergebnisse.txt:1: Zwischen den beiden Mannschaften fehlt ' - '."},
      {"A: Deutschland - Costa Rica 1-0",
       "ergebnisse.txt:1: Der Stand fehlt oder ist nicht lesbar (erwartet z.B. '2:0')."},
      // 999 goals a side at most: a larger score is named as such, wherever it
      // stands.
      {"A: Deutschland - Costa Rica 1000:0",
       "ergebnisse.txt:1: Der Stand '1000:0' hat zu viele Tore (hoechstens 999 je Mannschaft)."},
      {"13: Deutschland - Ghana 1000:1000 n.V., 4:3 i.E.",
       "ergebnisse.txt:1: Der Stand '1000:1000' hat zu viele Tore (hoechstens 999 je "
       "Mannschaft)."},
      {"13: Deutschland - Ghana 1:1 -> 1:1 n.V. -> 4:1000 n.E.",
       "ergebnisse.txt:1: Der Stand '4:1000' hat zu viele Tore (hoechstens 999 je Mannschaft)."},
      {"A: Deutschland - Costa Rica 1:0 n.E.",
       "ergebnisse.txt:1: Der Stand '1:0 n.E.' ist nicht lesbar (erwartet z.B. '2:0', "
       "'0:0 -> 1:0 n.V.' oder '1:1 -> 1:1 n.V. -> 4:5 n.E.')."},
      {"13: Deutschland - Ghana 1:1 -> 1:1 n.E.",
       "ergebnisse.txt:1: Der Stand '1:1 -> 1:1 n.E.' ist nicht lesbar (erwartet z.B. '2:0', "
       "'0:0 -> 1:0 n.V.' oder '1:1 -> 1:1 n.V. -> 4:5 n.E.')."},
      {"A: Deutschland - Costa Rica 1:1 -> 2:1 n.V.",
       "ergebnisse.txt:1: Ein Gruppenspiel hat keine Verlaengerung und kein Elfmeterschiessen."},
      {"13: Deutschland - Ghana 1:1",
       "ergebnisse.txt:1: Ein K.o.-Spiel braucht einen Sieger (z.B. '1:1 -> 2:1 n.V.' oder "
       "'1:1 -> 1:1 n.V. -> 4:5 n.E.')."},
      {"13: Deutschland - Ghana 1:1 -> 2:2 n.V.",
       "ergebnisse.txt:1: Ein K.o.-Spiel braucht einen Sieger (z.B. '1:1 -> 2:1 n.V.' oder "
       "'1:1 -> 1:1 n.V. -> 4:5 n.E.')."},
      {"13: Deutschland - Ghana 1:1 -> 1:1 n.V. -> 3:3 n.E.",
       "ergebnisse.txt:1: Ein K.o.-Spiel braucht einen Sieger (z.B. '1:1 -> 2:1 n.V.' oder "
       "'1:1 -> 1:1 n.V. -> 4:5 n.E.')."},
      {"13: Deutschland - Ghana 2:1 -> 3:1 n.V.",
       "ergebnisse.txt:1: Verlaengerung nach 2:1; sie folgt nur auf ein Unentschieden."},
      {"13: Deutschland - Ghana 1:1 -> 0:1 n.V.",
       "ergebnisse.txt:1: Der Stand nach Verlaengerung ist kleiner als nach 90 Minuten; er "
       "zaehlt die Tore der 90 Minuten mit."},
      {"13: Deutschland - Ghana 1:1 -> 2:1 n.V. -> 5:4 n.E.",
       "ergebnisse.txt:1: Elfmeterschiessen nach 2:1 n.V.; es folgt nur auf ein Unentschieden."},
      {"13: Deutschland - Ghana 1:1 -> 1:1 n.V. -> 1:0 n.E.",
       "ergebnisse.txt:1: Der Stand nach Elfmeterschiessen ist kleiner als nach Verlaengerung; "
       "er zaehlt die Tore davor mit (1:1 n.V., Elfmeter 3:4 ergibt 4:5 n.E.)."},
      {"A: Deutschland - Costa Rica 1:0\nA: Costa Rica - Deutschland 0:1",
       "ergebnisse.txt:2: Das Spiel Costa Rica - Deutschland in Gruppe A ist schon in Zeile 1 "
       "eingetragen.",
       1},
      {"13: Deutschland - Ghana 1:0\n\n13: Costa Rica - Ghana 2:0",
       "ergebnisse.txt:3: Spiel 13 ist schon in Zeile 1 eingetragen.", 1},
  };
  for (const SFehlerfall& fall : faelle) {
    SCOPED_TRACE(fall.zeilen);
    const SErgebnisListe liste = Lies(std::string(fall.zeilen) + "\nB: Niederlande - Ghana 1:1\n");
    EXPECT_EQ(liste.meldungen, std::vector<std::string>{fall.meldung});
    ASSERT_EQ(liste.ergebnisse.size(), fall.behalten + 1);
    EXPECT_EQ(liste.ergebnisse.back().bekannt.team1, plan_.GetTeam("Niederlande"));
  }
}

// A score as newspapers write it, beside the program's own notation: extra
// time alone ("2:1 n.V.", the 90 minutes level but unknown unless a side
// has no goal, then 0:0), the shoot-out given alone after a blank or a comma
// ("4:3 i.E.", "4:3 n.E."), counted in only after "->", and the 90 minutes in
// front with a comma.
struct SZeitungsfall {
  const char* stand;
  bool unbekannt;  // no 90-minute score
  int regulaer1, regulaer2, verlaengert1, verlaengert2;
  bool elfmeter;
  int tore1, tore2;
};

TEST_F(Ergebniszeilen, StandWieInDerZeitungWirdGelesen) {
  const SZeitungsfall faelle[] = {
      {"2:1 n.V.", true, 0, 0, 2, 1, false, 2, 1},
      {"0:1 n.V.", false, 0, 0, 0, 1, false, 0, 1},
      {"1:1, 2:1 n.V.", false, 1, 1, 2, 1, false, 2, 1},
      {"1:1 n.V., 4:3 i.E.", true, 0, 0, 1, 1, true, 5, 4},
      {"1:1 n.V. 4:3 n.E.", true, 0, 0, 1, 1, true, 5, 4},
      {"0:0 n.V., 3:5 i.E.", false, 0, 0, 0, 0, true, 3, 5},
      {"1:1, 1:1 n.V., 4:3 i.E.", false, 1, 1, 1, 1, true, 5, 4},
      {"0:0 , 1:1 n.V. , 2:4 i.E. (Ergebnis)", false, 0, 0, 1, 1, true, 3, 5},
      // After "->" the shoot-out counts every goal before it: 1:1, then 3:2.
      {"1:1 -> 1:1 n.V. -> 4:3 n.E.", false, 1, 1, 1, 1, true, 4, 3},
      {"1:1 -> 1:1 n.V., 4:3 i.E.", false, 1, 1, 1, 1, true, 5, 4},
      {"1:1 n.V. -> 5:4 n.E.", true, 0, 0, 1, 1, true, 5, 4},
  };
  for (const SZeitungsfall& fall : faelle) {
    SCOPED_TRACE(fall.stand);
    const SErgebnisListe liste = Lies(std::string("13: Deutschland - Ghana ") + fall.stand + "\n");
    EXPECT_EQ(liste.meldungen, std::vector<std::string>{});
    ASSERT_EQ(liste.ergebnisse.size(), 1u);
    const SStand& s = liste.ergebnisse[0].bekannt.stand;
    EXPECT_EQ(s.regulaerUnbekannt, fall.unbekannt);
    EXPECT_EQ(s.regulaer1, fall.regulaer1);
    EXPECT_EQ(s.regulaer2, fall.regulaer2);
    EXPECT_TRUE(s.verlaengerung);
    EXPECT_EQ(s.verlaengert1, fall.verlaengert1);
    EXPECT_EQ(s.verlaengert2, fall.verlaengert2);
    EXPECT_EQ(s.elfmeter, fall.elfmeter);
    EXPECT_EQ(s.tore1, fall.tore1);
    EXPECT_EQ(s.tore2, fall.tore2);
  }
}

TEST_F(Ergebniszeilen, FehlerhafteZeitungsschreibweiseWirdGemeldet) {
  const std::string unlesbar =
      "' ist nicht lesbar (erwartet z.B. '2:0', '0:0 -> 1:0 n.V.' oder "
      "'1:1 -> 1:1 n.V. -> 4:5 n.E.').";
  const std::pair<const char*, std::string> faelle[] = {
      {"13: Deutschland - Ghana 1:1 n.V. 4:3", "Der Stand '1:1 n.V. 4:3" + unlesbar},
      {"13: Deutschland - Ghana 1:1 n.V.,", "Der Stand '1:1 n.V.," + unlesbar},
      {"13: Deutschland - Ghana 1:1, 2:1", "Der Stand '1:1, 2:1" + unlesbar},
      {"13: Deutschland - Ghana 1:1 -> 1:1 n.V. -> 4:3 i.E.",
       "Der Stand '1:1 -> 1:1 n.V. -> 4:3 i.E." + unlesbar},
      {"13: Deutschland - Ghana 2:1 n.V., 4:3 i.E.",
       "Elfmeterschiessen nach 2:1 n.V.; es folgt nur auf ein Unentschieden."},
      {"13: Deutschland - Ghana 1:1 n.V., 3:3 i.E.",
       "Ein K.o.-Spiel braucht einen Sieger (z.B. '1:1 -> 2:1 n.V.' oder "
       "'1:1 -> 1:1 n.V. -> 4:5 n.E.')."},
      {"13: Deutschland - Ghana 1:1 n.V., 11:0 i.E.",
       "Ein Elfmeterschiessen endet nicht 11:0 (die Elfmeter allein): es ist vorbei, sobald "
       "eine Seite nicht mehr aufholen kann."},
      // Counted in: 9:4 after 1:1 is a shoot-out of 8:3, which not even the
      // program's play (five kicks each, then sudden death) can end with.
      {"13: Deutschland - Ghana 1:1 -> 1:1 n.V. -> 9:4 n.E.",
       "Ein Elfmeterschiessen endet nicht 8:3 (die Elfmeter allein): es ist vorbei, sobald "
       "eine Seite nicht mehr aufholen kann."},
      {"13: Deutschland - Ghana 1:1 -> 1:1 n.V. -> 12:1 n.E.",
       "Ein Elfmeterschiessen endet nicht 11:0 (die Elfmeter allein): es ist vorbei, sobald "
       "eine Seite nicht mehr aufholen kann."},
      {"A: Deutschland - Costa Rica 2:1 n.V.",
       "Ein Gruppenspiel hat keine Verlaengerung und kein Elfmeterschiessen."},
  };
  for (const auto& [zeile, meldung] : faelle) {
    SCOPED_TRACE(zeile);
    const SErgebnisListe liste = Lies(std::string(zeile) + "\nB: Niederlande - Ghana 1:1\n");
    EXPECT_EQ(liste.meldungen, std::vector<std::string>{"ergebnisse.txt:1: " + meldung});
    EXPECT_EQ(liste.ergebnisse.size(), 1u);
  }
}

// Every way a shoot-out can end, played kick by kick: the sides take turns,
// either may begin, five kicks each, and it ends as soon as one side leads by
// more than the other has kicks left; level after five each, pairs of kicks
// until one pair differs. Scores up to `bis` goals a side.
std::set<std::pair<int, int>> Elfmeterenden(int bis) {
  std::set<std::pair<int, int>> enden;
  auto schiesse = [&](auto& selbst, int schuss, int a, int b) -> void {
    const int geschossenA = (schuss + 1) / 2;  // side a kicks first
    const int geschossenB = schuss / 2;
    if (a > b + 5 - geschossenB || b > a + 5 - geschossenA) {
      enden.insert({a, b});
      return;
    }
    if (schuss == 10) {
      for (int paare = 0; a + paare + 1 <= bis; ++paare) {
        enden.insert({a + paare + 1, b + paare});
        enden.insert({a + paare, b + paare + 1});
      }
      return;
    }
    const bool seiteA = schuss % 2 == 0;
    selbst(selbst, schuss + 1, a, b);
    selbst(selbst, schuss + 1, a + seiteA, b + !seiteA);
  };
  schiesse(schiesse, 0, 0, 0);
  for (const auto& [a, b] : std::set<std::pair<int, int>>(enden)) enden.insert({b, a});
  return enden;
}

TEST_F(Ergebniszeilen, NurEinElfmeterschiessenDasEsGebenKannWirdAngenommen) {
  const std::set<std::pair<int, int>> enden = Elfmeterenden(12);
  EXPECT_EQ(enden.count({3, 0}), 1u);
  EXPECT_EQ(enden.count({5, 2}), 0u);
  for (int a = 0; a <= 12; ++a) {
    for (int b = 0; b <= 12; ++b) {
      if (a == b) continue;
      const std::string stand = std::to_string(a) + ":" + std::to_string(b);
      SCOPED_TRACE(stand);
      const SErgebnisListe liste = Lies("13: Deutschland - Ghana 2:2 n.V., " + stand + " i.E.\n");
      EXPECT_EQ(liste.ergebnisse.size(), enden.count({a, b}));
    }
  }
}

// The program's own play takes all five kicks of each side before sudden
// death, so its printed lines may show a shoot-out no real one ends with
// (5:2); written as it prints them, with the arrow, they are read back.
// As newspapers write it, the same shoot-out is refused.
TEST_F(Ergebniszeilen, AusgegebenesElfmeterschiessenWirdWiederGelesen) {
  const struct {
    const char* stand;
    bool angenommen;
  } faelle[] = {
      {"1:1 -> 1:1 n.V. -> 6:3 n.E.", true},   // 5:2
      {"0:0 -> 0:0 n.V. -> 0:5 n.E.", true},   // 0:5
      {"2:2 -> 2:2 n.V. -> 9:8 n.E.", true},   // 7:6 in sudden death
      {"1:1 -> 1:1 n.V. -> 7:4 n.E.", false},  // 6:3: decided after five each
      {"1:1 n.V., 5:2 i.E.", false},          {"1:1 n.V. 6:3 n.E.", false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.stand);
    const SErgebnisListe liste = Lies(std::string("13: Deutschland - Ghana ") + fall.stand + "\n");
    EXPECT_EQ(liste.ergebnisse.size(), fall.angenommen ? 1u : 0u);
    EXPECT_EQ(liste.meldungen.empty(), fall.angenommen);
  }
}

// A line of fifty thousand separators is read (in linear time: each
// separator whose sides are longer than every name is passed without
// joining them), and the next line still counts.
TEST_F(Ergebniszeilen, EineZeileMitVielenTrennernWirdGelesen) {
  std::string zeile = "A: x";
  for (int i = 0; i < 50000; ++i) zeile += " - x";
  const SErgebnisListe liste = Lies(zeile + " 1:0\nA: Deutschland - Costa Rica 1:0\n");
  EXPECT_EQ(liste.meldungen,
            std::vector<std::string>{
                "ergebnisse.txt:1: Eine Mannschaft 'x' gibt es in der Rangliste nicht."});
  EXPECT_EQ(liste.ergebnisse.size(), 1u);
}

}  // namespace
