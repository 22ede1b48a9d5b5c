// A silent play does exactly what a printed one does: the same matches, the
// same draws in the same order, the same standing and the same keys; only
// the writing differs. The silent ranking takes a shorter way than the
// printed one, so these tests play the same entries both ways from the same
// seed, over many seeds, and compare everything a play leaves behind.

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "basis/zufall.h"
#include "lesen/einlesen.h"
#include "testhilfe.h"
#include "turnier/gruppe.h"
#include "turnier/hinrueckdaten.h"
#include "turnier/spiel.h"
#include "turnier/spielplan.h"
#include "wertung/regeln.h"

using namespace wm;

namespace {

// Everything a play of an entry leaves behind, and where the generator is.
struct SZustand {
  std::vector<std::string> stand;  // team names in slot order
  std::vector<std::int64_t> schluessel;
  std::vector<std::pair<int, int>> ergebnisse;
  int naechsteZiehung = -1;

  bool operator==(const SZustand&) const = default;
};

void Erfasse(const CGruppe& gruppe, SZustand& zustand) {
  for (int platz = 1; platz <= gruppe.AnzahlTeams(); ++platz) {
    const STeam* team = gruppe.GetLink(platz).GetTeam();
    zustand.stand.push_back(team->name);
    zustand.schluessel.push_back(team->zaehler);
  }
  for (const CSpiel& spiel : gruppe.Spiele())
    zustand.ergebnisse.emplace_back(spiel.tore1, spiel.tore2);
}

// Plays `plaene[0]` as the printed tournament and every entry of
// `plaene[1]` silently in list order, both from `seed`, and records what
// each left behind in `zustand`. Returns the printed tournament.
std::string GedrucktUndStill(CSpielplan (&plaene)[2], std::uint32_t seed, SZustand (&zustand)[2]) {
  std::string gedruckt;
  Zufall().Saeen(seed);
  {
    CAusgabeFang fang;
    plaene[0].Simulieren(std::cout);
    gedruckt = fang.Aus();
  }
  zustand[0].naechsteZiehung = Zufall().Ziehe();
  Zufall().Saeen(seed);
  for (CGruppe& gruppe : plaene[1].Gruppen()) {
    gruppe.ErstelleSpielplan();
    gruppe.Simulieren(nullptr);
  }
  zustand[1].naechsteZiehung = Zufall().Ziehe();
  for (int i = 0; i < 2; ++i) {
    for (const CGruppe& gruppe : plaene[i].Gruppen()) Erfasse(gruppe, zustand[i]);
  }
  return gedruckt;
}

// One entry of directly named teams with the given points.
struct SEintrag {
  std::vector<STeam> teams;
  CGruppe gruppe;

  SEintrag(const std::vector<std::int32_t>& punkte, EArt art) : gruppe(art) {
    teams.reserve(punkte.size());
    for (std::size_t i = 0; i < punkte.size(); ++i) {
      std::string name = "T";
      name += std::to_string(i);
      teams.push_back(STeam{name, punkte[i], 0});
    }
    for (STeam& team : teams) gruppe.AddLink(CLink(&team));
    gruppe.SetName("G", 1);
    gruppe.ErstelleSpielplan();
  }

  // Ranks by the named rule set, with fair-play figures for all but the
  // last team (two of them equal) and an order of all teams but the first:
  // ties that reach those criteria find them for some teams and not for
  // others.
  void NachRegeln(const std::string& name) {
    gruppe.SetRegeln(*VorgabeRegeln(name));
    SFakten fakten;
    for (std::size_t i = 0; i + 1 < teams.size(); ++i) {
      fakten.fairplay.emplace_back(&teams[i], static_cast<std::int32_t>(i / 2));
    }
    for (std::size_t i = teams.size(); i-- > 1;) fakten.reihenfolge.push_back(&teams[i]);
    fakten.fairplayZeile = 1;
    fakten.reihenfolgeZeile = 2;
    gruppe.AddFakten(fakten);
  }

