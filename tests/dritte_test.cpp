// The ranking of places across groups ("<dritte", the best third-placed
// teams): reading it and its allocation table, ranking by points, goal
// difference, goals, ranking points and lot, placing the qualifiers by the
// table's row, and the whole 2026 and Euro 2024 tournaments.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "basis/zufall.h"
#include "lesen/einlesen.h"
#include "lesen/spielplanleser.h"
#include "testhilfe.h"
#include "turnier/gruppe.h"
#include "turnier/spiel.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

struct SGelesen {
  std::string aus;
  std::string fehler;
};

SGelesen Laden(CSpielplan& plan, const std::string& rangliste, const std::string& spielplan) {
  CAusgabeFang fang;
  std::istringstream r(rangliste);
  std::istringstream s(spielplan);
  RanglisteLesen(plan, r, fang.Meldungen());
  SpielplanLesen(plan, s, std::cout, fang.Meldungen());
  return {fang.Aus(), fang.Fehler()};
}

// Teams Xa, Xb, Xc for each group X of `gruppen`, in groups of three; the
// third of a group gets the points given for it, everyone else 700.
std::string Rangliste(const std::string& gruppen, const std::vector<int>& dritte) {
  std::string text;
  for (std::size_t g = 0; g < gruppen.size(); ++g) {
    for (const char* team : {"a", "b", "c"}) {
      const int punkte = team[0] == 'c' && g < dritte.size() ? dritte[g] : 700;
      text += "1 " + std::string(1, gruppen[g]) + team + " " + std::to_string(punkte) + "\n";
    }
  }
  return text;
}

std::string Gruppen(const std::string& gruppen) {
  std::string text = "<spielplan\n<gruppen 1\n";
  for (char g : gruppen) {
    const std::string x(1, g);
    text += "<gruppe " + x + "\n" + x + "a " + x + "b " + x + "c\n";
  }
  return text;
}

std::string Verweise(const std::string& gruppen) {
  std::string text;
  for (char g : gruppen) text += "<gp " + std::string(1, g) + " 3 ";
  return text + "\n";
}

// The draws of a group of three whose fixtures (a-b, a-c, b-c) end as given.
std::vector<int> Gruppe(int ab1, int ab2, int ac1, int ac2, int bc1, int bc2) {
  std::vector<int> z = Regulaer(ab1, ab2);
  for (const std::vector<int>& spiel : {Regulaer(ac1, ac2), Regulaer(bc1, bc2)}) {
    z.insert(z.end(), spiel.begin(), spiel.end());
  }
  return z;
}
// Xc draws with Xa: third with 1 point, goal difference -1, no goal.
std::vector<int> Stark() {
  return Gruppe(1, 0, 0, 0, 1, 0);
}
// Xc loses both 0:1: third with 0 points, -2, no goal.
std::vector<int> Schwach() {
  return Gruppe(1, 0, 1, 0, 1, 0);
}

std::vector<int> Folge(const std::vector<std::vector<int>>& teile) {
  std::vector<int> z;
  for (const std::vector<int>& teil : teile) z.insert(z.end(), teil.begin(), teil.end());
  return z;
}

std::vector<std::string> Stand(const CGruppe& gruppe) {
  std::vector<std::string> namen;
  for (std::int32_t platz = 1; platz <= gruppe.AnzahlTeams(); ++platz) {
    const STeam* team = gruppe.GetLink(platz).GetTeam();
    namen.push_back(team != nullptr ? team->name : "?");
  }
  return namen;
}

// Plays every entry once in schedule order, silently or printed.
std::string SpieleAlle(CSpielplan& plan, bool drucken) {
  CAusgabeFang fang;
  if (drucken) {
    plan.Simulieren(std::cout);
  } else {
    for (CGruppe& gruppe : plan.Gruppen()) {
      gruppe.ErstelleSpielplan();
      gruppe.Simulieren(nullptr);
    }
  }
  return fang.Aus();
}

// --- Ranking -------------------------------------------------------------

