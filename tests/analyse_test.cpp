// The two Monte-Carlo analyses: placement (how often each team finishes at
// one place) and pairing (who is likely to fill each slot of an entry).
//
// Two kinds of fixture make the counts exact. Teams of equal strength with
// scripted draws, where every match is won 1:0 by the side the script
// chooses; and teams whose points lie at least 30000 apart, where the
// stronger side always wins 5:0 whatever the draws.

#include "prognose/analyse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "basis/zufall.h"
#include "dialogtexte.h"
#include "lesen/einlesen.h"
#include "testhilfe.h"
#include "turnier/spiel.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

constexpr int kTor = 0;
constexpr int kFehl = 32767;

using Namen = std::vector<std::string>;

const char* const kGleichStark =
    "1 Anna 1000\n2 Bernd 1000\n3 Clara 1000\n4 Dieter 1000\n5 Eva 1000\n"
    "6 Xaver 1000\n7 Yvonne 1000\n8 Zoe 1000\n";

const char* const kUngleich =
    "1 Anton 180001\n2 Emil 150001\n3 Berta 120001\n4 Friedrich 90001\n"
    "5 Caesar 60001\n6 Gustav 30001\n7 Dora 1\n";

// The readers' lines are not under test here.
void Laden(CSpielplan& plan, const std::string& rangliste, const std::string& spielplan) {
  PlanLesen(plan, rangliste, spielplan);
}

std::string Gruppe(const std::string& name, const Namen& teams) {
  std::string text = "<gruppe " + name;
  for (const std::string& team : teams) text += " " + team;
  return text + "\n";
}

// The draws of one run of a group of equal-strength teams whose fixtures
// were built from the slot order `reihenfolge`, such that the run ends with
// the standing `stand`: in every match the side standing earlier wins 1:0,
// so all points totals differ and no random draw is needed.
std::vector<int> Lauf(const Namen& reihenfolge, const Namen& stand) {
  auto rang = [&](const std::string& name) {
    return std::find(stand.begin(), stand.end(), name) - stand.begin();
  };
  std::vector<int> z;
  for (std::size_t i = 0; i < reihenfolge.size(); ++i) {
    for (std::size_t j = i + 1; j < reihenfolge.size(); ++j) {
      const bool heimSiegt = rang(reihenfolge[i]) < rang(reihenfolge[j]);
      z.insert(z.end(), {heimSiegt ? kTor : kFehl, heimSiegt ? kFehl : kTor});
      for (int k = 0; k < 8; ++k) z.push_back(kFehl);
    }
  }
  return z;
}

// `sieger` first, the others in the order of `reihenfolge`.
Namen MitSieger(const Namen& reihenfolge, const std::string& sieger) {
  Namen stand{sieger};
  for (const std::string& name : reihenfolge) {
    if (name != sieger) stand.push_back(name);
  }
  return stand;
}

void Anhaengen(std::vector<int>& z, const std::vector<int>& mehr, int mal = 1) {
  for (int i = 0; i < mal; ++i) z.insert(z.end(), mehr.begin(), mehr.end());
}

std::vector<std::pair<std::string, std::int64_t>> Eintraege(const std::vector<STeam>& liste) {
  std::vector<std::pair<std::string, std::int64_t>> e;
  for (const STeam& t : liste) e.emplace_back(t.name, t.zaehler);
  return e;
}

// --- Placement ------------------------------------------------------------

struct SPlatzFall {
  const char* name;
  Namen teams;
  std::vector<std::pair<std::string, int>> sieger;  // winner of each run, run-length coded
  std::string ausgabe;
  std::vector<std::pair<std::string, std::int64_t>> liste;
};

void PrintTo(const SPlatzFall& fall, std::ostream* aus) {
  *aus << fall.name;
}

class Platzierung : public testing::TestWithParam<SPlatzFall> {};

