// Ratings that learn from results ("<elo K H" in the ranking list): the
// update of one match, a season's updated list against a computation of its
// own, the tag in the ranking list, the scoring out of sample and what the
// program shows.

#include "chancen/elo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "chancen/bewertung.h"
#include "lesen/einlesen.h"
#include "lesen/ergebnisse.h"
#include "modi/auswertung.h"
#include "testhilfe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

SStand Regulaer90(int a, int b) {
  SStand stand;
  stand.regulaer1 = stand.tore1 = a;
  stand.regulaer2 = stand.tore2 = b;
  return stand;
}

// Each update worked out by hand with E = 1 / (1 + 10^(-d/400)).
TEST(EloRegel, EinSpielVonHandGerechnet) {
  SStand nachVerlaengerung;  // 1:1 after 90 minutes, 2:1 after extra time
  nachVerlaengerung.regulaer1 = nachVerlaengerung.regulaer2 = 1;
  nachVerlaengerung.verlaengerung = true;
  nachVerlaengerung.verlaengert1 = nachVerlaengerung.tore1 = 2;
  nachVerlaengerung.verlaengert2 = nachVerlaengerung.tore2 = 1;
  SStand elfmeter = nachVerlaengerung;  // 1:1 after extra time, 4:3 on penalties
  elfmeter.verlaengert1 = 1;
  elfmeter.elfmeter = true;
  elfmeter.tore1 = 5;
  elfmeter.tore2 = 4;
  struct SFall {
    const char* name;
    double k, h, punkte1, punkte2;
    bool heim;
    SStand stand;
    double aenderung;
  };
  const SFall faelle[] = {
      // d = 100, 10^-0.25 = 0.5623413, E = 0.6400650, F = sqrt(2):
      // 20 * 1.4142136 * 0.3599350 = 10.18050
      {"Heimsieg 2:0", 20, 100, 1500, 1500, true, Regulaer90(2, 0), 10.18050},
      // neutral, d = 100: 20 * (0.5 - 0.6400650) = -2.80130
      {"Unentschieden auf neutralem Platz", 20, 100, 1600, 1500, false, Regulaer90(1, 1), -2.80130},
      // decided in extra time, F = sqrt(1); d = -50, 10^0.125 = 1.3335214,
      // E = 0.4285368: 32 * 0.5714632 = 18.28682
      {"Sieg nach Verlaengerung", 32, 100, 1450, 1500, false, nachVerlaengerung, 18.28682},
      // d = 1480 + 100 - 1500 = 80, 10^-0.2 = 0.6309573, E = 0.6131368,
      // F = sqrt(3): 20 * 1.7320508 * -0.6131368 = -21.23968
      {"Auswaertssieg 0:3", 20, 100, 1480, 1500, true, Regulaer90(0, 3), -21.23968},
      // a shoot-out is a draw, at equal ratings E = 0.5
      {"Elfmeterschiessen", 20, 100, 1500, 1500, false, elfmeter, 0.0},
  };
  for (const SFall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    STeam a{"A", static_cast<std::int32_t>(fall.punkte1), 0};
    STeam b{"B", static_cast<std::int32_t>(fall.punkte2), 0};
    SEloRegel regel;
    regel.an = true;
    regel.k = fall.k;
    regel.h = fall.h;
    const std::vector<SEloSchritt> schritte =
        EloFortschreiben(regel, {SEloSpiel{&a, &b, fall.stand, fall.heim}});
    ASSERT_EQ(schritte.size(), 1u);
    EXPECT_DOUBLE_EQ(schritte[0].vor1, fall.punkte1);
    EXPECT_DOUBLE_EQ(schritte[0].vor2, fall.punkte2);
    EXPECT_NEAR(schritte[0].nach1, fall.punkte1 + fall.aenderung, 1e-5);
    EXPECT_NEAR(schritte[0].nach2, fall.punkte2 - fall.aenderung, 1e-5);
    // The teams themselves are not changed.
    EXPECT_EQ(a.punkte, static_cast<std::int32_t>(fall.punkte1));
  }
}

TEST(EloRegel, PunkteSindDieGerundetenWertungen) {
  EXPECT_EQ(EloPunkte(1510.5), 1511);
  EXPECT_EQ(EloPunkte(1510.49), 1510);
  EXPECT_EQ(EloPunkte(-2.5), -3);
  EXPECT_EQ(EloPunkte(1e12), 2147483647);
}

