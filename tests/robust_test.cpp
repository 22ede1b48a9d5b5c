// Faulty input of every kind: broken ranking lists and schedules, answers
// that end early or are no numbers, queries the schedule cannot answer and
// numbers at the edge of the integer range. The program must say in one
// German line on standard error what it did not accept, keep everything
// else, and never hang or crash.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "basis/zufall.h"
#include "dialogtexte.h"
#include "lesen/einlesen.h"
#include "lesen/spielplanleser.h"
#include "prognose/analyse.h"
#include "testhilfe.h"
#include "turnier/spiel.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

const std::string kBeispiel = std::string(WM_BEISPIELE) + "/wm2006";

// The eight teams of the small example tournament.
const char* const kRangliste =
    "1 Brasilien 820\n2 Deutschland 735\n3 Niederlande 700\n4 Schweden 650\n"
    "5 Ghana 600\n6 Costa Rica 590\n7 Trinidad und Tobago 405\n8 Angola 380\n";

const std::string kKopf = "<spielplan\n<gruppen 1\n";
const std::string kGruppeA = "<gruppe A\nDeutschland Costa Rica Schweden Angola\n";
const std::string kGruppeB = "<gruppe B\nBrasilien Niederlande Ghana Trinidad und Tobago\n";
const std::string kGruppen = kKopf + kGruppeA + kGruppeB;
const std::string kGeladenA = "A:Deutschland|Costa Rica|Schweden|Angola";
const std::string kGeladenB = "B:Brasilien|Niederlande|Ghana|Trinidad und Tobago";

const std::string kSpielplanZeile = "\nSpielplan 'spielplan.txt' auslesen...\n";

// The end of the factor dialogue's instructions and of the query menu.
const std::string kFaktorenEnde =
    "9 - Holland schlechter:                              -10 Prozent\n\n>>";

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::istringstream ein(text);
  for (std::string zeile; std::getline(ein, zeile);) zeilen.push_back(zeile);
  return zeilen;
}

std::size_t Anzahl(const std::string& text, const std::string& teil) {
  std::size_t anzahl = 0;
  for (auto pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1)) {
    ++anzahl;
  }
  return anzahl;
}

bool EndetMit(const std::string& text, const std::string& ende) {
  return text.size() >= ende.size() &&
         text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

// Every stderr line holds the key words expected for it, in order, and there
// is no other line.
void PruefeMeldungen(const std::string& fehler,
                     const std::vector<std::vector<std::string>>& erwartet,
                     const std::string& fall) {
  const std::vector<std::string> zeilen = Zeilen(fehler);
  ASSERT_EQ(zeilen.size(), erwartet.size()) << fall << "\n" << fehler;
  if (!fehler.empty()) {
    EXPECT_EQ(fehler.back(), '\n') << fall;
  }
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    for (const std::string& wort : erwartet[i]) {
      EXPECT_NE(zeilen[i].find(wort), std::string::npos)
          << fall << ": line " << i + 1 << " '" << zeilen[i] << "' lacks '" << wort << "'";
    }
  }
}

// "A:slot|slot; 13:slot|slot", every slot by its description.
std::string Inhalt(const CSpielplan& plan) {
  std::string text;
  for (const CGruppe& gruppe : plan.Gruppen()) {
    if (!text.empty()) text += "; ";
    text += gruppe.GetName() + ":";
    for (std::int32_t i = 1; i <= gruppe.AnzahlTeams(); ++i) {
      if (i > 1) text += "|";
      text += Beschreibung(gruppe.GetLink(i));
    }
  }
  return text;
}

void LadeRangliste(CSpielplan& plan, const std::string& text) {
  std::istringstream ein(text);
  CAusgabeFang fang;
  RanglisteLesen(plan, ein, fang.Meldungen());
}

struct SAusgabe {
  std::string aus;
  std::string fehler;
};

SAusgabe LadeSpielplan(CSpielplan& plan, const std::string& text) {
  std::istringstream ein(text);
  CAusgabeFang fang;
  SpielplanLesen(plan, ein, std::cout, fang.Meldungen());
  return {fang.Aus(), fang.Fehler()};
}

// --- Ranking list ----------------------------------------------------------

