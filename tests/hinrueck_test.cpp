// Two-legged ties: the decision on aggregate and away goals, the legs
// played from scripted draws, who hosts, known results of both legs, what
// is certain and what the forecast table counts.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "basis/zufall.h"
#include "lesen/ergebnisse.h"
#include "prognose/prognose.h"
#include "prognose/sicher.h"
#include "testhilfe.h"
#include "turnier/gruppe.h"
#include "turnier/hinrueckdaten.h"
#include "turnier/spiel.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

SStand Nach90(std::int32_t a, std::int32_t b) {
  SStand s;
  s.regulaer1 = s.tore1 = a;
  s.regulaer2 = s.tore2 = b;
  return s;
}

SStand NachV(std::int32_t a, std::int32_t b, std::int32_t va, std::int32_t vb) {
  SStand s = Nach90(a, b);
  s.verlaengerung = true;
  s.verlaengert1 = s.tore1 = va;
  s.verlaengert2 = s.tore2 = vb;
  return s;
}

SStand NachE(std::int32_t a, std::int32_t b, std::int32_t va, std::int32_t vb, std::int32_t ea,
             std::int32_t eb) {
  SStand s = NachV(a, b, va, vb);
  s.elfmeter = true;
  s.tore1 = va + ea;
  s.tore2 = vb + eb;
  return s;
}

struct SEntscheidungsFall {
  const char* name;
  SStand hin;    // host G first
  SStand rueck;  // host H first
  bool auswaertstore;
  bool offen;
  bool heimWeiter;  // H goes through
  EEntscheidung wie;
};

void PrintTo(const SEntscheidungsFall& fall, std::ostream* aus) {
  *aus << fall.name;
}

class Entscheidung : public testing::TestWithParam<SEntscheidungsFall> {};

TEST_P(Entscheidung, AusBeidenStaenden) {
  const SEntscheidungsFall& f = GetParam();
  EEntscheidung wie = EEntscheidung::kGesamt;
  bool offen = true;
  const bool heim = RueckHeimWeiter(f.hin, f.rueck, f.auswaertstore, wie, offen);
  EXPECT_EQ(offen, f.offen);
  if (!f.offen) {
    EXPECT_EQ(heim, f.heimWeiter);
    EXPECT_EQ(wie, f.wie);
  }
}

// G - H 2:1, then H - G 1:0: 2:2 on aggregate; H scored one away goal, G
// none. With the rule H is through, without it the tie goes on.
INSTANTIATE_TEST_SUITE_P(
    HinUndRueck, Entscheidung,
    testing::Values(SEntscheidungsFall{"GesamtFuerGast", Nach90(2, 1), Nach90(1, 1), false, false,
                                       false, EEntscheidung::kGesamt},
                    SEntscheidungsFall{"GesamtFuerHeim", Nach90(0, 0), Nach90(1, 0), true, false,
                                       true, EEntscheidung::kGesamt},
                    SEntscheidungsFall{"AuswaertstoreAn", Nach90(2, 1), Nach90(1, 0), true, false,
                                       true, EEntscheidung::kAuswaerts},
                    SEntscheidungsFall{"AuswaertstoreAus", Nach90(2, 1), Nach90(1, 0), false, true,
                                       false, EEntscheidung::kGesamt},
                    // 1:1 and 1:1: one away goal each, level again.
                    SEntscheidungsFall{"AuswaertsGleich", Nach90(1, 1), Nach90(1, 1), true, true,
                                       false, EEntscheidung::kGesamt},
                    SEntscheidungsFall{"InDerVerlaengerung", Nach90(1, 1), NachV(1, 1, 2, 1), false,
                                       false, true, EEntscheidung::kVerlaengerung},
                    // 1:1 after extra time in the second leg of 0:0 and 0:0: G's goal
                    // in extra time is an away goal.
                    SEntscheidungsFall{"AuswaertstorInDerVerlaengerung", Nach90(0, 0),
                                       NachV(0, 0, 1, 1), true, false, false,
                                       EEntscheidung::kAuswaertsNachV},
                    SEntscheidungsFall{"OhneRegelElfmeterNoetig", Nach90(0, 0), NachV(0, 0, 1, 1),
                                       false, true, false, EEntscheidung::kGesamt},
                    SEntscheidungsFall{"ImElfmeterschiessen", Nach90(0, 0), NachE(0, 0, 1, 1, 3, 4),
                                       false, false, false, EEntscheidung::kElfmeter},
                    // "2:1 n.V." without the 90 minutes: H leads 2:1 on the night,
                    // after 0:1 in the first leg, 2:2 on aggregate, H with no away
                    // goal and G with one.
                    SEntscheidungsFall{"NeunzigUnbekannt", Nach90(1, 0),
                                       [] {
                                         SStand s = NachV(0, 0, 2, 1);
                                         s.regulaerUnbekannt = true;
                                         return s;
                                       }(),
                                       true, false, false, EEntscheidung::kAuswaertsNachV}),
    [](const testing::TestParamInfo<SEntscheidungsFall>& info) {
      return std::string(info.param.name);
    });