// ---------------------------------------------------------------------------
// The tag in the ranking list

struct SGelesen {
  SEloRegel elo;
  std::int32_t skala = 0;
  std::size_t teams = 0;
  std::string meldungen;
};

SGelesen Lies(const std::string& text) {
  CSpielplan plan;
  std::ostringstream fehler;
  CMeldungen meldungen(fehler);
  std::istringstream ein(text);
  RanglisteLesen(plan, ein, meldungen);
  return {plan.Elo(), plan.Skala(), plan.Teams().size(), fehler.str()};
}

TEST(EloTag, GueltigeFormenInBeliebigerReihenfolgeMitDerSkala) {
  struct SFall {
    const char* text;
    double k, h;
    std::int32_t skala;
  };
  const SFall faelle[] = {
      {"<elo\n1 A 1500\n2 B 1400\n", 20, 100, 100},
      {"<elo 32\n1 A 1500\n2 B 1400\n", 32, 100, 100},
      {"<elo 20 60\n<skala 60\n1 A 1500\n2 B 1400\n", 20, 60, 60},
      {"<skala 60\n<elo 12.5 0\n1 A 1500\n2 B 1400\n", 12.5, 0, 60},
      {"<skala 60\n<elo 7,5 65\n1 A 1500\n2 B 1400\n", 7.5, 65, 60},
  };
  for (const SFall& fall : faelle) {
    SCOPED_TRACE(fall.text);
    const SGelesen gelesen = Lies(fall.text);
    EXPECT_EQ(gelesen.meldungen, "");
    EXPECT_TRUE(gelesen.elo.an);
    EXPECT_DOUBLE_EQ(gelesen.elo.k, fall.k);
    EXPECT_DOUBLE_EQ(gelesen.elo.h, fall.h);
    EXPECT_EQ(gelesen.skala, fall.skala);
    EXPECT_EQ(gelesen.teams, 2u);
  }
  EXPECT_FALSE(Lies("<skala 60\n1 A 1500\n2 B 1400\n").elo.an);
}

TEST(EloTag, FehlerWerdenMitZeileGemeldetUndDasTagGiltNicht) {
  struct SFall {
    const char* text;
    const char* meldung;
  };
  const std::string rest = "; die Punkte werden nicht fortgeschrieben.\n";
  const SFall faelle[] = {
      {"<elo x\n1 A 1500\n2 B 1400\n",
       "rangliste.txt:1: '<elo x': K muss eine Zahl von 0 bis 100 sein"},
      {"<elo -5\n1 A 1500\n2 B 1400\n",
       "rangliste.txt:1: '<elo -5': K muss eine Zahl von 0 bis 100 sein"},
      {"<skala 60\n<elo 20 1e9\n1 A 1500\n2 B 1400\n",
       "rangliste.txt:2: '<elo 20 1e9': der Heimvorteil muss eine Zahl von 0 bis 400 sein"},
      {"<elo 101\n1 A 1500\n2 B 1400\n",
       "rangliste.txt:1: '<elo 101': K muss eine Zahl von 0 bis 100 sein"},
      {"<elo 20 99999999999\n1 A 1500\n2 B 1400\n",
       "rangliste.txt:1: '<elo 20 99999999999': der Heimvorteil muss eine Zahl von 0 bis 400 "
       "sein"},
      {"<elo 20 60 5\n1 A 1500\n2 B 1400\n",
       "rangliste.txt:1: '<elo 20 60 5' hat mehr als zwei Zahlen (K und Heimvorteil)"},
      {"<elo 20\n<elo 30\n1 A 1500\n2 B 1400\n",
       "rangliste.txt:2: '<elo 30' steht schon in Zeile 1"},
      {"1 A 1500\n<elo 20\n2 B 1400\n",
       "rangliste.txt:2: '<elo 20' steht nicht am Anfang der Rangliste (vor dem ersten Eintrag)"},
  };
  for (const SFall& fall : faelle) {
    SCOPED_TRACE(fall.text);
    const SGelesen gelesen = Lies(fall.text);
    EXPECT_EQ(gelesen.meldungen, fall.meldung + rest);
    EXPECT_FALSE(gelesen.elo.an);
    // The rest of the list is read as without the tag.
    EXPECT_EQ(gelesen.teams, 2u);
  }
}

// ---------------------------------------------------------------------------
// A season's updated list