TEST(RobustRangliste, UnvollstaendigerLetzterEintragWirdGemeldetUndNichtAufgenommen) {
  struct SFall {
    const char* text;
    const char* teams;
    std::vector<std::vector<std::string>> meldungen;
  };
  const SFall faelle[] = {
      {"1 Brasilien 820\n2 Deutschland\n",
       "Brasilien=820",
       {{"'Deutschland'", "keine Punkte", "nicht aufgenommen"}}},
      {"1 Brasilien 820\n2 Costa Rica\n", "Brasilien=820", {{"'Costa Rica'", "keine Punkte"}}},
      // A 0 is a word of the name, so nothing ends it.
      {"1 Brasilien 820\n2 Togo 0\n", "Brasilien=820", {{"'Togo 0'", "keine Punkte"}}},
      {"1 Brasilien 820\n2 Togo", "Brasilien=820", {{"'Togo'", "keine Punkte"}}},
      {"1 Brasilien 820\n2\n", "Brasilien=820", {{"'2'", "weder Namen noch Punkte"}}},
      {"1 Brasilien 820\n2", "Brasilien=820", {{"'2'", "weder Namen noch Punkte"}}},
      {"7", "", {{"'7'", "weder Namen noch Punkte"}}},
      // Complete entries end without a message, with or without a line break.
      {"1 Brasilien 820", "Brasilien=820", {}},
      {"1 Brasilien 820\n2 Costa Rica 590\n", "Brasilien=820 Costa Rica=590", {}},
      {"", "", {}},
      {" \r\n\t\n", "", {}},
      // Numbers beyond the 32-bit range are held at its limits.
      {"1 Brasilien 99999999999\n2 Angola -99999999999\n",
       "Brasilien=2147483647 Angola=-2147483648",
       {}},
  };
  for (const SFall& fall : faelle) {
    CSpielplan plan;
    std::istringstream ein(fall.text);
    CAusgabeFang fang;
    RanglisteLesen(plan, ein, fang.Meldungen());
    std::string teams;
    for (const STeam& team : plan.Teams()) {
      if (!teams.empty()) teams += " ";
      teams += team.name + "=" + std::to_string(team.punkte);
    }
    EXPECT_EQ(teams, fall.teams) << fall.text;
    EXPECT_EQ(fang.Aus(), "") << fall.text;
    PruefeMeldungen(fang.Fehler(), fall.meldungen, fall.text);
  }
}

// --- Schedule --------------------------------------------------------------

struct SSpielplanFall {
  const char* name;
  std::string text;
  std::string geladen;
  std::vector<std::vector<std::string>> meldungen;
};