  // Plays and ranks `wiederholungen` times from `seed`, as an analysis
  // does (fixtures built once, the standing carried from play to play).
  SZustand Spiele(std::uint32_t seed, bool drucken, int wiederholungen) {
    Zufall().Saeen(seed);
    CAusgabeFang fang;
    SZustand zustand;
    for (int i = 0; i < wiederholungen; ++i) {
      gruppe.Simulieren(drucken ? &std::cout : nullptr);
      Erfasse(gruppe, zustand);
    }
    zustand.naechsteZiehung = Zufall().Ziehe();
    EXPECT_EQ(fang.Aus().empty(), !drucken);
    return zustand;
  }
};

struct SFall {
  const char* name;
  std::vector<std::int32_t> punkte;
  EArt art = EArt::kGruppe;
};

void PrintTo(const SFall& fall, std::ostream* aus) {
  *aus << fall.name;
}

class StillWieGedruckt : public testing::TestWithParam<SFall> {};

TEST_P(StillWieGedruckt, GleicheZiehungenStandSchluesselUndErgebnisse) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SEintrag still(GetParam().punkte, GetParam().art);
    SEintrag gedruckt(GetParam().punkte, GetParam().art);
    const SZustand a = still.Spiele(seed, false, 5);
    const SZustand b = gedruckt.Spiele(seed, true, 5);
    ASSERT_EQ(a, b) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Eintraege, StillWieGedruckt,
    testing::Values(
        // Equal strength: many teams level on points, direct encounters,
        // goals, down to the random criterion.
        SFall{"VierGleiche", {700, 700, 700, 700}}, SFall{"VierGemischte", {827, 696, 677, 631}},
        SFall{"DreiGleiche", {600, 600, 600}}, SFall{"ZweiKnapp", {750, 740}, EArt::kKoSpiel},
        // One side far stronger: every chance converts.
        SFall{"EinerVielStaerker", {2000, 600, 600, 600}},
        // More slots than the short way takes: always the general way.
        SFall{"NeunGleiche", {650, 650, 650, 650, 650, 650, 650, 650, 650}},
        SFall{"AchtGleiche", {650, 650, 650, 650, 650, 650, 650, 650}}),
    [](const testing::TestParamInfo<SFall>& info) { return std::string(info.param.name); });

const char* const kRegeln[] = {"standard", "wm2006", "wm2018",    "wm2026",
                               "em2016",   "em2024", "bundesliga"};

// The same under every rule set.
class StillWieGedrucktNachRegeln : public testing::TestWithParam<std::tuple<SFall, const char*>> {};

TEST_P(StillWieGedrucktNachRegeln, GleicheZiehungenStaendeSchluesselUndErgebnisse) {
  const auto& [fall, regeln] = GetParam();
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    SEintrag still(fall.punkte, fall.art);
    SEintrag gedruckt(fall.punkte, fall.art);
    still.NachRegeln(regeln);
    gedruckt.NachRegeln(regeln);
    const SZustand a = still.Spiele(seed, false, 5);
    const SZustand b = gedruckt.Spiele(seed, true, 5);
    ASSERT_EQ(a, b) << regeln << ", seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Eintraege, StillWieGedrucktNachRegeln,
    testing::Combine(testing::Values(SFall{"VierGleich", {700, 700, 700, 700}},
                                     SFall{"VierGemischt", {827, 696, 677, 631}},
                                     SFall{"DreiGleich", {600, 600, 600}},
                                     SFall{"NeunGleich",
                                           {650, 650, 650, 650, 650, 650, 650, 650, 650}}),
                     testing::ValuesIn(kRegeln)),
    [](const testing::TestParamInfo<std::tuple<SFall, const char*>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
    });

// The same team in two slots cannot be told apart; the silent play must end
// the same way as the printed one.
TEST(StillWieGedrucktDoppelt, MannschaftAufZweiPlaetzen) {
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    SZustand zustand[2];
    for (int drucken = 0; drucken < 2; ++drucken) {
      std::vector<STeam> teams = {STeam{"A", 700, 0}, STeam{"B", 700, 0}};
      CGruppe gruppe(EArt::kGruppe);
      gruppe.SetName("G", 1);
      gruppe.AddLink(CLink(&teams[0]));
      gruppe.AddLink(CLink(&teams[1]));
      gruppe.AddLink(CLink(&teams[0]));
      gruppe.ErstelleSpielplan();
      Zufall().Saeen(seed);
      CAusgabeFang fang;
      gruppe.Simulieren(drucken != 0 ? &std::cout : nullptr);
      Erfasse(gruppe, zustand[drucken]);
      zustand[drucken].naechsteZiehung = Zufall().Ziehe();
    }
    ASSERT_EQ(zustand[0], zustand[1]) << "seed " << seed;
  }
}

