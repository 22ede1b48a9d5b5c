// Rule sets ("<regeln" in the schedule) and the facts entered for them
// ("<fairplay", "<reihenfolge" in the results): small groups whose every
// result is known, ranked under every rule set, with the order each rule set
// must give worked out by hand; the real cases of 2018 and 2024; the
// ranking across groups; what the readers refuse.

#include "wertung/regeln.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "basis/zufall.h"
#include "lesen/ergebnisse.h"
#include "testhilfe.h"
#include "turnier/gruppe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

// A plan from a ranking list, a schedule that begins with "<regeln NAME"
// (nothing for "") and results, all of them entered.
struct SPlan {
  CSpielplan plan;
  std::string meldungen;

  SPlan(const std::string& rangliste, const std::string& regeln, const std::string& gruppen,
        const std::string& ergebnisse) {
    const std::string kopf = regeln.empty() ? "" : "<regeln " + regeln + "\n";
    meldungen = PlanLesen(plan, rangliste, "<spielplan\n<gruppen 1\n" + kopf + gruppen);
    std::istringstream ein(ergebnisse);
    const SErgebnisListe liste = ErgebnisseLesen(plan, ein, "ergebnisse.txt");
    for (const std::string& meldung : liste.meldungen) meldungen += meldung + "\n";
    ErgebnisseEintragen(plan, liste);
    for (CGruppe& gruppe : plan.Gruppen()) gruppe.ErstelleSpielplan();
  }

  // The standing of `name` after a play of every entry, printed or silent.
  std::string Stand(const std::string& name, bool drucken, std::uint32_t seed = 1) {
    Zufall().Saeen(seed);
    CAusgabeFang fang;
    for (CGruppe& gruppe : plan.Gruppen()) gruppe.Simulieren(drucken ? &std::cout : nullptr);
    gedruckt = fang.Aus();
    const CGruppe& gruppe = *plan.GetGruppe(name);
    std::string stand;
    for (std::int32_t platz = 1; platz <= gruppe.AnzahlTeams(); ++platz) {
      stand += (platz > 1 ? " " : "") + gruppe.GetLink(platz).GetTeam()->name;
    }
    return stand;
  }
  std::string gedruckt;
};

const char* const kRegeln[] = {"standard", "wm2006", "wm2018", "wm2026", "em2016", "em2024"};

// Teams A to D of equal strength in group G.
const std::string kABCD = "1 A 700\n2 B 700\n3 C 700\n4 D 700\n";
const std::string kGruppeABCD = "<gruppe G A B C D\n";

struct SGruppenFall {
  const char* name;
  std::string ergebnisse;
  // The standing expected under each rule set, in the order of kRegeln;
  // "*" where the lot decides between the first two.
  std::vector<std::string> stand;
};

void PrintTo(const SGruppenFall& fall, std::ostream* aus) {
  *aus << fall.name;
}

const SGruppenFall kGruppenFaelle[] = {
    // A and B on 4 points, 1:1 against each other. A has the better goal
    // difference (+4 against +2), B more goals (9 against 6): goal
    // difference comes first everywhere. D 6 points, C 3.
    {"TordifferenzVorToren",
     "G: A - B 1:1\nG: A - C 5:0\nG: A - D 0:1\nG: B - C 2:3\nG: B - D 6:3\nG: C - D 0:2\n",
     {"D A B C", "D A B C", "D A B C", "D A B C", "D A B C", "D A B C"}},
    // A and B on 4 points; A beat B, B has the better goal difference (+3
    // against -2). The direct encounter decides where it comes first
    // (standard, 2026, UEFA), the goal difference where all matches come
    // first (2006 to 2022). D 5 points, C 3.
    {"DirektGegenGesamt",
     "G: A - B 1:0\nG: A - C 0:3\nG: A - D 0:0\nG: B - C 4:0\nG: B - D 1:1\nG: C - D 0:2\n",
     {"D A B C", "D B A C", "D B A C", "D A B C", "D A B C", "D A B C"}},
    // A, B and C on 6 points, goal difference +1 and 3 goals each; among
    // themselves each won once (A-B 1:0, B-C 1:0, C-A 2:1), B scored one
    // goal there, A and C two. B is third under every rule set. A and C are
    // then level on everything among the three; only a rule set that takes
    // the direct encounter again for the two alone (2026, UEFA) puts C, the
    // winner of C-A, first; the others go on to all matches, where A and C
    // are level, and draw lots.
    {"DirektErneutFuerDenRest",
     "G: A - B 1:0\nG: B - C 1:0\nG: C - A 2:1\nG: A - D 1:0\nG: B - D 2:1\nG: C - D 1:0\n",
     {"* B D", "* B D", "* B D", "C A B D", "C A B D", "C A B D"}},
};

