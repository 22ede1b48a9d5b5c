// The forecast of a league phase followed by knockout rounds: the zones of
// places and the stages, worked out from the bracket, their counts on a
// season whose every result is known, and the table of the points that are
// enough.

#include "prognose/ligaphase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ausgabe/sicherausgabe.h"
#include "chancen/quoten.h"
#include "prognose/prognose.h"
#include "prognose/sicher.h"
#include "prognose/tabellenwertung.h"
#include "prognose/wenndaten.h"
#include "prognosehilfe.h"

using namespace wm;
using prognosehilfe::Laden;
using prognosehilfe::NachTeam;
using prognosehilfe::Reihenfolge;

namespace {

const char* const kRangliste = "1 A 1600\n2 B 1500\n3 C 1400\n4 D 1300\n5 E 1200\n6 F 1100\n";

// A league of six, each pair once with the first named at home; places 1
// and 2 drawn (L) to the semi-final against the winner of the play-off of
// places 3 and 4, or straight to the final against the semi-final's winner.
// Places 5 and 6 are out.
const char* const kPlan =
    "<spielplan\n<liga Liga\nA\nB\nC\nD\nE\nF\n"
    "<partie A - B\n<partie A - C\n<partie A - D\n<partie A - E\n<partie A - F\n"
    "<partie B - C\n<partie B - D\n<partie B - E\n<partie B - F\n<partie C - D\n"
    "<partie C - E\n<partie C - F\n<partie D - E\n<partie D - F\n<partie E - F\n"
    "<los L <gp Liga 1 <gp Liga 2\n"
    "<finale 4\n<spiel P <gp Liga 3 <gp Liga 4\n"
    "<finale 2\n<spiel H <gp L 1 <gp P 1\n"
    "<finale 1\n<spiel F <gp H 1 <gp L 2\n";

SStand Stand(int a, int b) {
  SStand stand;
  stand.regulaer1 = a;
  stand.regulaer2 = b;
  stand.tore1 = a;
  stand.tore2 = b;
  return stand;
}

// Every result known: in the league the first named wins 1:0, except D-E
// 0:0 and D-F 2:0, so A 15 points, B 12, C 9, D and E 4 (D ahead on goal
// difference, -1 against -2), F 0. C beats D in the play-off; A and B each
// beat C in the semi-final, and A beats B in the final.
void AllesBekannt(CSpielplan& plan, bool ohneDE = false, bool nurBisPlayoff = false) {
  const char* const namen[] = {"A", "B", "C", "D", "E", "F"};
  auto team = [&plan](const char* name) { return plan.GetTeam(name); };
  for (int i = 0; i < 6; ++i) {
    for (int j = i + 1; j < 6; ++j) {
      SStand stand = Stand(1, 0);
      if (i == 3 && j == 4) stand = Stand(0, 0);
      if (i == 3 && j == 4 && ohneDE) continue;
      if (i == 3 && j == 5) stand = Stand(2, 0);
      plan.ErgebnisEintragen(*plan.GetGruppe("Liga"), {team(namen[i]), team(namen[j]), stand});
    }
  }
  plan.ErgebnisEintragen(*plan.GetGruppe("P"), {team("C"), team("D"), Stand(1, 0)});
  if (nurBisPlayoff) return;
  plan.ErgebnisEintragen(*plan.GetGruppe("H"), {team("A"), team("C"), Stand(2, 0)});
  plan.ErgebnisEintragen(*plan.GetGruppe("H"), {team("B"), team("C"), Stand(2, 0)});
  plan.ErgebnisEintragen(*plan.GetGruppe("F"), {team("A"), team("B"), Stand(1, 0)});
}

}  // namespace

