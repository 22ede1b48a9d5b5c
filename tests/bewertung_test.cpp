#include "chancen/bewertung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "turnier/spiel.h"

using namespace wm;

namespace {

SQuote Quote(double sieg1, double unentschieden, double sieg2) {
  SQuote q;
  q.sieg1 = sieg1;
  q.unentschieden = unentschieden;
  q.sieg2 = sieg2;
  return q;
}

// Three results scored by hand:
//   (0.5, 0.3, 0.2), side 1 won:  Brier .25+.09+.04 = .38,
//       RPS ((.5-1)^2 + (.8-1)^2)/2 = .145, log loss ln 2
//   (0.2, 0.5, 0.3), a draw:      Brier .04+.25+.09 = .38,
//       RPS ((.2-0)^2 + (.7-1)^2)/2 = .065, log loss ln 2
//   (0.6, 0.3, 0.1), side 2 won:  Brier .36+.09+.81 = 1.26,
//       RPS ((.6-0)^2 + (.9-0)^2)/2 = .585, log loss ln 10
// Guessing thirds: Brier (2/3)^2 + 2 (1/3)^2 = 2/3 always; RPS 5/18 for a
// win either way, ((1/3)^2 + (1/3)^2)/2 = 1/9 for a draw; log loss ln 3.
std::vector<SBewertetesSpiel> DreiErgebnisse() {
  return {{"Gruppenphase", Quote(0.5, 0.3, 0.2), 0, EAusgang::kSieg1},
          {"Finale", Quote(0.6, 0.3, 0.1), 0, EAusgang::kSieg2},
          {"Gruppenphase", Quote(0.2, 0.5, 0.3), 0, EAusgang::kUnentschieden}};
}

TEST(Bewerten, DreiErgebnisseVonHand) {
  const SBewertung b = Bewerten(DreiErgebnisse());
  ASSERT_EQ(b.zeilen.size(), 3u);
  const SBewertungsZeile& gruppe = b.zeilen[0];
  const SBewertungsZeile& finale = b.zeilen[1];
  const SBewertungsZeile& gesamt = b.zeilen[2];
  EXPECT_EQ(gruppe.runde, "Gruppenphase");
  EXPECT_EQ(finale.runde, "Finale");
  EXPECT_EQ(gesamt.runde, "Gesamt");
  EXPECT_EQ(gruppe.spiele, 2u);
  EXPECT_EQ(finale.spiele, 1u);
  EXPECT_EQ(gesamt.spiele, 3u);

  EXPECT_NEAR(gruppe.modell.brier, 0.38, 1e-12);
  EXPECT_NEAR(gruppe.modell.rps, 0.105, 1e-12);
  EXPECT_NEAR(gruppe.modell.logLoss, std::log(2.0), 1e-12);
  EXPECT_NEAR(finale.modell.brier, 1.26, 1e-12);
  EXPECT_NEAR(finale.modell.rps, 0.585, 1e-12);
  EXPECT_NEAR(finale.modell.logLoss, std::log(10.0), 1e-12);
  EXPECT_NEAR(gesamt.modell.brier, 2.02 / 3, 1e-12);
  EXPECT_NEAR(gesamt.modell.rps, 0.795 / 3, 1e-12);
  EXPECT_NEAR(gesamt.modell.logLoss, std::log(40.0) / 3, 1e-12);

  EXPECT_NEAR(gruppe.raten.brier, 2.0 / 3, 1e-12);
  EXPECT_NEAR(gruppe.raten.rps, (5.0 / 18 + 1.0 / 9) / 2, 1e-12);
  EXPECT_NEAR(finale.raten.rps, 5.0 / 18, 1e-12);
  EXPECT_NEAR(gesamt.raten.rps, 2.0 / 9, 1e-12);
  EXPECT_NEAR(gesamt.raten.logLoss, std::log(3.0), 1e-12);
}

// A forecast that gave what happened no chance costs the log loss of the
// least chance, -ln(0.0001), not an infinite one.
TEST(Bewerten, AusgangOhneChanceKostetDenLogVerlustDerKleinstenChance) {
  const SWertung w = Werte(Quote(1.0, 0.0, 0.0), EAusgang::kSieg2);
  EXPECT_NEAR(w.logLoss, 9.2103404, 1e-6);
  EXPECT_DOUBLE_EQ(w.brier, 2.0);
  EXPECT_DOUBLE_EQ(w.rps, 1.0);
}

TEST(Bewerten, AusgangNach90MinutenAusDemErgebnis) {
  EXPECT_EQ(AusgangNach(2, 0), EAusgang::kSieg1);
  EXPECT_EQ(AusgangNach(1, 1), EAusgang::kUnentschieden);
  EXPECT_EQ(AusgangNach(0, 3), EAusgang::kSieg2);
}

// The scaled difference is rounded half away from zero before the
// threshold is formed: 7 at 50 % is 3.5 -> 4, -7 is -4; 5 at 50 % -> 3,
// 3 at 50 % -> 2 (1.5); 100 % is the difference itself.
TEST(GrenzeBeiSkala, RundetHalbeVonNullWeg) {
  EXPECT_EQ(GrenzeBeiSkala(7, 50), CSpiel::Grenze(4));
  EXPECT_EQ(GrenzeBeiSkala(-7, 50), CSpiel::Grenze(-4));
  EXPECT_EQ(GrenzeBeiSkala(5, 50), CSpiel::Grenze(3));
  EXPECT_EQ(GrenzeBeiSkala(3, 50), CSpiel::Grenze(2));
  EXPECT_EQ(GrenzeBeiSkala(-1, 50), CSpiel::Grenze(-1));
  EXPECT_EQ(GrenzeBeiSkala(13, 10), CSpiel::Grenze(1));
  EXPECT_EQ(GrenzeBeiSkala(15, 10), CSpiel::Grenze(2));
  for (int d : {-500, -100, 0, 37, 408, 409, 5000})
    EXPECT_EQ(GrenzeBeiSkala(d, 100), CSpiel::Grenze(d));
  EXPECT_EQ(GrenzeBeiSkala(-300000, 10), 0);
  EXPECT_EQ(GrenzeBeiSkala(300000, 10), 32768);
}

// When the stronger team always wins, every step of confidence pays: the
// scan ends at its top. When the weaker one always wins, it ends at its
// bottom; the same for draws between unequal teams, whose chance falls as
// the difference grows.
TEST(Bewerten, SkalensucheFolgtDenErgebnissen) {
  std::vector<SBewertetesSpiel> favoriten;
  std::vector<SBewertetesSpiel> ueberraschungen;
  std::vector<SBewertetesSpiel> remis;
  for (int d : {30, 80, 150, 250}) {
    favoriten.push_back({"Gruppenphase", SQuote{}, d, EAusgang::kSieg1});
    ueberraschungen.push_back({"Gruppenphase", SQuote{}, -d, EAusgang::kSieg1});
    remis.push_back({"Gruppenphase", SQuote{}, d, EAusgang::kUnentschieden});
  }
  EXPECT_EQ(Bewerten(favoriten).beste.prozent, 150);
  EXPECT_EQ(Bewerten(ueberraschungen).beste.prozent, 10);
  EXPECT_EQ(Bewerten(remis).beste.prozent, 10);

  // The figures reported are those of that scale.
  const SSkala beste = Bewerten(favoriten).beste;
  double logLoss = 0;
  for (int d : {30, 80, 150, 250}) {
    logLoss -=
        std::log(QuoteAusGrenzen(GrenzeBeiSkala(d, 150), GrenzeBeiSkala(-d, 150), false).sieg1);
  }
  EXPECT_NEAR(beste.wertung.logLoss, logLoss / 4, 1e-12);
}

TEST(BewertungCsvSchreiben, ZeilenJeRundeGesamtRatenUndBesteSkala) {
  std::ostringstream aus;
  BewertungCsvSchreiben(aus, Bewerten(DreiErgebnisse()));
  std::istringstream ein(aus.str());
  std::vector<std::string> zeilen;
  for (std::string zeile; std::getline(ein, zeile);) zeilen.push_back(zeile);
  ASSERT_EQ(zeilen.size(), 6u);
  EXPECT_EQ(zeilen[0], "Runde,Spiele,Brier,RPS,LogLoss");
  EXPECT_EQ(zeilen[1].rfind("Gruppenphase,2,", 0), 0u);
  EXPECT_EQ(zeilen[2].rfind("Finale,1,1.26,0.585,", 0), 0u);
  EXPECT_EQ(zeilen[3].rfind("Gesamt,3,", 0), 0u);
  EXPECT_EQ(zeilen[4].rfind("Raten,3,", 0), 0u);
  EXPECT_EQ(zeilen[5].rfind("Skala ", 0), 0u);
}

TEST(BewertungSchreiben, TabelleMitDreiNachkommastellenNebenDemRaten) {
  std::ostringstream aus;
  BewertungSchreiben(aus, Bewerten(DreiErgebnisse()));
  const std::string text = aus.str();
  // Gesamt: Brier 2.02/3, guessing 2/3; RPS .795/3, guessing 2/9; log
  // loss ln(40)/3 = 1.2296, guessing ln 3.
  EXPECT_NE(
      text.find("Gesamt             3    0.673    0.667    0.265    0.222    1.230    1.099\n"),
      std::string::npos)
      << text;
  EXPECT_NE(
      text.find("Finale             1    1.260    0.667    0.585    0.278    2.303    1.099\n"),
      std::string::npos)
      << text;
}

// Home advantage is scanned beside the scale once a match has a side at
// home. Between teams of equal points:
//   - the home side always won: every point of home advantage and every
//     step of scale pays, the best pair is the top of both ranges, whichever
//     side the home side is;
//   - as many home wins as away wins, and draws: a home advantage h shifts
//     win against loss, and ln W(h) + ln W(-h) as well as the chance of a
//     draw are greatest at h = 0; with no difference left every scale gives
//     the same figures, and the smallest is named.
TEST(Bewerten, HeimvorteilNebenDerSkala) {
  struct SFall {
    const char* name;
    std::vector<std::pair<int, EAusgang>> spiele;  // side at home, outcome
    int prozent;
    int heimvorteil;
  };
  const std::vector<SFall> faelle = {
      {"Heimsieg auf Seite 1", {{1, EAusgang::kSieg1}, {1, EAusgang::kSieg1}}, 150, 150},
      {"Heimsieg auf Seite 2", {{-1, EAusgang::kSieg2}, {-1, EAusgang::kSieg2}}, 150, 150},
      {"Heimsieg auf beiden Seiten", {{1, EAusgang::kSieg1}, {-1, EAusgang::kSieg2}}, 150, 150},
      {"ausgeglichen",
       {{1, EAusgang::kSieg1}, {1, EAusgang::kSieg2}, {1, EAusgang::kUnentschieden}},
       10,
       0},
      {"ausgeglichen, Seite 2 zu Hause",
       {{-1, EAusgang::kSieg1}, {1, EAusgang::kSieg1}, {-1, EAusgang::kUnentschieden}},
       10,
       0},
  };
  for (const SFall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    std::vector<SBewertetesSpiel> spiele;
    for (const auto& [heim, ausgang] : fall.spiele) {
      spiele.push_back({"Liga", SQuote{}, 0, ausgang, heim});
    }
    const SBewertung b = Bewerten(spiele);
    EXPECT_TRUE(b.mitHeim);
    EXPECT_EQ(b.beste.prozent, fall.prozent);
    EXPECT_EQ(b.beste.heimvorteil, fall.heimvorteil);
    // With no home advantage equal teams are equal at every scale.
    EXPECT_EQ(b.ohneHeim.prozent, 10);
    EXPECT_EQ(b.ohneHeim.heimvorteil, 0);
  }
}

// The figures of the best pair are those of its home side's difference
// plus the home advantage, scaled: a home side 40 points weaker that always
// won is best served by 150 points more at 150 %, 110 points of difference
// its way scaled to 165.
TEST(Bewerten, HeimvorteilZaehltVorDerSkala) {
  std::vector<SBewertetesSpiel> spiele = {{"Liga", SQuote{}, -40, EAusgang::kSieg1, 1},
                                          {"Liga", SQuote{}, 40, EAusgang::kSieg2, -1}};
  const SBewertung b = Bewerten(spiele);
  ASSERT_EQ(b.beste.heimvorteil, 150);
  ASSERT_EQ(b.beste.prozent, 150);
  const double sieg = QuoteAusGrenzen(CSpiel::Grenze(165), CSpiel::Grenze(-165), false).sieg1;
  EXPECT_NEAR(b.beste.wertung.logLoss, -std::log(sieg), 1e-12);

  // Without it the weaker side's wins favour the smallest scale.
  EXPECT_EQ(b.ohneHeim.prozent, 10);
  const double ohne = QuoteAusGrenzen(CSpiel::Grenze(-4), CSpiel::Grenze(4), false).sieg1;
  EXPECT_NEAR(b.ohneHeim.wertung.logLoss, -std::log(ohne), 1e-12);
}

// On neutral ground nothing is said of home advantage: the report is the
// one of the scale alone.
TEST(Bewerten, OhneHeimspielKeinHeimvorteil) {
  const SBewertung b = Bewerten(DreiErgebnisse());
  EXPECT_FALSE(b.mitHeim);
  EXPECT_EQ(b.beste.heimvorteil, 0);
  std::ostringstream text;
  BewertungSchreiben(text, b);
  EXPECT_EQ(text.str().find("Heimvorteil"), std::string::npos) << text.str();
  std::ostringstream csv;
  BewertungCsvSchreiben(csv, b);
  EXPECT_EQ(csv.str().find("Heimvorteil"), std::string::npos) << csv.str();
}

TEST(BewertungSchreiben, MitHeimspielenDasBestePaarUndDieBesteSkalaOhneHeimvorteil) {
  const SBewertung b = Bewerten(
      {{"Liga", SQuote{}, -40, EAusgang::kSieg1, 1}, {"Liga", SQuote{}, 40, EAusgang::kSieg2, -1}});
  std::ostringstream aus;
  BewertungSchreiben(aus, b);
  const std::string text = aus.str();
  EXPECT_NE(text.find("\nBeste Skala und bester Heimvorteil fuer diese Ergebnisse (geringster "
                      "LogLoss;\nSkala 10 bis 150 Prozent in Schritten von 5, Heimvorteil 0 bis "
                      "150 Punkte in\nSchritten von 5):\n150 Prozent, Heimvorteil 150 Punkte mit "
                      "Brier "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nOhne Heimvorteil: 10 Prozent mit Brier "), std::string::npos) << text;

  std::ostringstream csv;
  BewertungCsvSchreiben(csv, b);
  EXPECT_NE(csv.str().find("\nSkala 150 Heimvorteil 150,2,"), std::string::npos) << csv.str();
}

}  // namespace