TEST(RobustSpielplan, FehlerhafteEintraegeWerdenGemeldetUndWeggelassenDerRestLaedt) {
  const SSpielplanFall faelle[] = {
      {"misspelled team; the rest of the file still loads",
       kKopf + "<gruppe A\nDeutschlnd Costa Rica Schweden Angola\n" + kGruppeB +
           "<ko 2\n<spiel 13 <gp A 1 <gp B 2\n<spiel 14 <gp B 1 <gp A 2\n",
       "A:Costa Rica|Schweden|Angola; " + kGeladenB +
           "; 13:Erster A|Zweiter B; 14:Erster B|Zweiter A",
       {{"Unbekannte Mannschaft 'Deutschlnd'", "Gruppe A"}}},
      {"misspelled word of a longer name is reported with the words before it",
       kKopf + "<gruppe A\nDeutschland Costa Rca Schweden Angola\n" + kGruppeB,
       "A:Deutschland|Schweden|Angola; " + kGeladenB,
       {{"Unbekannte Mannschaft 'Costa Rca'", "Gruppe A"}}},
      {"unfinished name before a tag leaves the tag to begin the next item",
       kKopf + "<gruppe A\nDeutschland Costa Rica Schweden Trinidad und\n" + kGruppeB,
       "A:Deutschland|Costa Rica|Schweden; " + kGeladenB,
       {{"Unbekannte Mannschaft 'Trinidad und'", "Gruppe A"}}},
      {"unfinished name at the end of the file",
       kGruppen + "<gruppe C\nGhana Schweden Trinidad\n",
       kGeladenA + "; " + kGeladenB + "; C:Ghana|Schweden",
       {{"Unbekannte Mannschaft 'Trinidad'", "Gruppe C", "Dateiende"}}},
      {"reference to a tie that only comes later",
       kGruppen + "<ko 2\n<spiel 13 <gp A 1 <gp 14 2\n<spiel 14 <gp B 1 <gp A 2\n",
       kGeladenA + "; " + kGeladenB + "; 14:Erster B|Zweiter A",
       {{"Spiel 13", "'14'"}, {"Spiel 13", "nicht aufgenommen"}}},
      {"reference to an unknown group drops only that slot of a group",
       kGruppen + "<gruppe C\n<gp A 1 <gp X 1 <gp B 1 <gp B 2\n",
       kGeladenA + "; " + kGeladenB + "; C:Erster A|Erster B|Zweiter B",
       {{"Gruppe C", "'X'"}}},
      {"places outside the referenced entry",
       kGruppen + "<ko 2\n<spiel 13 <gp A 5 <gp B 2\n<spiel 14 <gp B 0 <gp A 2\n",
       kGeladenA + "; " + kGeladenB,
       {{"Spiel 13", "'A'", "Platz 5"},
        {"Spiel 13", "nicht aufgenommen"},
        {"Spiel 14", "'B'", "Platz 0"},
        {"Spiel 14", "nicht aufgenommen"}}},
      {"tie slot that is no reference; the reference after it stays in step",
       kGruppen + "<ko 2\n<spiel 13 Deutschland <gp B 2\n<spiel 14 <gp B 1 <gp A 2\n",
       kGeladenA + "; " + kGeladenB + "; 14:Erster B|Zweiter A",
       {{"Spiel 13", "'Deutschland'", "<gp"}, {"Spiel 13", "nicht aufgenommen"}}},
      {"file ending inside a tie",
       kGruppen + "<finale 1\n<spiel 16 <gp A 1\n",
       kGeladenA + "; " + kGeladenB,
       {{"Spiel 16", "endet"}}},
      {"file ending inside a reference",
       kGruppen + "<finale 1\n<spiel 16 <gp A 1 <gp B\n",
       kGeladenA + "; " + kGeladenB,
       {{"Spiel 16", "endet", "Verweis"}}},
      {"file ending before the name of a tie",
       kGruppen + "<finale 1\n<spiel\n",
       kGeladenA + "; " + kGeladenB,
       {{"'<spiel'", "endet"}}},
      {"groups with fewer than two slots",
       kGruppen + "<gruppe C\nGhana\n<gruppe D\n<gruppe E\nBrasilien Ghana\n",
       kGeladenA + "; " + kGeladenB + "; E:Brasilien|Ghana",
       {{"Gruppe C", "zwei"}, {"Gruppe D", "zwei"}}},
      {"team and reference twice in one group",
       kKopf + "<gruppe A\nDeutschland Costa Rica Deutschland Angola\n" + kGruppeB +
           "<gruppe C\n<gp A 1 <gp B 1 <se A 1\n",
       "A:Deutschland|Costa Rica|Angola; " + kGeladenB + "; C:Erster A|Erster B",
       {{"'Deutschland'", "doppelt", "Gruppe A"}, {"'Erster A'", "doppelt", "Gruppe C"}}},
      {"tie between the same reference twice",
       kGruppen + "<finale 1\n<spiel 16 <gp A 1 <se A 1\n",
       kGeladenA + "; " + kGeladenB,
       {{"Spiel 16", "zweimal"}, {"Spiel 16", "nicht aufgenommen"}}},
      {"last word without a line break that starts a new slot is not used",
       kGruppen + "<gruppe C\nDeutschland Brasilien Angola",
       kGeladenA + "; " + kGeladenB + "; C:Deutschland|Brasilien",
       {{"'Angola'", "Zeilenende"}}},
      {"file ending right after a stage tag",
       kGruppen + "<ko\n",
       kGeladenA + "; " + kGeladenB,
       {{"'<ko'", "endet"}}},
      {"file ending right after a group phase tag",
       kGruppen + "<gruppen\n",
       kGeladenA + "; " + kGeladenB,
       {{"'<gruppen'", "endet"}}},
      {"file ending right after a group tag",
       kGruppen + "<gruppe\n",
       kGeladenA + "; " + kGeladenB,
       {{"'<gruppe'", "endet"}}},
      // The same items well formed: no message.
      {"last word without a line break inside an item is used",
       kGruppen + "<finale 1\n<spiel 16 <gp A 1 <gp B 2",
       kGeladenA + "; " + kGeladenB + "; 16:Erster A|Zweiter B",
       {}},
  };
  for (const SSpielplanFall& fall : faelle) {
    CSpielplan plan;
    LadeRangliste(plan, kRangliste);
    const SAusgabe ausgabe = LadeSpielplan(plan, fall.text);
    EXPECT_EQ(Inhalt(plan), fall.geladen) << fall.name;
    EXPECT_EQ(ausgabe.aus, kSpielplanZeile) << fall.name;
    PruefeMeldungen(ausgabe.fehler, fall.meldungen, fall.name);
  }
}

TEST(RobustSpielplan, SpielplanMitFalschGeschriebenerMannschaftLaedtUndLaeuftWieBeimNeuling) {
  // The example tournament with one team misspelled in group C: the program
  // names the word it did not know, and every other group and tie is there.
  std::string spielplan = LiesDatei(kBeispiel + "/spielplan.txt");
  const std::string richtig = "Elfenbeinkueste";
  spielplan.replace(spielplan.find(richtig), richtig.size(), "Elfenbeinkeuste");
  CTempVerzeichnis verzeichnis;
  verzeichnis.Schreibe("rangliste.txt", LiesDatei(kBeispiel + "/rangliste.txt"));
  verzeichnis.Schreibe("spielplan.txt", spielplan);

  const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), {"--seed", "3"}, "N\nE\nJ\nS\nE\n");
  EXPECT_EQ(lauf.status, 0);
  PruefeMeldungen(lauf.fehler, {{"Unbekannte Mannschaft 'Elfenbeinkeuste'", "Gruppe C"}},
                  "Elfenbeinkeuste");
  // Group C is shown with the three teams that were known.
  EXPECT_NE(
      lauf.aus.find("\nGruppe C:\n~~~~~~~~\nArgentinien\nSerbien und Montenegro\nNiederlande\n"
                    "\nGruppe D:\n"),
      std::string::npos);
  for (const char* spiel : {"\n49: ", "\n56: ", "\n57: ", "\n62: ", "\n63: ", "\n64: "}) {
    EXPECT_EQ(Anzahl(lauf.aus, spiel), 1u) << spiel;
  }
  // The tournament is played to the end: group C ranks its three teams, and
  // the final is reached.
  const std::size_t c = lauf.aus.find("\nGruppe C\n~~~~~~~~\n");
  const std::size_t d = lauf.aus.find("\nGruppe D\n~~~~~~~~\n");
  ASSERT_NE(c, std::string::npos);
  ASSERT_NE(d, std::string::npos);
  const std::string gruppeC = lauf.aus.substr(c, d - c);
  EXPECT_NE(gruppeC.find("\nRangliste:\n  1. "), std::string::npos);
  EXPECT_NE(gruppeC.find("\n  3. "), std::string::npos);
  EXPECT_EQ(gruppeC.find("\n  4. "), std::string::npos);
  EXPECT_NE(lauf.aus.find("\nFinale:\n~~~~~~~\n"), std::string::npos);
}

