// Leagues: every pair twice with a home side, or the fixtures listed; the
// home advantage in the match model; results naming the home side first;
// the Bundesliga rules.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "basis/zufall.h"
#include "chancen/quoten.h"
#include "lesen/ergebnisse.h"
#include "testhilfe.h"
#include "turnier/gruppe.h"
#include "turnier/spiel.h"
#include "turnier/spielplan.h"
#include "wertung/regeln.h"

using namespace wm;

namespace {

const std::string kRangliste =
    "1 Bayern 1800\n2 Leverkusen 1700\n3 Union Berlin 1600\n4 St. Pauli 1550\n";

// The four clubs as a league under the given lines before it.
std::string Liga(const std::string& davor) {
  return "<spielplan\n" + davor + "<gruppen 1\n<liga BL\nBayern\nLeverkusen\nUnion Berlin\n" +
         "St. Pauli\n";
}

std::vector<std::string> Paarungen(const CGruppe& gruppe) {
  std::vector<std::string> paare;
  for (const CSpiel& spiel : gruppe.Spiele()) {
    paare.push_back(spiel.Link1().Aufgeloest()->name + " - " + spiel.Link2().Aufgeloest()->name);
  }
  return paare;
}

TEST(Liga, JedesPaarZweimalErstHinDannRueck) {
  CSpielplan plan;
  ASSERT_EQ(PlanLesen(plan, kRangliste, Liga("<heimvorteil 60\n")), "");
  CGruppe& liga = plan.Gruppen().front();
  EXPECT_TRUE(liga.IstLiga());
  EXPECT_EQ(liga.Heimvorteil(), 60);
  liga.ErstelleSpielplan();
  const std::vector<std::string> erwartet = {
      "Bayern - Leverkusen",       "Bayern - Union Berlin",  "Bayern - St. Pauli",
      "Leverkusen - Union Berlin", "Leverkusen - St. Pauli", "Union Berlin - St. Pauli",
      "Leverkusen - Bayern",       "Union Berlin - Bayern",  "St. Pauli - Bayern",
      "Union Berlin - Leverkusen", "St. Pauli - Leverkusen", "St. Pauli - Union Berlin"};
  EXPECT_EQ(Paarungen(liga), erwartet);
  for (const CSpiel& spiel : liga.Spiele()) {
    EXPECT_FALSE(spiel.IstKo());
    EXPECT_EQ(spiel.Heimvorteil(), 60);
  }
  // The printed tournament names it a league, with its home advantage, and
  // every match with the home side first.
  std::string gedruckt;
  {
    CAusgabeFang fang;
    plan.Simulieren(std::cout);
    gedruckt = fang.Aus();
  }
  EXPECT_NE(
      gedruckt.find("\nLiga BL\n~~~~~~~~\n12 Spiele, die Heimmannschaft zuerst, Heimvorteil 60 "
                    "Punkte\nBayern - Leverkusen "),
      std::string::npos)
      << gedruckt;
  EXPECT_NE(gedruckt.find("\nSt. Pauli - Union Berlin "), std::string::npos);
  // After a play the standing differs; home and away stay as in the file.
  liga.Simulieren(nullptr);
  liga.ErstelleSpielplan();
  EXPECT_EQ(Paarungen(liga), erwartet);
}

TEST(Liga, PartienGenauWieAufgefuehrt) {
  CSpielplan plan;
  ASSERT_EQ(PlanLesen(plan, kRangliste,
                      "<spielplan\n<gruppen 1\n<gruppe G\nBayern\nLeverkusen\nUnion Berlin\n"
                      "<spieltag 3\n<partie Union Berlin - Bayern\n<partie Leverkusen - Union "
                      "Berlin\n<gruppe T\nBayern\nLeverkusen\nSt. Pauli\n"),
            "");
  CGruppe& g = *plan.GetGruppe("G");
  EXPECT_TRUE(g.IstLiga());
  EXPECT_FALSE(plan.GetGruppe("T")->IstLiga());
  EXPECT_EQ(g.Heimvorteil(), 0);
  ASSERT_EQ(g.Partien().size(), 2u);
  EXPECT_EQ(g.Partien()[0], (SPartie{2, 0, 3}));
  EXPECT_EQ(g.Partien()[1], (SPartie{1, 2, 3}));
  g.ErstelleSpielplan();
  EXPECT_EQ(Paarungen(g),
            (std::vector<std::string>{"Union Berlin - Bayern", "Leverkusen - Union Berlin"}));
}

// The model by hand: a side `d` ranking points stronger converts a chance
// with p = exp(0.0037 d) * 1.1015 / 5 (as float), that is for the draws
// below ceil(p * 32767) of the 32768; five chances a side.
double Chance(double d) {
  const float p = static_cast<float>(std::exp(d * 0.0037) * 1.1015 / 5.0);
  return std::ceil(static_cast<double>(p) * 32767.0) / 32768.0;
}

double Binomial5(double p, int k) {
  const double n[] = {1, 5, 10, 10, 5, 1};
  return n[k] * std::pow(p, k) * std::pow(1 - p, 5 - k);
}

TEST(Liga, QuotenMitHeimvorteilWieVonHand) {
  CSpielplan plan;
  ASSERT_EQ(PlanLesen(plan, kRangliste,
                      "<spielplan\n<heimvorteil 60\n<gruppen 1\n<liga L\nBayern\nLeverkusen\n"),
            "");
  const std::vector<SOffenesSpiel> spiele = QuotenOffenerSpiele(plan);
  ASSERT_EQ(spiele.size(), 2u);
  // Bayern at home: 100 points stronger and 60 for home; Leverkusen at home:
  // 100 weaker, 60 back.
  const double differenz[] = {160, -40};
  const char* const heim[] = {"Bayern", "Leverkusen"};
  for (int i = 0; i < 2; ++i) {
    const double p1 = Chance(differenz[i]);
    const double p2 = Chance(-differenz[i]);
    double sieg1 = 0;
    double remis = 0;
    for (int a = 0; a <= 5; ++a) {
      for (int b = 0; b <= 5; ++b) {
        const double w = Binomial5(p1, a) * Binomial5(p2, b);
        if (a > b) sieg1 += w;
        if (a == b) remis += w;
      }
    }
    EXPECT_EQ(spiele[i].mannschaft1, heim[i]);
    EXPECT_EQ(spiele[i].differenz, static_cast<std::int64_t>(differenz[i]));
    EXPECT_NEAR(spiele[i].quote.sieg1, sieg1, 1e-12);
    EXPECT_NEAR(spiele[i].quote.unentschieden, remis, 1e-12);
    EXPECT_NEAR(spiele[i].quote.tore1, 5 * p1, 1e-12);
    EXPECT_NEAR(spiele[i].quote.tore2, 5 * p2, 1e-12);
  }
}

// A league whose every match is known, ranked by `regeln`: the standing.
std::vector<std::string> Tabelle(const std::string& regeln, const std::string& liga,
                                 const std::string& ergebnisse) {
  CSpielplan plan;
  EXPECT_EQ(PlanLesen(plan, "1 A 700\n2 B 700\n3 X 700\n",
                      "<spielplan\n<regeln " + regeln + "\n<gruppen 1\n" + liga),
            "");
  std::istringstream ein(ergebnisse);
  const SErgebnisListe liste = ErgebnisseLesen(plan, ein, "ergebnisse.txt");
  EXPECT_TRUE(liste.meldungen.empty()) << liste.meldungen.front();
  ErgebnisseEintragen(plan, liste);
  CGruppe& gruppe = plan.Gruppen().front();
  gruppe.ErstelleSpielplan();
  Zufall().Saeen(1);
  {
    CAusgabeFang fang;
    gruppe.Simulieren(&std::cout);
  }
  std::vector<std::string> stand;
  for (int platz = 1; platz <= gruppe.AnzahlTeams(); ++platz) {
    stand.push_back(gruppe.GetLink(platz).GetTeam()->name);
  }
  return stand;
}

using VS = std::vector<std::string>;

TEST(Bundesliga, TordifferenzVorToren) {
  // A and B 6 points each; A goal difference +3 with 3 goals, B +1 with 6.
  const std::string ergebnisse =
      "L: A - B 0:0\nL: B - A 0:0\nL: A - X 3:0\nL: X - A 0:0\nL: B - X 4:3\nL: X - B 2:2\n";
  const std::string liga = "<liga L\nA\nB\nX\n";
  EXPECT_EQ(Tabelle("bundesliga", liga, ergebnisse), (VS{"A", "B", "X"}));
  EXPECT_EQ(Tabelle("eigene punkte tore tordifferenz", liga, ergebnisse), (VS{"B", "A", "X"}));
}

TEST(Bundesliga, DirekterVergleichVorAllenAuswaertstoren) {
  // A and B: 7 points, goal difference +2, 4 goals each. Between them B won
  // 1:0 away and drew 1:1 at home: 2:1 on aggregate for B. Away goals over
  // all matches: A 3 (1 at B, 2 at X), B 1.
  const std::string ergebnisse =
      "L: A - B 0:1\nL: B - A 1:1\nL: A - X 1:0\nL: X - A 0:2\nL: B - X 2:0\nL: X - B 1:0\n";
  const std::string liga = "<liga L\nA\nB\nX\n";
  EXPECT_EQ(Tabelle("bundesliga", liga, ergebnisse), (VS{"B", "A", "X"}));
  EXPECT_EQ(Tabelle("eigene punkte tordifferenz tore auswaertstore", liga, ergebnisse),
            (VS{"A", "B", "X"}));
  // Listed in the other order, the same.
  EXPECT_EQ(Tabelle("bundesliga", "<liga L\nX\nB\nA\n", ergebnisse), (VS{"B", "A", "X"}));
}

TEST(Bundesliga, UnvollstaendigerDirekterVergleichZaehltNicht) {
  // A and B meet once (B won 1:0 at A); both 6 points, +4, 5 goals. The
  // matches between them are not all played, so all away goals decide: A
  // 3, B 1.
  const std::string liga =
      "<liga L\nA\nB\nX\n<partie A - B\n<partie B - X\n<partie X - B\n<partie A - X\n"
      "<partie X - A\n";
  const std::string ergebnisse =
      "L: A - B 0:1\nL: A - X 2:0\nL: X - A 0:3\nL: B - X 4:0\nL: X - B 1:0\n";
  EXPECT_EQ(Tabelle("bundesliga", liga, ergebnisse), (VS{"A", "B", "X"}));
  // Counted, the match between them would put B first.
  EXPECT_EQ(Tabelle("eigene punkte tordifferenz tore direkt auswaertstore", liga, ergebnisse),
            (VS{"B", "A", "X"}));
}

// Forty clubs C01 ... C40 under the Bundesliga rules, four of them with
// matches: slot numbers beyond 32 are ranked by the league's own rules, with
// no message. C33 and C38 beat each other at home, 2:1 and 1:0: 3 points,
// goal difference 0 and 2 goals each, 2:2 on aggregate; C38 scored one goal
// away between them, C33 none, so C38 stands first. C36 won 2:0 at C01, C37
// 2:0 at home against C02: 3 points, +2, 2 goals each; they never met, so
// all away goals decide, 2 against 0. C01 and C02 (-2, no goals, no away
// goals) end last; the entered order decides among them and among the 34
// clubs without a match.
TEST(Bundesliga, VierzigClubsNachIhrenRegeln) {
  std::string rangliste;
  std::string liga = "<liga BL\n";
  // The entered order puts C37 before C36 and C33 before C38, against
  // what the rules before it decide; it orders the rest by descending
  // number.
  std::string reihenfolge = "<reihenfolge BL: C37, C36, C33, C38";
  auto name = [](int i) { return std::string(i < 10 ? "C0" : "C") + std::to_string(i); };
  for (int i = 1; i <= 40; ++i) {
    rangliste += std::to_string(i) + " " + name(i) + " 700\n";
    liga += name(i) + "\n";
    if (41 - i != 33 && 41 - i != 36 && 41 - i != 37 && 41 - i != 38) {
      reihenfolge += ", " + name(41 - i);
    }
  }
  liga += "<partie C33 - C38\n<partie C38 - C33\n<partie C01 - C36\n<partie C37 - C02\n";
  const std::string ergebnisse =
      "BL: C33 - C38 2:1\nBL: C38 - C33 1:0\nBL: C01 - C36 0:2\nBL: C37 - C02 2:0\n" + reihenfolge +
      "\n";
  VS erwartet = {"C36", "C37", "C38", "C33", "C40", "C39", "C35", "C34"};
  for (int i = 32; i >= 3; --i) erwartet.push_back(name(i));
  erwartet.push_back("C02");
  erwartet.push_back("C01");

  for (bool drucken : {false, true}) {
    CSpielplan plan;
    ASSERT_EQ(PlanLesen(plan, rangliste, "<spielplan\n<regeln bundesliga\n<gruppen 1\n" + liga),
              "");
    std::istringstream ein(ergebnisse);
    const SErgebnisListe liste = ErgebnisseLesen(plan, ein, "ergebnisse.txt");
    ASSERT_TRUE(liste.meldungen.empty()) << liste.meldungen.front();
    ErgebnisseEintragen(plan, liste);
    CGruppe& gruppe = plan.Gruppen().front();
    ASSERT_FALSE(gruppe.Regeln().dokumentiert);
    gruppe.ErstelleSpielplan();
    Zufall().Saeen(1);
    CAusgabeFang fang;
    gruppe.Simulieren(drucken ? &std::cout : nullptr);
    VS stand;
    for (int platz = 1; platz <= gruppe.AnzahlTeams(); ++platz) {
      stand.push_back(gruppe.GetLink(platz).GetTeam()->name);
    }
    EXPECT_EQ(stand, erwartet) << (drucken ? "gedruckt" : "still");
    // Printed, the ranking shows the criteria of the rules, down to the
    // away goals between C33 and C38.
    EXPECT_EQ(fang.Aus().find("Auswaertstore aus Dir.-Beg.") != std::string::npos, drucken);
  }
}

TEST(Bundesliga, AlsVorgabe) {
  const std::optional<SRegeln> regeln = VorgabeRegeln("bundesliga");
  ASSERT_TRUE(regeln.has_value());
  EXPECT_FALSE(regeln->dokumentiert);
  std::vector<EKriterium> arten;
  for (const SKriterium& k : regeln->gruppe) arten.push_back(k.art);
  using K = EKriterium;
  EXPECT_EQ(arten,
            (std::vector<EKriterium>{K::kPunkte, K::kTordifferenz, K::kTore, K::kDirektGesamt,
                                     K::kDirektAuswaertstore, K::kAuswaertstore, K::kReihenfolge}));
}

// The league phase's criteria, on four clubs that meet some of the others:
// A - B 2:1, C - A 0:0, B - D 3:3, D - C 0:2, C - B 0:1. Worked out by
// hand: points A 4, B 4, C 4, D 1; goal difference A +1, B 0, C +1, D -2;
// goals A 2, B 5, C 2, D 3. Away wins: B at C, C at D. Opponents, one per
// fixture: A met B and C, B met A, D and C, C met A, D and B, D met B and C.
const std::string kLigaphase =
    "<liga L\nA\nB\nC\nD\n<partie A - B\n<partie C - A\n<partie B - D\n<partie D - C\n"
    "<partie C - B\n";
const std::string kLigaphaseErgebnisse =
    "L: A - B 2:1\nL: C - A 0:0\nL: B - D 3:3\nL: D - C 0:2\nL: C - B 0:1\n";

struct SGewertet {
  VS stand;
  std::string druck;
};

// The plan's one group or league with every result entered, ranked by
// `regeln`, printed or silent.
SGewertet Gewertet(const std::string& regeln, const std::string& eintrag,
                   const std::string& ergebnisse, bool drucken) {
  CSpielplan plan;
  EXPECT_EQ(PlanLesen(plan, "1 A 700\n2 B 700\n3 C 700\n4 D 700\n",
                      "<spielplan\n<regeln " + regeln + "\n<gruppen 1\n" + eintrag),
            "");
  std::istringstream ein(ergebnisse);
  const SErgebnisListe liste = ErgebnisseLesen(plan, ein, "ergebnisse.txt");
  EXPECT_TRUE(liste.meldungen.empty()) << liste.meldungen.front();
  ErgebnisseEintragen(plan, liste);
  CGruppe& gruppe = plan.Gruppen().front();
  gruppe.ErstelleSpielplan();
  Zufall().Saeen(1);
  SGewertet g;
  CAusgabeFang fang;
  gruppe.Simulieren(drucken ? &std::cout : nullptr);
  for (int platz = 1; platz <= gruppe.AnzahlTeams(); ++platz) {
    g.stand.push_back(gruppe.GetLink(platz).GetTeam()->name);
  }
  g.druck = fang.Aus();
  return g;
}

// The keys printed under the first "Rangliste nach <text>:", by team.
std::map<std::string, long> Schluessel(const std::string& druck, const std::string& text) {
  std::map<std::string, long> schluessel;
  const std::size_t anfang = druck.find("Rangliste nach " + text + ":\n");
  if (anfang == std::string::npos) return schluessel;
  std::istringstream zeilen(druck.substr(druck.find('\n', anfang) + 1));
  for (std::string zeile; std::getline(zeilen, zeile) && !zeile.empty();) {
    const std::size_t leer = zeile.rfind(' ');
    schluessel[zeile.substr(0, leer)] = std::stol(zeile.substr(leer + 1));
  }
  return schluessel;
}

TEST(Ligaphase, KriterienWieVonHandGezaehlt) {
  using M = std::map<std::string, long>;
  struct SFall {
    const char* wort;
    const char* text;
    M liga;    // over the listed fixtures of kLigaphase
    M gruppe;  // in a group of three, where every team meets every other
  };
  // The group: A - B 1:0, A - C 2:0, B - C 1:1; points A 6, B 1, C 1, goal
  // difference A +3, B -1, C -2, goals A 3, B 1, C 1; no home sides.
  const SFall faelle[] = {
      {"auswaertssiege",
       "Auswaertssiege gesamt",
       {{"A", 0}, {"B", 1}, {"C", 1}, {"D", 0}},
       {{"A", 0}, {"B", 0}, {"C", 0}}},
      {"gegner-punkte",
       "Punkte der Gegner",
       {{"A", 8}, {"B", 9}, {"C", 9}, {"D", 8}},
       {{"A", 2}, {"B", 7}, {"C", 7}}},
      {"gegner-tordifferenz",
       "Tordiff. der Gegner",
       {{"A", 1}, {"B", 0}, {"C", -1}, {"D", 1}},
       {{"A", -3}, {"B", 1}, {"C", 2}}},
      {"gegner-tore",
       "erz. Tore der Gegner",
       {{"A", 7}, {"B", 7}, {"C", 10}, {"D", 7}},
       {{"A", 2}, {"B", 4}, {"C", 4}}},
  };
  for (const SFall& fall : faelle) {
    SCOPED_TRACE(fall.wort);
    const std::string regeln = std::string("eigene ") + fall.wort;
    EXPECT_EQ(Schluessel(Gewertet(regeln, kLigaphase, kLigaphaseErgebnisse, true).druck, fall.text),
              fall.liga);
    EXPECT_EQ(Schluessel(Gewertet(regeln, "<gruppe G\nA\nB\nC\n",
                                  "G: A - B 1:0\nG: A - C 2:0\nG: B - C 1:1\n", true)
                             .druck,
                         fall.text),
              fall.gruppe);
  }
}

TEST(Ligaphase, KriteriumEntscheidetGedrucktWieStill) {
  // A and C are level on points and goal difference; B and C also on away
  // wins and opponents' points. A run of two (A, C) and a run of three
  // (A, B, C) reach each criterion.
  const std::pair<const char*, VS> faelle[] = {
      {"punkte tordifferenz auswaertssiege", {"C", "A", "B", "D"}},
      {"punkte tordifferenz gegner-tordifferenz", {"A", "C", "B", "D"}},
      {"punkte tordifferenz gegner-tore", {"C", "A", "B", "D"}},
      {"punkte auswaertssiege tordifferenz", {"C", "B", "A", "D"}},
      {"punkte gegner-punkte tore", {"B", "C", "A", "D"}},
      {"punkte gegner-tordifferenz tore", {"A", "B", "C", "D"}},
      {"punkte gegner-tore tore", {"C", "B", "A", "D"}},
  };
  for (const auto& [liste, erwartet] : faelle) {
    for (bool drucken : {false, true}) {
      SCOPED_TRACE(std::string(liste) + (drucken ? ", gedruckt" : ", still"));
      EXPECT_EQ(
          Gewertet(std::string("eigene ") + liste, kLigaphase, kLigaphaseErgebnisse, drucken).stand,
          erwartet);
    }
  }
  // A group of four, all on 4 points: A - B 1:0, A - C 0:0, A - D 0:1,
  // B - C 2:0, B - D 0:0, C - D 2:0. Goal difference A 0, B +1, C 0, D -1;
  // goals A 1, B 2, C 2, D 1. Every team met all three others, so their
  // goal difference is minus its own, their goals 6 less its own: A 5, B 4,
  // C 4, D 5.
  const std::string vier = "<gruppe G\nA\nB\nC\nD\n";
  const std::string vierErgebnisse =
      "G: A - B 1:0\nG: A - C 0:0\nG: A - D 0:1\nG: B - C 2:0\nG: B - D 0:0\nG: C - D 2:0\n";
  const std::pair<const char*, VS> gruppe[] = {
      {"punkte gegner-tordifferenz tore", {"D", "C", "A", "B"}},
      {"punkte gegner-tore tordifferenz", {"A", "D", "B", "C"}},
  };
  for (const auto& [liste, erwartet] : gruppe) {
    for (bool drucken : {false, true}) {
      SCOPED_TRACE(std::string(liste) + (drucken ? ", Gruppe gedruckt" : ", Gruppe still"));
      EXPECT_EQ(Gewertet(std::string("eigene ") + liste, vier, vierErgebnisse, drucken).stand,
                erwartet);
    }
  }
  // The UEFA order: C and A level down to the goals, C scored both its
  // goals away, A none.
  EXPECT_EQ(Gewertet("cl2024", kLigaphase, kLigaphaseErgebnisse, false).stand,
            (VS{"C", "A", "B", "D"}));
}

TEST(LigaErgebnisse, HeimmannschaftZuerst) {
  CSpielplan plan;
  ASSERT_EQ(PlanLesen(plan, kRangliste,
                      "<spielplan\n<gruppen 1\n<liga L\nBayern\nLeverkusen\n<gruppe P\nBayern\n"
                      "Leverkusen\nUnion Berlin\n<partie Bayern - Leverkusen\n<partie Leverkusen"
                      " - Union Berlin\n<gruppe G\nBayern\nLeverkusen\nSt. Pauli\n"),
            "");
  std::istringstream ein(
      "L: Leverkusen - Bayern 2:0\n"
      "L: Bayern - Leverkusen 1:1\n"
      "L: Leverkusen - Bayern 3:3\n"
      "P: Leverkusen - Bayern 1:0\n"
      "P: Union Berlin - Leverkusen 1:0\n"
      "G: Leverkusen - Bayern 1:0\n"
      "G: Bayern - Leverkusen 1:0\n");
  const SErgebnisListe liste = ErgebnisseLesen(plan, ein, "ergebnisse.txt");
  EXPECT_EQ(liste.meldungen,
            (VS{"ergebnisse.txt:3: Das Spiel Leverkusen - Bayern in Liga L ist schon in Zeile 1 "
                "eingetragen.",
                "ergebnisse.txt:4: In Liga P hat 'Leverkusen' kein Heimspiel gegen 'Bayern' (in "
                "einer Liga steht die Heimmannschaft vorn).",
                "ergebnisse.txt:5: In Liga P hat 'Union Berlin' kein Heimspiel gegen "
                "'Leverkusen' (in einer Liga steht die Heimmannschaft vorn).",
                "ergebnisse.txt:7: Das Spiel Bayern - Leverkusen in Gruppe G ist schon in Zeile 6 "
                "eingetragen."}));
  ErgebnisseEintragen(plan, liste);
  // Each of the two league results is the match with its first team at
  // home.
  CGruppe& liga = *plan.GetGruppe("L");
  liga.ErstelleSpielplan();
  Zufall().Saeen(1);
  std::string gedruckt;
  {
    CAusgabeFang fang;
    liga.Simulieren(&std::cout);
    gedruckt = fang.Aus();
  }
  EXPECT_NE(gedruckt.find("Bayern - Leverkusen 1:1 (Ergebnis)\n"), std::string::npos) << gedruckt;
  EXPECT_NE(gedruckt.find("Leverkusen - Bayern 2:0 (Ergebnis)\n"), std::string::npos) << gedruckt;
  EXPECT_FALSE(liga.Verfehlt());
}

}  // namespace