// Two clubs of equal strength named directly, in a tie of two legs
// without home advantage: chances convert for draws 0 to 7218, kicks for
// 0 to 26213.
struct SZweiBeine {
  std::vector<STeam> teams{STeam{"A", 700, 0}, STeam{"B", 700, 0}};
  CGruppe spiel{EArt::kHinRueck};

  explicit SZweiBeine(SHinRueckRegeln regeln) {
    spiel.SetName("P", 1);
    spiel.AddLink(CLink(&teams[0]));
    spiel.AddLink(CLink(&teams[1]));
    spiel.SetHinRueck(regeln);
    spiel.ErstelleSpielplan();
  }

  // Plays once from `skript`, printed; what was printed.
  std::string Spielen(const std::vector<int>& skript) {
    Zufall().Saeen(1);
    Zufall().Skript(skript);
    std::ostringstream aus;
    spiel.Simulieren(&aus);
    return aus.str();
  }
  std::string Sieger() const { return spiel.GetLink(1).GetTeam()->name; }
};

std::vector<int> Folge(std::initializer_list<std::vector<int>> teile) {
  std::vector<int> alle;
  for (const std::vector<int>& teil : teile) alle.insert(alle.end(), teil.begin(), teil.end());
  return alle;
}

// A - B 2:1, B - A 1:0: level on aggregate, B with the only away goal.
// Without the rule: extra time without a goal and a shoot-out that B, who
// kicks first at home, loses 0:5. With it, B is through after 90 minutes
// and the draws for extra time and penalties are never taken.
TEST(HinRueckSpiel, AuswaertstoreEntscheidenNurMitDerRegel) {
  const std::vector<int> skript = Folge({Regulaer(2, 1),
                                         Regulaer(1, 0),
                                         std::vector<int>(4, kFehl),
                                         {kElfFehl, kElfTor, kElfFehl, kElfTor, kElfFehl, kElfTor,
                                          kElfFehl, kElfTor, kElfFehl, kElfTor}});
  SZweiBeine ohne({EHeimrecht::kFest, false});
  EXPECT_EQ(ohne.Spielen(skript),
            "A - B 2:1\n"
            "B - A 1:0 -> 1:0 n.V. -> 1:5 n.E.; Hinspiel 1:2, gesamt 2:2 n.V., A weiter im "
            "Elfmeterschiessen\n");
  EXPECT_EQ(ohne.Sieger(), "A");
  EXPECT_EQ(Zufall().SkriptRest(), 0u);

  SZweiBeine mit({EHeimrecht::kFest, true});
  EXPECT_EQ(mit.Spielen(skript),
            "A - B 2:1\n"
            "B - A 1:0; Hinspiel 1:2, gesamt 2:2, B weiter nach Auswaertstoren\n");
  EXPECT_EQ(mit.Sieger(), "B");
  EXPECT_EQ(Zufall().SkriptRest(), 14u);
  EXPECT_EQ(mit.spiel.GetLink(2).GetTeam()->name, "A");
}

// Level after the first leg 1:1 and 90 minutes 0:0 (A's away goal decides
// with the rule; without it extra time): B scores in extra time and is
// through without a shoot-out.
TEST(HinRueckSpiel, VerlaengerungNurAmEndeDesRueckspiels) {
  SZweiBeine ohne({EHeimrecht::kFest, false});
  EXPECT_EQ(ohne.Spielen(Folge({Regulaer(1, 1), Regulaer(0, 0), {kTor, kFehl, kFehl, kFehl}})),
            "A - B 1:1\nB - A 0:0 -> 1:0 n.V.; Hinspiel 1:1, gesamt 2:1 n.V., B weiter\n");
  EXPECT_EQ(ohne.Sieger(), "B");
  EXPECT_EQ(Zufall().SkriptRest(), 0u);
}