// A whole tournament: the printed run against every entry played silently
// in list order, which is what the printed run does with printing. Ties
// read their slots through the standings of the groups and ties before.
TEST(StillWieGedrucktTurnier, Beispielturnier) {
  CSpielplan plaene[2];
  for (CSpielplan& plan : plaene) {
    OrdnerLesen(plan, std::string(WM_BEISPIELE) + "/wm2006");
  }
  ASSERT_EQ(plaene[0].Gruppen().size(), 24u);  // 8 groups, 16 ties
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    SZustand zustand[2];
    EXPECT_FALSE(GedrucktUndStill(plaene, seed, zustand).empty());
    ASSERT_EQ(zustand[0], zustand[1]) << "seed " << seed;
  }
}

// The same with rankings across groups: the 2026 world championship (eight
// of twelve thirds, 495 rows, scale 50) and the Euro 2024 (four of six, 15
// rows). The ranking's standing is compared with every other, and the row
// it used.
TEST(StillWieGedrucktTurnier, TurniereMitBestenDritten) {
  for (const std::string& ordner :
       {std::string(WM_BEISPIELE) + "/wm2026", std::string(WM_TESTDATEN) + "/em2024"}) {
    CSpielplan plaene[2];
    for (CSpielplan& plan : plaene) {
      ASSERT_EQ(OrdnerLesen(plan, ordner), "") << ordner;
    }
    ASSERT_NE(plaene[0].GetGruppe("D3"), nullptr) << ordner;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      SZustand zustand[2];
      GedrucktUndStill(plaene, seed, zustand);
      std::vector<std::int32_t> zeilen[2];
      for (int i = 0; i < 2; ++i) zeilen[i].push_back(plaene[i].GetGruppe("D3")->ZeileZuletzt());
      ASSERT_EQ(zustand[0], zustand[1]) << ordner << ", seed " << seed;
      ASSERT_EQ(zeilen[0], zeilen[1]) << ordner << ", seed " << seed;
      ASSERT_GT(zeilen[0][0], 0);
    }
  }
}

// The three tournaments under every rule set: the schedule with "<regeln
// NAME" after its header.
TEST(StillWieGedrucktTurnier, TurniereNachJedenRegeln) {
  for (const std::string& ordner :
       {std::string(WM_BEISPIELE) + "/wm2006", std::string(WM_BEISPIELE) + "/wm2026",
        std::string(WM_TESTDATEN) + "/em2024"}) {
    // The rules are set in front of everything: a line of the file's own
    // would override them.
    std::string spielplan = LiesDatei(ordner + "/spielplan.txt");
    if (const std::size_t eigene = spielplan.find("\n<regeln "); eigene != std::string::npos) {
      spielplan.erase(eigene, spielplan.find('\n', eigene + 1) - eigene);
    }
    const std::size_t kopf = spielplan.find("<spielplan") + std::string("<spielplan").size();
    for (const char* regeln : kRegeln) {
      CSpielplan plaene[2];
      for (CSpielplan& plan : plaene) {
        ASSERT_EQ(
            PlanLesen(plan, LiesDatei(ordner + "/rangliste.txt"),
                      spielplan.substr(0, kopf) + "\n<regeln " + regeln + spielplan.substr(kopf)),
            "")
            << ordner;
        EXPECT_EQ(plan.GetGruppe("A")->Regeln().name, regeln);
      }
      const CGruppe* dritte = plaene[0].GetGruppe("D3");
      for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SZustand zustand[2];
        GedrucktUndStill(plaene, seed, zustand);
        ASSERT_EQ(zustand[0], zustand[1]) << ordner << ", " << regeln << ", seed " << seed;
        if (dritte != nullptr) {
          ASSERT_EQ(dritte->ZeileZuletzt(), plaene[1].GetGruppe("D3")->ZeileZuletzt());
          ASSERT_EQ(dritte->Regeln().name, regeln);
        }
      }
    }
  }
}