// The zones follow the places each stage is fed from, through the draw;
// the play-off, fed by league places alone, is its zone and has no column.
TEST(Ligaphase, ZonenUndStufenAusDemPlan) {
  CSpielplan plan;
  Laden(plan, kRangliste, kPlan);
  const SLigaphase phase = LigaphaseSpalten(plan);
  ASSERT_TRUE(phase.gilt);
  std::vector<std::string> zonen;
  for (const SLigaphaseZone& zone : phase.zonen) zonen.push_back(zone.name);
  EXPECT_EQ(zonen, (std::vector<std::string>{"Platz 1-2", "Platz 3-4", "Ausgeschieden"}));
  EXPECT_EQ(phase.zoneVonPlatz, (std::vector<std::size_t>{0, 0, 1, 1, 2, 2}));
  EXPECT_EQ(phase.grenzen, (std::vector<std::string>{"Platz 1-2", "Platz 1-4"}));
  ASSERT_EQ(phase.stufen.size(), 2u);
  EXPECT_EQ(phase.stufen[0].name, "Halbfinale");
  EXPECT_EQ(phase.stufen[0].eintraege, (std::vector<std::size_t>{3}));
  EXPECT_EQ(phase.stufen[1].name, "Finale");
  EXPECT_EQ(phase.finale, 4u);
}

// Only a league followed by drawn pairs and ties with a final is one; a
// league followed by a final alone keeps the columns of a tournament.
TEST(Ligaphase, NurLigaMitKoRunden) {
  const char* const keine[] = {
      "<spielplan\n<liga Liga\nA\nB\nC\nD\n",
      "<spielplan\n<liga Liga\nA\nB\nC\nD\n<los L <gp Liga 1 <gp Liga 2\n",
      "<spielplan\n<liga Liga\nA\nB\nC\nD\n<finale 1\n<spiel F <gp Liga 1 <gp Liga 2\n",
      "<spielplan\n<gruppe G\nA\nB\nC\n<finale 1\n<spiel F <gp G 1 <gp G 2\n",
      "<spielplan\n<liga Liga\nA\nB\nC\nD\n<gruppe G\n<gp Liga 1\n<gp Liga 2\n<gp Liga 3\n"
      "<finale 1\n<spiel F <gp G 1 <gp G 2\n",
  };
  for (const char* text : keine) {
    CSpielplan plan;
    Laden(plan, kRangliste, text);
    EXPECT_FALSE(LigaphaseSpalten(plan).gilt) << text;
  }
}