class GruppeNachRegeln : public testing::TestWithParam<SGruppenFall> {};

TEST_P(GruppeNachRegeln, StandWieVonHandHergeleitet) {
  const SGruppenFall& fall = GetParam();
  for (std::size_t r = 0; r < std::size(kRegeln); ++r) {
    for (bool drucken : {false, true}) {
      for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SPlan p(kABCD, kRegeln[r], kGruppeABCD, fall.ergebnisse);
        ASSERT_EQ(p.meldungen, "");
        const std::string stand = p.Stand("G", drucken, seed);
        const std::string& erwartet = fall.stand[r];
        if (erwartet[0] == '*') {
          // The first two are A and C in either order, then the rest.
          EXPECT_TRUE(stand == "A C" + erwartet.substr(1) || stand == "C A" + erwartet.substr(1))
              << kRegeln[r] << ": " << stand;
        } else {
          EXPECT_EQ(stand, erwartet) << kRegeln[r] << (drucken ? ", gedruckt" : ", still");
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, GruppeNachRegeln, testing::ValuesIn(kGruppenFaelle),
                         [](const testing::TestParamInfo<SGruppenFall>& info) {
                           return std::string(info.param.name);
                         });

// A list of one's own with the criteria of the documented ranking is the
// documented ranking: the same lists printed, the same standing, the same
// draws, also where the lot decides.
TEST(EigeneRegeln, ListeDerDokumentiertenWertungGibtDasselbe) {
  const std::string eigene =
      "eigene punkte direkt-punkte direkt-tordifferenz direkt-tore tordifferenz tore los";
  const std::string ergebnisse =
      "G: A - B 1:0\nG: B - C 1:0\nG: C - A 2:1\nG: A - D 1:0\nG: B - D 2:1\nG: C - D 1:0\n";
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    SPlan dokumentiert(kABCD, "", kGruppeABCD, ergebnisse);
    SPlan liste(kABCD, eigene, kGruppeABCD, ergebnisse);
    ASSERT_EQ(liste.meldungen, "");
    EXPECT_FALSE(liste.plan.GetGruppe("G")->Regeln().dokumentiert);
    const std::string standListe = liste.Stand("G", true, seed);
    const int naechsteListe = Zufall().Ziehe();
    EXPECT_EQ(standListe, dokumentiert.Stand("G", true, seed));
    EXPECT_EQ(naechsteListe, Zufall().Ziehe());
    EXPECT_EQ(liste.gedruckt, dokumentiert.gedruckt);
    EXPECT_NE(liste.gedruckt.find("Rangliste nach Zufall:"), std::string::npos);
  }
}

// --- The real cases ------------------------------------------------------------

const std::string kRangliste2024 =
    "1 England 1800\n2 Daenemark 1600\n3 Slowenien 1400\n4 Serbien 1500\n"
    "5 Rumaenien 1450\n6 Belgien 1790\n7 Slowakei 1430\n8 Ukraine 1550\n"
    "9 Portugal 1750\n10 Tuerkei 1500\n11 Georgien 1300\n12 Tschechien 1500\n";

// Euro 2024, group E: all four on 4 points. Among all four Romania and
// Belgium have goal difference +1, Romania 4 goals, Belgium 2: Romania
// first. Slovakia (0) before Ukraine (-2). Narrowing to the pair first, as
// the documented ranking does, puts Belgium first: it beat Romania 2:0.
TEST(EchteFaelle, Em2024GruppeEAlleVierAufVierPunkten) {
  const std::string gruppe = "<gruppe E Belgien Slowakei Rumaenien Ukraine\n";
  const std::string ergebnisse =
      "E: Rumaenien - Ukraine 3:0\nE: Belgien - Slowakei 0:1\nE: Slowakei - Ukraine 1:2\n"
      "E: Belgien - Rumaenien 2:0\nE: Slowakei - Rumaenien 1:1\nE: Ukraine - Belgien 0:0\n";
  SPlan em(kRangliste2024, "em2024", gruppe, ergebnisse);
  EXPECT_EQ(em.Stand("E", false), "Rumaenien Belgien Slowakei Ukraine");
  SPlan standard(kRangliste2024, "", gruppe, ergebnisse);
  EXPECT_EQ(standard.Stand("E", false), "Belgien Rumaenien Slowakei Ukraine");
}

// Euro 2024, group F: Portugal and Turkey on 6 points, Portugal won 3:0.
TEST(EchteFaelle, Em2024GruppeFPortugalVorDerTuerkei) {
  const std::string ergebnisse =
      "F: Tuerkei - Georgien 3:1\nF: Portugal - Tschechien 2:1\nF: Georgien - Tschechien 1:1\n"
      "F: Tuerkei - Portugal 0:3\nF: Georgien - Portugal 2:0\nF: Tschechien - Tuerkei 1:2\n";
  for (const char* regeln : kRegeln) {
    SPlan p(kRangliste2024, regeln, "<gruppe F Tuerkei Georgien Portugal Tschechien\n", ergebnisse);
    EXPECT_EQ(p.Stand("F", false), "Portugal Tuerkei Georgien Tschechien") << regeln;
  }
}

// Euro 2024, group C: Denmark and Slovenia level on everything a match
// gives; Denmark second on disciplinary points, 6 against 7. The printed
// play shows every step, the disciplinary points as negative keys.
TEST(EchteFaelle, Em2024GruppeCDaenemarkVorSlowenienNachStrafpunkten) {
  const std::string gruppe = "<gruppe C Slowenien Daenemark Serbien England\n";
  const std::string ergebnisse =
      "C: Slowenien - Daenemark 1:1\nC: Serbien - England 0:1\nC: Slowenien - Serbien 1:1\n"
      "C: Daenemark - England 1:1\nC: England - Slowenien 0:0\nC: Daenemark - Serbien 0:0\n"
      "<fairplay C: Daenemark 6, Slowenien 7\n";
  SPlan p(kRangliste2024, "em2024", gruppe, ergebnisse);
  ASSERT_EQ(p.meldungen, "");
  EXPECT_EQ(p.Stand("C", true), "England Daenemark Slowenien Serbien");
  // Slots in file order Slowenien, Daenemark, Serbien, England with 3, 3, 2
  // and 5 points; the selection takes England, moves Serbien to its place,
  // then takes the first of the two on 3 points.
  const std::string erwartet =
      "\nRangliste nach Punkte aus allen Spielen:\n"
      "England 5\nSlowenien 3\nDaenemark 3\nSerbien 2\n"
      "\nRangliste nach Punkte aus Direktbegegnungen:\n"
      "England 5\nSlowenien 1\nDaenemark 1\nSerbien 2\n"
      "\nRangliste nach Tordiff. aus Dir.-Beg.:\n"
      "England 5\nSlowenien 0\nDaenemark 0\nSerbien 2\n"
      "\nRangliste nach erz. Tore aus Dir.-Beg.:\n"
      "England 5\nSlowenien 1\nDaenemark 1\nSerbien 2\n"
      "\nRangliste nach Tordiff. gesamt:\n"
      "England 5\nSlowenien 0\nDaenemark 0\nSerbien 2\n"
      "\nRangliste nach erz. Tore gesamt:\n"
      "England 5\nSlowenien 2\nDaenemark 2\nSerbien 2\n"
      "\nRangliste nach Siege gesamt:\n"
      "England 5\nSlowenien 0\nDaenemark 0\nSerbien 2\n"
      "\nRangliste nach Strafpunkte (negativ):\n"
      "England 5\nDaenemark -6\nSlowenien -7\nSerbien 2\n";
  const std::size_t anfang = p.gedruckt.find("\nRangliste nach");
  ASSERT_NE(anfang, std::string::npos);
  EXPECT_EQ(p.gedruckt.substr(anfang), erwartet);
  // Without the figures the lot decides.
  SPlan ohne(kRangliste2024, "em2024", gruppe, ergebnisse.substr(0, ergebnisse.rfind("<fair")));
  EXPECT_NE(ohne.Stand("C", true).find("England"), std::string::npos);
  EXPECT_NE(ohne.gedruckt.find("Rangliste nach Zufall:"), std::string::npos);
}

// World championship 2018, group H: Japan and Senegal level on everything
// the matches give; Japan second on fair play, -4 against -6. The rules of
// 2006 have no fair play: there the lot decides, and with the figures given
// for only one of the two, fair play decides nothing.
TEST(EchteFaelle, Wm2018GruppeHJapanVorSenegalNachFairplay) {
  const std::string rangliste = "1 Kolumbien 1000\n2 Japan 700\n3 Senegal 800\n4 Polen 900\n";
  const std::string gruppe = "<gruppe H Polen Senegal Kolumbien Japan\n";
  const std::string ergebnisse =
      "H: Kolumbien - Japan 1:2\nH: Polen - Senegal 1:2\nH: Japan - Senegal 2:2\n"
      "H: Polen - Kolumbien 0:3\nH: Japan - Polen 0:1\nH: Senegal - Kolumbien 0:1\n";
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    SPlan wm2018(rangliste, "wm2018", gruppe, ergebnisse + "<fairplay H: Japan -4, Senegal -6\n");
    EXPECT_EQ(wm2018.Stand("H", seed % 2 == 0, seed), "Kolumbien Japan Senegal Polen");
  }
  for (const std::string& fairplay : {std::string("<fairplay H: Japan -4, Senegal -6\n"),
                                      std::string("<fairplay H: Japan -4\n")}) {
    bool japanZweiter = false;
    bool senegalZweiter = false;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      const bool mitBeiden = fairplay.find("Senegal") != std::string::npos;
      SPlan p(rangliste, mitBeiden ? "wm2006" : "wm2018", gruppe, ergebnisse + fairplay);
      const std::string stand = p.Stand("H", false, seed);
      japanZweiter |= stand == "Kolumbien Japan Senegal Polen";
      senegalZweiter |= stand == "Kolumbien Senegal Japan Polen";
    }
    EXPECT_TRUE(japanZweiter && senegalZweiter) << fairplay;
  }
}