// The Bundesliga 2025/26 after matchday 31 with "<elo 20 60": the program's
// points against a short loop of its own over the results file.
TEST(EloSaison, Bundesliga2025NachDem31SpieltagWieEigeneRechnung) {
  const std::string beispiel = std::string(WM_BEISPIELE) + "/bundesliga2025";
  const std::string rangliste = LiesDatei(beispiel + "/rangliste.txt");
  CSpielplan plan;
  EXPECT_EQ(PlanLesen(plan, "<elo 20 60\n" + rangliste, LiesDatei(beispiel + "/spielplan.txt")),
            "");
  CMeldungenText meldungen;
  const SErgebnisDatei datei =
      ErgebnisseAuslesen(plan, beispiel + "/ergebnisse/spieltag31.txt", meldungen.Meldungen());
  EXPECT_EQ(meldungen.Text(), "");
  ASSERT_EQ(datei.anzahl, 279u);

  // Starting ratings: the whole points of the list ("1 Bayern 1914.4").
  std::map<std::string, double> wertung;
  {
    std::istringstream zeilen(rangliste);
    for (std::string zeile; std::getline(zeilen, zeile);) {
      if (zeile.empty() || zeile[0] == '<') continue;
      const std::size_t name = zeile.find(' ') + 1;
      const std::size_t punkte = zeile.rfind(' ');
      wertung[zeile.substr(name, punkte - name)] = std::stoi(zeile.substr(punkte + 1));
    }
  }
  ASSERT_EQ(wertung.size(), 18u);
  const std::map<std::string, double> anfang = wertung;
  // "Bundesliga: Heim - Gast a:b", the home side first.
  std::istringstream zeilen(LiesDatei(beispiel + "/ergebnisse/spieltag31.txt"));
  int spiele = 0;
  for (std::string zeile; std::getline(zeilen, zeile);) {
    if (zeile.empty() || zeile[0] == '#') continue;
    const std::size_t strich = zeile.find(" - ");
    const std::size_t stand = zeile.rfind(' ');
    const std::string heim = zeile.substr(12, strich - 12);
    const std::string gast = zeile.substr(strich + 3, stand - strich - 3);
    const int a = std::stoi(zeile.substr(stand + 1));
    const int b = std::stoi(zeile.substr(zeile.find(':', stand) + 1));
    ASSERT_EQ(wertung.count(heim) + wertung.count(gast), 2u) << zeile;
    const double e = 1 / (1 + std::pow(10.0, -(wertung[heim] + 60 - wertung[gast]) / 400));
    const double s = a > b ? 1 : a < b ? 0 : 0.5;
    const double f = a == b ? 1 : std::sqrt(std::abs(a - b));
    wertung[heim] += 20 * f * (s - e);
    wertung[gast] -= 20 * f * (s - e);
    ++spiele;
  }
  EXPECT_EQ(spiele, 279);
  for (const STeam& team : plan.Teams()) {
    EXPECT_EQ(team.punkte, static_cast<std::int32_t>(std::lround(wertung.at(team.name))))
        << team.name;
  }
  // The list before, as read, and the count of results.
  EXPECT_EQ(plan.Elo().ergebnisse, 279u);
  for (std::size_t i = 0; i < plan.Teams().size(); ++i) {
    EXPECT_EQ(plan.Elo().vorher[i], anfang.at(plan.Teams()[i].name));
  }
  // The change sums to nothing, up to rounding.
  double summe = 0;
  for (const auto& [name, w] : wertung) summe += w - anfang.at(name);
  EXPECT_NEAR(summe, 0, 1e-6);
}

// In a tournament there is no side at home: H does not count. Three clubs
// of 1500, "<elo 20 100", A - B 1:0 in the group: E = 0.5, A 1510, B 1490
// (with H it would be E = 0.64 and A 1507). Without the tag nothing moves.
TEST(EloSaison, ImTurnierOhneHeimvorteil) {
  for (const bool mitTag : {true, false}) {
    SCOPED_TRACE(mitTag);
    CSpielplan plan;
    ASSERT_EQ(
        PlanLesen(plan,
                  std::string(mitTag ? "<elo 20 100\n" : "") + "1 A 1500\n2 B 1500\n3 C 1500\n",
                  "<spielplan\n<gruppen 1\n<gruppe G\nA\nB\nC\n"),
        "");
    CTempVerzeichnis ordner;
    ordner.Schreibe("e.txt", "G: A - B 1:0\n");
    CMeldungenText meldungen;
    const SErgebnisDatei datei =
        ErgebnisseAuslesen(plan, (ordner.Pfad() / "e.txt").string(), meldungen.Meldungen());
    ASSERT_EQ(datei.anzahl, 1u);
    EXPECT_EQ(plan.GetTeam("A")->punkte, mitTag ? 1510 : 1500);
    EXPECT_EQ(plan.GetTeam("B")->punkte, mitTag ? 1490 : 1500);
    EXPECT_EQ(plan.GetTeam("C")->punkte, 1500);
    EXPECT_EQ(datei.elo.size(), mitTag ? 1u : 0u);
  }
}