TEST(RobustSpielplan, MehrAlsZweihundertGruppenUndKoSpieleLadenUndWerdenSimuliert) {
  CSpielplan plan;
  LadeRangliste(plan, kRangliste);
  // 240 groups of four, cycling through the eight teams, then two semi-finals
  // between the first, the middle and the last group and a final: 243
  // entries, the final reaching back to the very first group.
  const char* const teams[] = {"Brasilien", "Deutschland", "Niederlande",         "Schweden",
                               "Ghana",     "Costa Rica",  "Trinidad und Tobago", "Angola"};
  constexpr int kGruppen = 240;
  std::string text = "<spielplan\n<gruppen 1\n";
  for (int g = 0; g < kGruppen; ++g) {
    text += "<gruppe G" + std::to_string(g + 1) + "\n";
    for (int k = 0; k < 4; ++k) text += std::string(teams[(g + k) % 8]) + "\n";
  }
  text += "<ko 2\n<spiel H1 <gp G1 1 <gp G240 2\n<spiel H2 <gp G120 1 <gp G2 1\n";
  text += "<finale 1\n<spiel F <se H1 1 <se H2 1\n";
  const SAusgabe ausgabe = LadeSpielplan(plan, text);
  EXPECT_EQ(ausgabe.aus, kSpielplanZeile);
  EXPECT_EQ(ausgabe.fehler, "");

  std::deque<CGruppe>& g = plan.Gruppen();
  ASSERT_EQ(g.size(), std::size_t{kGruppen + 3});
  EXPECT_EQ(g[kGruppen].GetLink(1).GetGruppe(), &g[0]);
  EXPECT_EQ(g[kGruppen].GetLink(2).GetGruppe(), &g[kGruppen - 1]);
  EXPECT_EQ(g[kGruppen + 2].GetLink(1).GetGruppe(), &g[kGruppen]);
  EXPECT_EQ(g[kGruppen + 2].GetLink(2).GetGruppe(), &g[kGruppen + 1]);

  Zufall().Saeen(11);
  {
    CAusgabeFang fang;
    plan.Simulieren(std::cout);
    EXPECT_EQ(Anzahl(fang.Aus(), "\nRangliste:\n"), std::size_t{kGruppen});
    EXPECT_NE(fang.Aus().find("\nGruppe G240\n"), std::string::npos);
    // The final is the last match: its line ends the output.
    const std::size_t finale = fang.Aus().rfind("\nFinale:\n~~~~~~~\n");
    ASSERT_NE(finale, std::string::npos);
    EXPECT_EQ(Zeilen(fang.Aus().substr(finale)).size(), 4u);
    EXPECT_EQ(fang.Fehler(), "");
  }
  // The winner of the final stands first in it and is the winner of one of
  // the semi-finals.
  const STeam* sieger = g.back().GetLink(1).GetTeam();
  ASSERT_NE(sieger, nullptr);
  EXPECT_TRUE(sieger == g[kGruppen].GetLink(1).GetTeam() ||
              sieger == g[kGruppen + 1].GetLink(1).GetTeam());

  CAusgabeFang fang;
  const std::vector<STeam> liste = PlatzAnalyse(plan, "F", 1, 40, &std::cout, fang.Meldungen());
  std::int64_t summe = 0;
  for (const STeam& eintrag : liste) summe += eintrag.zaehler;
  EXPECT_EQ(summe, 40);
  EXPECT_EQ(Zeilen(fang.Aus()).size(), liste.size());
  EXPECT_EQ(fang.Fehler(), "");
}

// --- Ranking that could never end ----------------------------------------