// --- The ranking across groups -------------------------------------------------

// Two groups of four; the third of each goes into "<dritte D3 1", whose
// first place is the better of the two.
const std::string kRanglisteDritte =
    "1 A1 900\n2 A2 800\n3 A3 600\n4 A4 500\n1 B1 900\n2 B2 800\n3 B3 650\n4 B4 500\n";
const std::string kGruppenDritte =
    "<gruppe A A1 A2 A3 A4\n<gruppe B B1 B2 B3 B4\n<dritte D3 1 <gp A 3 <gp B 3\n";
// A1 and B1 win all, A2 and B2 all but one.
const std::string kSpitzen =
    "A: A1 - A2 1:0\nA: A1 - A3 1:0\nA: A1 - A4 1:0\nA: A2 - A4 1:0\n"
    "B: B1 - B2 1:0\nB: B1 - B4 1:0\nB: B2 - B4 1:0\n";

struct SDritteFall {
  const char* name;
  std::string ergebnisse;
  std::vector<std::string> erster;  // by kRegeln; "*" for a lot
};

void PrintTo(const SDritteFall& fall, std::ostream* aus) {
  *aus << fall.name;
}

const SDritteFall kDritteFaelle[] = {
    // A3: 3 points, 1 win, goal difference -1, 3 goals. B3: 3 points, 1
    // win, goal difference -2, 5 goals (and the more ranking points). Goal
    // difference decides under every rule set.
    {"TordifferenzVorToren",
     kSpitzen + "A: A2 - A3 1:0\nA: A3 - A4 3:2\nB: B1 - B3 3:0\nB: B2 - B3 3:0\nB: B3 - B4 5:1\n",
     {"A3", "A3", "A3", "A3", "A3", "A3"}},
    // A3: one win, two defeats; B3: three draws; both 3 points, goal
    // difference 0, 2 goals. Then: ranking points (standard: B3, 650 against
    // 600), fair play higher is better (A3 5 against B3 2), disciplinary
    // points lower is better (B3), wins (em2024: A3), the lot (wm2006).
    {"SiegeFairplayRangliste",
     kSpitzen + "A: A2 - A3 1:0\nA: A3 - A4 2:0\nB: B1 - B3 1:1\nB: B2 - B3 0:0\n"
                "B: B3 - B4 1:1\n<fairplay A: A3 5\n<fairplay B: B3 2\n",
     {"B3", "*", "A3", "A3", "B3", "A3"}},
    // The same with an order entered for the ranking across groups: it
    // decides where nothing before it does (UEFA after disciplinary
    // points, which are not entered here).
    {"EingetrageneReihenfolge",
     kSpitzen + "A: A2 - A3 1:0\nA: A3 - A4 2:0\nB: B1 - B3 1:1\nB: B2 - B3 0:0\n"
                "B: B3 - B4 1:1\n<reihenfolge D3: B3, A3\n",
     {"B3", "*", "*", "B3", "B3", "A3"}},
};

