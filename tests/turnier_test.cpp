// One printed tournament run. The teams' points lie at least 30000 apart,
// so in every match the stronger side converts all five chances and the
// weaker none, whatever the draws: every result below follows from the
// points alone.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "basis/zufall.h"
#include "lesen/einlesen.h"
#include "lesen/spielplanleser.h"
#include "testhilfe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

// Neighbours in this list are exactly 30000 apart, the smallest gap the expected results rely on.
// Anton to Dora and Emil to Gustav each run from strong to weak, so within either set the
// alphabetical order is also the expected table order. A new team has to keep the gap to both of
// its neighbours, or its scores will depend on the draws.
const char* const kRangliste =
    "1 Anton 180001\n"
    "2 Emil 150001\n"
    "3 Berta 120001\n"
    "4 Friedrich 90001\n"
    "5 Caesar 60001\n"
    "6 Gustav 30001\n"
    "7 Dora 1\n";

// Fills the plan in two steps, the ranking before the schedule, because the schedule's groups name
// teams that the ranking brings in. The catcher lives only until the function returns, so nothing
// the readers print can end up in the text that Turnier captures later.
void Laden(CSpielplan& plan, const std::string& spielplan) {
  CAusgabeFang still;  // the readers' progress lines are not under test here
  std::istringstream rangliste(kRangliste);
  RanglisteLesen(plan, rangliste, still.Meldungen());
  std::istringstream datei(spielplan);
  SpielplanLesen(plan, datei, std::cout, still.Meldungen());
}

// Runs the whole schedule once and returns what it wrote to standard output. The catcher has to
// exist before Simulieren starts, or the first lines would be missed. The plan is taken by
// reference and keeps its final standings, so a second call on the same plan does not start from
// the order in the schedule.
std::string Turnier(CSpielplan& plan) {
  CAusgabeFang fang;
  plan.Simulieren(std::cout);
  // A message on the error stream fails the calling test but does not stop it, so the printed text
  // is still returned and compared.
  EXPECT_EQ(fang.Fehler(), "");
  return fang.Aus();
}

// The text starts with an empty line and has none after the underline; what follows brings its own
// spacing. A group phase heading comes directly after it, while a knockout heading starts with an
// empty line.
const char* const kTitel =
    "\n"
    "Einmalige Simulation der WM\n"
    "~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";