TEST(RobustRangfolge,
     MannschaftInZweiGruppenFuerDasselbeKoSpielEndetUndWiederholtSichMitDemStartwert) {
  // Deutschland is so much stronger that it wins every match 5:0, so it wins
  // both groups and meets itself in the final; group C holds it twice.
  CTempVerzeichnis verzeichnis;
  verzeichnis.Schreibe("rangliste.txt",
                       "1 Deutschland 100000\n2 Brasilien 820\n3 Ghana 600\n4 Angola 380\n"
                       "5 Schweden 650\n6 Togo 500\n");
  verzeichnis.Schreibe("spielplan.txt",
                       "<spielplan\n<gruppe A\nDeutschland Brasilien Ghana\n"
                       "<gruppe B\nDeutschland Angola Schweden Togo\n"
                       "<gruppe C\n<gp A 1 <gp B 1 <gp A 2 <gp B 2\n"
                       "<finale 1\n<spiel F <gp A 1 <gp B 1\n");
  const std::string eingabe = "N\nE\nN\nS\nF 1 50\nC 2 30\nF 0 20\nE\n";
  const SLauf erster = StarteProgramm(verzeichnis.Pfad(), {"--seed", "5"}, eingabe);
  const SLauf zweiter = StarteProgramm(verzeichnis.Pfad(), {"--seed", "5"}, eingabe);
  EXPECT_EQ(erster.status, 0);
  EXPECT_EQ(erster.fehler, "");
  EXPECT_EQ(erster.aus, zweiter.aus);
  EXPECT_EQ(zweiter.status, 0);

  EXPECT_NE(erster.aus.find("\nFinale:\n~~~~~~~\nDeutschland - Deutschland "), std::string::npos);
  // Both places of C held by Deutschland, and the final always "won" by it.
  EXPECT_EQ(Anzahl(erster.aus, "\n    Deutschland: 100 Prozent\n"), 2u);
  EXPECT_NE(erster.aus.find("Erster A:Deutschland mit 100 Prozent\n"
                            "Erster B:Deutschland mit 100 Prozent\n"
                            "Wahrscheinlichkeiten fuer alle Teams:\n"
                            "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
                            "Deutschland mit 200 Prozent\n"),
            std::string::npos);
}

// A case from outside: ratings of +-30000 and a group filled from three
// tie winners and a group place. Every query ends and is answered. (Its
// original answers ask one query for -1 runs, which are 4294967295 runs as
// the dialogue reads a run count; here 5.) Ungarn, 30000 points, is the
// strongest team of group a and of every tie it reaches: it wins group a,
// its tie and group b, so place 1 of b is Ungarn in every run; the last
// tie HF52 is Ungarn against Jamaika (25000, second of a, winner of its
// tie), so its place 2 is Jamaika.
TEST(RobustRangfolge, GruppeAusKoSiegernUndExtremenPunktenBeantwortetJedeAbfrage) {
  const std::string ordner = std::string(WM_TESTDATEN) + "/dialog-lang";
  CTempVerzeichnis verzeichnis;
  verzeichnis.Schreibe("rangliste.txt", LiesDatei(ordner + "/rangliste.txt"));
  verzeichnis.Schreibe("spielplan.txt", LiesDatei(ordner + "/spielplan.txt"));
  const SLauf lauf = StarteProgramm(verzeichnis.Pfad(), {"--seed", "3329156401"},
                                    LiesDatei(ordner + "/antworten.txt"));
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(Anzahl(lauf.aus, "Bitte Warten..."), 4u);
  const std::size_t ungarn = lauf.aus.find("Bitte Warten...\n    Ungarn: 100 Prozent\n");
  const std::size_t jamaika = lauf.aus.find("Bitte Warten...\n    Jamaika: 100 Prozent\n");
  ASSERT_NE(ungarn, std::string::npos);
  ASSERT_NE(jamaika, std::string::npos);
  EXPECT_LT(ungarn, jamaika);
  // The menu comes back after the last answer, and the dialogue ends.
  const std::string ende = "Sonst 'E' zum beenden!\n>>";
  ASSERT_GE(lauf.aus.size(), ende.size());
  EXPECT_EQ(lauf.aus.substr(lauf.aus.size() - ende.size()), ende);
}

TEST(RobustRangfolge, KoSpielEinerMannschaftGegenSichSelbstWirdEntschiedenUndIhreWertungEndet) {
  CSpielplan plan;
  plan.AddTeam(STeam{"Ghana", 600, 0});
  CGruppe spiel(EArt::kKoSpiel);
  spiel.SetName("1", 1);
  spiel.AddLink(CLink(plan.GetTeam("Ghana")));
  spiel.AddLink(CLink(plan.GetTeam("Ghana")));
  plan.AddGruppe(spiel);
  CGruppe& gespeichert = plan.Gruppen().front();
  gespeichert.ErstelleSpielplan();
  for (std::uint32_t seed = 0; seed < 50; ++seed) {
    Zufall().Saeen(seed);
    gespeichert.Simulieren(nullptr);
    // A knockout match never ends level, even against itself.
    EXPECT_NE(gespeichert.Spiele()[0].tore1, gespeichert.Spiele()[0].tore2);
    EXPECT_EQ(gespeichert.GetLink(1).GetTeam(), plan.GetTeam("Ghana"));
  }
}

// --- Queries -----------------------------------------------------------------

