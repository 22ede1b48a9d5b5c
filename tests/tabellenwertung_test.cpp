// How good the forecast table was: the columns the known results decide,
// and the Brier score of each column beside equal chances for all.

#include "prognose/tabellenwertung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "basis/zufall.h"
#include "lesen/ergebnisse.h"
#include "testhilfe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

// Four teams, four runs. Group win: shares 1, 0, 0.5, 0.5, won by A and C:
// (0 + 0 + 0.25 + 0.25) / 4 = 0.125; the same share for all is 8 / 4 / 4 =
// 0.5, (4 * 0.25) / 4 = 0.25. Final: shares 0.75, 0.75, 0.25, 0.25, reached
// by A and B: (4 * 0.0625) / 4 = 0.0625; equal shares 0.5 again, 0.25. The
// title is not decided. Means over the two decided columns: 0.09375 and
// 0.25. (Three decimals round an exact half to even: 0.062, 0.094.)
struct SVierTeams {
  SPrognoseTabelle tabelle;
  std::vector<SWirklicheSpalte> wirklich;
  SVierTeams() {
    tabelle.laeufe = 4;
    tabelle.spalten = {"Gruppensieg", "Finale", "Titel"};
    tabelle.zeilen = {{"A", {4, 3, 2}}, {"C", {2, 1, 1}}, {"B", {0, 3, 1}}, {"D", {2, 1, 0}}};
    wirklich = {
        {"Gruppensieg", true, {"A", "C"}}, {"Finale", true, {"B", "A"}}, {"Titel", false, {}}};
  }
};

TEST(TabellenWertung, BrierJeSpalteUndGleicheChancenVonHandGerechnet) {
  const SVierTeams daten;
  const STabellenWertung wertung = TabelleWerten(daten.tabelle, daten.wirklich);
  EXPECT_EQ(wertung.laeufe, 4u);
  EXPECT_EQ(wertung.mannschaften, 4u);
  ASSERT_EQ(wertung.spalten.size(), 3u);
  EXPECT_TRUE(wertung.spalten[0].entschieden);
  EXPECT_EQ(wertung.spalten[0].erreicht, 2u);
  EXPECT_DOUBLE_EQ(wertung.spalten[0].brier, 0.125);
  EXPECT_DOUBLE_EQ(wertung.spalten[0].gleich, 0.25);
  EXPECT_DOUBLE_EQ(wertung.spalten[1].brier, 0.0625);
  EXPECT_DOUBLE_EQ(wertung.spalten[1].gleich, 0.25);
  EXPECT_FALSE(wertung.spalten[2].entschieden);
  EXPECT_EQ(wertung.entschieden, 2u);
  EXPECT_DOUBLE_EQ(wertung.brier, 0.09375);
  EXPECT_DOUBLE_EQ(wertung.gleich, 0.25);

  // A column the results say nothing about stays open too.
  SVierTeams ohneFinale;
  ohneFinale.wirklich.erase(ohneFinale.wirklich.begin() + 1);
  const STabellenWertung teilweise = TabelleWerten(ohneFinale.tabelle, ohneFinale.wirklich);
  EXPECT_FALSE(teilweise.spalten[1].entschieden);
  EXPECT_DOUBLE_EQ(teilweise.brier, 0.125);
}

TEST(TabellenWertung, TextUndCsvNennenOffeneSpalten) {
  const SVierTeams daten;
  const STabellenWertung wertung = TabelleWerten(daten.tabelle, daten.wirklich);
  std::ostringstream text;
  TabellenWertungSchreiben(text, wertung, 42);
  EXPECT_EQ(text.str(),
            "Bewertung der Prognosetabelle vor dem ersten Ergebnis\n"
            "(4 simulierte Turniere, Startwert 42, 4 Mannschaften)\n"
            "(Brier je Spalte, 0 ist perfekt; 'Gleich' = alle mit derselben Chance)\n\n"
            "Spalte       Erreicht    Brier   Gleich\n"
            "Gruppensieg         2    0.125    0.250\n"
            "Finale              2    0.062    0.250\n"
            "Titel           offen\n"
            "Mittel                   0.094    0.250\n");
  std::ostringstream csv;
  TabellenWertungCsvSchreiben(csv, wertung);
  EXPECT_EQ(csv.str(),
            "Spalte,Erreicht,Brier,Gleich\nGruppensieg,2,0.125,0.25\nFinale,2,0.0625,0.25\n"
            "Titel,,,\nMittel,,0.09375,0.25\n");

  std::vector<SWirklicheSpalte> nichts = daten.wirklich;
  for (SWirklicheSpalte& spalte : nichts) spalte.entschieden = false;
  std::ostringstream offen;
  TabellenWertungSchreiben(offen, TabelleWerten(daten.tabelle, nichts), 1);
  EXPECT_NE(offen.str().find("Noch keine Spalte ist durch die Ergebnisse entschieden.\n"),
            std::string::npos);
  EXPECT_EQ(offen.str().find("Mittel"), std::string::npos);
}

// A folder's plan with one of its results files; the folder's ranking list
// may set a point scale, which is reset at the end.
struct SMitErgebnissen {
  CSpielplan plan;
  SMitErgebnissen(const std::string& ordner, const std::string& datei) {
    OrdnerLesen(plan, ordner);
    CAusgabeFang fang;
    std::istringstream text(LiesDatei(ordner + "/" + datei));
    ErgebnisseEintragen(plan, ErgebnisseLesen(plan, text, datei));
  }
};