// Six thirds: A's has a point; C's, E's, B's and F's have none and a goal
// difference of -2, C's with a goal; E's has more ranking points than B's
// and F's, who are level on everything and go by lot; D's has -3. The first
// four go through; without rows they keep the ranking order.
struct SLos {
  const char* name;
  std::vector<int> ziehungen;  // B's lot, then F's, and again while level
  std::vector<std::string> stand;
};

void PrintTo(const SLos& fall, std::ostream* aus) {
  *aus << fall.name;
}

class DritteRangfolge : public testing::TestWithParam<SLos> {};

TEST_P(DritteRangfolge, PunkteTordifferenzToreRanglistenpunkteDannLos) {
  for (const bool drucken : {false, true}) {
    CSpielplan plan;
    const SGelesen gelesen = Laden(plan, Rangliste("ABCDEF", {700, 700, 700, 700, 701, 700}),
                                   Gruppen("ABCDEF") + "<dritte Dritte 4\n" + Verweise("ABCDEF"));
    ASSERT_EQ(gelesen.fehler, "");
    Zufall().Skript(Folge({Stark(), Schwach(), Gruppe(1, 0, 1, 0, 2, 1), Gruppe(1, 0, 2, 0, 1, 0),
                           Schwach(), Schwach(), GetParam().ziehungen}));
    const std::string aus = SpieleAlle(plan, drucken);
    EXPECT_EQ(Zufall().SkriptRest(), 0u) << "every lot drawn";
    const CGruppe& dritte = plan.Gruppen().back();
    EXPECT_EQ(Stand(dritte), GetParam().stand) << drucken;
    EXPECT_EQ(dritte.ZeileZuletzt(), 0);
    if (!drucken) continue;
    const std::string& s = GetParam().stand[3];
    const std::string& t = GetParam().stand[4];
    const std::string block =
        "\nWertung Dritte\n"
        "~~~~~~~~\n"
        "  1. Ac (Gruppe A): 1 Punkt, Tordifferenz -1, 0 Tore, weiter\n"
        "  2. Cc (Gruppe C): 0 Punkte, Tordifferenz -2, 1 Tor, weiter\n"
        "  3. Ec (Gruppe E): 0 Punkte, Tordifferenz -2, 0 Tore, weiter\n"
        "  4. " +
        s + " (Gruppe " + s[0] + "): 0 Punkte, Tordifferenz -2, 0 Tore, weiter\n" + "  5. " + t +
        " (Gruppe " + t[0] + "): 0 Punkte, Tordifferenz -2, 0 Tore\n" +
        "  6. Dc (Gruppe D): 0 Punkte, Tordifferenz -3, 0 Tore\n";
    ASSERT_GE(aus.size(), block.size());
    EXPECT_EQ(aus.substr(aus.size() - block.size()), block);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lose, DritteRangfolge,
    testing::Values(
        SLos{"BGewinnt", {32766, 0}, {"Ac", "Cc", "Ec", "Bc", "Fc", "Dc"}},
        SLos{"FGewinntImZweitenLos", {0, 0, 0, 32766}, {"Ac", "Cc", "Ec", "Fc", "Bc", "Dc"}}),
    [](const testing::TestParamInfo<SLos>& info) { return std::string(info.param.name); });

// --- The allocation table -------------------------------------------------

// Two of three thirds go through. Their set picks the row: place 1 is the
// qualifier from the row's first group. The thirds' ranking points are 703
// (A), 702 (B), 701 (C), so among two level thirds A's ranks first.
struct SZuordnung {
  const char* name;
  bool a, b, c;  // which groups have a strong third
  std::vector<std::string> stand;
  std::int32_t zeile;
};

void PrintTo(const SZuordnung& fall, std::ostream* aus) {
  *aus << fall.name;
}

class DritteZuordnung : public testing::TestWithParam<SZuordnung> {};

const std::string kZeilen = "<zeile B A\n<zeile C A\n<zeile C B\n";

TEST_P(DritteZuordnung, ZeileDerMengeDerWeiterkommendenGibtIhrePlaetze) {
  CSpielplan plan;
  const SGelesen gelesen = Laden(plan, Rangliste("ABC", {703, 702, 701}),
                                 Gruppen("ABC") + "<dritte Dritte 2\n" + Verweise("ABC") + kZeilen +
                                     "<ko 2\n<spiel 1 <gp A 1 <gp Dritte 1\n"
                                     "<spiel 2 <gp B 1 <gp Dritte 2\n");
  ASSERT_EQ(gelesen.fehler, "");
  const SZuordnung& fall = GetParam();
  Zufall().Skript(Folge(
      {fall.a ? Stark() : Schwach(), fall.b ? Stark() : Schwach(), fall.c ? Stark() : Schwach()}));
  SpieleAlle(plan, false);
  const CGruppe& dritte = *plan.GetGruppe("Dritte");
  EXPECT_EQ(Stand(dritte), fall.stand);
  EXPECT_EQ(dritte.ZeileZuletzt(), fall.zeile);
  // A tie meets whoever the row put on the place it names.
  const STeam* gegner = plan.GetGruppe("1")->Spiele()[0].Link2().Aufgeloest();
  ASSERT_NE(gegner, nullptr);
  EXPECT_EQ(gegner->name, fall.stand[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, DritteZuordnung,
    testing::Values(SZuordnung{"AundB", true, true, false, {"Bc", "Ac", "Cc"}, 1},
                    SZuordnung{"AundC", true, false, true, {"Cc", "Ac", "Bc"}, 2},
                    SZuordnung{"BundC", false, true, true, {"Cc", "Bc", "Ac"}, 3}),
    [](const testing::TestParamInfo<SZuordnung>& info) { return std::string(info.param.name); });

TEST(DritteZuordnung, FehlendeMengeWirdEinmalGemeldetUndBehaeltDieRangfolge) {
  CSpielplan plan;
  const SGelesen gelesen =
      Laden(plan, Rangliste("ABC", {703, 702, 701}),
            Gruppen("ABC") + "<dritte Dritte 2\n" + Verweise("ABC") + "<zeile B A\n<zeile C B\n");
  EXPECT_EQ(gelesen.fehler,
            "spielplan.txt:11: Wertung Dritte: der Zuordnung fehlen 1 der 3 Mengen; fehlt in einem "
            "Turnier die Menge, folgen die Plaetze der Rangfolge.\n");
  Zufall().Skript(Folge({Stark(), Schwach(), Stark()}));
  const std::string aus = SpieleAlle(plan, true);
  const CGruppe& dritte = *plan.GetGruppe("Dritte");
  EXPECT_EQ(Stand(dritte), (std::vector<std::string>{"Ac", "Cc", "Bc"}));
  EXPECT_EQ(dritte.ZeileZuletzt(), -1);
  EXPECT_NE(aus.find("  2. Cc (Gruppe C): 1 Punkt, Tordifferenz -1, 0 Tore, weiter\n"
                     "  3. Bc (Gruppe B): 0 Punkte, Tordifferenz -2, 0 Tore\n"
                     "Keine Zeile der Zuordnung fuer A C; die Plaetze folgen der Rangfolge.\n"),
            std::string::npos)
      << aus;

  // With the set in the table, the printed run names the row.
  Zufall().Skript(Folge({Stark(), Stark(), Schwach()}));
  const std::string mitZeile = SpieleAlle(plan, true);
  EXPECT_EQ(dritte.ZeileZuletzt(), 1);
  EXPECT_NE(mitZeile.find("  3. Cc (Gruppe C): 0 Punkte, Tordifferenz -2, 0 Tore\n"
                          "Zeile 1 der Zuordnung: B A\n"),
            std::string::npos)
      << mitZeile;
}

TEST(DritteLesen, FehlerhafteZeilenWerdenMitNummerGemeldetUndWeggelassen) {
  CSpielplan plan;
  const SGelesen gelesen = Laden(plan, Rangliste("ABCD", {}),
                                 Gruppen("ABCD") + "<dritte Dritte 2\n" + Verweise("ABCD") +
                                     "<zeile A B\n"
                                     "<zeile A\n"
                                     "<zeile A B C\n"
                                     "<zeile A X\n"
                                     "<zeile C C\n"
                                     "<zeile B A\n"
                                     "<zeile C D\n");
  // Groups A to D take lines 3 to 10, "<dritte" 11, its references 12; row
  // N stands on line 12 + N. A message names the line and the row number.
  EXPECT_EQ(gelesen.fehler,
            "spielplan.txt:14: Wertung Dritte, Zeile 2: 1 statt 2 Namen; die Zeile wird "
            "uebersprungen.\n"
            "spielplan.txt:15: Wertung Dritte, Zeile 3: 3 statt 2 Namen; die Zeile wird "
            "uebersprungen.\n"
            "spielplan.txt:16: Wertung Dritte, Zeile 4: 'X' ist keine Gruppe der Wertung; die "
            "Zeile wird uebersprungen.\n"
            "spielplan.txt:17: Wertung Dritte, Zeile 5: 'C' steht zweimal; die Zeile wird "
            "uebersprungen.\n"
            "spielplan.txt:18: Wertung Dritte, Zeile 6: dieselbe Menge wie Zeile 1; die Zeile "
            "wird uebersprungen.\n"
            "spielplan.txt:13: Wertung Dritte: der Zuordnung fehlen 4 der 6 Mengen; fehlt in "
            "einem Turnier die Menge, folgen die Plaetze der Rangfolge.\n");
  const CGruppe* dritte = plan.GetGruppe("Dritte");
  ASSERT_NE(dritte, nullptr);
  ASSERT_TRUE(dritte->IstDritte());
  EXPECT_EQ(dritte->Dritte()->zeilenNummer, (std::vector<std::int32_t>{1, 7}));
  EXPECT_EQ(dritte->AnzahlTeams(), 4);
}

struct SFehler {
  const char* name;
  std::string dritte;  // the entry after groups A and B
  std::string fehler;
  std::int32_t plaetze;  // of the entry taken, 0 when none
};

void PrintTo(const SFehler& fall, std::ostream* aus) {
  *aus << fall.name;
}

class DritteFehler : public testing::TestWithParam<SFehler> {};

TEST_P(DritteFehler, WirdGemeldetUndDerRestGelesen) {
  CSpielplan plan;
  const SGelesen gelesen =
      Laden(plan, Rangliste("AB", {}),
            Gruppen("AB") + GetParam().dritte + "<ko 1\n<spiel 9 <gp A 1 <gp B 1\n");
  EXPECT_EQ(gelesen.fehler, GetParam().fehler);
  const CGruppe* dritte = plan.GetGruppe("Dritte");
  EXPECT_EQ(dritte != nullptr ? dritte->AnzahlTeams() : 0, GetParam().plaetze);
  ASSERT_NE(plan.GetGruppe("9"), nullptr);
  EXPECT_EQ(plan.GetGruppe("B")->AnzahlTeams(), 3);
}

// Groups A and B take lines 3 to 6: the entry stands on line 7.
const std::string kW = "spielplan.txt:7: Wertung Dritte";

INSTANTIATE_TEST_SUITE_P(
    Spielplan, DritteFehler,
    testing::Values(
        SFehler{"Gut", "<dritte Dritte 1 <gp A 3 <gp B 3\n", "", 2},
        SFehler{"Mannschaft", "<dritte Dritte 1 <gp A 3 Ba <gp B 3\n",
                kW + ": 'Ba' ist kein Verweis ('<gp' oder '<se'); es wird uebersprungen.\n", 2},
        SFehler{"UnbekannteGruppe", "<dritte Dritte 1 <gp A 3 <gp Z 3 <gp B 3\n",
                kW + ": Verweis auf 'Z', das nicht weiter oben im Spielplan steht; er wird "
                     "uebersprungen.\n",
                2},
        SFehler{"Doppelt", "<dritte Dritte 1 <gp A 3 <gp A 3 <gp B 3\n",
                "spielplan.txt:7: 'Dritter A' steht doppelt in Wertung Dritte; der zweite Eintrag "
                "wird uebersprungen.\n",
                2},
        SFehler{"EinPlatz", "<dritte Dritte 1 <gp A 3\n",
                kW + " hat weniger als zwei Plaetze und wird nicht aufgenommen.\n", 0},
        SFehler{"NullWeiter", "<dritte Dritte 0 <gp A 3 <gp B 3\n",
                kW + ": 0 Weiterkommende bei 2 Plaetzen ist nicht moeglich; die Wertung wird "
                     "nicht aufgenommen.\n",
                0},
        SFehler{"ZuVieleWeiter", "<dritte Dritte 3 <gp A 3 <gp B 3 <zeile A B\n",
                kW + ": 3 Weiterkommende bei 2 Plaetzen ist nicht moeglich; die Wertung wird "
                     "nicht aufgenommen.\n",
                0},
        SFehler{"OhneVerweise", "<dritte Dritte 1\n",
                kW + " hat weniger als zwei Plaetze und wird nicht aufgenommen.\n", 0}),
    [](const testing::TestParamInfo<SFehler>& info) { return std::string(info.param.name); });

TEST(DritteLesen, ZeileAusserhalbEinerWertungIstSyntaxfehler) {
  CSpielplan plan;
  const SGelesen gelesen = Laden(plan, Rangliste("AB", {}),
                                 Gruppen("AB") + "<ko 1\n<spiel 9 <gp A 1 <gp B 1\n<zeile A B\n");
  EXPECT_EQ(gelesen.aus,
            "\nSpielplan 'spielplan.txt' auslesen...\n"
            "SYNTAX ERROR!!! Achtung: Keine Entsprechung bei <zeile\n"
            "SYNTAX ERROR!!! Achtung: Keine Entsprechung bei A\n"
            "SYNTAX ERROR!!! Achtung: Keine Entsprechung bei B\n");
}

TEST(DritteAnzeige, SpielplanZeigtPlaetzeUndZahlDerZeilen) {
  for (const bool mitZeilen : {true, false}) {
    CSpielplan plan;
    Laden(plan, Rangliste("ABC", {}),
          Gruppen("ABC") + "<dritte Dritte 2\n" + Verweise("ABC") + (mitZeilen ? kZeilen : "") +
              "<ko 2\n<spiel 1 <gp A 1 <gp Dritte 1\n<spiel 2 <gp B 1 <gp Dritte 2\n");
    CAusgabeFang fang;
    plan.Anzeigen(std::cout);
    const std::string erwartet =
        "Cc\n"
        "\nWertung Dritte: die besten 2 kommen weiter\n"
        "~~~~~~~~\n"
        "Dritter A\n"
        "Dritter B\n"
        "Dritter C\n" +
        std::string(mitZeilen ? "3 Zeilen der Zuordnung\n"
                              : "Ohne Zuordnung: die Plaetze folgen der Rangfolge.\n") +
        "\nHalbfinale:\n"
        "~~~~~~~~~~~\n"
        "1: Erster A - Erster Dritte\n"
        "2: Erster B - Zweiter Dritte\n";
    const std::string aus = fang.Aus();
    ASSERT_GE(aus.size(), erwartet.size());
    EXPECT_EQ(aus.substr(aus.size() - erwartet.size()), erwartet);
  }
}

// --- The two real tournaments -------------------------------------------

struct STurnier {
  const char* name;
  std::string ordner;
  std::size_t eintraege;
  std::int32_t weiter;
  std::size_t zeilen;
};

void PrintTo(const STurnier& fall, std::ostream* aus) {
  *aus << fall.name;
}

class DritteTurnier : public testing::TestWithParam<STurnier> {};

// Over many silent tournaments: the table always has the row; the placed
// qualifiers are the best N thirds and each is its group's third; and no
// tie sets a group winner against the third of its own group.
TEST_P(DritteTurnier, LaedtUndKeinSiegerTrifftDenDrittenSeinerGruppe) {
  const STurnier& t = GetParam();
  CSpielplan plan;
  const SGelesen gelesen =
      Laden(plan, LiesDatei(t.ordner + "/rangliste.txt"), LiesDatei(t.ordner + "/spielplan.txt"));
  ASSERT_EQ(gelesen.fehler, "");
  ASSERT_EQ(plan.Gruppen().size(), t.eintraege);
  const CGruppe* dritte = plan.GetGruppe("D3");
  ASSERT_NE(dritte, nullptr);
  ASSERT_TRUE(dritte->IstDritte());
  EXPECT_EQ(dritte->Dritte()->weiter, t.weiter);
  EXPECT_EQ(dritte->Dritte()->zeilen.size(), t.zeilen);

  Zufall().Saeen(2026);
  for (CGruppe& gruppe : plan.Gruppen()) gruppe.ErstelleSpielplan();
  std::set<std::int32_t> zeilen;
  for (int lauf = 0; lauf < 2000; ++lauf) {
    for (CGruppe& gruppe : plan.Gruppen()) gruppe.Simulieren(nullptr);
    ASSERT_GT(dritte->ZeileZuletzt(), 0);
    zeilen.insert(dritte->ZeileZuletzt());
    std::set<const STeam*> platziert;
    std::set<const STeam*> beste;
    for (std::int32_t k = 1; k <= t.weiter; ++k) {
      CLink slot = dritte->GetLink(k);
      const STeam* team = slot.GetTeam();
      platziert.insert(team);
      beste.insert(dritte->Dritte()->slots[dritte->Rangfolge()[k - 1]].Aufgeloest());
      // The slot still names place 3 of a group, and that group's third it is.
      ASSERT_EQ(slot.GetPlatz(), 3);
      EXPECT_EQ(slot.GetGruppe()->GetLink(3).GetTeam(), team);
    }
    EXPECT_EQ(platziert, beste);
    // A tie's slots are in the order of its standing now; its match keeps
    // them in the order of the file.
    for (const CGruppe& spiel : plan.Gruppen()) {
      if (spiel.IstDritte() || spiel.AnzahlTeams() != 2) continue;
      const CLink& eins = spiel.Spiele()[0].Link1();
      const CLink& zwei = spiel.Spiele()[0].Link2();
      if (zwei.GetGruppe() != dritte) continue;
      ASSERT_EQ(eins.GetPlatz(), 1);
      const CGruppe* herkunft = dritte->GetLink(zwei.GetPlatz()).GetGruppe();
      EXPECT_NE(eins.GetGruppe(), herkunft) << "Spiel " << spiel.GetName();
    }
  }
  EXPECT_GT(zeilen.size(), 1u) << "different sets go through in different runs";
}

INSTANTIATE_TEST_SUITE_P(
    Beispiele, DritteTurnier,
    testing::Values(STurnier{"WM2026", std::string(WM_BEISPIELE) + "/wm2026", 45, 8, 495},
                    STurnier{"EM2024", std::string(WM_TESTDATEN) + "/em2024", 22, 4, 15}),
    [](const testing::TestParamInfo<STurnier>& info) { return std::string(info.param.name); });

}  // namespace

// --- The 2026 example in every mode --------------------------------------

namespace {

std::vector<std::string> Felder(const std::string& zeile) {
  std::vector<std::string> felder;
  std::istringstream ein(zeile);
  std::string feld;
  while (std::getline(ein, feld, ',')) felder.push_back(feld);
  return felder;
}

}  // namespace

// The ranking of the thirds has no column and is no group win: the twelve
// groups give 12 group wins a tournament, the round of 32 has 32 places,
// and so on down to one title.
TEST(Beispiel2026, PrognosetabelleHatIhreRundenUndAlleAchtundvierzigMannschaften) {
  const std::string ordner = std::string(WM_BEISPIELE) + "/wm2026";
  const SLauf lauf = StarteProgramm(ordner, {"--prognose", "2000", "--seed", "5", "--csv"}, "");
  ASSERT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.fehler, "");
  std::istringstream zeilen(lauf.aus);
  std::string zeile;
  ASSERT_TRUE(std::getline(zeilen, zeile));
  EXPECT_EQ(zeile,
            "Mannschaft,Gruppensieg,Sechzehntelfinale,Achtelfinale,Viertelfinale,Halbfinale,"
            "Finale,Titel");
  const std::vector<double> summen = {12, 32, 16, 8, 4, 2, 1};
  std::vector<double> gezaehlt(summen.size(), 0.0);
  std::set<std::string> teams;
  while (std::getline(zeilen, zeile)) {
    const std::vector<std::string> felder = Felder(zeile);
    ASSERT_EQ(felder.size(), summen.size() + 1) << zeile;
    teams.insert(felder[0]);
    for (std::size_t i = 0; i < summen.size(); ++i) gezaehlt[i] += std::stod(felder[i + 1]);
  }
  EXPECT_EQ(teams.size(), 48u);
  for (std::size_t i = 0; i < summen.size(); ++i) EXPECT_NEAR(gezaehlt[i], summen[i], 1e-9) << i;

  const SLauf text = StarteProgramm(ordner, {"--prognose", "10", "--seed", "5"}, "");
  EXPECT_EQ(text.aus.substr(0, text.aus.find('\n')),
            "Prognose aus 10 simulierten Turnieren, Startwert 5, Punkteskala 50 Prozent (Anteile "
            "in Prozent)");
}

TEST(Beispiel2026, DialogBeantwortetTitelUndPlaetzeDerDrittenUndZeigtEinTurnier) {
  const std::string ordner = std::string(WM_BEISPIELE) + "/wm2026";
  const SLauf lauf =
      StarteProgramm(ordner, {"--seed", "11"}, "N\nE\nN\n104 1 20000\nD3 0 1000\nS\nE\n");
  ASSERT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.fehler, "");
  const std::string& aus = lauf.aus;
  EXPECT_EQ(
      aus.rfind("Rangliste 'rangliste.txt' auslesen...\nFaktoren 'faktoren.txt' auslesen...\n", 0),
      0u);
  // The title chances add up to 100 percent.
  const std::size_t titel = aus.find("Bitte Warten...\n");
  ASSERT_NE(titel, std::string::npos);
  std::istringstream zeilen(aus.substr(titel + 16));
  std::string zeile;
  double summe = 0;
  int anzahl = 0;
  while (std::getline(zeilen, zeile) && zeile.rfind("    ", 0) == 0) {
    const std::size_t doppelpunkt = zeile.rfind(": ");
    summe += std::stod(zeile.substr(doppelpunkt + 2));
    ++anzahl;
  }
  EXPECT_GT(anzahl, 10);
  EXPECT_NEAR(summe, 100, 0.01);
  // The most likely third of every group, one line each.
  for (const char* gruppe : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}) {
    EXPECT_NE(aus.find(std::string("\nDritter ") + gruppe + ":"), std::string::npos) << gruppe;
  }
  // The printed tournament ranks the thirds after the groups and names the
  // row; the round of 32 follows.
  const std::size_t wertung = aus.find("\nWertung D3\n~~~~~~~~\n  1. ");
  ASSERT_NE(wertung, std::string::npos);
  const std::size_t zeileDerZuordnung = aus.find(" der Zuordnung: ", wertung);
  ASSERT_NE(zeileDerZuordnung, std::string::npos);
  EXPECT_EQ(aus.find("\n  9. ", wertung) < zeileDerZuordnung, true);
  EXPECT_NE(aus.find("\nSechzehntelfinale:\n", zeileDerZuordnung), std::string::npos);
  EXPECT_LT(aus.rfind("\nGruppe L\n"), wertung);
}