TEST(RobustAbfrage,
     UnbekannterNamePlatzUeberDenPlaetzenUndNullLaeufeWerdenGemeldetDannKommtDasMenue) {
  const SLauf lauf = StarteProgramm(kBeispiel, {"--seed", "1"},
                                    "N\nE\nN\nZ 1 10\nZ 0 10\n49 7 10\nA 5 10\n49 0 0\nE\n");
  EXPECT_EQ(lauf.status, 0);
  PruefeMeldungen(lauf.fehler,
                  {{"Kein Spiel", "'Z'"},
                   {"Kein Spiel", "'Z'"},
                   {"'49'", "Platz 7", "1 bis 2"},
                   {"'A'", "Platz 5", "1 bis 4"},
                   {"0 Berechnungen"}},
                  "queries");
  EXPECT_EQ(Anzahl(lauf.aus, "Bitte Warten...\n"), 5u);
  EXPECT_EQ(Anzahl(lauf.aus, "Sonst 'E' zum beenden!\n>>"), 6u);
  // No analysis printed a line (the factor instructions say "Prozent" too).
  EXPECT_EQ(lauf.aus.find(" Prozent\n", lauf.aus.find("Spielplan anzeigen?")), std::string::npos);
  EXPECT_EQ(lauf.aus.find("Wahrscheinlichste Zusammensetzung"), std::string::npos);
  EXPECT_TRUE(EndetMit(lauf.aus, "Sonst 'E' zum beenden!\n>>"));
}

TEST(RobustAbfrage, UnbekannterNameAendertNichtsAmPlan) {
  CSpielplan plan;
  LadeRangliste(plan, kRangliste);
  LadeSpielplan(plan, kGruppen + "<finale 1\n<spiel 16 <gp A 1 <gp B 2\n");
  for (CGruppe& gruppe : plan.Gruppen()) gruppe.markiert = true;
  CAusgabeFang fang;
  EXPECT_TRUE(PlatzAnalyse(plan, "16x", 1, 10, &std::cout, fang.Meldungen()).empty());
  TeilnehmerAnalyse(plan, "a", 10, std::cout, fang.Meldungen());
  EXPECT_EQ(fang.Aus(), "");
  EXPECT_EQ(Zeilen(fang.Fehler()).size(), 2u);
  // Nothing was marked afresh or played: the marks and the file order stay.
  for (const CGruppe& gruppe : plan.Gruppen()) EXPECT_TRUE(gruppe.markiert) << gruppe.GetName();
  EXPECT_EQ(Inhalt(plan), kGeladenA + "; " + kGeladenB + "; 16:Erster A|Zweiter B");
}

TEST(RobustAbfrage, PaarungEinesZielsMitMehrAlsZwanzigPlaetzenNenntJedenPlatz) {
  // The eight groups of the example tournament, then a group of 24 slots:
  // places 1 to 3 of each of them.
  const std::string beispiel = LiesDatei(kBeispiel + "/spielplan.txt");
  std::string text = beispiel.substr(0, beispiel.find("<ko 8"));
  text += "<gruppe Z\n";
  const std::string gruppen = "ABCDEFGH";
  for (char gruppe : gruppen) {
    for (int platz = 1; platz <= 3; ++platz) {
      text += "<gp " + std::string(1, gruppe) + " " + std::to_string(platz) + "\n";
    }
  }
  CSpielplan plan;
  LadeRangliste(plan, LiesDatei(kBeispiel + "/rangliste.txt"));
  ASSERT_EQ(LadeSpielplan(plan, text).fehler, "");
  ASSERT_EQ(plan.GetGruppe("Z")->AnzahlTeams(), 24);

  Zufall().Saeen(8);
  CAusgabeFang fang;
  TeilnehmerAnalyse(plan, "Z", 1, std::cout, fang.Meldungen());
  EXPECT_EQ(fang.Fehler(), "");
  const std::vector<std::string> zeilen = Zeilen(fang.Aus());
  ASSERT_GE(zeilen.size(), 2u + 24u + 2u);
  // One line-up line per slot, in slot order, each naming a team of that
  // group; with one run the most frequent team has all of it.
  const char* const worte[] = {"Erster ", "Zweiter ", "Dritter "};
  for (int i = 0; i < 24; ++i) {
    const std::string gruppe(1, gruppen[i / 3]);
    const std::string anfang = worte[i % 3] + gruppe + ":";
    const std::string& zeile = zeilen[2 + i];
    ASSERT_EQ(zeile.compare(0, anfang.size(), anfang), 0) << zeile;
    const std::string ende = " mit 100 Prozent";
    ASSERT_TRUE(EndetMit(zeile, ende)) << zeile;
    const std::string team =
        zeile.substr(anfang.size(), zeile.size() - anfang.size() - ende.size());
    bool inGruppe = false;
    const CGruppe* g = plan.GetGruppe(gruppe);
    for (std::int32_t k = 1; k <= g->AnzahlTeams(); ++k) {
      inGruppe |= Beschreibung(g->GetLink(k)) == team;
    }
    EXPECT_TRUE(inGruppe) << team << " in " << gruppe;
  }
  EXPECT_EQ(zeilen[26], "Wahrscheinlichkeiten fuer alle Teams:");
  // Every slot's run is counted once in the combined list: 24 times 100.
  int summe = 0;
  for (std::size_t i = 28; i < zeilen.size(); ++i) {
    const std::size_t mit = zeilen[i].rfind(" mit ");
    ASSERT_NE(mit, std::string::npos) << zeilen[i];
    summe += std::stoi(zeilen[i].substr(mit + 5));
  }
  EXPECT_EQ(summe, 2400);
}

