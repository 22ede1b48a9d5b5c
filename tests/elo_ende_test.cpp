// Ratings that learn from results with the real program: the Bundesliga
// 2025/26 scored out of sample, the ranking list before and after, the
// heading, and a faulty tag.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "testhilfe.h"

namespace {

std::string Beispiel(const char* name) {
  return std::string(WM_BEISPIELE) + "/" + name;
}

// The Bundesliga 2025/26 example in a folder of its own, "<elo 20 60" added
// to its ranking list when `elo` is given.
void Bundesliga2025(const CTempVerzeichnis& ordner, const std::string& elo) {
  const std::string quelle = Beispiel("bundesliga2025");
  ordner.Schreibe("rangliste.txt", elo + LiesDatei(quelle + "/rangliste.txt"));
  ordner.Schreibe("spielplan.txt", LiesDatei(quelle + "/spielplan.txt"));
  ordner.Schreibe("spieltag31.txt", LiesDatei(quelle + "/ergebnisse/spieltag31.txt"));
}

// The figures of a CSV row "NAME,Spiele,Brier,RPS,LogLoss".
std::vector<double> CsvZeile(const std::string& text, const std::string& name) {
  std::istringstream zeilen(text);
  for (std::string zeile; std::getline(zeilen, zeile);) {
    if (zeile.rfind(name + ",", 0) != 0) continue;
    std::vector<double> werte;
    std::istringstream felder(zeile.substr(name.size() + 1));
    for (std::string feld; std::getline(felder, feld, ',');) werte.push_back(std::stod(feld));
    return werte;
  }
  return {};
}

// Matchdays 1-31, each result forecast with the ratings before it: at the
// file's scale 60 and home advantage 10 the log loss is below that of the
// May ratings (0.969), and the row "Fest" gives exactly the figures of the
// example without the tag.
TEST(EloProgramm, Bundesliga2025AusserhalbDerStichprobeBesserAlsFest) {
  CTempVerzeichnis mit;
  CTempVerzeichnis ohne;
  Bundesliga2025(mit, "<elo 20 60\n");
  Bundesliga2025(ohne, "");
  const std::vector<std::string> argumente = {"--bewerten", "100",          "--seed",        "1",
                                              "--csv",      "--ergebnisse", "spieltag31.txt"};
  const SLauf fort = StarteProgramm(mit.Pfad(), argumente, "");
  const SLauf fest = StarteProgramm(ohne.Pfad(), argumente, "");
  ASSERT_EQ(fort.status, 0) << fort.fehler;
  ASSERT_EQ(fest.status, 0) << fest.fehler;
  EXPECT_EQ(fort.fehler, "");

  const std::vector<double> gesamt = CsvZeile(fort.aus, "Gesamt");
  const std::vector<double> statisch = CsvZeile(fest.aus, "Gesamt");
  const std::vector<double> festZeile = CsvZeile(fort.aus, "Fest");
  ASSERT_EQ(gesamt.size(), 4u) << fort.aus;
  ASSERT_EQ(statisch.size(), 4u) << fest.aus;
  EXPECT_EQ(gesamt[0], 279);
  EXPECT_LE(gesamt[3], 0.965);
  EXPECT_NEAR(statisch[3], 0.969, 0.0005);
  // Better in all three scores.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_LT(gesamt[i], statisch[i]) << i;
  EXPECT_EQ(festZeile, statisch);
  // The scan with K names K, scale and home advantage, and at K 0 it would
  // be the static scan: its best is at most as bad.
  const std::string kZeile = fort.aus.substr(fort.aus.find("\nSkala ", fort.aus.find("\nFest")));
  EXPECT_NE(kZeile.find(" K "), std::string::npos) << fort.aus;

  // The closing note of the table for the reader names both variants.
  const SLauf text = StarteProgramm(
      mit.Pfad(), {"--bewerten", "100", "--seed", "1", "--ergebnisse", "spieltag31.txt"}, "");
  ASSERT_EQ(text.status, 0) << text.fehler;
  EXPECT_NE(text.aus.find("\nFortgeschrieben gegen fest (Skala 60 Prozent, Heimvorteil 10 "
                          "Punkte):\nfortgeschrieben (K 20, Heimvorteil 60) mit Brier 0.570, "
                          "RPS 0.192, LogLoss 0.962\nfest (Punkte der Rangliste) mit Brier "
                          "0.575, RPS 0.196, LogLoss 0.969\n"),
            std::string::npos)
      << text.aus;
}

// Two clubs of equal points, "<elo 20 0", one result A - B 1:0: E = 0.5,
// so A gains 20 * (1 - 0.5) = 10 and B loses as much.
constexpr const char* kSpielplan = "<spielplan\n<gruppen 1\n<liga L\nA\nB\n";

TEST(EloProgramm, RanglisteVorherUndNachher) {
  CTempVerzeichnis ordner;
  ordner.Schreibe("rangliste.txt", "<elo 20 0\n1 B 1500\n2 A 1500\n");
  ordner.Schreibe("spielplan.txt", kSpielplan);
  ordner.Schreibe("ergebnisse.txt", "L: A - B 1:0\n");
  const SLauf text = StarteProgramm(ordner.Pfad(), {"--rangliste"}, "");
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.fehler, "");
  EXPECT_EQ(text.aus,
            "Ranglistenpunkte durch 1 Ergebnis fortgeschrieben (Elo: K 20, Heimvorteil 0)\n"
            "\n"
            "Platz  Mannschaft  vorher  nachher  Aenderung\n"
            "    1  A             1500     1510        +10\n"
            "    2  B             1500     1490        -10\n");
  const SLauf csv = StarteProgramm(ordner.Pfad(), {"--rangliste", "--csv"}, "");
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.aus, "Platz,Mannschaft,Vorher,Nachher\n1,A,1500,1510\n2,B,1500,1490\n");

  // Without the tag the points as read, in the order of the points.
  ordner.Schreibe("rangliste.txt", "1 B 1400\n2 A 1500\n");
  const SLauf ohne = StarteProgramm(ordner.Pfad(), {"--rangliste"}, "");
  EXPECT_EQ(ohne.status, 0);
  EXPECT_EQ(ohne.aus,
            "Rangliste, die Punkte wie gelesen (ohne '<elo')\n"
            "\n"
            "Platz  Mannschaft  Punkte\n"
            "    1  A             1500\n"
            "    2  B             1400\n");
}

