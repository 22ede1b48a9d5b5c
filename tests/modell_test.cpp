/*
 * Checks the model a tournament is played on: links that resolve to teams, the fixtures an entry
 * builds, results per team, and the plan's lookups and score changes. A link names either a team
 * or a place in an entry, and asking it for its team walks from entry to entry down to a named
 * team. Tests of such chains therefore fill the plan with teams first, then with the entries that
 * refer to them, and fetch both back by name to work on the plan's own objects. Re-sorting a group
 * between two questions shows whether an answer follows the current standing.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testhilfe.h"
#include "turnier/gruppe.h"
#include "turnier/spiel.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

// A plan with the given teams, all with 100 points unless given.
void Mannschaften(CSpielplan& plan, const std::vector<std::string>& namen) {
  for (const std::string& name : namen) plan.AddTeam(STeam{name, 100, 0});
}

// The order of the slots is the starting standing, so the first link holds place 1 until something
// sorts the group. No fixtures are built here; a test that needs them calls ErstelleSpielplan
// itself.
CGruppe Gruppe(EArt art, const std::string& name, std::int32_t phase,
               const std::vector<CLink>& slots) {
  CGruppe gruppe(art);
  gruppe.SetName(name, phase);
  for (const CLink& link : slots) gruppe.AddLink(link);
  return gruppe;
}

// Puts the slots of a group of directly named teams into the order of the
// given keys, greatest first, the way a ranking does.
void Umordnen(CGruppe& gruppe, const std::vector<std::pair<STeam*, std::int64_t>>& schluessel) {
  // The key is stored in the team, not in the group, so a team left out of the list is sorted by
  // whatever an earlier call left in it. Name every team of the group.
  for (const auto& [team, wert] : schluessel) team->zaehler = wert;
  // Both bounds are inclusive. Keys X 1, Y 5, Z 0 turn X, Y, Z into Y, X, Z.
  gruppe.isort(0, gruppe.AnzahlTeams() - 1);
}

// Gives the fixtures as text in the order they are stored, so a comparison checks the pairs, their
// sequence and which side stands first.
std::vector<std::string> Paarungen(const CGruppe& gruppe) {
  std::vector<std::string> paare;
  for (const CSpiel& spiel : gruppe.Spiele()) {
    paare.push_back(Beschreibung(spiel.Link1()) + "-" + Beschreibung(spiel.Link2()));
  }
  return paare;
}

// --- CLink --------------------------------------------------------------

class Verweis : public ::testing::Test {
 protected:
  // Builds a chain of two steps: T's slots are places 1 and 2 of A, so place 1 of T leads over
  // place 1 of A to X. A has to be in the plan before T, whose slots point to it.
  void SetUp() override {
    // The fourth team joins no entry; it is there for the description of a name with spaces.
    Mannschaften(plan, {"X", "Y", "Z", "Trinidad und Tobago"});
    x = plan.GetTeam("X");
    y = plan.GetTeam("Y");
    plan.AddGruppe(Gruppe(EArt::kGruppe, "A", 1, {CLink(x), CLink(y), CLink(plan.GetTeam("Z"))}));
    a = plan.GetGruppe("A");
    plan.AddGruppe(Gruppe(EArt::kKoSpiel, "T", 2, {a->Platz(1), a->Platz(2)}));
    t = plan.GetGruppe("T");
  }

  CSpielplan plan;
  // These point into the plan and own nothing. googletest builds a new fixture for each test, so a
  // standing re-sorted in one test does not reach the next.
  STeam* x = nullptr;
  STeam* y = nullptr;
  CGruppe* a = nullptr;
  CGruppe* t = nullptr;
};

// GetTeam walks the chain anew at each call, while Aufgeloest only returns what the last walk
// stored in that link. A link that kept its first answer would still say X after the re-sort.
TEST_F(Verweis, LoestJedesMalNeuUeberJedenStandAufDemWegAuf) {
  CLink slot = t->Platz(1);  // the winner of T, whose slot 1 is the winner of A
  EXPECT_EQ(slot.GetTeam(), x);
  EXPECT_EQ(slot.Aufgeloest(), x);
  Umordnen(*a, {{x, 1}, {y, 5}, {plan.GetTeam("Z"), 0}});
  // Confirms the new order Y, X, Z by itself first, so that a failure below points to the chain
  // and not to the sorting.
  ASSERT_EQ(a->GetLink(1).GetTeam(), y);
  EXPECT_EQ(slot.GetTeam(), y) << "the same slot meets A's new leader";
  EXPECT_EQ(t->Platz(2).GetTeam(), x);
}

// Resolving stores the team in the link that was asked and nowhere else. The copy is taken before
// any walk, so a result that appeared in the original or in T's slot would mean shared state.
TEST_F(Verweis, AufloesenSchreibtNurDasAufgerufeneObjekt) {
  CLink original = t->Platz(1);
  CLink kopie = original;
  EXPECT_EQ(kopie.GetTeam(), x);
  EXPECT_EQ(original.Aufgeloest(), nullptr) << "the copy was resolved, not the original";
  // The slots along the chain are left as they were.
  EXPECT_EQ(t->Slot(1).Aufgeloest(), nullptr);
  EXPECT_EQ(t->Slot(1).GetGruppe(), a);
  EXPECT_EQ(t->Slot(1).GetPlatz(), 1);

  CLink direkt(x);
  EXPECT_EQ(direkt.GetTeam(), x);
  EXPECT_EQ(direkt.GetGruppe(), nullptr);
  // A link that names neither team nor group resolves to null.
  EXPECT_EQ(CLink().GetTeam(), nullptr);
}

TEST_F(Verweis, InitMachtAusEinemVerweisDieAndereArt) {
  CLink link(x);
  // Assignment replaces the whole link, including its stored team: the place was never asked, so
  // nothing counts as resolved until GetTeam finds Z in third place.
  link = a->Platz(3);
  EXPECT_EQ(link.GetGruppe(), a);
  EXPECT_EQ(link.GetPlatz(), 3);
  EXPECT_EQ(link.Aufgeloest(), nullptr);
  EXPECT_EQ(link.GetTeam(), plan.GetTeam("Z"));
  // Init with a team clears the group but leaves the 3 behind, so the place means something only
  // while GetGruppe is not null.
  link.Init(y);
  EXPECT_EQ(link.GetGruppe(), nullptr);
  EXPECT_EQ(link.GetTeam(), y);
  EXPECT_EQ(link.GetPlatz(), 3) << "the place keeps what it held";
}

// Places count from 1 to the number of slots. Tested are both neighbours of that range for the
// three teams of A, and the first place beyond the two slots of T.
TEST_F(Verweis, PlatzAusserhalbDesStandsLoestSichZuNichtsAuf) {
  EXPECT_EQ(a->Platz(0).GetTeam(), nullptr);
  EXPECT_EQ(a->Platz(4).GetTeam(), nullptr);
  EXPECT_EQ(t->Platz(3).GetTeam(), nullptr);
}

TEST_F(Verweis, BeschreibungNenntDenPlatzNichtSeinenInhaber) {
  const char* const worte[] = {
      "sonst. Platzierung ", "Erster ",  "Zweiter ", "Dritter ", "Vierter ", "Fuenfter ",
      "Sechster ",           "Siebter ", "Achter ",  "Neunter ", "Zehnter ", "sonst. Platzierung "};
  // The index into the words is the place itself; 0 and 11 lie just outside the ten that have a
  // word. A has only three teams, yet places 4 to 10 get their word too: for a group the text does
  // not depend on its size.
  for (std::int32_t platz = 0; platz <= 11; ++platz) {
    EXPECT_EQ(Beschreibung(a->Platz(platz)), std::string(worte[platz]) + "A") << platz;
  }
  EXPECT_EQ(Beschreibung(t->Platz(-1)), "sonst. Platzierung T");
  EXPECT_EQ(Beschreibung(t->Platz(2)), "Zweiter T");
  EXPECT_EQ(Beschreibung(CLink(plan.GetTeam("Trinidad und Tobago"))), "Trinidad und Tobago");

  // The link is resolved to X, then to Y after the re-sort, and its description still names the
  // place.
  CLink slot = a->Platz(1);
  slot.GetTeam();
  Umordnen(*a, {{x, 0}, {y, 5}, {plan.GetTeam("Z"), 2}});
  slot.GetTeam();
  EXPECT_EQ(Beschreibung(slot), "Erster A");
}

// A league of twelve: its places past the tenth are named by their number,
// as far as it has them; a place it lacks stays "sonst. Platzierung", and a
// group keeps that word for every place past the tenth.
TEST(VerweisInDerLiga, PlaetzeNachDemZehntenMitIhrerZahl) {
  CSpielplan plan;
  const std::vector<std::string> namen = {"a", "b", "c", "d", "e", "f",
                                          "g", "h", "i", "j", "k", "l"};
  Mannschaften(plan, namen);
  std::vector<CLink> vereine;
  for (const std::string& name : namen) vereine.emplace_back(plan.GetTeam(name));
  plan.AddGruppe(Gruppe(EArt::kLiga, "Liga", 1, vereine));
  CGruppe* liga = plan.GetGruppe("Liga");
  const std::pair<std::int32_t, const char*> faelle[] = {{1, "Erster Liga"},
                                                         {10, "Zehnter Liga"},
                                                         {11, "11. Liga"},
                                                         {12, "12. Liga"},
                                                         {13, "sonst. Platzierung Liga"}};
  // The league has twelve places, so 12 is the last one named by number and 13 falls back to the
  // general word.
  for (const auto& [platz, text] : faelle) {
    EXPECT_EQ(Beschreibung(liga->Platz(platz)), text) << platz;
  }
  // A group of the same twelve keeps the words of every place past the
  // tenth: "sonst. Platzierung".
  plan.AddGruppe(Gruppe(EArt::kGruppe, "G", 1, vereine));
  CGruppe* gruppe = plan.GetGruppe("G");
  EXPECT_EQ(Beschreibung(gruppe->Platz(10)), "Zehnter G");
  EXPECT_EQ(Beschreibung(gruppe->Platz(11)), "sonst. Platzierung G");
  EXPECT_EQ(Beschreibung(gruppe->Platz(12)), "sonst. Platzierung G");
}

// --- CGruppe fixtures ----------------------------------------------------------

TEST(ErstelleSpielplan, JedesPaarEinmalInDerAktuellenPlatzreihenfolge) {
  CSpielplan plan;
  Mannschaften(plan, {"A", "B", "C", "D"});
  STeam* a = plan.GetTeam("A");
  STeam* b = plan.GetTeam("B");
  STeam* c = plan.GetTeam("C");
  STeam* d = plan.GetTeam("D");
  CGruppe gruppe = Gruppe(EArt::kGruppe, "G", 1, {CLink(a), CLink(b), CLink(c), CLink(d)});
  // Each place is paired with the places below it, the higher one as the first side: four teams
  // give 4 * 3 / 2 = 6 matches.
  gruppe.ErstelleSpielplan();
  EXPECT_EQ(Paarungen(gruppe),
            (std::vector<std::string>{"A-B", "A-C", "A-D", "B-C", "B-D", "C-D"}));
  for (const CSpiel& spiel : gruppe.Spiele()) EXPECT_FALSE(spiel.IstKo());

  // The standing becomes C, A, D, B. Six pairs again, not twelve, show that the first set is gone.
  Umordnen(gruppe, {{c, 4}, {a, 3}, {d, 2}, {b, 1}});
  gruppe.ErstelleSpielplan();
  EXPECT_EQ(Paarungen(gruppe), (std::vector<std::string>{"C-A", "C-D", "C-B", "A-D", "A-B", "D-B"}))
      << "a rebuild discards the old fixtures and follows the standing";
}

TEST(ErstelleSpielplan, KoSpielNachDerArtNichtNachDerZahlDerPlaetze) {
  CSpielplan plan;
  Mannschaften(plan, {"A", "B", "C"});
  std::vector<CLink> alle{CLink(plan.GetTeam("A")), CLink(plan.GetTeam("B")),
                          CLink(plan.GetTeam("C"))};
  // Whether the match goes to extra time is the entry's kind, not its
  // number of slots: a group of two plays a group match.
  struct Fall {
    EArt art;
    std::size_t slots;
    std::vector<std::string> paare;
    bool ko;
  };
  // With no slot or one there is nobody to pair, so the list stays empty and the check of the
  // match kind further down has nothing to run over.
  const Fall faelle[] = {{EArt::kGruppe, 0, {}, false},
                         {EArt::kGruppe, 1, {}, false},
                         {EArt::kKoSpiel, 2, {"A-B"}, true},
                         {EArt::kGruppe, 2, {"A-B"}, false},
                         {EArt::kGruppe, 3, {"A-B", "A-C", "B-C"}, false}};
  for (const Fall& fall : faelle) {
    CGruppe gruppe =
        Gruppe(fall.art, "G", 1, std::vector<CLink>(alle.begin(), alle.begin() + fall.slots));
    gruppe.ErstelleSpielplan();
    EXPECT_EQ(Paarungen(gruppe), fall.paare) << fall.slots << " slots";
    for (const CSpiel& spiel : gruppe.Spiele()) EXPECT_EQ(spiel.IstKo(), fall.ko) << fall.slots;
  }
}

// --- CSpiel per-team results -------------------------------------------------

TEST(Spiel, PunkteUndToreJeMannschaft) {
  CSpielplan plan;
  Mannschaften(plan, {"A", "B", "C"});
  const CLink a(plan.GetTeam("A"));
  const CLink b(plan.GetTeam("B"));
  const CLink c(plan.GetTeam("C"));
  struct Fall {
    std::int32_t tore1, tore2;
    bool ko;
    std::int32_t punkteA, punkteB;
  };
  // A win gives 3 points, a draw 1 to each side. The two knockout rows, 4:3 and 5:6, count their
  // winner the same way.
  const Fall faelle[] = {{2, 1, false, 3, 0}, {1, 2, false, 0, 3}, {1, 1, false, 1, 1},
                         {0, 0, false, 1, 1}, {4, 3, true, 3, 0},  {5, 6, true, 0, 3}};
  for (const Fall& fall : faelle) {
    CSpiel spiel;
    spiel.SetLinks(a, b, fall.ko);
    spiel.tore1 = fall.tore1;
    spiel.tore2 = fall.tore2;
    const std::string fuer = std::to_string(fall.tore1) + ":" + std::to_string(fall.tore2);
    EXPECT_EQ(spiel.Punkte(a), fall.punkteA) << fuer;
    EXPECT_EQ(spiel.Punkte(b), fall.punkteB) << fuer;
    EXPECT_EQ(spiel.Tore(a), fall.tore1) << fuer;
    EXPECT_EQ(spiel.Tore(b), fall.tore2) << fuer;
    EXPECT_EQ(spiel.GGTore(a), fall.tore2) << fuer;
    EXPECT_EQ(spiel.GGTore(b), fall.tore1) << fuer;
    EXPECT_TRUE(spiel.Dabei(a));
    EXPECT_TRUE(spiel.Dabei(b));
    // A team that does not play gets 0 everywhere, the same as a side that lost 0 points' worth of
    // goals; only Dabei tells absence from defeat.
    EXPECT_EQ(spiel.Punkte(c), 0) << fuer;
    EXPECT_EQ(spiel.Tore(c), 0) << fuer;
    EXPECT_EQ(spiel.GGTore(c), 0) << fuer;
    EXPECT_FALSE(spiel.Dabei(c));
  }
}

// The match keeps its goals by side and resolves both sides, and the link asked about, at the
// moment of the question. A link to a place and a link to the team holding it thus get the same
// answer.
TEST(Spiel, SeitenUndGefragterVerweisWerdenUeberDenStandAufgeloest) {
  CSpielplan plan;
  Mannschaften(plan, {"A", "B", "C"});
  STeam* a = plan.GetTeam("A");
  STeam* b = plan.GetTeam("B");
  STeam* c = plan.GetTeam("C");
  plan.AddGruppe(Gruppe(EArt::kGruppe, "G", 1, {CLink(a), CLink(b), CLink(c)}));
  CGruppe* g = plan.GetGruppe("G");
  CSpiel spiel;
  spiel.SetLinks(g->Platz(1), g->Platz(2), true);
  spiel.tore1 = 3;
  spiel.tore2 = 1;
  EXPECT_EQ(spiel.Punkte(CLink(a)), 3);
  EXPECT_EQ(spiel.GGTore(g->Platz(2)), 3) << "place 2 of G is B, who conceded 3";
  EXPECT_FALSE(spiel.Dabei(CLink(c)));

  // C now leads G and B stays second: the match is C against B.
  Umordnen(*g, {{a, 1}, {b, 2}, {c, 3}});
  // The 3:1 stays with the sides: C, now first in G, takes over the 3 goals that counted for A
  // before, and A is no longer part of the match.
  EXPECT_TRUE(spiel.Dabei(CLink(c)));
  EXPECT_FALSE(spiel.Dabei(CLink(a)));
  EXPECT_EQ(spiel.Tore(CLink(c)), 3);
  EXPECT_EQ(spiel.Punkte(CLink(b)), 0);
}

// --- CSpielplan teams and entries ---------------------------------------------

TEST(Spielplan, SucheNachNamenIstGenauUndFindetDenErsten) {
  CSpielplan plan;
  EXPECT_EQ(plan.GetTeam("Ghana"), nullptr);
  EXPECT_EQ(plan.GetGruppe("A"), nullptr) << "empty plan";
  plan.AddTeam(STeam{"Ghana", 600, 0});
  plan.AddTeam(STeam{"Costa Rica", 590, 0});
  plan.AddTeam(STeam{"Ghana", 300, 0});
  ASSERT_NE(plan.GetTeam("Ghana"), nullptr);
  // Addresses are compared because the two entries named Ghana could not be told apart by name;
  // the one added first is found.
  EXPECT_EQ(plan.GetTeam("Ghana"), &plan.Teams()[0]);
  EXPECT_EQ(plan.GetTeam("Costa Rica"), &plan.Teams()[1]);
  for (const char* name : {"ghana", "GHANA", "Ghana ", " Ghana", "Costa  Rica", "Costa", ""}) {
    EXPECT_EQ(plan.GetTeam(name), nullptr) << "'" << name << "'";
  }

  plan.AddGruppe(Gruppe(EArt::kGruppe, "A", 1, {}));
  plan.AddGruppe(Gruppe(EArt::kGruppe, "B", 1, {}));
  // The same name in another phase is kept as an entry of its own, but a search by name goes on
  // finding the first.
  plan.AddGruppe(Gruppe(EArt::kGruppe, "A", 2, {}));
  ASSERT_EQ(plan.Gruppen().size(), 3u);
  EXPECT_EQ(plan.GetGruppe("A"), &plan.Gruppen()[0]);
  EXPECT_EQ(plan.GetGruppe("B"), &plan.Gruppen()[1]);
  EXPECT_EQ(plan.GetGruppe("a"), nullptr);
  EXPECT_EQ(plan.GetGruppe("A "), nullptr);
}

TEST(Spielplan, AendereTeamSkaliertMitAbschneidenUndDrucktEineZeile) {
  struct Fall {
    std::int32_t punkte, prozent, neu;
  };
  // The product is divided by 100 and cut toward zero: 817 * 105 = 85785 gives 857, and -7 * 50 =
  // -350 gives -3, where rounding down would give -4. Negative percentages turn the sign.
  const Fall faelle[] = {{817, 105, 857}, {1000, 90, 900},   {-7, 50, -3}, {735, 100, 735},
                         {735, 0, 0},     {1000, -10, -100}, {-3, -50, 1}, {0, 115, 0}};
  for (const Fall& fall : faelle) {
    CSpielplan plan;
    plan.AddTeam(STeam{"Trinidad und Tobago", fall.punkte, 0});
    CAusgabeFang fang;
    plan.AendereTeam("Trinidad und Tobago", fall.prozent, std::cout, fang.Meldungen());
    EXPECT_EQ(fang.Aus(), "Trinidad und Tobago: " + std::to_string(fall.punkte) + " -> " +
                              std::to_string(fall.neu) + "\n");
    EXPECT_EQ(fang.Fehler(), "");
    EXPECT_EQ(plan.Teams()[0].punkte, fall.neu);
  }
}

// Each change starts from the current score: 1001 becomes 900 (900.9 cut), and 90 % of that is
// 810. Names that differ in case or by a trailing space change no score and print nothing on the
// output.
TEST(Spielplan, AendereTeamWirktMehrfachUndTrifftNurDenErstenGleichenNamens) {
  CSpielplan plan;
  plan.AddTeam(STeam{"Brasilien", 1001, 0});
  plan.AddTeam(STeam{"Brasilien", 500, 0});
  CAusgabeFang fang;
  plan.AendereTeam("Brasilien", 90, std::cout, fang.Meldungen());
  plan.AendereTeam("Brasilien", 90, std::cout, fang.Meldungen());
  plan.AendereTeam("brasilien", 90, std::cout, fang.Meldungen());
  plan.AendereTeam("Brasilien ", 90, std::cout, fang.Meldungen());
  plan.AendereTeam("", 90, std::cout, fang.Meldungen());
  EXPECT_EQ(fang.Aus(), "Brasilien: 1001 -> 900\nBrasilien: 900 -> 810\n");
  EXPECT_EQ(plan.Teams()[0].punkte, 810);
  EXPECT_EQ(plan.Teams()[1].punkte, 500);
}

// 110 % of 2000000000 is 2200000000, above the 32-bit maximum of 2147483647, and 200 % of
// -2000000000 is below the minimum. The change is refused before anything is printed, the score
// stays, and a message goes to the error side.
TEST(Spielplan, AendereTeamLehntErgebnisJenseitsDesGanzzahlbereichsAb) {
  CSpielplan plan;
  plan.AddTeam(STeam{"Ghana", 2000000000, 0});
  plan.AddTeam(STeam{"Togo", -2000000000, 0});
  CAusgabeFang fang;
  plan.AendereTeam("Ghana", 110, std::cout, fang.Meldungen());
  plan.AendereTeam("Togo", 200, std::cout, fang.Meldungen());
  EXPECT_EQ(fang.Aus(), "") << "no half-written line";
  EXPECT_NE(fang.Fehler(), "");
  EXPECT_EQ(fang.Fehler().back(), '\n');
  EXPECT_EQ(plan.Teams()[0].punkte, 2000000000);
  EXPECT_EQ(plan.Teams()[1].punkte, -2000000000);
}

TEST(Spielplan, WRListeAnzeigenDrucktJedeMannschaftInListenreihenfolge) {
  CSpielplan plan;
  {
    // The inner block ends this capture before the next one begins. An empty plan prints nothing
    // at all.
    CAusgabeFang fang;
    plan.WRListeAnzeigen(std::cout);
    EXPECT_EQ(fang.Aus(), "");
  }
  // The scores are deliberately out of order, -5 before 380, so a list sorted by points would
  // fail.
  plan.AddTeam(STeam{"Brasilien", 1000, 0});
  plan.AddTeam(STeam{"Trinidad und Tobago", -5, 0});
  plan.AddTeam(STeam{"Angola", 380, 0});
  CAusgabeFang fang;
  plan.WRListeAnzeigen(std::cout);
  EXPECT_EQ(fang.Aus(), "Brasilien: 1000 Pkt.\nTrinidad und Tobago: -5 Pkt.\nAngola: 380 Pkt.\n");
}

}  // namespace