// Leagues with home advantage: the printed tournament against the silent
// play. A league of six clubs, four of them equal (ties down to the matches
// between them and to the lot), one of eighteen clubs of mixed strength
// (mostly told apart by points, goal difference and goals, which the
// silent ranking settles in one sort), and a league of listed fixtures in
// which two pairs meet only once (the matches between them incomplete);
// leagues of two clubs, twice and once each;
// each under the Bundesliga rules, the documented ranking and a list of
// one's own with every new criterion.
TEST(StillWieGedrucktLiga, LigenMitHeimvorteil) {
  std::string rangliste;
  std::string achtzehn;
  for (int i = 0; i < 18; ++i) {
    const std::string name = std::string("Klub ") + static_cast<char>('K' + i);
    rangliste += std::to_string(i + 1) + " " + name + " " + std::to_string(1500 + 23 * i) + "\n";
    achtzehn += name + "\n";
  }
  rangliste += "19 A 700\n20 B 700\n21 C 700\n22 D 700\n23 E 760\n24 F 640\n";
  const std::string sechs = "<liga S\nA\nB\nC\nD\nE\nF\n";
  const std::string partien =
      "<liga P\nA\nB\nC\nD\n<spieltag 1\n<partie A - B\n<partie C - D\n<spieltag 2\n"
      "<partie B - C\n<partie D - A\n<partie B - A\n<partie C - A\n<partie D - B\n"
      "<partie A - C\n<partie D - C\n";
  // Two equal clubs: no tie, a league, often level on points down to the lot.
  const std::string zwei = "<liga Z\nA\nB\n";
  const char* const regeln[] = {
      "bundesliga", "standard",
      "eigene punkte direkt-gesamt direkt-auswaertstore auswaertstore direkt tore los"};
  for (const char* r : regeln) {
    for (const std::string& liga : {sechs, "<liga L\n" + achtzehn, partien, zwei,
                                    std::string("<liga Z\nA\nB\n<partie A - B\n")}) {
      CSpielplan plaene[2];
      for (CSpielplan& plan : plaene) {
        ASSERT_EQ(PlanLesen(plan, rangliste,
                            std::string("<spielplan\n<heimvorteil 60\n<regeln ") + r +
                                "\n<gruppen 1\n" + liga),
                  "");
        ASSERT_EQ(plan.Gruppen().size(), 1u);
        ASSERT_TRUE(plan.Gruppen().front().IstLiga());
      }
      for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        SZustand zustand[2];
        GedrucktUndStill(plaene, seed, zustand);
        ASSERT_EQ(zustand[0], zustand[1]) << r << ", " << liga.substr(0, 7) << ", seed " << seed;
      }
    }
  }
}

}  // namespace

// A league whose places go on through drawn pairs, one of them known, to
// single ties: the draws of the pairs come in the order of the entries,
// between the league's and the ties', printed as silently.
TEST(StillWieGedrucktLiga, LigaMitLosenUndKoSpielen) {
  const std::string rangliste = "1 A 1600\n2 B 1500\n3 C 1400\n4 D 1300\n5 E 1200\n6 F 1100\n";
  const std::string spielplan =
      "<spielplan\n<heimvorteil 60\n<regeln cl2024\n<liga Liga\nA\nB\nC\nD\nE\nF\n"
      "<los L1 <gp Liga 1 <gp Liga 2\n<los L2 <gp Liga 3 <gp Liga 4\n"
      "<los L3 <gp Liga 5 <gp Liga 6\n<ko 2\n<spiel H1 <gp L1 1 <gp L2 2\n"
      "<spiel H2 <gp L2 1 <gp L1 2\n<finale 1\n<spiel F <gp H1 1 <gp H2 1\n";
  CSpielplan plaene[2];
  for (CSpielplan& plan : plaene) {
    ASSERT_EQ(PlanLesen(plan, rangliste, spielplan), "");
    ASSERT_TRUE(plan.GetGruppe("L1")->IstLos());
    plan.GetGruppe("L3")->SetGelost(plan.GetTeam("F"));
  }
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    SZustand zustand[2];
    const std::string gedruckt = GedrucktUndStill(plaene, seed, zustand);
    ASSERT_EQ(zustand[0], zustand[1]) << "seed " << seed;
    EXPECT_NE(gedruckt.find("Los L1: "), std::string::npos);
    // L3 holds the last two of the league whenever F is one of them.
    const bool fUnten = zustand[0].stand[4] == "F" || zustand[0].stand[5] == "F";
    EXPECT_EQ(gedruckt.find("Los L3: F zuerst gezogen") != std::string::npos, fUnten);
  }
}