// --- Answers on standard input --------------------------------------------

TEST(RobustEingabe, EingabeendeBeiJederFrageEndetMitStatusNull) {
  struct SFall {
    const char* eingabe;
    std::string endetMit;  // stdout ends with the prompt and one line break
    const char* fehlt;     // and never got this far
  };
  const SFall faelle[] = {
      {"", "Rangliste anzeigen? (J/N) \n", "F L E X"},
      {"N\n", kFaktorenEnde + "\n", "Spielplan 'spielplan"},
      // A name being collected waits for its percentage.
      {"N\nCosta\n", kFaktorenEnde + "\n", "Spielplan 'spielplan"},
      {"N\nCosta Rica", kFaktorenEnde + "\n", "Costa Rica:"},
      {"N\nBrasilien 90\n", kFaktorenEnde + "Brasilien: 827 -> 744\n>>\n", "Spielplan 'spielplan"},
      {"N\n7\n", kFaktorenEnde + ">>\n", "Spielplan 'spielplan"},
      {"N\nE\n", "Spielplan anzeigen? (J/N) \n", "Fuer welches Spiel"},
      {"N\nE\nN\n", "Spielplan anzeigen? (J/N) " + kMenue + "\n", "Platz eingeben"},
      {"N\nE\nJ\n", "\n64: Erster 61 - Erster 62\n" + kMenue + "\n", "Platz eingeben"},
      {"N\nE\nN\n49\n", "Platz eingeben oder 0 fuer Auflistung der Teilnehmer\n>>\n", "Wieviele"},
      {"N\nE\nN\n49 1\n", "\nWieviele Berechnungen?\n>>\n", "Bitte Warten"},
      {"N\nE\nN\n49 abc", "\nWieviele Berechnungen?\n>>\n", "Bitte Warten"},
      {"N\nE\nN\nS\n", kMenue + "\n", "Platz eingeben"},
      {"N\nE\nN\n49 1 10\n", " Prozent\n" + kMenue + "\n", "Wahrscheinlichste"},
  };
  for (const SFall& fall : faelle) {
    const SLauf lauf = StarteProgramm(kBeispiel, {"--seed", "2"}, fall.eingabe);
    EXPECT_EQ(lauf.status, 0) << fall.eingabe;
    EXPECT_EQ(lauf.fehler, "") << fall.eingabe;
    EXPECT_TRUE(EndetMit(lauf.aus, fall.endetMit)) << fall.eingabe << "\n---\n" << lauf.aus;
    EXPECT_EQ(lauf.aus.find(fall.fehlt), std::string::npos) << fall.eingabe;
  }
}

TEST(RobustEingabe, PlatzOhneZahlGiltAlsNullUndDerDialogGehtWeiter) {
  // "abc" is dropped, so 100 is the run count and place 0 asks for the
  // pairing analysis of tie 49; "E" then ends the program normally.
  const SLauf lauf = StarteProgramm(kBeispiel, {"--seed", "4"}, "N\nE\nN\n49\nabc\n100\nE\n");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.fehler, "");
  const std::size_t paarung = lauf.aus.find(
      "Platz eingeben oder 0 fuer Auflistung der Teilnehmer\n>>\nWieviele Berechnungen?\n>>"
      "Bitte Warten...\nWahrscheinlichste Zusammensetzung:\n");
  ASSERT_NE(paarung, std::string::npos) << lauf.aus;
  EXPECT_NE(lauf.aus.find("\nErster A:", paarung), std::string::npos);
  EXPECT_NE(lauf.aus.find("\nZweiter B:", paarung), std::string::npos);
  EXPECT_EQ(Anzahl(lauf.aus, "Sonst 'E' zum beenden!\n>>"), 2u);
  // "E" was read as the menu answer: nothing follows the last prompt.
  EXPECT_TRUE(EndetMit(lauf.aus, "Sonst 'E' zum beenden!\n>>"));
}

// --- Arithmetic at the edge of the integer range ---------------------------

