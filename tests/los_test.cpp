// The drawn pair ("<los"): its two slots in a drawn order, or in the order
// a known draw gives; read from the schedule, shown, played printed and
// silently, and asked which teams can fill its places.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "basis/zufall.h"
#include "lesen/ergebnisse.h"
#include "testhilfe.h"
#include "turnier/gruppe.h"
#include "turnier/moeglicheteams.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

// Two named teams in a drawn pair, A in the first slot.
struct SPaar {
  STeam a{"A", 1000, 0};
  STeam b{"B", 1000, 0};
  CGruppe los{EArt::kLos};

  SPaar() {
    los.SetName("L", 0);
    los.AddLink(CLink(&a));
    los.AddLink(CLink(&b));
    los.ErstelleSpielplan();
  }
  std::string Erster() const { return los.GetLink(1).Aufgeloest()->name; }
  std::string Zweiter() const { return los.GetLink(2).Aufgeloest()->name; }
};

const char* const kRangliste = "1 A 1600\n2 B 1500\n3 C 1400\n4 D 1300\n5 E 1200\n6 F 1100\n";

}  // namespace

// The draw decides at the middle of its range; a known draw that names one
// of the two decides alone and takes no draw; one that names neither
// leaves it to the draw. Printed and silent take the same draws.
TEST(Los, ZiehungOderBekanntesLos) {
  struct SFall {
    const char* name;
    int ziehung;
    int gelost;  // 0 none, 1 A, 2 B, 3 a team outside the pair
    const char* erster;
    std::size_t genommen;  // draws taken of the one scripted
  };
  const SFall faelle[] = {
      {"kleinste Ziehung", 0, 0, "A", 1},
      {"letzte, die die Reihenfolge haelt", 16383, 0, "A", 1},
      {"erste, die tauscht", 16384, 0, "B", 1},
      {"groesste Ziehung", 32767, 0, "B", 1},
      {"bekannt: der Zweite", 0, 2, "B", 0},
      {"bekannt: der Erste", 32767, 1, "A", 0},
      {"bekannt, aber nicht hier", 32767, 3, "B", 1},
  };
  STeam fremd{"X", 1000, 0};
  for (const SFall& fall : faelle) {
    for (const bool drucken : {false, true}) {
      SPaar paar;
      if (fall.gelost == 1) paar.los.SetGelost(&paar.a);
      if (fall.gelost == 2) paar.los.SetGelost(&paar.b);
      if (fall.gelost == 3) paar.los.SetGelost(&fremd);
      Zufall().Saeen(1);
      Zufall().Skript({fall.ziehung});
      std::ostringstream aus;
      paar.los.Simulieren(drucken ? &aus : nullptr);
      EXPECT_EQ(paar.Erster(), fall.erster) << fall.name;
      EXPECT_EQ(paar.Zweiter(), std::string(fall.erster) == "A" ? "B" : "A") << fall.name;
      EXPECT_EQ(1 - Zufall().SkriptRest(), fall.genommen) << fall.name;
      EXPECT_TRUE(paar.los.Spiele().empty());
      EXPECT_EQ(aus.str().empty(), !drucken) << fall.name;
      Zufall().Skript({});
    }
  }
}

// Every play starts from the order of the file, not from the last draw:
// after a swap, a draw that keeps the order gives A first again.
TEST(Los, JedesSpielVonDerReihenfolgeDerDatei) {
  SPaar paar;
  Zufall().Saeen(1);
  Zufall().Skript({20000, 100, 30000});
  const char* const erwartet[] = {"B", "A", "B"};
  for (const char* erster : erwartet) {
    paar.los.Simulieren(nullptr);
    EXPECT_EQ(paar.Erster(), erster);
  }
}

// The printed line names both, the first drawn first, and says when the
// draw was known.
TEST(Los, AusgegebeneZeile) {
  SPaar paar;
  Zufall().Skript({30000});
  std::ostringstream gezogen;
  paar.los.Simulieren(&gezogen);
  EXPECT_EQ(gezogen.str(), "Los L: B zuerst gezogen, danach A\n");
  paar.los.SetGelost(&paar.a);
  std::ostringstream bekannt;
  paar.los.Simulieren(&bekannt);
  EXPECT_EQ(bekannt.str(), "Los L: A zuerst gezogen, danach B (bekannt)\n");
  Zufall().Skript({});
}

// Over many silent plays from the generator each side stands first about
// half the time: 20000 fair coin flips stay within 2 % of half with a
// chance far above 99.99 %.
TEST(Los, GleicheChancen) {
  SPaar paar;
  Zufall().Saeen(7);
  int aVorn = 0;
  const int plays = 20000;
  for (int i = 0; i < plays; ++i) {
    paar.los.SpieleStill(Zufall().Vorrat());
    aVorn += paar.Erster() == "A";
  }
  EXPECT_GT(aVorn, plays * 48 / 100);
  EXPECT_LT(aVorn, plays * 52 / 100);
}