// The example's variant with updating ratings is the example itself with
// "<elo 20 60" after its scale: the same ratings and the same schedule.
TEST(EloSaison, BeispielEloIstDasBeispielMitDemTag) {
  const std::string beispiel = std::string(WM_BEISPIELE) + "/bundesliga2025";
  const std::string rangliste = LiesDatei(beispiel + "/rangliste.txt");
  const std::size_t ersteZeile = rangliste.find('\n') + 1;
  ASSERT_EQ(rangliste.substr(0, ersteZeile), "<skala 60\n");
  EXPECT_EQ(LiesDatei(beispiel + "/elo/rangliste.txt"),
            "<skala 60\n<elo 20 60\n" + rangliste.substr(ersteZeile));
  EXPECT_EQ(LiesDatei(beispiel + "/elo/spielplan.txt"), LiesDatei(beispiel + "/spielplan.txt"));
}

// ---------------------------------------------------------------------------
// Scoring out of sample

// Three clubs of equal points, "<elo 20 0": A - B 1:0 makes A 1510 and B
// 1490, so the second match A - C is forecast at a difference of 10 and
// the third, B - C, at -10; the points of the list give 0 for all three.
TEST(EloBewertung, JedesErgebnisMitDenPunktenVorIhm) {
  CSpielplan plan;
  ASSERT_EQ(PlanLesen(plan, "<elo 20 0\n1 A 1500\n2 B 1500\n3 C 1500\n",
                      "<spielplan\n<gruppen 1\n<liga L\nA\nB\nC\n"),
            "");
  CTempVerzeichnis ordner;
  // Written out of the order of the schedule: the file's order counts.
  ordner.Schreibe("e.txt", "L: A - B 1:0\nL: A - C 0:0\nL: B - C 2:2\n");
  CMeldungenText meldungen;
  const SErgebnisDatei datei =
      ErgebnisseAuslesen(plan, (ordner.Pfad() / "e.txt").string(), meldungen.Meldungen());
  ASSERT_EQ(datei.anzahl, 3u);
  const std::vector<SBewertetesSpiel> fort =
      BewerteteSpieleFortgeschrieben(plan, datei.ergebnisse, datei.elo, false);
  const std::vector<SBewertetesSpiel> fest =
      BewerteteSpieleFortgeschrieben(plan, datei.ergebnisse, datei.elo, true);
  ASSERT_EQ(fort.size(), 3u);
  ASSERT_EQ(fest.size(), 3u);
  EXPECT_EQ(fort[0].differenz, 0);
  EXPECT_EQ(fort[1].differenz, 10);
  EXPECT_EQ(fort[2].differenz, -10);
  for (const SBewertetesSpiel& spiel : fest) EXPECT_EQ(spiel.differenz, 0);
  EXPECT_EQ(fort[1].spiel, "L: A - C 0:0");
  // A stronger side at home is favoured: the quote moved with the points.
  EXPECT_GT(fort[1].quote.sieg1, fest[1].quote.sieg1);
  EXPECT_LT(fort[2].quote.sieg1, fest[2].quote.sieg1);
}

TEST(EloBewertung, OhneChanceBleibtDerLogLossEndlich) {
  SQuote sicher;
  sicher.sieg1 = 1;
  const SWertung wertung = Werte(sicher, EAusgang::kSieg2);
  EXPECT_TRUE(OhneChance(sicher, EAusgang::kSieg2));
  EXPECT_FALSE(OhneChance(sicher, EAusgang::kSieg1));
  // -ln(0.0001)
  EXPECT_NEAR(wertung.logLoss, 9.2103404, 1e-6);
  EXPECT_DOUBLE_EQ(wertung.brier, 2.0);
}

}  // namespace