TEST_P(Platzierung, ZaehlenZusammenfassenSortierenUndProzente) {
  const SPlatzFall& fall = GetParam();
  CSpielplan plan;
  Laden(plan, kGleichStark, "<spielplan\n" + Gruppe("G", fall.teams));
  std::uint32_t laeufe = 0;
  std::vector<int> z;
  for (const auto& [sieger, mal] : fall.sieger) {
    Anhaengen(z, Lauf(fall.teams, MitSieger(fall.teams, sieger)), mal);
    laeufe += static_cast<std::uint32_t>(mal);
  }
  z.push_back(kTor);
  Zufall().Skript(z);

  CAusgabeFang fang;
  const std::vector<STeam> liste = PlatzAnalyse(plan, "G", 1, laeufe, &std::cout, fang.Meldungen());
  EXPECT_EQ(fang.Aus(), fall.ausgabe);
  EXPECT_EQ(fang.Fehler(), "");
  EXPECT_EQ(Eintraege(liste), fall.liste);
  EXPECT_EQ(Zufall().SkriptRest(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Laeufe, Platzierung,
    testing::Values(
        // First seen Bernd, Anna, Clara, all twice: the selection takes
        // Bernd, moves Clara into his place and takes her next.
        SPlatzFall{
            "GleicheZaehlerInAuswahlreihenfolge",
            {"Anna", "Bernd", "Clara"},
            {{"Bernd", 1}, {"Anna", 1}, {"Clara", 1}, {"Anna", 1}, {"Bernd", 1}, {"Clara", 1}},
            "    Bernd: 33.3333 Prozent\n"
            "    Clara: 33.3333 Prozent\n"
            "    Anna: 33.3333 Prozent\n",
            {{"Bernd", 2}, {"Clara", 2}, {"Anna", 2}}},
        SPlatzFall{
            "UeblicheZahlendarstellung",
            {"Anna", "Bernd", "Clara"},
            {{"Clara", 1}, {"Anna", 1}, {"Bernd", 1}, {"Anna", 1}, {"Bernd", 2}, {"Anna", 2}},
            "    Anna: 50 Prozent\n"
            "    Bernd: 37.5 Prozent\n"
            "    Clara: 12.5 Prozent\n",
            {{"Anna", 4}, {"Bernd", 3}, {"Clara", 1}}},
        // Once in 200 runs is exactly half a percent: kept.
        SPlatzFall{"EinHalbesProzentBleibt",
                   {"Anna", "Bernd", "Clara"},
                   {{"Anna", 1}, {"Bernd", 100}, {"Clara", 99}},
                   "    Bernd: 50 Prozent\n"
                   "    Clara: 49.5 Prozent\n"
                   "    Anna: 0.5 Prozent\n",
                   {{"Bernd", 100}, {"Clara", 99}, {"Anna", 1}}},
        // Once in 201 runs is folded; the list's last record (Clara) takes
        // Anna's place, so Clara comes before Bernd among the equal tallies.
        SPlatzFall{"UnterEinemHalbenProzentWirdZusammengefasst",
                   {"Anna", "Bernd", "Clara"},
                   {{"Anna", 1}, {"Bernd", 100}, {"Clara", 100}},
                   "    Clara: 49.7512 Prozent\n"
                   "    Bernd: 49.7512 Prozent\n"
                   "    Sonstige: 0.497512 Prozent\n",
                   {{"Clara", 100}, {"Bernd", 100}, {"Sonstige", 1}}},
        // Three teams seen once each are folded into 3, which ranks above
        // Bernd's 2: the remainder is sorted like any other record.
        SPlatzFall{
            "RestWirdWieJederEintragSortiert",
            {"Anna", "Bernd", "Clara", "Dieter", "Eva"},
            {{"Clara", 1}, {"Anna", 195}, {"Dieter", 1}, {"Bernd", 2}, {"Eva", 1}, {"Anna", 1}},
            "    Anna: 97.5124 Prozent\n"
            "    Sonstige: 1.49254 Prozent\n"
            "    Bernd: 0.995025 Prozent\n",
            {{"Anna", 196}, {"Sonstige", 3}, {"Bernd", 2}}}),
    [](const testing::TestParamInfo<SPlatzFall>& info) { return std::string(info.param.name); });

// Only more than 200 different teams at a place can outweigh the others
// together: 256 teams in 64 groups of four, whose winners play six rounds of
// ties. T000 wins twice, T001 to T199 once each: 199 folded into the
// remainder, which then heads the list.
TEST(Platzierung, RestKannVorneStehen) {
  auto team = [](int i) {
    const std::string n = std::to_string(i);
    return std::string("T").append(3 - n.size(), '0').append(n);
  };
  std::string rangliste;
  for (int i = 0; i < 256; ++i) rangliste += std::to_string(i + 1) + " " + team(i) + " 1000\n";
  std::string spielplan = "<spielplan\n";
  std::vector<Namen> gruppen(64);
  for (int g = 0; g < 64; ++g) {
    for (int i = 0; i < 4; ++i) gruppen[g].push_back(team(4 * g + i));
    spielplan += Gruppe(std::string("G").append(std::to_string(g)), gruppen[g]);
  }
  auto runde = [](int r, int k) {
    std::string name = r == 0 ? "G" : std::string("K").append(std::to_string(r)).append("_");
    return name.append(std::to_string(k));
  };
  for (int r = 1; r <= 6; ++r) {
    for (int k = 0; k < (64 >> r); ++k) {
      spielplan += "<gruppe " + runde(r, k) + " <gp " + runde(r - 1, 2 * k) + " 1 <gp " +
                   runde(r - 1, 2 * k + 1) + " 1\n";
    }
  }
  CSpielplan plan;
  Laden(plan, rangliste, spielplan);
  ASSERT_EQ(plan.Gruppen().size(), 127u);

  // One run won by team c: c wins its group, every other group is won by
  // its first team, and in every tie the side on c's path wins 1:0 (else
  // side 1).
  auto lauf = [&](int c) {
    std::vector<int> z;
    for (int g = 0; g < 64; ++g) {
      Anhaengen(z, Lauf(gruppen[g], MitSieger(gruppen[g], gruppen[g][g == c / 4 ? c % 4 : 0])));
    }
    for (int r = 1; r <= 6; ++r) {
      for (int k = 0; k < (64 >> r); ++k) {
        const int erste = k << r;
        const int mitte = erste + (1 << (r - 1));
        const bool seite2 = c / 4 >= mitte && c / 4 < erste + (1 << r);
        z.insert(z.end(), {seite2 ? kFehl : kTor, seite2 ? kTor : kFehl});
        for (int i = 0; i < 8; ++i) z.push_back(kFehl);
      }
    }
    return z;
  };
  std::vector<int> z;
  Anhaengen(z, lauf(0), 2);
  for (int c = 1; c < 200; ++c) Anhaengen(z, lauf(c));
  z.push_back(kTor);
  Zufall().Skript(z);

  CAusgabeFang fang;
  const std::vector<STeam> liste = PlatzAnalyse(plan, "K6_0", 1, 201, &std::cout, fang.Meldungen());
  EXPECT_EQ(fang.Aus(),
            "    Sonstige: 99.005 Prozent\n"
            "    T000: 0.995025 Prozent\n");
  EXPECT_EQ(Eintraege(liste),
            (std::vector<std::pair<std::string, std::int64_t>>{{"Sonstige", 199}, {"T000", 2}}));
  EXPECT_EQ(Zufall().SkriptRest(), 1u);
}

// A and B feed tie 1; U refers to A and B too but feeds nothing of it.
const char* const kMitUnbeteiligter =
    "<spielplan\n"
    "<gruppen 1\n"
    "<gruppe A Dora Anton Berta\n"
    "<gruppe B Gustav Emil Friedrich\n"
    "<gruppe U <gp A 1 <gp B 1 Caesar\n"
    "<ko 2\n"
    "<spiel 1 <gp A 1 <gp B 2\n"
    "<spiel 2 <gp B 1 <gp A 2\n";

Namen Stand(CSpielplan& plan, const std::string& gruppe) {
  Namen stand;
  const CGruppe* g = plan.GetGruppe(gruppe);
  for (int i = 1; i <= g->AnzahlTeams(); ++i) stand.push_back(Beschreibung(g->GetLink(i)));
  return stand;
}

TEST(Platzierung, SpieltNurDasZielUndWasEsSpeist) {
  CSpielplan plan;
  Laden(plan, kUngleich, kMitUnbeteiligter);
  plan.GetGruppe("U")->markiert = true;  // as an earlier analysis may leave it

  // Per run: three matches in A, three in B, one in tie 1.
  std::vector<int> z(4 * 7 * 10, 16384);
  z.push_back(kTor);
  Zufall().Skript(z);
  CAusgabeFang fang;
  const std::vector<STeam> liste = PlatzAnalyse(plan, "1", 2, 4, &std::cout, fang.Meldungen());

  // Anton (A 1) beats Friedrich (B 2); place 2 of the tie is its loser.
  EXPECT_EQ(fang.Aus(), "    Friedrich: 100 Prozent\n");
  EXPECT_EQ(Eintraege(liste),
            (std::vector<std::pair<std::string, std::int64_t>>{{"Friedrich", 4}}));
  EXPECT_EQ(Zufall().SkriptRest(), 1u);

  EXPECT_TRUE(plan.GetGruppe("A")->markiert);
  EXPECT_TRUE(plan.GetGruppe("B")->markiert);
  EXPECT_TRUE(plan.GetGruppe("1")->markiert);
  EXPECT_FALSE(plan.GetGruppe("U")->markiert);
  EXPECT_FALSE(plan.GetGruppe("2")->markiert);
  EXPECT_EQ(Stand(plan, "A"), (Namen{"Anton", "Berta", "Dora"}));
  EXPECT_EQ(Stand(plan, "B"), (Namen{"Emil", "Friedrich", "Gustav"}));
  EXPECT_EQ(Stand(plan, "U"), (Namen{"Erster A", "Erster B", "Caesar"}));
  EXPECT_TRUE(plan.GetGruppe("U")->Spiele().empty());
  EXPECT_TRUE(plan.GetGruppe("2")->Spiele().empty());
}

TEST(Platzierung, OhneLaeufeNichtsGedrucktAberBegegnungenAngelegt) {
  CSpielplan plan;
  Laden(plan, kUngleich, kMitUnbeteiligter);
  Zufall().Skript({kTor});
  CAusgabeFang fang;
  EXPECT_TRUE(PlatzAnalyse(plan, "1", 1, 0, &std::cout, fang.Meldungen()).empty());
  EXPECT_EQ(fang.Aus(), "");
  EXPECT_EQ(Zufall().SkriptRest(), 1u);
  EXPECT_TRUE(plan.GetGruppe("1")->markiert);
  EXPECT_EQ(plan.GetGruppe("A")->Spiele().size(), 3u);
  EXPECT_EQ(plan.GetGruppe("1")->Spiele().size(), 1u);
  EXPECT_EQ(Stand(plan, "A"), (Namen{"Dora", "Anton", "Berta"}));
}

struct SFehlFall {
  const char* name;
  int platz;
  bool nameBekannt;
};

// "NameZPlatz1", "NameLeerPlatz1" for the empty name.
std::string Name(const SFehlFall& fall) {
  const std::string name = *fall.name == '\0' ? "Leer" : fall.name;
  return "Name" + name + "Platz" + std::to_string(fall.platz);
}

void PrintTo(const SFehlFall& fall, std::ostream* aus) {
  *aus << Name(fall);
}

class PlatzierungFehler : public testing::TestWithParam<SFehlFall> {};

TEST_P(PlatzierungFehler, AufDerFehlerausgabeGemeldetOhneZuSpielen) {
  const SFehlFall& fall = GetParam();
  CSpielplan plan;
  Laden(plan, kUngleich, kMitUnbeteiligter);
  plan.GetGruppe("U")->markiert = true;
  Zufall().Skript({kTor});
  CAusgabeFang fang;
  EXPECT_TRUE(PlatzAnalyse(plan, fall.name, fall.platz, 10, &std::cout, fang.Meldungen()).empty());
  EXPECT_EQ(fang.Aus(), "");
  EXPECT_NE(fang.Fehler(), "");
  EXPECT_EQ(Zufall().SkriptRest(), 1u);
  if (!fall.nameBekannt) {
    // Nothing is marked, cleared or built for a name that names nothing.
    EXPECT_TRUE(plan.GetGruppe("U")->markiert);
    for (const CGruppe& g : plan.Gruppen()) EXPECT_TRUE(g.Spiele().empty()) << g.GetName();
  }
}

INSTANTIATE_TEST_SUITE_P(Eingaben, PlatzierungFehler,
                         testing::Values(SFehlFall{"Z", 1, false}, SFehlFall{"a", 1, false},
                                         SFehlFall{"", 1, false}, SFehlFall{"A", 4, true},
                                         SFehlFall{"A", 0, true}, SFehlFall{"1", 3, true}),
                         [](const testing::TestParamInfo<SFehlFall>& info) {
                           return Name(info.param);
                         });

// --- Pairing ----------------------------------------------------------------

const std::string kKopf1 =
    "Wahrscheinlichste Zusammensetzung:\n~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
const std::string kKopf2 =
    "Wahrscheinlichkeiten fuer alle Teams:\n~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";

// Slot 1 is the winner of G, slot 2 its runner-up, each from 201 runs of
// its own. Anna heads both slots, and the rare ones of both slots go into
// one "Sonstige".
TEST(Zusammensetzung, JederPlatzAusEigenenLaeufenUndEineGemeinsameListe) {
  const Namen g{"Anna", "Bernd", "Clara"};
  CSpielplan plan;
  Laden(plan, kGleichStark, "<spielplan\n" + Gruppe("G", g) + "<gruppe T <gp G 1 <gp G 2\n");

  std::vector<int> z;
  // Slot 1, fixtures from the order of the file: Anna wins 200 times,
  // Bernd once, last; the run leaves G as Bernd, Anna, Clara.
  Anhaengen(z, Lauf(g, {"Anna", "Bernd", "Clara"}), 200);
  Anhaengen(z, Lauf(g, {"Bernd", "Anna", "Clara"}));
  // Slot 2, fixtures rebuilt from that order: Anna second 100 times,
  // Bernd 100 times, Clara once.
  const Namen g2{"Bernd", "Anna", "Clara"};
  Anhaengen(z, Lauf(g2, {"Bernd", "Anna", "Clara"}), 100);
  Anhaengen(z, Lauf(g2, {"Anna", "Bernd", "Clara"}), 100);
  Anhaengen(z, Lauf(g2, {"Bernd", "Clara", "Anna"}));
  z.push_back(kTor);
  Zufall().Skript(z);

  CAusgabeFang fang;
  TeilnehmerAnalyse(plan, "T", 201, std::cout, fang.Meldungen());
  EXPECT_EQ(fang.Aus(), kKopf1 +
                            "Erster G:Anna mit 99.5025 Prozent\n"
                            "Zweiter G:Anna mit 49.7512 Prozent\n" +
                            kKopf2 +
                            "Anna mit 149.254 Prozent\n"
                            "Bernd mit 49.7512 Prozent\n"
                            "Sonstige mit 0.995025 Prozent\n");
  EXPECT_EQ(fang.Fehler(), "");
  EXPECT_EQ(Zufall().SkriptRest(), 1u);
}

// Slot 1 names Zoe directly: no line for it, and she is not listed. Slot
// 2's list Anna 5, Xaver 3, Yvonne 3 is sorted again when merged, which
// swaps the two equal tallies.
TEST(Zusammensetzung, ZusammengefuehrteListeWirdNeuSortiert) {
  const Namen g{"Anna", "Xaver", "Yvonne"};
  CSpielplan plan;
  Laden(plan, kGleichStark, "<spielplan\n" + Gruppe("G", g) + "<gruppe T Zoe <gp G 1\n");

  std::vector<int> z;
  for (const char* sieger : {"Anna", "Yvonne", "Xaver", "Anna", "Anna", "Anna", "Anna", "Yvonne",
                             "Yvonne", "Xaver", "Xaver"}) {
    Anhaengen(z, Lauf(g, MitSieger(g, sieger)));
  }
  z.push_back(kTor);
  Zufall().Skript(z);

  CAusgabeFang fang;
  TeilnehmerAnalyse(plan, "T", 11, std::cout, fang.Meldungen());
  EXPECT_EQ(fang.Aus(), kKopf1 + "Erster G:Anna mit 45.4545 Prozent\n" + kKopf2 +
                            "Anna mit 45.4545 Prozent\n"
                            "Yvonne mit 27.2727 Prozent\n"
                            "Xaver mit 27.2727 Prozent\n");
  EXPECT_EQ(Zufall().SkriptRest(), 1u);
}

TEST(Zusammensetzung, ZielAusDirektenMannschaftenDrucktNurDieUeberschriften) {
  CSpielplan plan;
  Laden(plan, kGleichStark, "<spielplan\n" + Gruppe("G", {"Anna", "Bernd", "Clara"}));
  Zufall().Skript({kTor});
  CAusgabeFang fang;
  TeilnehmerAnalyse(plan, "G", 100, std::cout, fang.Meldungen());
  EXPECT_EQ(fang.Aus(), kKopf1 + kKopf2);
  EXPECT_EQ(Zufall().SkriptRest(), 1u);
}

TEST(Zusammensetzung, UnbekannterNameUndKeineLaeufeWerdenGemeldet) {
  CSpielplan plan;
  Laden(plan, kUngleich, kMitUnbeteiligter);
  for (const auto& [name, laeufe] : {std::pair<const char*, std::uint32_t>{"Z", 10}, {"1", 0}}) {
    Zufall().Skript({kTor});
    CAusgabeFang fang;
    TeilnehmerAnalyse(plan, name, laeufe, std::cout, fang.Meldungen());
    EXPECT_EQ(fang.Aus().find(" mit "), std::string::npos) << name;
    EXPECT_NE(fang.Fehler(), "") << name;
    EXPECT_EQ(Zufall().SkriptRest(), 1u) << name;
  }
}

// --- The program as a whole ------------------------------------------------

TEST(Analysen, AbfragenDesEchtenProgramms) {
  CTempVerzeichnis dir;
  dir.Schreibe("rangliste.txt", kUngleich);
  dir.Schreibe("spielplan.txt",
               "<spielplan\n"
               "<gruppen 1\n"
               "<gruppe A Dora Anton Berta\n"
               "<gruppe B Gustav Emil Friedrich\n"
               "<ko 2\n"
               "<spiel 1 <gp B 2 <gp A 1\n"
               "<spiel 2 <gp A 2 <gp B 1\n"
               "<finale 1\n"
               "<spiel 3 <se 1 1 <se 2 1\n");
  const SLauf lauf =
      StarteProgramm(dir.Pfad(), {"--seed", "5"}, "N\nE\nN\n1\n1\n10\n1 0 10\nS\nE\n");

  const std::string fragen = kPlatzFrage + kLaeufeFrage + "Bitte Warten...\n";
  const std::string erwartet =
      "Rangliste 'rangliste.txt' auslesen...\n"
      "Rangliste anzeigen? (J/N) " +
      kFaktorenKopf +
      "\n"
      "Spielplan 'spielplan.txt' auslesen...\n"
      "Spielplan anzeigen? (J/N) " +
      // Place 1 of tie 1: Anton (A 1) beats Friedrich (B 2) every time.
      kMenue + fragen + "    Anton: 100 Prozent\n" +
      // The tie was played in those runs, so its winner's slot comes first.
      kMenue + fragen + kKopf1 +
      "Erster A:Anton mit 100 Prozent\n"
      "Zweiter B:Friedrich mit 100 Prozent\n" +
      kKopf2 +
      "Anton mit 100 Prozent\n"
      "Friedrich mit 100 Prozent\n" +
      // Groups A and B and tie 1 start from the standings of the analyses;
      // tie 2 and the final were never played and keep the file's order.
      kMenue +
      "\n"
      "Einmalige Simulation der WM\n"
      "~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
      "Gruppenphase 1:\n"
      "\n"
      "Gruppe A\n"
      "~~~~~~~~\n"
      "Anton - Berta 5:0\n"
      "Anton - Dora 5:0\n"
      "Berta - Dora 5:0\n"
      "\n"
      "Rangliste nach Punkte aus allen Spielen:\n"
      "Anton 6\n"
      "Berta 3\n"
      "Dora 0\n"
      "\n"
      "Rangliste:\n"
      "  1. Anton\n"
      "  2. Berta\n"
      "  3. Dora\n"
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
      "Berta - Emil 0:5\n"
      "\n"
      "Finale:\n"
      "~~~~~~~\n"
      "Anton - Emil 5:0\n" +
      kMenue;
  EXPECT_EQ(lauf.aus, erwartet);
  EXPECT_EQ(lauf.fehler, "");
  EXPECT_EQ(lauf.status, 0);
}

}  // namespace