// "<heimrecht los": one draw before the first leg; below 16384 slot 1
// hosts it. An entered draw, or a known result of the two, takes its
// place, and no draw is taken.
TEST(HinRueckSpiel, WerZuerstHeimrechtHat) {
  struct SFall {
    const char* name;
    std::vector<int> vorher;  // the draw of the lot, if any
    const char* gelost;       // entered as a fact
    const char* bekannt;      // a known first leg, home side first
    const char* erstesHeim;
  };
  const SFall faelle[] = {
      {"LosUnterDerGrenze", {16383}, nullptr, nullptr, "A"},
      {"LosAnDerGrenze", {16384}, nullptr, nullptr, "B"},
      {"Gelost", {}, "B", nullptr, "B"},
      {"BekanntesHinspiel", {}, nullptr, "B", "B"},
  };
  for (const SFall& fall : faelle) {
    SZweiBeine los({EHeimrecht::kLos, false});
    if (fall.gelost != nullptr) los.spiel.SetGelost(&los.teams[1]);
    if (fall.bekannt != nullptr) los.spiel.AddBekannt({&los.teams[1], &los.teams[0], Nach90(3, 0)});
    // The first leg's host wins 3:0 and 0:0; a known first leg is 3:0.
    const std::string aus = los.Spielen(
        Folge({fall.vorher, fall.bekannt != nullptr ? std::vector<int>{} : Regulaer(3, 0),
               Regulaer(0, 0)}));
    EXPECT_EQ(aus.substr(0, 2), std::string(fall.erstesHeim) + " ") << fall.name << "\n" << aus;
    EXPECT_EQ(los.Sieger(), fall.erstesHeim) << fall.name;
    EXPECT_EQ(Zufall().SkriptRest(), 0u) << fall.name;
  }
}

// Both legs known: the tie is decided by them in every run, without a
// draw, whatever the draws would have given.
TEST(HinRueckSpiel, BeideBekannteSpieleEntscheiden) {
  SZweiBeine p({EHeimrecht::kFest, false});
  p.spiel.AddBekannt({&p.teams[0], &p.teams[1], Nach90(0, 1)});
  p.spiel.AddBekannt({&p.teams[1], &p.teams[0], NachE(0, 1, 0, 1, 2, 4)});
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Zufall().Saeen(seed);
    const int naechste = Zufall().Ziehe();
    Zufall().Saeen(seed);
    p.spiel.Simulieren(nullptr);
    EXPECT_EQ(p.Sieger(), "A");
    EXPECT_EQ(Zufall().Ziehe(), naechste);
    EXPECT_FALSE(p.spiel.Verfehlt());
  }
  EXPECT_EQ(p.Spielen({}),
            "A - B 0:1 (Ergebnis)\n"
            "B - A 0:1 -> 0:1 n.V. -> 2:5 n.E. (Ergebnis); Hinspiel 1:0, gesamt 1:1 n.V., A "
            "weiter im Elfmeterschiessen\n");
}

// Seeds: place k of a group is seed k; whoever comes out of a tie carries
// the better of its two; a team named directly has none. With "<heimrecht
// setzplatz" the better seed hosts the second leg.
TEST(HinRueckSpiel, SetzplatzUndHeimrecht) {
  CSpielplan plan;
  ASSERT_EQ(PlanLesen(plan, "1 A 700\n2 B 700\n3 C 700\n4 D 700\n",
                      "<spielplan\n<gruppen 1\n<gruppe G\nA\nB\nC\nD\n<heimrecht setzplatz\n"
                      "<ko 2\n<spiel E <gp G 2 <gp G 3\n<hinrueck Z <gp G 1 <gp G 4\n"
                      "<ko 1\n<hinrueck F <gp E 1 <gp Z 2\n"),
            "");
  CGruppe* g = plan.GetGruppe("G");
  CGruppe* e = plan.GetGruppe("E");
  CGruppe* z = plan.GetGruppe("Z");
  EXPECT_EQ(CGruppe::Setzplatz(g->Platz(3)), 3);
  EXPECT_EQ(CGruppe::Setzplatz(e->Platz(1)), 2);
  EXPECT_EQ(CGruppe::Setzplatz(e->Platz(2)), 2);
  EXPECT_EQ(CGruppe::Setzplatz(z->Platz(2)), 1);
  EXPECT_EQ(CGruppe::Setzplatz(CLink(plan.GetTeam("A"))), kOhneSetzplatz);
  // Z: seed 1 against seed 4, so the fourth of G hosts the first leg; F:
  // seed 2 against the loser of Z, who carries seed 1 and hosts the second
  // leg.
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    Zufall().Saeen(seed);
    std::ostringstream aus;
    plan.Simulieren(aus);
    EXPECT_TRUE(z->HinRueck().gedreht);
    EXPECT_FALSE(plan.GetGruppe("F")->HinRueck().gedreht);
    const std::string erster = g->GetLink(1).GetTeam()->name;
    const std::string vierter = g->GetLink(4).GetTeam()->name;
    EXPECT_NE(aus.str().find("\n" + vierter + " - " + erster + " "), std::string::npos)
        << aus.str();
    const std::string zweiterZ = z->GetLink(2).GetTeam()->name;
    const std::string erstesE = e->GetLink(1).GetTeam()->name;
    EXPECT_NE(aus.str().find("\n" + erstesE + " - " + zweiterZ + " "), std::string::npos)
        << aus.str();
  }
}