TEST(Turnier, GruppenHalbfinaleSpielUmPlatzDreiUndFinale) {
  // The seed puts the shared generator into a known state, so the run can be repeated exactly. The
  // expected scores would be the same with another seed.
  Zufall().Saeen(1);
  CSpielplan plan;
  // A slot is a team name or a link to an earlier entry. "<gp A 1" is the first of group A and
  // "<gp B 2" the second of group B, which gives Anton - Friedrich. "<se 1 2" is the loser of
  // match 1 and "<se 1 1" its winner, so match 3 pairs the losers Friedrich and Berta, and match 4
  // the winners Anton and Emil. Linked entries stand above the ones that use them.
  Laden(plan,
        "<spielplan\n"
        "<gruppen 1\n"
        "<gruppe A Dora Anton Caesar Berta\n"
        "<gruppe B Gustav Emil Friedrich\n"
        "<ko 2\n"
        "<spiel 1 <gp A 1 <gp B 2\n"
        "<spiel 2 <gp B 1 <gp A 2\n"
        "<finale 3\n"
        "<spiel 3 <se 1 2 <se 2 2\n"
        "<finale 1\n"
        "<spiel 4 <se 1 1 <se 2 1\n");
  // Two groups and four ties: each match of the knockout stage is an entry of its own, while the
  // stage lines "<ko" and "<finale" add none. A wrong count stops the test here, before a long
  // text comparison that would say less about the cause.
  ASSERT_EQ(plan.Gruppen().size(), 6u);

  // In a group each slot meets every later one, in slot order: four teams give 3 + 2 + 1 = 6
  // matches, three teams give 3. A win brings 3 points, so Anton's three wins make 9 and Dora's
  // three defeats 0. The scores are printed from the view of the first-named team, hence 0:5 where
  // the stronger side stands second.
  EXPECT_EQ(Turnier(plan), std::string(kTitel) +
                               "Gruppenphase 1:\n"
                               "\n"
                               "Gruppe A\n"
                               "~~~~~~~~\n"
                               "Dora - Anton 0:5\n"
                               "Dora - Caesar 0:5\n"
                               "Dora - Berta 0:5\n"
                               "Anton - Caesar 5:0\n"
                               "Anton - Berta 5:0\n"
                               "Caesar - Berta 0:5\n"
                               "\n"
                               "Rangliste nach Punkte aus allen Spielen:\n"
                               "Anton 9\n"
                               "Berta 6\n"
                               "Caesar 3\n"
                               "Dora 0\n"
                               "\n"
                               "Rangliste:\n"
                               "  1. Anton\n"
                               "  2. Berta\n"
                               "  3. Caesar\n"
                               "  4. Dora\n"
                               "\n"
                               "Gruppe B\n"
                               "~~~~~~~~\n"
                               "Gustav - Emil 0:5\n"
                               "Gustav - Friedrich 0:5\n"
                               "Emil - Friedrich 5:0\n"
                               "\n"
                               "Rangliste nach Punkte aus allen Spielen:\n"
                               "Emil 6\n"
                               "Friedrich 3\n"
                               "Gustav 0\n"
                               "\n"
                               "Rangliste:\n"
                               "  1. Emil\n"
                               "  2. Friedrich\n"
                               "  3. Gustav\n"
                               "\n"
                               "Halbfinale:\n"
                               "~~~~~~~~~~~\n"
                               "Anton - Friedrich 5:0\n"
                               "Emil - Berta 5:0\n"
                               "\n"
                               "Spiel um Platz Drei:\n"
                               "~~~~~~~~~~~~~~~~~~~~\n"
                               "Friedrich - Berta 0:5\n"
                               "\n"
                               "Finale:\n"
                               "~~~~~~~\n"
                               "Anton - Emil 5:0\n");

  // The second run builds every fixture from the standing the first run
  // left: the groups list their matches in the order of their table, and
  // the match for third place has Berta, its winner, first.
  EXPECT_EQ(Turnier(plan), std::string(kTitel) +
                               "Gruppenphase 1:\n"
                               "\n"
                               "Gruppe A\n"
                               "~~~~~~~~\n"
                               "Anton - Berta 5:0\n"
                               "Anton - Caesar 5:0\n"
                               "Anton - Dora 5:0\n"
                               "Berta - Caesar 5:0\n"
                               "Berta - Dora 5:0\n"
                               "Caesar - Dora 5:0\n"
                               "\n"
                               "Rangliste nach Punkte aus allen Spielen:\n"
                               "Anton 9\n"
                               "Berta 6\n"
                               "Caesar 3\n"
                               "Dora 0\n"
                               "\n"
                               "Rangliste:\n"
                               "  1. Anton\n"
                               "  2. Berta\n"
                               "  3. Caesar\n"
                               "  4. Dora\n"
                               "\n"
                               "Gruppe B\n"
                               "~~~~~~~~\n"
                               "Emil - Friedrich 5:0\n"
                               "Emil - Gustav 5:0\n"
                               "Friedrich - Gustav 5:0\n"
                               "\n"
                               "Rangliste nach Punkte aus allen Spielen:\n"
                               "Emil 6\n"
                               "Friedrich 3\n"
                               "Gustav 0\n"
                               "\n"
                               "Rangliste:\n"
                               "  1. Emil\n"
                               "  2. Friedrich\n"
                               "  3. Gustav\n"
                               "\n"
                               "Halbfinale:\n"
                               "~~~~~~~~~~~\n"
                               "Anton - Friedrich 5:0\n"
                               "Emil - Berta 5:0\n"
                               "\n"
                               "Spiel um Platz Drei:\n"
                               "~~~~~~~~~~~~~~~~~~~~\n"
                               "Berta - Friedrich 5:0\n"
                               "\n"
                               "Finale:\n"
                               "~~~~~~~\n"
                               "Anton - Emil 5:0\n");
}

// A heading is written only when the phase differs from that of the last
// heading of either kind: the semi-finals share phase 2 with group B, and
// group C's phase 1 equals that of the final before it.
TEST(Turnier, UeberschriftenFolgenJedemPhasenwechsel) {
  Zufall().Saeen(2);
  CSpielplan plan;
  // The last group takes its teams from links only: the third of A is Dora, the third of B is
  // Gustav, and "<gp 3 2" is the second of match 3, that is Emil, who loses the final. So "<gp"
  // can point to a tie as well as to a group, and a group may follow the final in the schedule.
  Laden(plan,
        "<spielplan\n"
        "<gruppen 1\n"
        "<gruppe A Caesar Anton Dora\n"
        "<gruppen 2\n"
        "<gruppe B Gustav Emil Friedrich\n"
        "<ko 2\n"
        "<spiel 1 <gp A 1 <gp B 2\n"
        "<spiel 2 <gp B 1 <gp A 2\n"
        "<finale 1\n"
        "<spiel 3 <se 1 1 <se 2 1\n"
        "<gruppen 1\n"
        "<gruppe C <gp A 3 <gp B 3 <gp 3 2\n");
  // Three groups and three ties; the second "<gruppen 1" line opens a phase again without adding
  // an entry.
  ASSERT_EQ(plan.Gruppen().size(), 6u);

  // The phases run 1, 2, 2, 1, 1. The change to 2 prints the group heading, the semi-finals follow
  // group B's ranking without a heading or an empty line, the change back to 1 prints "Finale:",
  // and group C starts with just its own empty line and name.
  EXPECT_EQ(Turnier(plan), std::string(kTitel) +
                               "Gruppenphase 1:\n"
                               "\n"
                               "Gruppe A\n"
                               "~~~~~~~~\n"
                               "Caesar - Anton 0:5\n"
                               "Caesar - Dora 5:0\n"
                               "Anton - Dora 5:0\n"
                               "\n"
                               "Rangliste nach Punkte aus allen Spielen:\n"
                               "Anton 6\n"
                               "Caesar 3\n"
                               "Dora 0\n"
                               "\n"
                               "Rangliste:\n"
                               "  1. Anton\n"
                               "  2. Caesar\n"
                               "  3. Dora\n"
                               "Gruppenphase 2:\n"
                               "\n"
                               "Gruppe B\n"
                               "~~~~~~~~\n"
                               "Gustav - Emil 0:5\n"
                               "Gustav - Friedrich 0:5\n"
                               "Emil - Friedrich 5:0\n"
                               "\n"
                               "Rangliste nach Punkte aus allen Spielen:\n"
                               "Emil 6\n"
                               "Friedrich 3\n"
                               "Gustav 0\n"
                               "\n"
                               "Rangliste:\n"
                               "  1. Emil\n"
                               "  2. Friedrich\n"
                               "  3. Gustav\n"
                               "Anton - Friedrich 5:0\n"
                               "Emil - Caesar 5:0\n"
                               "\n"
                               "Finale:\n"
                               "~~~~~~~\n"
                               "Anton - Emil 5:0\n"
                               "\n"
                               "Gruppe C\n"
                               "~~~~~~~~\n"
                               "Dora - Gustav 0:5\n"
                               "Dora - Emil 0:5\n"
                               "Gustav - Emil 0:5\n"
                               "\n"
                               "Rangliste nach Punkte aus allen Spielen:\n"
                               "Emil 6\n"
                               "Gustav 3\n"
                               "Dora 0\n"
                               "\n"
                               "Rangliste:\n"
                               "  1. Emil\n"
                               "  2. Gustav\n"
                               "  3. Dora\n");
}