std::vector<std::string> Sortiert(std::vector<std::string> namen) {
  std::sort(namen.begin(), namen.end());
  return namen;
}

// The 2022 tournament as it was played: every column decided, with the
// teams known from it.
TEST(WirklicheSpalten, Wm2022MitAllenErgebnissen) {
  SMitErgebnissen wm(std::string(WM_BEISPIELE) + "/wm2022", "ergebnisse.txt");
  Zufall().Saeen(1);
  const std::vector<SWirklicheSpalte> spalten = WirklicheSpalten(wm.plan);
  ASSERT_EQ(spalten.size(), 6u);
  std::vector<std::string> namen;
  for (const SWirklicheSpalte& spalte : spalten) {
    namen.push_back(spalte.name);
    EXPECT_TRUE(spalte.entschieden) << spalte.name;
  }
  EXPECT_EQ(namen, (std::vector<std::string>{"Gruppensieg", "Achtelfinale", "Viertelfinale",
                                             "Halbfinale", "Finale", "Titel"}));
  EXPECT_EQ(Sortiert(spalten[0].teams),
            (std::vector<std::string>{"Argentinien", "Brasilien", "England", "Frankreich", "Japan",
                                      "Marokko", "Niederlande", "Portugal"}));
  EXPECT_EQ(spalten[1].teams.size(), 16u);
  EXPECT_EQ(Sortiert(spalten[2].teams),
            (std::vector<std::string>{"Argentinien", "Brasilien", "England", "Frankreich",
                                      "Kroatien", "Marokko", "Niederlande", "Portugal"}));
  EXPECT_EQ(Sortiert(spalten[3].teams),
            (std::vector<std::string>{"Argentinien", "Frankreich", "Kroatien", "Marokko"}));
  EXPECT_EQ(Sortiert(spalten[4].teams), (std::vector<std::string>{"Argentinien", "Frankreich"}));
  EXPECT_EQ(spalten[5].teams, std::vector<std::string>{"Argentinien"});
}

// After the 2026 group stage the group winners and the 32 of the next round
// are known, nothing after them.
TEST(WirklicheSpalten, Wm2026NachDerGruppenphase) {
  SMitErgebnissen wm(std::string(WM_BEISPIELE) + "/wm2026", "ergebnisse/gruppenphase.txt");
  Zufall().Saeen(1);
  const std::vector<SWirklicheSpalte> spalten = WirklicheSpalten(wm.plan);
  ASSERT_EQ(spalten.size(), 7u);
  EXPECT_EQ(spalten[0].name, "Gruppensieg");
  EXPECT_TRUE(spalten[0].entschieden);
  EXPECT_EQ(spalten[0].teams.size(), 12u);
  EXPECT_EQ(spalten[1].name, "Sechzehntelfinale");
  EXPECT_TRUE(spalten[1].entschieden);
  EXPECT_EQ(spalten[1].teams.size(), 32u);
  for (std::size_t i = 2; i < spalten.size(); ++i) {
    EXPECT_FALSE(spalten[i].entschieden) << spalten[i].name;
    EXPECT_TRUE(spalten[i].teams.empty()) << spalten[i].name;
  }
  EXPECT_EQ(spalten.back().name, "Titel");
}

// A league's columns are places of its final table: the Bundesliga 2024/25
// with every result (Bayern champion; Leverkusen, Frankfurt and Dortmund
// beside it in the top four; Heidenheim 16th; Kiel and Bochum 17th and
// 18th); after matchday 31 of 2025/26 none of them is decided.
TEST(WirklicheSpalten, LigaNachIhrenPlaetzen) {
  {
    SMitErgebnissen liga(std::string(WM_BEISPIELE) + "/bundesliga2024", "ergebnisse/komplett.txt");
    Zufall().Saeen(1);
    const std::vector<SWirklicheSpalte> spalten = WirklicheSpalten(liga.plan);
    ASSERT_EQ(spalten.size(), 4u);
    for (const SWirklicheSpalte& spalte : spalten) EXPECT_TRUE(spalte.entschieden) << spalte.name;
    EXPECT_EQ(spalten[0].name, "Meister");
    EXPECT_EQ(spalten[0].teams, std::vector<std::string>{"Bayern"});
    EXPECT_EQ(spalten[1].name, "Platz 1-4");
    EXPECT_EQ(Sortiert(spalten[1].teams),
              (std::vector<std::string>{"Bayern", "Dortmund", "Frankfurt", "Leverkusen"}));
    EXPECT_EQ(spalten[2].name, "Platz 16");
    EXPECT_EQ(spalten[2].teams, std::vector<std::string>{"Heidenheim"});
    EXPECT_EQ(spalten[3].name, "Platz 17-18");
    EXPECT_EQ(Sortiert(spalten[3].teams), (std::vector<std::string>{"Bochum", "Kiel"}));
  }
  {
    SMitErgebnissen liga(std::string(WM_BEISPIELE) + "/bundesliga2025",
                         "ergebnisse/spieltag31.txt");
    Zufall().Saeen(1);
    const std::vector<SWirklicheSpalte> spalten = WirklicheSpalten(liga.plan);
    ASSERT_EQ(spalten.size(), 4u);
    for (const SWirklicheSpalte& spalte : spalten) {
      EXPECT_FALSE(spalte.entschieden) << spalte.name;
      EXPECT_TRUE(spalte.teams.empty()) << spalte.name;
    }
  }
}

}  // namespace