TEST(EloProgramm, KopfDerPrognoseUndDialogNennenDieFortschreibung) {
  CTempVerzeichnis ordner;
  ordner.Schreibe("rangliste.txt", "<elo 20 0\n1 A 1500\n2 B 1500\n");
  ordner.Schreibe("spielplan.txt", kSpielplan);
  ordner.Schreibe("ergebnisse.txt", "L: A - B 1:0\n");
  const std::string zeile =
      "Ranglistenpunkte durch 1 Ergebnis fortgeschrieben (Elo: K 20, Heimvorteil 0)";
  const SLauf prognose = StarteProgramm(ordner.Pfad(), {"--prognose", "10", "--seed", "1"}, "");
  EXPECT_EQ(prognose.status, 0) << prognose.fehler;
  EXPECT_NE(prognose.aus.find("1 Ergebnis eingetragen (Anteile in Prozent)\n" + zeile + "\n\n"),
            std::string::npos)
      << prognose.aus;
  const SLauf dialog = StarteProgramm(ordner.Pfad(), {"--seed", "1"}, "N E N E\n");
  EXPECT_NE(dialog.aus.find("1 Ergebnis aus 'ergebnisse.txt' uebernommen.\n" + zeile + ".\n"),
            std::string::npos)
      << dialog.aus;
  const SLauf seite = StarteProgramm(
      ordner.Pfad(), {"--prognose", "10", "--seed", "1", "--html", "seite.html"}, "");
  EXPECT_EQ(seite.status, 0);
  const std::string html = LiesDatei(ordner.Pfad() / "seite.html");
  EXPECT_NE(html.find("<span>" + zeile + "</span>"), std::string::npos);
  EXPECT_NE(html.find("<th scope=\"row\">A</th><td>1500</td><td>1510</td><td>+10</td>"),
            std::string::npos);
}

// A faulty tag: one line naming file and line, the points as without it,
// status 1 in a mode without dialogue.
TEST(EloProgramm, FehlerhaftesTagGiltNichtUndGibtStatusEins) {
  CTempVerzeichnis ordner;
  ordner.Schreibe("spielplan.txt", kSpielplan);
  ordner.Schreibe("ergebnisse.txt", "L: A - B 1:0\n");
  ordner.Schreibe("rangliste.txt", "1 A 1500\n2 B 1400\n");
  const SLauf ohne = StarteProgramm(ordner.Pfad(), {"--spiele"}, "");
  ordner.Schreibe("rangliste.txt", "<elo 20 -60\n1 A 1500\n2 B 1400\n");
  const std::vector<std::vector<std::string>> modi = {
      {"--spiele"}, {"--rangliste"}, {"--prognose", "10", "--seed", "1"}};
  for (const std::vector<std::string>& modus : modi) {
    SCOPED_TRACE(modus[0]);
    const SLauf lauf = StarteProgramm(ordner.Pfad(), modus, "");
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehler,
              "rangliste.txt:1: '<elo 20 -60': der Heimvorteil muss eine Zahl von 0 bis 400 "
              "sein; die Punkte werden nicht fortgeschrieben.\n");
  }
  EXPECT_EQ(StarteProgramm(ordner.Pfad(), {"--spiele"}, "").aus, ohne.aus);
}

// A result the model gave no chance at all is named, and its log loss is
// that of the least chance, not infinite.
TEST(EloProgramm, ErgebnisOhneChanceWirdGenannt) {
  CTempVerzeichnis ordner;
  ordner.Schreibe("rangliste.txt", "1 A 2000\n2 B 1000\n");
  ordner.Schreibe("spielplan.txt", "<spielplan\n<gruppen 1\n<gruppe G\nA\nB\n");
  ordner.Schreibe("ergebnisse.txt", "G: A - B 0:1\n");
  const SLauf lauf = StarteProgramm(ordner.Pfad(), {"--bewerten", "10", "--seed", "1"}, "");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.fehler,
            "Hinweis: Das Modell gab 'G: A - B 0:1' keine Chance; der LogLoss rechnet mit der "
            "Chance 0.0001.\n");
  // A schedule of one match of two teams is a final ("Finale", six
  // columns wide). Side 2 won where the model gave (1, 0, 0): Brier 1 + 1 = 2, RPS
  // (1 + 1) / 2 = 1, guessing's RPS (1/9 + 4/9) / 2 = 0.278, LogLoss
  // -ln(0.0001) = 9.210 against ln(3) = 1.099.
  EXPECT_NE(lauf.aus.find("\nGesamt       1    2.000    0.667    1.000    0.278    9.210"
                          "    1.099\n"),
            std::string::npos)
      << lauf.aus;
}

}  // namespace