// Read from the schedule between a league and a tie: an entry of its own
// kind with two slots and no match, shown on one line; a faulty one is
// reported and left out.
TEST(Los, AusDemSpielplan) {
  CSpielplan plan;
  const std::string meldungen =
      PlanLesen(plan, kRangliste,
                "<spielplan\n<liga Liga\nA\nB\nC\nD\n<los L1 <gp Liga 1 <gp Liga 2\n"
                "<los L2 <gp Liga 3 <gp Liga 3\n<finale 1\n<spiel F <gp L1 1 <gp Liga 4\n");
  EXPECT_NE(meldungen.find("Los L2 hat zweimal denselben Verweis."), std::string::npos)
      << meldungen;
  ASSERT_EQ(plan.Gruppen().size(), 3u);
  const CGruppe& los = plan.Gruppen()[1];
  EXPECT_TRUE(los.IstLos());
  EXPECT_EQ(los.Name(), "L1");
  EXPECT_EQ(los.AnzahlTeams(), 2);
  EXPECT_EQ(los.AnzahlSpiele(), 0u);
  EXPECT_TRUE(plan.Gruppen()[2].IstKoSpiel());
  std::ostringstream anzeige;
  plan.Anzeigen(anzeige);
  EXPECT_NE(anzeige.str().find("\nLos L1: Erster Liga / Zweiter Liga\n"), std::string::npos)
      << anzeige.str();
  plan.GetGruppe("L1")->SetGelost(plan.GetTeam("B"));
  std::ostringstream gelost;
  plan.Anzeigen(gelost);
  EXPECT_NE(gelost.str().find("\nLos L1: Erster Liga / Zweiter Liga (gelost: B zuerst)\n"),
            std::string::npos);
}

// Who can stand on a place of a drawn pair: either of its slots' teams
// while the draw is open; with a known draw place 1 only its team, place 2
// every other; and so on through the entries it feeds.
TEST(Los, MoeglicheTeams) {
  CSpielplan plan;
  ASSERT_EQ(PlanLesen(plan, kRangliste,
                      "<spielplan\n<gruppe G\nA\nB\n<gruppe H\nC\nD\n"
                      "<los L <gp G 1 <gp H 1\n<finale 1\n<spiel F <gp L 1 <gp G 2\n"),
            "");
  CGruppe* los = plan.GetGruppe("L");
  CGruppe* finale = plan.GetGruppe("F");
  CMoeglicheTeams einmal(plan);  // one object through the change, as a reader keeps it
  auto kann = [&](const CLink& slot) {
    CMoeglicheTeams moeglich(plan);
    std::string teams;
    for (const char* name : {"A", "B", "C", "D"}) {
      if (moeglich.Kann(slot, plan.GetTeam(name))) teams += name;
    }
    return teams;
  };
  EXPECT_EQ(kann(los->Platz(1)), "ABCD");
  EXPECT_EQ(kann(los->Platz(2)), "ABCD");
  EXPECT_EQ(kann(finale->Slot(1)), "ABCD");
  EXPECT_TRUE(einmal.Kann(finale->Slot(1), plan.GetTeam("A")));
  los->SetGelost(plan.GetTeam("C"));
  einmal.Vergessen();
  EXPECT_FALSE(einmal.Kann(finale->Slot(1), plan.GetTeam("A")));
  EXPECT_TRUE(einmal.Kann(finale->Slot(1), plan.GetTeam("C")));
  EXPECT_EQ(kann(los->Platz(1)), "C");
  EXPECT_EQ(kann(los->Platz(2)), "ABD");
  EXPECT_EQ(kann(finale->Slot(1)), "C");
  EXPECT_EQ(kann(finale->Platz(1)), "ABC");
}

// A drawn pair has no match: a result or a fair-play line for it is refused
// with the file and the line, and the plan takes nothing from it.
TEST(Los, KeinErgebnisFuerEinLos) {
  CSpielplan plan;
  ASSERT_EQ(PlanLesen(plan, kRangliste,
                      "<spielplan\n<liga Liga\nA\nB\nC\nD\n<los L1 <gp Liga 1 <gp Liga 2\n"),
            "");
  std::istringstream text("Liga: A - B 1:0\nL1: A - B 2:1\n<fairplay L1: A -1, B -2\n");
  const SErgebnisListe gelesen = ErgebnisseLesen(plan, text, "ergebnisse.txt");
  EXPECT_EQ(gelesen.meldungen,
            (std::vector<std::string>{
                "ergebnisse.txt:2: 'L1' ist ein Los und hat keine Spiele; ein bekanntes Los steht "
                "als '<los L1: MANNSCHAFT'.",
                "ergebnisse.txt:3: Los L1 ist keine Gruppe; Fairplay-Punkte gehoeren zu einer "
                "Gruppe."}));
  EXPECT_EQ(gelesen.ergebnisse.size(), 1u);
}