// Two-legged ties under every rule of who hosts, with and without the
// away-goals rule: a league of four equal clubs and one stronger, its top
// four in two ties (the first hosts fixed, the second drawn), their
// winners in a tie hosted by seed, and a final of one match; some legs
// known. Equal clubs often go to extra time and penalties at the end of a
// second leg.
TEST(StillWieGedrucktHinRueck, JedesHeimrechtMitUndOhneAuswaertstore) {
  const std::string rangliste = "1 A 700\n2 B 700\n3 C 700\n4 D 700\n5 E 760\n";
  for (const char* auswaerts : {"aus", "an"}) {
    const std::string spielplan =
        std::string(
            "<spielplan\n<gruppen 1\n<gruppe L\nA\nB\nC\nD\nE\n<heimvorteil 40\n"
            "<auswaertstorregel ") +
        auswaerts +
        "\n<ko 2 Playoff\n<hinrueck P1 <gp L 1 <gp L 4\n<heimrecht los\n"
        "<hinrueck P2 <gp L 2 <gp L 3\n<heimrecht setzplatz\n<ko 1\n"
        "<hinrueck H <gp P2 1 <gp P1 1\n<finale 1\n<spiel F <gp H 1 <gp L 5\n";
    CSpielplan plaene[2];
    for (CSpielplan& plan : plaene) {
      ASSERT_EQ(PlanLesen(plan, rangliste, spielplan), "");
      // Known legs where their teams meet: a first leg of P1 (its home
      // side then hosts first, whatever the rule), both legs of P2.
      STeam* a = plan.GetTeam("A");
      STeam* b = plan.GetTeam("B");
      STeam* c = plan.GetTeam("C");
      STeam* d = plan.GetTeam("D");
      SStand eins;
      eins.regulaer1 = eins.tore1 = 1;
      plan.ErgebnisEintragen(*plan.GetGruppe("P1"), {d, a, eins});
      plan.ErgebnisEintragen(*plan.GetGruppe("P2"), {b, c, eins});
      plan.ErgebnisEintragen(*plan.GetGruppe("P2"), {c, b, SStand{}});
    }
    ASSERT_TRUE(plaene[0].GetGruppe("P2")->IstHinRueck());
    std::set<EEntscheidung> wie;
    int mitErgebnis = 0;  // runs in which a known leg was taken
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
      SZustand zustand[2];
      const std::string gedruckt = GedrucktUndStill(plaene, seed, zustand);
      ASSERT_EQ(zustand[0], zustand[1]) << auswaerts << ", seed " << seed;
      for (const char* name : {"P1", "P2", "H"}) {
        const SHinRueck& a = plaene[0].GetGruppe(name)->HinRueck();
        const SHinRueck& b = plaene[1].GetGruppe(name)->HinRueck();
        ASSERT_EQ(std::tie(a.gedreht, a.zweiterWeiter, a.entscheidung),
                  std::tie(b.gedreht, b.zweiterWeiter, b.entscheidung))
            << name << ", " << auswaerts << ", seed " << seed;
        wie.insert(a.entscheidung);
      }
      // Two lines per two-legged tie, the second with the aggregate.
      std::size_t zeilen = 0;
      for (std::size_t p = gedruckt.find("; Hinspiel "); p != std::string::npos;
           p = gedruckt.find("; Hinspiel ", p + 1))
        ++zeilen;
      ASSERT_EQ(zeilen, 3u) << gedruckt;
      mitErgebnis += gedruckt.find(" (Ergebnis)") != std::string::npos;
    }
    EXPECT_GT(mitErgebnis, 0);
    // Every way of deciding came up; away goals only with the rule.
    std::set<EEntscheidung> erwartet = {EEntscheidung::kGesamt, EEntscheidung::kVerlaengerung,
                                        EEntscheidung::kElfmeter};
    if (std::string(auswaerts) == "an") {
      erwartet.insert(EEntscheidung::kAuswaerts);
      erwartet.insert(EEntscheidung::kAuswaertsNachV);
    }
    EXPECT_EQ(wie, erwartet) << auswaerts;
  }
}
