/*
 * Compares the whole text that CSpielplan::Anzeigen prints with the expected text, character for
 * character, so blank lines and the lengths of the tilde lines count too. A plan is either read
 * from ranking and schedule text by Laden, or put together by hand from AddTeam and Eintrag where
 * a test wants phases or slots of its own choosing. Anzeige then captures the output. The last two
 * tests also ask GetWortVonGrad directly for the round names that the headings use.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "lesen/einlesen.h"
#include "testhilfe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

// Ends with one blank line. A group stage heading follows it directly, whereas a knockout heading
// or a group without a stage heading adds a newline of its own, so two blank lines appear there.
const std::string kTitel = "\n\nS P I E L P L A N:\n~~~~~~~~~~~~~~~~~~\n\n";

// Reads a ranking list and a schedule into the plan; their own output is
// dropped.
void Laden(CSpielplan& plan, const std::string& rangliste, const std::string& spielplan) {
  PlanLesen(plan, rangliste, spielplan);
}

std::string Anzeige(const CSpielplan& plan) {
  // The capture has to exist before Anzeigen writes to std::cout, and its text is fetched while it
  // is still alive.
  CAusgabeFang fang;
  plan.Anzeigen(std::cout);
  return fang.Aus();
}

// Slots are added in the order given, which is also the order in which they are printed. The links
// must already point to teams or entries held by the plan, so those are added first.
CGruppe Eintrag(EArt art, const std::string& name, std::int32_t phase,
                const std::vector<CLink>& slots) {
  CGruppe gruppe(art);
  gruppe.SetName(name, phase);
  for (const CLink& link : slots) gruppe.AddLink(link);
  return gruppe;
}

const char* const kRangliste =
    "1 Deutschland 700\n2 Ghana 600\n3 Togo 500\n4 Angola 400\n5 Brasilien 800\n"
    "6 Niederlande 650\n7 Trinidad und Tobago 300\n";

TEST(Anzeigen, BeispielplanMitGruppenHalbfinalenSpielUmPlatzDreiUndFinale) {
  CSpielplan plan;
  Laden(plan, kRangliste,
        "<spielplan\n<gruppen 1\n<gruppe A\nDeutschland Ghana Togo Angola\n"
        "<gruppe B\nBrasilien Niederlande Trinidad und Tobago\n"
        "<ko 2\n<spiel 1 <gp A 1 <gp B 2\n<spiel 2 <gp B 1 <gp A 2\n"
        "<finale 3\n<spiel 3 <se 1 2 <se 2 2\n<finale 1\n<spiel 4 <se 1 1 <se 2 1\n");
  // Two groups, two semi-finals, the match for third place and the final make six. If the reader
  // dropped or split an entry, the test stops here instead of showing a long text difference.
  ASSERT_EQ(plan.Gruppen().size(), 6u);
  EXPECT_EQ(Anzeige(plan),
            "\n\n"
            "S P I E L P L A N:\n"
            "~~~~~~~~~~~~~~~~~~\n"
            "\n"
            "Gruppenphase 1:\n"
            "\n"
            "Gruppe A:\n"
            "~~~~~~~~\n"
            "Deutschland\n"
            "Ghana\n"
            "Togo\n"
            "Angola\n"
            "\n"
            "Gruppe B:\n"
            "~~~~~~~~\n"
            "Brasilien\n"
            "Niederlande\n"
            "Trinidad und Tobago\n"
            "\n"
            "Halbfinale:\n"
            "~~~~~~~~~~~\n"
            "1: Erster A - Zweiter B\n"
            "2: Erster B - Zweiter A\n"
            "\n"
            "Spiel um Platz Drei:\n"
            "~~~~~~~~~~~~~~~~~~~~\n"
            "3: Zweiter 1 - Zweiter 2\n"
            "\n"
            "Finale:\n"
            "~~~~~~~\n"
            "4: Erster 1 - Erster 2\n");
}

TEST(Anzeigen, LeererPlanZeigtNurDenTitelblock) {
  CSpielplan plan;
  EXPECT_EQ(Anzeige(plan), kTitel);
}

// The entries have the phases 0, 2, 2, 1, 1, 2, so headings are due at Y, W and U only. Z shows
// that the phase number alone decides: it is a tie after a group, yet gets no "Halbfinale" because
// the number stays 2.
TEST(Anzeigen, UeberschriftenFolgenDemPhasenwechselVonGruppenUndKoSpielen) {
  CSpielplan plan;
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) plan.AddTeam(STeam{name, 100, 0});
  // Looks the team up in the plan, so it works only for names added by the loop above.
  auto team = [&plan](const char* name) { return CLink(plan.GetTeam(name)); };
  plan.AddGruppe(Eintrag(EArt::kGruppe, "X", 0, {team("a"), team("b"), team("c")}));
  plan.AddGruppe(Eintrag(EArt::kGruppe, "Y", 2, {team("d"), team("e"), team("f")}));
  CGruppe* x = plan.GetGruppe("X");
  CGruppe* y = plan.GetGruppe("Y");
  plan.AddGruppe(Eintrag(EArt::kKoSpiel, "Z", 2, {x->Platz(1), y->Platz(1)}));
  // Place 12 lies beyond the three slots of Y and takes the wording for places without an ordinal
  // of their own.
  plan.AddGruppe(Eintrag(EArt::kKoSpiel, "W", 1, {x->Platz(2), y->Platz(12)}));
  plan.AddGruppe(Eintrag(EArt::kKoSpiel, "V", 1, {team("a"), team("f")}));
  plan.AddGruppe(Eintrag(EArt::kGruppe, "U", 2, {x->Platz(3), y->Platz(3), team("c")}));
  EXPECT_EQ(Anzeige(plan), kTitel +
                               // phase 0: no heading
                               "\nGruppe X:\n~~~~~~~~\na\nb\nc\n"
                               // a second group stage directly after the last slot line
                               "Gruppenphase 2:\n"
                               "\nGruppe Y:\n~~~~~~~~\nd\ne\nf\n"
                               // same phase as the group before: no stage heading
                               "Z: Erster X - Erster Y\n"
                               "\nFinale:\n~~~~~~~\n"
                               "W: Zweiter X - sonst. Platzierung Y\n"
                               "V: a - f\n"
                               // a phase that comes back gets its heading again
                               "Gruppenphase 2:\n"
                               "\nGruppe U:\n~~~~~~~~\nDritter X\nDritter Y\nc\n");
}

// The extra tilde covers the colon: "Finale" has 6 letters and gets 7 tildes. The lengths are
// written out as numbers, so the expectation doesn't depend on the rule it checks.
TEST(Anzeigen, RundenlinieIstEinsLaengerAlsDerRundenname) {
  struct Fall {
    std::int32_t phase;
    std::string kopf;
  };
  const Fall faelle[] = {{16, "Sechzehntelfinale:\n" + std::string(18, '~')},
                         {8, "Achtelfinale:\n" + std::string(13, '~')},
                         {4, "Viertelfinale:\n" + std::string(14, '~')},
                         {3, "Spiel um Platz Drei:\n" + std::string(20, '~')},
                         {2, "Halbfinale:\n" + std::string(11, '~')},
                         {1, "Finale:\n" + std::string(7, '~')}};
  for (const Fall& fall : faelle) {
    // A fresh plan for each case makes its tie the first entry, so no earlier phase can suppress
    // the heading.
    CSpielplan plan;
    plan.AddTeam(STeam{"Deutschland", 100, 0});
    plan.AddTeam(STeam{"Ghana", 100, 0});
    plan.AddGruppe(Eintrag(EArt::kKoSpiel, "49", fall.phase,
                           {CLink(plan.GetTeam("Deutschland")), CLink(plan.GetTeam("Ghana"))}));
    EXPECT_EQ(Anzeige(plan), kTitel + "\n" + fall.kopf + "\n49: Deutschland - Ghana\n")
        << fall.phase;
  }
}

// Unlike the line under a round name, this one doesn't grow: "Gruppe Langername:" has 18
// characters but still gets 8 tildes.
TEST(Anzeigen, GruppenlinieAusAchtTildenJeNameUndPlaetzeInAktuellerReihenfolge) {
  CSpielplan plan;
  Laden(plan, kRangliste, "<spielplan\n<gruppen 3\n<gruppe Langername\nGhana Togo Angola\n");
  ASSERT_EQ(plan.Gruppen().size(), 1u);
  const std::string erwartet =
      kTitel + "Gruppenphase 3:\n\nGruppe Langername:\n~~~~~~~~\nGhana\nTogo\nAngola\n";
  EXPECT_EQ(Anzeige(plan), erwartet);

  // After a ranking the slots are listed in their new order.
  CGruppe& gruppe = plan.Gruppen()[0];
  // The tallies rise in slot order and the sort puts the highest first, so 1, 2, 3 for Ghana,
  // Togo, Angola must come out exactly reversed. Both bounds of isort are zero-based and
  // inclusive; 0 and 2 cover all three slots.
  plan.GetTeam("Ghana")->zaehler = 1;
  plan.GetTeam("Togo")->zaehler = 2;
  plan.GetTeam("Angola")->zaehler = 3;
  gruppe.isort(0, 2);
  EXPECT_EQ(Anzeige(plan),
            kTitel + "Gruppenphase 3:\n\nGruppe Langername:\n~~~~~~~~\nAngola\nTogo\nGhana\n");
}

TEST(GetWortVonGrad, NenntDieSechsKoRunden) {
  EXPECT_EQ(CSpielplan::GetWortVonGrad(16), "Sechzehntelfinale");
  EXPECT_EQ(CSpielplan::GetWortVonGrad(8), "Achtelfinale");
  EXPECT_EQ(CSpielplan::GetWortVonGrad(4), "Viertelfinale");
  EXPECT_EQ(CSpielplan::GetWortVonGrad(3), "Spiel um Platz Drei");
  EXPECT_EQ(CSpielplan::GetWortVonGrad(2), "Halbfinale");
  EXPECT_EQ(CSpielplan::GetWortVonGrad(1), "Finale");
}

// Zero and negative numbers get the numbered form as well.
TEST(GetWortVonGrad, AnderePhasenHeissenNachIhrerNummer) {
  EXPECT_EQ(CSpielplan::GetWortVonGrad(5), "Runde 5");
  EXPECT_EQ(CSpielplan::GetWortVonGrad(0), "Runde 0");
  EXPECT_EQ(CSpielplan::GetWortVonGrad(-2), "Runde -2");

  // The numbered name also serves as a heading, with the same line rule: "Runde 5" has 7
  // characters and gets 8 tildes.
  CSpielplan plan;
  plan.AddTeam(STeam{"Deutschland", 100, 0});
  plan.AddTeam(STeam{"Ghana", 100, 0});
  plan.AddGruppe(Eintrag(EArt::kKoSpiel, "7", 5,
                         {CLink(plan.GetTeam("Deutschland")), CLink(plan.GetTeam("Ghana"))}));
  EXPECT_EQ(Anzeige(plan), kTitel + "\nRunde 5:\n~~~~~~~~\n7: Deutschland - Ghana\n");
}

}  // namespace