// What is certain: a two-legged tie decided by the known results of both
// legs is decided; with one leg known it is open. The tie is the last of
// the schedule, so its winner has the title; its stage has a name.
TEST(HinRueckSicher, BeideSpieleEntscheiden) {
  struct SFall {
    const char* ergebnisse;
    EStatus a;  // A's title
    EStatus b;
  };
  // 1:0 and 0:1 n.V., 3:4 i.E.: B wins the shoot-out of the second leg.
  const SFall faelle[] = {
      {"P: B - A 1:0\nP: A - B 1:0, 1:0 n.V., 3:4 i.E.\n", EStatus::kUnmoeglich, EStatus::kSicher},
      {"P: B - A 1:0\nP: A - B 2:0\n", EStatus::kSicher, EStatus::kUnmoeglich},
      {"P: B - A 1:0\n", EStatus::kOffen, EStatus::kOffen},
  };
  for (const SFall& fall : faelle) {
    CSpielplan plan;
    ASSERT_EQ(PlanLesen(plan, "1 A 700\n2 B 700\n3 C 600\n",
                        "<spielplan\n<gruppen 1\n<gruppe L\nA\nB\nC\n<ko 1 Endspiel\n"
                        "<hinrueck P <gp L 2 <gp L 1\n"),
              "");
    std::istringstream ein(std::string("L: A - B 1:0\nL: A - C 1:0\nL: B - C 1:0\n") +
                           fall.ergebnisse);
    const SErgebnisListe liste = ErgebnisseLesen(plan, ein, "ergebnisse.txt");
    ASSERT_EQ(liste.meldungen, std::vector<std::string>{}) << fall.ergebnisse;
    ErgebnisseEintragen(plan, liste);
    const SSicherTabelle tabelle = SicherAnalyse(plan);
    EXPECT_EQ(tabelle.spalten, (std::vector<std::string>{"Gruppensieg", "Endspiel", "Titel"}));
    ASSERT_EQ(tabelle.zeilen.size(), 3u);
    EXPECT_EQ(tabelle.zeilen[0].team, "A");
    EXPECT_EQ(tabelle.zeilen[0].status.back(), fall.a) << fall.ergebnisse;
    EXPECT_EQ(tabelle.zeilen[1].status.back(), fall.b) << fall.ergebnisse;
    EXPECT_EQ(tabelle.zeilen[0].status[1], EStatus::kSicher);
  }
}

// The forecast table: a stage of two-legged ties counts like a stage of
// single ties, under its own name, apart from a stage of as many ties
// without one. Here every club plays the play-off and a semi-final in
// every run; two reach the final, one wins it.
TEST(HinRueckPrognose, EigeneStufeInDerTabelle) {
  CSpielplan plan;
  ASSERT_EQ(PlanLesen(plan, "1 A 700\n2 B 650\n3 C 600\n4 D 550\n",
                      "<spielplan\n<gruppen 1\n<gruppe L\nA\nB\nC\nD\n<heimvorteil 50\n"
                      "<ko 2 Playoff\n<hinrueck P1 <gp L 1 <gp L 4\n<hinrueck P2 <gp L 2 <gp L 3\n"
                      "<ko 2\n<spiel H1 <gp P1 1 <gp P2 2\n<spiel H2 <gp P2 1 <gp P1 2\n"
                      "<finale 1\n<spiel F <gp H1 1 <gp H2 1\n"),
            "");
  Zufall().Saeen(3);
  CPrognose prognose(plan);
  constexpr std::uint64_t kLaeufe = 500;
  prognose.Laufen(kLaeufe);
  const SPrognoseTabelle tabelle = prognose.Tabelle();
  ASSERT_EQ(tabelle.spalten,
            (std::vector<std::string>{"Gruppensieg", "Playoff", "Halbfinale", "Finale", "Titel"}));
  ASSERT_EQ(tabelle.zeilen.size(), 4u);
  std::vector<std::uint64_t> summe(5, 0);
  for (const SPrognoseZeile& zeile : tabelle.zeilen) {
    EXPECT_EQ(zeile.anzahl[1], kLaeufe) << zeile.team;
    EXPECT_EQ(zeile.anzahl[2], kLaeufe) << zeile.team;
    for (std::size_t s = 0; s < 5; ++s) summe[s] += zeile.anzahl[s];
  }
  EXPECT_EQ(summe,
            (std::vector<std::uint64_t>{kLaeufe, 4 * kLaeufe, 4 * kLaeufe, 2 * kLaeufe, kLaeufe}));
}

}  // namespace