TEST(RobustArithmetik, AendereTeamRechnetBreitUndLehntNurErgebnisseAusserhalbDesBereichsAb) {
  struct SFall {
    std::int32_t punkte;
    std::int32_t prozent;
    std::int32_t danach;
    bool abgelehnt;
  };
  const SFall faelle[] = {
      // The product leaves 32 bits, the result does not: it is exact.
      {1073741823, 200, 2147483646, false},
      {2147483647, -100, -2147483647, false},
      {-2147483648, 100, -2147483648, false},
      {2000000000, 3, 60000000, false},
      // Results beyond the range are refused and change nothing.
      {2000000000, 200, 2000000000, true},
      {-2000000000, 200, -2000000000, true},
      {-2147483648, -100, -2147483648, true},
      {1073741824, 200, 1073741824, true},
  };
  for (const SFall& fall : faelle) {
    CSpielplan plan;
    plan.AddTeam(STeam{"Ghana", fall.punkte, 0});
    CAusgabeFang fang;
    plan.AendereTeam("Ghana", fall.prozent, std::cout, fang.Meldungen());
    const std::string fall_text =
        std::to_string(fall.punkte) + " * " + std::to_string(fall.prozent);
    EXPECT_EQ(plan.Teams()[0].punkte, fall.danach) << fall_text;
    if (fall.abgelehnt) {
      EXPECT_EQ(fang.Aus(), "") << fall_text;
      PruefeMeldungen(fang.Fehler(), {{"Ghana", std::to_string(fall.prozent)}}, fall_text);
    } else {
      EXPECT_EQ(fang.Aus(), "Ghana: " + std::to_string(fall.punkte) + " -> " +
                                std::to_string(fall.danach) + "\n");
      EXPECT_EQ(fang.Fehler(), "") << fall_text;
    }
  }
}

TEST(RobustArithmetik, PunkteMitDifferenzAusserhalbDesBereichsSpielenTrotzdemDasModell) {
  // A difference of 4000000000 points: the stronger side converts every
  // chance, the weaker none, from either side of the match.
  CSpielplan plan;
  plan.AddTeam(STeam{"Stark", 2000000000, 0});
  plan.AddTeam(STeam{"Mittel", 0, 0});
  plan.AddTeam(STeam{"Schwach", -2000000000, 0});
  CGruppe gruppe(EArt::kGruppe);
  gruppe.SetName("A", 1);
  gruppe.AddLink(CLink(plan.GetTeam("Schwach")));
  gruppe.AddLink(CLink(plan.GetTeam("Mittel")));
  gruppe.AddLink(CLink(plan.GetTeam("Stark")));
  plan.AddGruppe(gruppe);
  CSpiel spiel;
  spiel.SetLinks(CLink(plan.GetTeam("Stark")), CLink(plan.GetTeam("Schwach")), true);
  CSpiel umgekehrt;
  umgekehrt.SetLinks(CLink(plan.GetTeam("Schwach")), CLink(plan.GetTeam("Stark")), false);
  CGruppe& a = plan.Gruppen().front();
  a.ErstelleSpielplan();
  for (std::uint32_t seed = 0; seed < 100; ++seed) {
    Zufall().Saeen(seed);
    spiel.Simulieren(nullptr);
    umgekehrt.Simulieren(nullptr);
    EXPECT_EQ(spiel.tore1, 5);
    EXPECT_EQ(spiel.tore2, 0);
    EXPECT_EQ(umgekehrt.tore1, 0);
    EXPECT_EQ(umgekehrt.tore2, 5);
    a.Simulieren(nullptr);
    EXPECT_EQ(Inhalt(plan), "A:Stark|Mittel|Schwach") << seed;
  }
  CAusgabeFang fang;
  spiel.Simulieren(&std::cout);
  EXPECT_EQ(fang.Aus(), "Stark - Schwach 5:0\n");
}

// --- Stage names for phases without a name of their own -------------------

TEST(RobustAnzeige, PhasenOhneRundennamenErscheinenAlsRundenInAnzeigeUndLauf) {
  CSpielplan plan;
  LadeRangliste(plan, kRangliste);
  ASSERT_EQ(LadeSpielplan(plan, kGruppen + "<finale 7\n<spiel 9 <gp A 1 <gp B 1\n"
                                           "<finale -2\n<spiel 10 <gp A 2 <gp B 2\n")
                .fehler,
            "");
  {
    CAusgabeFang fang;
    plan.Anzeigen(std::cout);
    EXPECT_TRUE(EndetMit(fang.Aus(),
                         "Trinidad und Tobago\n"
                         "\nRunde 7:\n~~~~~~~~\n9: Erster A - Erster B\n"
                         "\nRunde -2:\n~~~~~~~~~\n10: Zweiter A - Zweiter B\n"))
        << fang.Aus();
  }
  Zufall().Saeen(6);
  CAusgabeFang fang;
  plan.Simulieren(std::cout);
  const std::string& aus = fang.Aus();
  const std::size_t runde7 = aus.find("\nRunde 7:\n~~~~~~~~\n");
  const std::size_t runde2 = aus.find("\nRunde -2:\n~~~~~~~~~\n");
  ASSERT_NE(runde7, std::string::npos) << aus;
  ASSERT_NE(runde2, std::string::npos) << aus;
  EXPECT_LT(runde7, runde2);
  // One match line under each header.
  EXPECT_EQ(Zeilen(aus.substr(runde7, runde2 - runde7)).size(), 4u);
  EXPECT_EQ(Zeilen(aus.substr(runde2)).size(), 4u);
}

}  // namespace