class DritteNachRegeln : public testing::TestWithParam<SDritteFall> {};

TEST_P(DritteNachRegeln, ErsterWieVonHandHergeleitet) {
  const SDritteFall& fall = GetParam();
  for (std::size_t r = 0; r < std::size(kRegeln); ++r) {
    bool a3 = false;
    bool b3 = false;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      SPlan p(kRanglisteDritte, kRegeln[r], kGruppenDritte, fall.ergebnisse);
      ASSERT_EQ(p.meldungen, "");
      ASSERT_EQ(p.Stand("A", false, seed), "A1 A2 A3 A4");
      ASSERT_EQ(p.Stand("B", seed % 2 == 1, seed), "B1 B2 B3 B4");
      const std::string erster = p.Stand("D3", seed % 2 == 1, seed).substr(0, 2);
      a3 |= erster == "A3";
      b3 |= erster == "B3";
      if (fall.erster[r] != "*") {
        EXPECT_EQ(erster, fall.erster[r]) << kRegeln[r];
      }
    }
    if (fall.erster[r] == "*") {
      EXPECT_TRUE(a3 && b3) << kRegeln[r] << ": das Los entscheidet";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, DritteNachRegeln, testing::ValuesIn(kDritteFaelle),
                         [](const testing::TestParamInfo<SDritteFall>& info) {
                           return std::string(info.param.name);
                         });

// The printed ranking across groups shows the figures of the further
// criteria of its rules, where the teams have them; the documented ranking
// prints as before.
TEST(DritteNachRegelnGedruckt, ZeigtSiegeUndStrafpunkte) {
  const std::string ergebnisse =
      kSpitzen +
      "A: A2 - A3 1:0\nA: A3 - A4 2:0\nB: B1 - B3 1:1\nB: B2 - B3 0:0\nB: B3 - B4 1:1\n"
      "<fairplay A: A3 5\n<fairplay B: B3 2\n";
  SPlan em(kRanglisteDritte, "em2024", kGruppenDritte, ergebnisse);
  em.Stand("D3", true);
  EXPECT_NE(em.gedruckt.find("Wertung D3\n~~~~~~~~\n"
                             "  1. A3 (Gruppe A): 3 Punkte, Tordifferenz 0, 2 Tore, 1 Sieg, "
                             "Strafpunkte 5, weiter\n"
                             "  2. B3 (Gruppe B): 3 Punkte, Tordifferenz 0, 2 Tore, 0 Siege, "
                             "Strafpunkte 2\n"),
            std::string::npos)
      << em.gedruckt;
  SPlan standard(kRanglisteDritte, "", kGruppenDritte, ergebnisse);
  standard.Stand("D3", true);
  EXPECT_NE(standard.gedruckt.find("  1. B3 (Gruppe B): 3 Punkte, Tordifferenz 0, 2 Tore, weiter\n"
                                   "  2. A3 (Gruppe A): 3 Punkte, Tordifferenz 0, 2 Tore\n"),
            std::string::npos)
      << standard.gedruckt;
}

// A list of one's own as long as anyone may write: a run level on a
// hundred thousand criteria in a row is ranked without a call per
// criterion. A, B and C have 2 points each (every match drawn); the last
// criterion, goals, decides: A 3, C 2, B 1.
TEST(EigeneRegeln, SehrLangeListeOhneAbsturz) {
  std::string liste = "eigene";
  for (int i = 0; i < 100000; ++i) liste += i % 2 == 0 ? " punkte" : " direkt-punkte";
  liste += " tore";
  for (bool drucken : {false, true}) {
    SPlan p(kABCD, liste, "<gruppe G A B C\n", "G: A - B 1:1\nG: A - C 2:2\nG: B - C 0:0\n");
    ASSERT_EQ(p.meldungen, "");
    ASSERT_EQ(p.plan.GetGruppe("G")->Regeln().gruppe.size(), 100001u);
    EXPECT_EQ(p.Stand("G", drucken), "A C B") << (drucken ? "gedruckt" : "still");
  }
}

// A group of 33 ranked by ranking points first: however its matches end,
// T33 to T1, printed or silent, and no message.
TEST(EigeneRegeln, GruppeMitMehrAls32Plaetzen) {
  std::string rangliste;
  std::string gruppe = "<gruppe G";
  for (int i = 1; i <= 33; ++i) {
    rangliste += "1 T" + std::to_string(i) + " " + std::to_string(500 + 10 * i) + "\n";
    gruppe += " T" + std::to_string(i);
  }
  std::string erwartet;
  for (int i = 33; i >= 1; --i) erwartet += (i < 33 ? " T" : "T") + std::to_string(i);
  for (bool drucken : {false, true}) {
    SPlan p(rangliste, "eigene rangliste punkte", gruppe + "\n", "");
    ASSERT_EQ(p.meldungen, "");
    EXPECT_FALSE(p.plan.GetGruppe("G")->Regeln().dokumentiert);
    EXPECT_EQ(p.Stand("G", drucken), erwartet) << (drucken ? "gedruckt" : "still");
  }
}

// --- The readers ----------------------------------------------------------------

TEST(RegelnLesen, GeltenBisZumNaechstenRegelnUndMeldenFehlerMitZeile) {
  CSpielplan plan;
  const std::string meldungen = PlanLesen(plan, kABCD + "5 E 700\n6 F 700\n",
                                          "<spielplan\n<gruppen 1\n"
                                          "<gruppe G1 A B C\n"
                                          "<regeln wm2026\n"
                                          "<gruppe G2 A B C\n"
                                          "<regeln wm2019\n"
                                          "<gruppe G3 A B C\n"
                                          "<regeln eigene punkte tore\n  fairness los\n"
                                          "<gruppe G4 A B C\n"
                                          "<regeln eigene siege punkte direkt-erneut\n"
                                          "<gruppe G5 A B C\n"
                                          "<regeln standard\n"
                                          "<gruppe G6 A B C\n");
  EXPECT_EQ(meldungen,
            "spielplan.txt:6: Unbekannte Regeln 'wm2019' (bekannt: standard, wm2006, wm2018, "
            "wm2026, em2016, em2024, bundesliga, cl2024, eigene mit einer Liste von Kriterien); es "
            "gelten "
            "weiter die Regeln 'wm2026'.\n"
            "spielplan.txt:9: Unbekanntes Kriterium 'fairness' in '<regeln eigene' (bekannt: "
            "punkte, direkt-punkte, direkt-tordifferenz, direkt-tore, direkt, direkt-erneut, "
            "tordifferenz, tore, siege, fairplay, strafpunkte, reihenfolge, rangliste, los, "
            "direkt-gesamt, direkt-auswaertstore, auswaertstore, auswaertssiege, gegner-punkte, "
            "gegner-tordifferenz, gegner-tore); die Liste wird nicht verwendet; "
            "es gelten weiter die Regeln 'wm2026'.\n");
  EXPECT_EQ(plan.GetGruppe("G1")->Regeln().name, "standard");
  EXPECT_TRUE(plan.GetGruppe("G1")->Regeln().dokumentiert);
  EXPECT_EQ(plan.GetGruppe("G2")->Regeln().name, "wm2026");
  EXPECT_EQ(plan.GetGruppe("G3")->Regeln().name, "wm2026");
  EXPECT_EQ(plan.GetGruppe("G4")->Regeln().name, "wm2026");
  const SRegeln& eigene = plan.GetGruppe("G5")->Regeln();
  EXPECT_EQ(eigene.name, "eigene");
  ASSERT_EQ(eigene.gruppe.size(), 5u);
  EXPECT_EQ(eigene.gruppe[0].art, EKriterium::kSiege);
  EXPECT_EQ(eigene.gruppe[4], (SKriterium{EKriterium::kDirektTore, false, true}));
  // The ranking across groups leaves out the direct encounters.
  EXPECT_EQ(eigene.dritte, (std::vector<SKriterium>{{EKriterium::kSiege}, {EKriterium::kPunkte}}));
  EXPECT_TRUE(plan.GetGruppe("G6")->Regeln().dokumentiert);
}

// Every preset is the list it is documented as.
TEST(RegelnLesen, VorgabenSindIhreListen) {
  const std::pair<const char*, const char*> listen[] = {
      {"wm2006", "punkte tordifferenz tore direkt"},
      {"wm2018", "punkte tordifferenz tore direkt fairplay"},
      {"wm2026", "punkte direkt-erneut tordifferenz tore fairplay rangliste"},
      {"em2016", "punkte direkt-erneut tordifferenz tore strafpunkte reihenfolge"},
      {"em2024", "punkte direkt-erneut tordifferenz tore siege strafpunkte reihenfolge"},
      {"cl2024",
       "punkte tordifferenz tore auswaertstore siege auswaertssiege gegner-punkte "
       "gegner-tordifferenz gegner-tore strafpunkte reihenfolge"},
  };
  for (const auto& [name, liste] : listen) {
    std::vector<SKriterium> kriterien;
    std::istringstream worte(liste);
    for (std::string wort; worte >> wort;) ASSERT_TRUE(KriteriumAnhaengen(wort, kriterien));
    const SRegeln vorgabe = *VorgabeRegeln(name);
    EXPECT_EQ(vorgabe.gruppe, kriterien) << name;
    EXPECT_EQ(vorgabe.dritte, EigeneRegeln(kriterien).dritte) << name;
    EXPECT_FALSE(vorgabe.dokumentiert);
  }
  EXPECT_EQ(VorgabeRegeln("wm2026")->dritte, (std::vector<SKriterium>{{EKriterium::kPunkte},
                                                                      {EKriterium::kTordifferenz},
                                                                      {EKriterium::kTore},
                                                                      {EKriterium::kFairplay},
                                                                      {EKriterium::kRangliste}}));
  EXPECT_FALSE(VorgabeRegeln("WM2026").has_value());
}

TEST(FaktenLesen, FehlerhafteZeilenWerdenMitZeileGemeldetUndNichtVerwendet) {
  CSpielplan plan;
  ASSERT_EQ(
      PlanLesen(plan, kRanglisteDritte,
                "<spielplan\n<gruppen 1\n" + kGruppenDritte + "<ko 1 <spiel 1 <gp A 1 <gp B 1\n"),
      "");
  std::istringstream ein(
      "<fairplay A: A1 -4, A2 -6, A3 0\n"  // 1 fine
      "<fairplay A: A4 -1\n"               // 2 a second line for A
      "<fairplay Q: A1 1\n"                // 3
      "<fairplay D3: A3 1\n"               // 4
      "<fairplay B: B1 -2, X -1\n"         // 5
      "<fairplay B: B1 -2, A1 -1\n"        // 6
      "<fairplay B: B1, B2 -1\n"           // 7
      "<fairplay B B1 -1\n"                // 8
      "<reihenfolge B: B2, B2\n"           // 9
      "<reihenfolge 1: A1, B1\n"           // 10
      "<reihenfolge D3: B3, A3\n"          // 11 fine
      "<reihenfolge D3: A1, B1\n"          // 12 a second order for D3
      "<reihenfolge A: A4, A3, A2, A1\n"   // 13 contradicts the results
      "<reihenfolge B: B3, B4\n"           // 14 fine: not all of B's matches known
      "<fairplay B: B1 2,, B2 1\n"         // 15
      "<fairplay B: B1 99999999999\n"      // 16 too large
      "A: A1 - A2 1:0\nA: A1 - A3 1:0\nA: A1 - A4 1:0\nA: A2 - A3 1:0\nA: A2 - A4 1:0\n"
      "A: A3 - A4 1:0\n");
  const SErgebnisListe liste = ErgebnisseLesen(plan, ein, "ergebnisse.txt");
  EXPECT_EQ(liste.meldungen,
            (std::vector<std::string>{
                "ergebnisse.txt:2: Fairplay-Punkte fuer Gruppe A stehen schon in Zeile 1.",
                "ergebnisse.txt:3: Eine Gruppe oder Wertung 'Q' gibt es nicht.",
                "ergebnisse.txt:4: Wertung D3 ist keine Gruppe; Fairplay-Punkte gehoeren zu einer "
                "Gruppe.",
                "ergebnisse.txt:5: Eine Mannschaft 'X' gibt es in der Rangliste nicht.",
                "ergebnisse.txt:6: 'A1' spielt nicht in Gruppe B.",
                "ergebnisse.txt:7: Zu 'B1' fehlt die Zahl (z.B. '<fairplay H: Japan -4, Senegal "
                "-6').",
                "ergebnisse.txt:8: Nach '<fairplay' fehlt der Name der Gruppe mit ':' (z.B. "
                "'<fairplay H: Japan -4, Senegal -6').",
                "ergebnisse.txt:9: 'B2' steht zweimal in der Zeile.",
                "ergebnisse.txt:10: Spiel 1 ist weder Gruppe noch Wertung ueber Gruppen.",
                "ergebnisse.txt:12: Eine Reihenfolge fuer Wertung D3 steht schon in Zeile 11.",
                "ergebnisse.txt:15: Eine leere Angabe zwischen zwei Kommas (z.B. '<fairplay H: "
                "Japan -4, Senegal -6').",
                "ergebnisse.txt:16: Die Zahl '99999999999' zu 'B1' ist zu gross (hoechstens "
                "999999 Punkte, auch negativ).",
                "ergebnisse.txt:13: Die Reihenfolge setzt 'A4' (0 Punkte) vor 'A3' (3 Punkte); "
                "das widerspricht den Ergebnissen, sie wird nicht verwendet.",
            }));
  ASSERT_EQ(liste.fakten.size(), 3u);
  EXPECT_EQ(liste.fakten[0].gruppe, plan.GetGruppe("A"));
  EXPECT_EQ(liste.fakten[0].fakten.fairplay.size(), 3u);
  EXPECT_EQ(liste.fakten[0].fakten.fairplay[1],
            (std::pair<const STeam*, std::int32_t>{plan.GetTeam("A2"), -6}));
  EXPECT_EQ(liste.fakten[1].gruppe, plan.GetGruppe("D3"));
  EXPECT_EQ(liste.fakten[1].fakten.reihenfolgeZeile, 11);
  EXPECT_EQ(liste.fakten[2].fakten.reihenfolge,
            (std::vector<const STeam*>{plan.GetTeam("B3"), plan.GetTeam("B4")}));
}

// An order is checked against the results only once every match of its own
// group is known; the results of other groups do not count towards that.
// Groups of three play three matches each.
TEST(FaktenLesen, ReihenfolgeWirdErstNachAllenSpielenIhrerGruppeGeprueft) {
  struct SFall {
    const char* name;
    std::string ergebnisse;
    bool verworfen;
  };
  const std::string bFertig = "B: West - Mitte 1:0\nB: West - Hafen 1:0\nB: Mitte - Hafen 1:0\n";
  const std::vector<SFall> faelle = {
      // Nord beat Sued, but A has two matches to go: Sued can still pass.
      {"AOffenBFertig", "A: Nord - Sued 1:0\n" + bFertig, false},
      {"AOffen", "A: Nord - Sued 1:0\n", false},
      // All of A known: Nord 6 points, Ost 3, Sued 0; Sued before Nord
      // contradicts them.
      {"AFertig", "A: Nord - Sued 1:0\nA: Nord - Ost 1:0\nA: Ost - Sued 1:0\n", true},
  };
  for (const SFall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    CSpielplan plan;
    ASSERT_EQ(PlanLesen(plan,
                        "1 Nord 900\n2 Sued 800\n3 Ost 700\n4 West 900\n5 Mitte 800\n"
                        "6 Hafen 700\n",
                        "<spielplan\n<regeln em2024\n<gruppen 1\n<gruppe A Nord Sued Ost\n"
                        "<gruppe B West Mitte Hafen\n<ko 2 <spiel F <gp A 1 <gp B 1\n"),
              "");
    std::istringstream ein(fall.ergebnisse + "<reihenfolge A: Sued, Nord\n");
    const SErgebnisListe liste = ErgebnisseLesen(plan, ein, "ergebnisse.txt");
    if (fall.verworfen) {
      EXPECT_EQ(liste.meldungen,
                (std::vector<std::string>{
                    "ergebnisse.txt:4: Die Reihenfolge setzt 'Sued' (0 Punkte) vor 'Nord' (6 "
                    "Punkte); das widerspricht den Ergebnissen, sie wird nicht verwendet."}));
      EXPECT_TRUE(liste.fakten.empty());
    } else {
      EXPECT_TRUE(liste.meldungen.empty());
      ASSERT_EQ(liste.fakten.size(), 1u);
      EXPECT_EQ(liste.fakten[0].fakten.reihenfolge,
                (std::vector<const STeam*>{plan.GetTeam("Sued"), plan.GetTeam("Nord")}));
    }
  }
}

}  // namespace