// Every result known: only the draw of L is open. It sends A or B to the
// semi-final, each the other straight to the final; A wins the title
// either way. Worked out by hand from the results above.
TEST(Ligaphase, SpaltenEinerBekanntenSaison) {
  for (const bool gelost : {false, true}) {
    CSpielplan plan;
    Laden(plan, kRangliste, kPlan);
    AllesBekannt(plan);
    if (gelost) plan.GetGruppe("L")->SetGelost(plan.GetTeam("B"));
    CPrognose prognose(plan);
    const std::uint64_t n = 4096;
    prognose.LaufenInBloecken(n, 5, 1);
    const SPrognoseTabelle tabelle = prognose.Tabelle();
    EXPECT_TRUE(tabelle.liga);
    EXPECT_EQ(tabelle.zonen, 3u);
    EXPECT_EQ(tabelle.spalten, (std::vector<std::string>{"Platz 1-2", "Platz 3-4", "Ausgeschieden",
                                                         "Halbfinale", "Finale", "Titel"}));
    EXPECT_EQ(Reihenfolge(tabelle), (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
    auto zeilen = NachTeam(tabelle);
    const std::uint64_t aHalb = zeilen["A"][3];
    if (gelost) {
      EXPECT_EQ(aHalb, 0u);
    } else {
      EXPECT_GT(aHalb, n * 45 / 100);
      EXPECT_LT(aHalb, n * 55 / 100);
    }
    EXPECT_EQ(zeilen["A"], (std::vector<std::uint64_t>{n, 0, 0, aHalb, n, n}));
    EXPECT_EQ(zeilen["B"], (std::vector<std::uint64_t>{n, 0, 0, n - aHalb, n, 0}));
    EXPECT_EQ(zeilen["C"], (std::vector<std::uint64_t>{0, n, 0, n, 0, 0}));
    EXPECT_EQ(zeilen["D"], (std::vector<std::uint64_t>{0, n, 0, 0, 0, 0}));
    EXPECT_EQ(zeilen["E"], (std::vector<std::uint64_t>{0, 0, n, 0, 0, 0}));
    EXPECT_EQ(zeilen["F"], (std::vector<std::uint64_t>{0, 0, n, 0, 0, 0}));
    const std::int32_t punkte[] = {15, 12, 9, 4, 4, 0};
    for (std::size_t i = 0; i < tabelle.zeilen.size(); ++i) {
      EXPECT_DOUBLE_EQ(MittelPunkte(tabelle.zeilen[i], n), punkte[i]);
      EXPECT_DOUBLE_EQ(MittelPlatz(tabelle.zeilen[i], n), static_cast<double>(i + 1));
    }
  }
}

// The points that are enough, on the same season: every total once per run
// and club, 4 points twice (D fourth, E fifth), so that 4 points reached
// the top four in half of the club seasons with it.
TEST(Ligaphase, PunkteDieReichen) {
  CSpielplan plan;
  Laden(plan, kRangliste, kPlan);
  AllesBekannt(plan);
  CPrognose prognose(plan);
  const std::uint64_t n = 1000;
  prognose.LaufenInBloecken(n, 3, 1);
  const SPunkteTabelle punkte = prognose.Punkte();
  EXPECT_TRUE(punkte.ligaphase);
  EXPECT_EQ(punkte.spalten, (std::vector<std::string>{"Platz 1-2", "Platz 1-4"}));
  struct SErwartet {
    std::int32_t punkte;
    std::uint64_t anzahl;
    std::vector<std::uint64_t> erreicht;
  };
  const std::vector<SErwartet> erwartet = {
      {15, n, {n, n}}, {12, n, {n, n}}, {9, n, {0, n}}, {4, 2 * n, {0, n}}, {0, n, {0, 0}}};
  ASSERT_EQ(punkte.zeilen.size(), erwartet.size());
  for (std::size_t i = 0; i < erwartet.size(); ++i) {
    EXPECT_EQ(punkte.zeilen[i].punkte, erwartet[i].punkte);
    EXPECT_EQ(punkte.zeilen[i].anzahl, erwartet[i].anzahl) << erwartet[i].punkte;
    EXPECT_EQ(punkte.zeilen[i].erreicht, erwartet[i].erreicht) << erwartet[i].punkte;
  }
}

// What the next result changes counts the zones too: with D-E open, a win
// of D or a draw keeps D fourth (on goal difference after a draw) and E out,
// a win of E makes E fourth (6 points to D's 3) and D fifth.
TEST(Ligaphase, WennZaehltDieZonen) {
  CSpielplan plan;
  Laden(plan, kRangliste, kPlan);
  AllesBekannt(plan, true);
  CPrognose prognose(plan);
  prognose.RechenspieleZaehlen();
  prognose.LaufenInBloecken(3000, 11, 1);
  const SWennTabelle wenn = prognose.Wenn();
  const auto spiel = std::find_if(wenn.spiele.begin(), wenn.spiele.end(), [](const SWennSpiel& s) {
    return s.mannschaft1 == "D" && s.mannschaft2 == "E";
  });
  ASSERT_NE(spiel, wenn.spiele.end());
  const std::size_t dritte = 1;  // "Platz 3-4"
  const std::size_t raus = 2;    // "Ausgeschieden"
  std::uint64_t summe = 0;
  for (std::size_t a = 0; a < 3; ++a) {
    const SWennAusgang& ausgang = spiel->ausgang[a];
    summe += ausgang.laeufe;
    EXPECT_GT(ausgang.laeufe, 0u) << a;
    const bool eGewinnt = a == 2;
    EXPECT_EQ(ausgang.seite[0].anzahl[dritte], eGewinnt ? 0 : ausgang.laeufe) << a;
    EXPECT_EQ(ausgang.seite[0].anzahl[raus], eGewinnt ? ausgang.laeufe : 0) << a;
    EXPECT_EQ(ausgang.seite[1].anzahl[dritte], eGewinnt ? ausgang.laeufe : 0) << a;
    EXPECT_EQ(ausgang.seite[1].anzahl[raus], eGewinnt ? 0 : ausgang.laeufe) << a;
  }
  EXPECT_EQ(summe, 3000u);
}

// Which columns the results decide, for the evaluation of the table: the
// zones once the league is played out; the later stages and the title
// only once no draw is left before them, so only with L known.
TEST(Ligaphase, WirklicheSpalten) {
  for (const bool gelost : {false, true}) {
    CSpielplan plan;
    Laden(plan, kRangliste, kPlan);
    AllesBekannt(plan);
    if (gelost) plan.GetGruppe("L")->SetGelost(plan.GetTeam("B"));
    std::vector<std::string> namen;
    std::vector<std::vector<std::string>> teams;
    for (SWirklicheSpalte& spalte : WirklicheSpalten(plan)) {
      namen.push_back(spalte.name);
      std::sort(spalte.teams.begin(), spalte.teams.end());
      teams.push_back(spalte.entschieden ? spalte.teams : std::vector<std::string>{"offen"});
    }
    EXPECT_EQ(namen, (std::vector<std::string>{"Platz 1-2", "Platz 3-4", "Ausgeschieden",
                                               "Halbfinale", "Finale", "Titel"}));
    using V = std::vector<std::string>;
    const V offen{"offen"};
    EXPECT_EQ(teams, (std::vector<V>{{"A", "B"},
                                     {"C", "D"},
                                     {"E", "F"},
                                     gelost ? V{"B", "C"} : offen,
                                     gelost ? V{"A", "B"} : offen,
                                     gelost ? V{"A"} : offen}))
        << gelost;
  }
}

// The program end to end: the table with the zones, the stages and the two
// means, and under it how many points are enough; in CSV the same as a
// second block after a blank line. The season is the one above with the
// league and the play-off known: the last three rows and the points table
// are certain, whatever the draw and the semi-final give.
TEST(LigaphaseProgramm, TabelleUndPunkteAlsTextUndCsv) {
  CTempVerzeichnis ordner;
  ordner.Schreibe("rangliste.txt", kRangliste);
  ordner.Schreibe("spielplan.txt", kPlan);
  const char* const namen[] = {"A", "B", "C", "D", "E", "F"};
  std::string ergebnisse;
  for (int i = 0; i < 6; ++i) {
    for (int j = i + 1; j < 6; ++j) {
      const char* stand = (i == 3 && j == 4) ? "0:0" : (i == 3 && j == 5) ? "2:0" : "1:0";
      ergebnisse += std::string("Liga: ") + namen[i] + " - " + namen[j] + " " + stand + "\n";
    }
  }
  ergebnisse += "P: C - D 1:0\n";
  ordner.Schreibe("ergebnisse.txt", ergebnisse);

  const SLauf csv =
      StarteProgramm(ordner.Pfad(), {"--prognose", "100", "--seed", "1", "--csv"}, "");
  ASSERT_EQ(csv.status, 0) << csv.fehler;
  const std::string kopf =
      "Mannschaft,Platz 1-2,Platz 3-4,Ausgeschieden,Halbfinale,Finale,Titel,Punkte,Platz\n";
  EXPECT_EQ(csv.aus.substr(0, kopf.size()), kopf);
  EXPECT_NE(csv.aus.find("\nD,0,1,0,0,0,0,4,4\nE,0,0,1,0,0,0,4,5\n"
                         "F,0,0,1,0,0,0,0,6\n\nPunkte,Anzahl,Platz 1-2,Platz 1-4\n"
                         "15,100,1,1\n12,100,1,1\n9,100,0,1\n4,200,0,0.5\n0,100,0,0\n"),
            std::string::npos)
      << csv.aus;

  const SLauf text = StarteProgramm(ordner.Pfad(), {"--prognose", "100", "--seed", "1"}, "");
  ASSERT_EQ(text.status, 0) << text.fehler;
  // The league is played out: every zone is certain or impossible, and
  // the counted columns carry a mark, one place wider each.
  EXPECT_NE(text.aus.find("Mannschaft  Platz 1-2   Platz 3-4   Ausgeschieden   Halbfinale   "
                          "Finale   Titel   Punkte  Platz\n"),
            std::string::npos)
      << text.aus;
  EXPECT_NE(text.aus.find("\nWie viele Punkte reichen: Vereine mit diesen Punkten am Ende der "
                          "Ligaphase, wie oft sie die Plaetze erreichten (Anteile in Prozent)\n\n"
                          "Punkte  Anzahl  Platz 1-2  Platz 1-4\n"
                          "    15     100      100.0      100.0\n"),
            std::string::npos)
      << text.aus;
  EXPECT_NE(text.aus.find("\n     4     200        0.0       50.0\n"), std::string::npos);
  // F's row: each value right-aligned in its column's width (the name's
  // 10, then 10, 10, 14, 11, 7 and 6 with the mark, 6 and 5), two blanks
  // between.
  const std::string f = "\nF" + std::string(17, ' ') + "0.0x" + std::string(8, ' ') + "0.0x" +
                        std::string(10, ' ') + "100.0*" + std::string(9, ' ') + "0.0x" +
                        std::string(5, ' ') + "0.0x" + std::string(4, ' ') + "0.0x" +
                        std::string(5, ' ') + "0.0" + std::string(4, ' ') + "6.0\n";
  EXPECT_NE(text.aus.find(f), std::string::npos) << text.aus;

  // The page: the table with its columns, every place of the league phase
  // as a heat map, and the points that are enough.
  const SLauf seite = StarteProgramm(
      ordner.Pfad(), {"--prognose", "100", "--seed", "1", "--html", "seite.html"}, "");
  ASSERT_EQ(seite.status, 0) << seite.fehler;
  const std::string html = LiesDatei(ordner.Pfad() / "seite.html");
  for (const char* teil :
       {"<h2>Prognose der Tabelle</h2>", "<h2>Alle Pl\xC3\xA4tze</h2>",
        "<h2>Wie viele Punkte reichen</h2>", ">Ausgeschieden<", ">Halbfinale<", ">Platz 1-4<"}) {
    EXPECT_NE(html.find(teil), std::string::npos) << teil;
  }
}

// A league phase with its knockout rounds is a season: what the next
// result changes counts simulated seasons, in the text and on the page.
TEST(LigaphaseProgramm, WennZaehltSpielzeiten) {
  CTempVerzeichnis ordner;
  ordner.Schreibe("rangliste.txt", kRangliste);
  ordner.Schreibe("spielplan.txt", kPlan);
  const SLauf text = StarteProgramm(ordner.Pfad(), {"--wenn", "50", "--seed", "1"}, "");
  ASSERT_EQ(text.status, 0) << text.fehler;
  EXPECT_EQ(text.aus.substr(0, text.aus.find('\n')),
            "Was waere, wenn: das naechste Spiel jeder Mannschaft, aus 50 simulierten "
            "Spielzeiten, Startwert 1 (Anteile in Prozent)");
  const SLauf seite = StarteProgramm(
      ordner.Pfad(), {"--prognose", "50", "--seed", "1", "--html", "seite.html"}, "");
  ASSERT_EQ(seite.status, 0) << seite.fehler;
  const std::string html = LiesDatei(ordner.Pfad() / "seite.html");
  EXPECT_NE(html.find("<h2>Was w\xC3\xA4re, wenn</h2>"), std::string::npos);
  EXPECT_NE(html.find("wie oft es in den simulierten Spielzeiten so ausging"), std::string::npos);
  EXPECT_NE(html.find("in denselben simulierten Spielzeiten wie die Tabelle oben"),
            std::string::npos);
  EXPECT_EQ(html.find("Turnieren"), std::string::npos);
}

// What is already certain, column by column: the zones once the league is
// played out; with L open, who reaches the semi-final or the final through
// it stays open; with L known the bracket and its known results decide the
// rest. "s" certain, "x" impossible, "o" open, in the order of the columns
// Platz 1-2, Platz 3-4, Ausgeschieden, Halbfinale, Finale, Titel.
TEST(Ligaphase, WasSicherIst) {
  struct SFall {
    bool gelost;
    std::map<std::string, std::string> erwartet;
  };
  const SFall faelle[] = {
      {false,
       {{"A", "sxxooo"},
        {"B", "sxxooo"},
        {"C", "xsxsoo"},
        {"D", "xsxxxx"},
        {"E", "xxsxxx"},
        {"F", "xxsxxx"}}},
      {true,
       {{"A", "sxxxss"},
        {"B", "sxxssx"},
        {"C", "xsxsxx"},
        {"D", "xsxxxx"},
        {"E", "xxsxxx"},
        {"F", "xxsxxx"}}},
  };
  for (const SFall& fall : faelle) {
    CSpielplan plan;
    Laden(plan, kRangliste, kPlan);
    AllesBekannt(plan);
    if (fall.gelost) plan.GetGruppe("L")->SetGelost(plan.GetTeam("B"));
    const SSicherTabelle sicher = SicherAnalyse(plan);
    EXPECT_EQ(sicher.spalten, (std::vector<std::string>{"Platz 1-2", "Platz 3-4", "Ausgeschieden",
                                                        "Halbfinale", "Finale", "Titel"}));
    std::map<std::string, std::string> gefunden;
    for (const SSicherZeile& zeile : sicher.zeilen) {
      std::string text;
      for (EStatus status : zeile.status) {
        text += status == EStatus::kSicher ? 's' : status == EStatus::kUnmoeglich ? 'x' : 'o';
      }
      gefunden[zeile.team] = text;
    }
    EXPECT_EQ(gefunden, fall.erwartet) << fall.gelost;
  }
}

// The heading of --sicher counts the open matches of the league phase and
// says so: with D-E not entered one of the fifteen is open (and the knockout
// matches, open or not, are not among them).
TEST(Ligaphase, SicherZaehltDieOffenenSpieleDerLigaphase) {
  for (const bool ohneDE : {false, true}) {
    CSpielplan plan;
    Laden(plan, kRangliste, kPlan);
    AllesBekannt(plan, ohneDE, true);
    std::ostringstream text;
    SicherSchreiben(text, SicherAnalyse(plan));
    const std::string kopf = text.str().substr(0, text.str().find('\n'));
    EXPECT_EQ(kopf, ohneDE ? "Was feststeht, nach 15 Ergebnissen; 1 Spiel der Ligaphase offen"
                           : "Was feststeht, nach 16 Ergebnissen; 0 Spiele der Ligaphase offen");
  }
}

// The open matches whose teams are certain: after the league and the
// play-off, the semi-final only once the draw of L is known, with its real
// teams; the final never, its teams still open.
TEST(Ligaphase, OffeneSpieleNachDemLos) {
  for (const bool gelost : {false, true}) {
    CSpielplan plan;
    Laden(plan, kRangliste, kPlan);
    AllesBekannt(plan, false, true);
    if (gelost) plan.GetGruppe("L")->SetGelost(plan.GetTeam("B"));
    std::vector<std::string> offen;
    for (const SOffenesSpiel& spiel : QuotenOffenerSpiele(plan)) {
      offen.push_back(spiel.spiel + ": " + spiel.mannschaft1 + " - " + spiel.mannschaft2);
    }
    EXPECT_EQ(offen, gelost ? std::vector<std::string>{"H: B - C"} : std::vector<std::string>{})
        << gelost;
  }
}