// Entries of two slots are ties even when the schedule calls them groups;
// those of phase 0 get no heading, since every run starts at phase 0.
TEST(Turnier, SpielplanNurAusKoSpielen) {
  Zufall().Saeen(3);
  CSpielplan plan;
  // P and Q have two slots each, so place 1 is the winner and place 2 the loser. Match K gets the
  // losers Dora and Gustav, where Gustav's 30001 points beat Dora's 1, and match F gets the
  // winners Anton and Emil.
  Laden(plan,
        "<spielplan\n"
        "<gruppe P Anton Dora\n"
        "<gruppe Q Emil Gustav\n"
        "<finale 3\n"
        "<spiel K <gp P 2 <gp Q 2\n"
        "<finale 1\n"
        "<spiel F <gp P 1 <gp Q 1\n");
  ASSERT_EQ(plan.Gruppen().size(), 4u);

  // A tie prints one result line and no table or ranking, although P and Q are written as groups.
  // The first heading appears at match K, where the phase changes from 0 to 3.
  EXPECT_EQ(Turnier(plan), std::string(kTitel) +
                               "Anton - Dora 5:0\n"
                               "Emil - Gustav 5:0\n"
                               "\n"
                               "Spiel um Platz Drei:\n"
                               "~~~~~~~~~~~~~~~~~~~~\n"
                               "Dora - Gustav 0:5\n"
                               "\n"
                               "Finale:\n"
                               "~~~~~~~\n"
                               "Anton - Emil 5:0\n");
}

// No seed is needed, as no match is played. The ranking is loaded all the same, which shows that
// teams without a schedule print nothing.
TEST(Turnier, LeererSpielplanSchreibtNurDenTitel) {
  CSpielplan plan;
  Laden(plan, "<spielplan\n");
  EXPECT_EQ(Turnier(plan), kTitel);
}

// Entries of one slot or none have no match; they may show the heading of
// their stage, nothing more.
TEST(Turnier, EintraegeOhneSpielDruckenKeineSpielzeile) {
  Zufall().Saeen(4);
  CSpielplan plan;
  // This schedule adds no entries, but the call is still needed: it loads the ranking, from which
  // GetTeam below takes Anton.
  Laden(plan, "<spielplan\n");
  // The entries are built by hand and added to the plan directly. The second argument of SetName
  // is the phase, and phase 4 belongs to the heading "Viertelfinale:". Here one slot is filled, so
  // there is no opponent.
  CGruppe einzeln(EArt::kKoSpiel);
  einzeln.SetName("V", 4);
  einzeln.AddLink(CLink(plan.GetTeam("Anton")));
  plan.AddGruppe(einzeln);
  // No slot at all, in the same phase as V, so it cannot bring a second heading.
  CGruppe leer(EArt::kKoSpiel);
  leer.SetName("W", 4);
  plan.AddGruppe(leer);

  // The run is done once and its text kept, because two forms are accepted: the title alone, or
  // the title with one quarter-final heading. A result line, or the heading printed twice, matches
  // neither and fails.
  const std::string aus = Turnier(plan);
  const std::string mitKopf = std::string(kTitel) + "\nViertelfinale:\n~~~~~~~~~~~~~~\n";
  EXPECT_TRUE(aus == kTitel || aus == mitKopf) << aus;
}

}  // namespace