namespace {

// The real program on a ranking list and schedule (and results, when given).
SLauf Lauf(const std::string& spielplan, const std::vector<std::string>& argumente,
           const std::string& eingabe = "", const std::string& ergebnisse = "") {
  CTempVerzeichnis ordner;
  ordner.Schreibe("rangliste.txt", kRangliste);
  ordner.Schreibe("spielplan.txt", spielplan);
  if (!ergebnisse.empty()) ordner.Schreibe("ergebnisse.txt", ergebnisse);
  return StarteProgramm(ordner.Pfad(), argumente, eingabe);
}

// "<heimvorteil 0" changes nothing: a league and the 2006 tournament, whose
// groups have no home side whatever the home advantage, give the same
// table, odds and tips with it as without it.
TEST(LigaProgramm, HeimvorteilNullWieOhne) {
  const std::string wm = LiesDatei(std::string(WM_BEISPIELE) + "/wm2006/spielplan.txt");
  const std::size_t kopf = wm.find("<spielplan") + std::string("<spielplan\n").size();
  struct SPaar {
    std::string ohne;
    std::string mit;
  };
  const SPaar paare[] = {
      {Liga(""), Liga("<heimvorteil 0\n")},
      {wm, wm.substr(0, kopf) + "<heimvorteil 0\n" + wm.substr(kopf)},
      {wm, wm.substr(0, kopf) + "<heimvorteil 60\n" + wm.substr(kopf)},
  };
  const std::string wmRangliste = LiesDatei(std::string(WM_BEISPIELE) + "/wm2006/rangliste.txt");
  for (const SPaar& paar : paare) {
    for (const std::vector<std::string>& argumente :
         {std::vector<std::string>{"--seed", "7", "--prognose", "3000"},
          std::vector<std::string>{"--spiele"}, std::vector<std::string>{"--tipps"}}) {
      SLauf laeufe[2];
      for (int i = 0; i < 2; ++i) {
        CTempVerzeichnis ordner;
        ordner.Schreibe("rangliste.txt", paar.ohne == wm ? wmRangliste : kRangliste);
        ordner.Schreibe("spielplan.txt", i == 0 ? paar.ohne : paar.mit);
        laeufe[i] = StarteProgramm(ordner.Pfad(), argumente, "");
      }
      EXPECT_EQ(laeufe[0].status, 0) << laeufe[0].fehler;
      EXPECT_FALSE(laeufe[0].aus.empty());
      EXPECT_EQ(laeufe[0].aus, laeufe[1].aus) << paar.mit.substr(0, 40) << " " << argumente[0];
      EXPECT_EQ(laeufe[0].fehler, laeufe[1].fehler);
      EXPECT_EQ(laeufe[0].status, laeufe[1].status);
    }
  }
  // Set, the league's table says so.
  const SLauf lauf = Lauf(Liga("<heimvorteil 60\n"), {"--seed", "7", "--prognose", "100"});
  EXPECT_EQ(lauf.aus.substr(0, lauf.aus.find("\n\n") + 2),
            "Prognose aus 100 simulierten Spielzeiten, Startwert 7 (Anteile in Prozent)\n"
            "Heimvorteil: 60 Punkte\n\n");
}

// Faulty league items: one German line naming file and line each; the item
// is not used. Status 1 with --prognose (0 with --trotzdem), and the
// dialogue goes on to its end (status 0).
TEST(LigaProgramm, FehlerhafteAngabenMitDateiUndZeile) {
  struct SFall {
    std::string spielplan;
    std::string ergebnisse;
    std::string meldung;
  };
  const std::string kopf = "<spielplan\n<gruppen 1\n";
  const SFall faelle[] = {
      {kopf + "<liga L\nBayern\n<liga M\nBayern\nLeverkusen\n", "",
       "spielplan.txt:3: Liga L hat weniger als zwei Mannschaften und wird nicht aufgenommen.\n"},
      {kopf + "<liga L\nBayern\nLeverkusen\n<partie Bayern - St. Pauli\n", "",
       "spielplan.txt:6: Liga L: '<partie Bayern - St. Pauli' nennt 'St. Pauli', das keine "
       "Mannschaft dieser Gruppe ist; die Partie wird nicht verwendet.\n"},
      {kopf + "<liga L\nBayern\nLeverkusen\n<partie Bayern - Leverkusen\n<partie Bayern - "
              "Leverkusen\n",
       "",
       "spielplan.txt:7: Liga L: '<partie Bayern - Leverkusen' steht schon in Zeile 6; die "
       "Partie wird nicht verwendet.\n"},
      {kopf + "<liga L\nBayern\nLeverkusen\n<partie Bayern - Leverkusen\n<partie Bayern "
              "Leverkusen\n",
       "",
       "spielplan.txt:7: Liga L: '<partie Bayern Leverkusen' hat nicht die Form 'HEIM - GAST' "
       "(zwei Namen, getrennt durch ' - '); die Partie wird nicht verwendet.\n"},
      {kopf + "<liga L\nBayern\nLeverkusen\n<partie Bayern - Bayern\n<partie Leverkusen - "
              "Bayern\n",
       "",
       "spielplan.txt:6: Liga L: '<partie Bayern - Bayern' nennt zweimal dieselbe Mannschaft; "
       "die Partie wird nicht verwendet.\n"},
      {"<spielplan\n<heimvorteil 6o\n<gruppen 1\n<liga L\nBayern\nLeverkusen\n", "",
       "spielplan.txt:2: nach '<heimvorteil' steht keine ganze Zahl (Ranglistenpunkte); es "
       "gilt weiter der Heimvorteil 0.\n"},
      {"<spielplan\n<heimvorteil 99999999999\n<gruppen 1\n<liga L\nBayern\nLeverkusen\n", "",
       "spielplan.txt:2: der Heimvorteil '99999999999' liegt ausserhalb von -2147483648 bis "
       "2147483647 Punkten; es gilt weiter der Heimvorteil 0.\n"},
      {kopf + "<liga L\nBayern\nLeverkusen\n<spieltag 99999999999\n<partie Bayern - Leverkusen\n",
       "",
       "spielplan.txt:6: die Nummer des Spieltags '99999999999' ist zu gross (hoechstens "
       "2147483647); der Spieltag der folgenden Partien bleibt offen.\n"},
      {kopf + "<liga L\nBayern\nLeverkusen\n<spieltag 0\n<partie Bayern - Leverkusen\n", "",
       "spielplan.txt:6: nach '<spieltag' steht keine Nummer eines Spieltags (eine ganze Zahl "
       "ab 1); der Spieltag der folgenden Partien bleibt offen.\n"},
      {kopf + "<partie Bayern - Leverkusen\n<liga L\nBayern\nLeverkusen\n", "",
       "spielplan.txt:3: '<partie' steht ausserhalb einer Gruppe oder Liga; die Zeile wird "
       "nicht verwendet.\n"},
      {kopf + "<liga L\nBayern\nLeverkusen\nUnion Berlin\n<partie Bayern - Leverkusen\n",
       "L: Leverkusen - Bayern 1:0\n",
       "ergebnisse.txt:1: In Liga L hat 'Leverkusen' kein Heimspiel gegen 'Bayern' (in einer "
       "Liga steht die Heimmannschaft vorn).\n"},
  };
  for (const SFall& fall : faelle) {
    const SLauf prognose =
        Lauf(fall.spielplan, {"--seed", "1", "--prognose", "50"}, "", fall.ergebnisse);
    EXPECT_EQ(prognose.fehler, fall.meldung);
    EXPECT_EQ(prognose.status, 1) << fall.meldung;
    EXPECT_FALSE(prognose.aus.empty());
    const SLauf trotzdem = Lauf(fall.spielplan, {"--seed", "1", "--prognose", "50", "--trotzdem"},
                                "", fall.ergebnisse);
    EXPECT_EQ(trotzdem.status, 0) << fall.meldung;
    EXPECT_EQ(trotzdem.aus, prognose.aus);
    const SLauf dialog = Lauf(fall.spielplan, {"--seed", "1"}, "N\nE\nN\nE\n", fall.ergebnisse);
    EXPECT_EQ(dialog.status, 0) << fall.meldung;
    EXPECT_NE(dialog.fehler.find(fall.meldung), std::string::npos) << dialog.fehler;
  }
}

// The home advantage takes every 32-bit number, its least included; the
// match model holds a difference that large at its limits.
TEST(LigaProgramm, HeimvorteilBisZuDenGrenzenDes32BitBereichs) {
  for (const std::string zahl : {"-2147483648", "2147483647", "+0"}) {
    SCOPED_TRACE(zahl);
    const SLauf spiele =
        Lauf("<spielplan\n<heimvorteil " + zahl + "\n<gruppen 1\n<liga L\nBayern\nLeverkusen\n",
             {"--spiele"}, "", "");
    EXPECT_EQ(spiele.fehler, "");
    EXPECT_EQ(spiele.status, 0);
    EXPECT_NE(spiele.aus.find("Bayern - Leverkusen"), std::string::npos);
  }
}

}  // namespace
