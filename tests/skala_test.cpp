// The point scale "<skala P" of the ranking list: every difference of
// ranking points enters the match model at P percent, rounded to a whole
// number with halves away from zero. Thresholds below are the documented
// ones: at a difference of 0 draws 0 to 7218 score, at +100 draws 0 to
// 10450, at -100 draws 0 to 4986, at +408 draws 0 to 32663, from +409 on
// every draw; at -27692 and below no draw, just above it the draw 0 alone.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ausgabe/tabelle.h"
#include "basis/meldung.h"
#include "basis/zufall.h"
#include "chancen/quoten.h"
#include "lesen/einlesen.h"
#include "testhilfe.h"
#include "turnier/spiel.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

struct SRundung {
  std::int64_t differenz;
  std::int32_t prozent;
  std::int64_t erwartet;
};

TEST(Skala, RundetAufDieNaechsteGanzeZahlHalbeVonNullWeg) {
  const std::vector<SRundung> faelle = {
      {1, 50, 1},    {-1, 50, -1},    {3, 50, 2},      {-3, 50, -2},   {2, 50, 1},
      {5, 10, 1},    {-5, 10, -1},    {4, 10, 0},      {-4, 10, 0},    {15, 10, 2},
      {-15, 10, -2}, {14, 10, 1},     {50, 1, 1},      {-50, 1, -1},   {49, 1, 0},
      {0, 50, 0},    {100, 100, 100}, {-7, 1000, -70}, {817, 50, 409}, {-817, 50, -409},
  };
  for (const SRundung& fall : faelle) {
    EXPECT_EQ(CSpiel::Skaliert(fall.differenz, fall.prozent), fall.erwartet)
        << fall.differenz << " bei " << fall.prozent << " Prozent";
  }
}

TEST(Skala, SchwellenSindDieDerSkaliertenDifferenz) {
  EXPECT_EQ(CSpiel::Grenze(0, 50), 7219);
  EXPECT_EQ(CSpiel::Grenze(200, 50), 10451);
  EXPECT_EQ(CSpiel::Grenze(-200, 50), 4987);
  // A half rounds away from zero: 1 counts as 1, -1 as -1.
  EXPECT_NE(CSpiel::Grenze(1, 50), 7219);
  EXPECT_EQ(CSpiel::Grenze(1, 50), CSpiel::Grenze(2, 50));
  EXPECT_EQ(CSpiel::Grenze(-1, 50), CSpiel::Grenze(-2, 50));
  EXPECT_NE(CSpiel::Grenze(-1, 50), 7219);
  // 816 is 408, 817 is 408.5 and so 409: every draw scores.
  EXPECT_EQ(CSpiel::Grenze(816, 50), 32664);
  EXPECT_EQ(CSpiel::Grenze(817, 50), 32768);

  // The same worked out without the table.
  EXPECT_EQ(CSpiel::GrenzeBei(817, 50), 32768);
  EXPECT_EQ(CSpiel::GrenzeBei(-200, 50), 4987);
  EXPECT_EQ(CSpiel::Grenze(200), CSpiel::GrenzeBei(200, 100));
}

TEST(Skala, DifferenzenJenseitsDerTabelleSkalierenTrotzdem) {
  // At 1 percent a raw difference of 40800 is 408: not yet every draw.
  EXPECT_EQ(CSpiel::Grenze(40800, 1), 32664);
  EXPECT_EQ(CSpiel::Grenze(40900, 1), 32768);
  EXPECT_EQ(CSpiel::Grenze(-10000, 1), 4987);
  EXPECT_EQ(CSpiel::Grenze(-10049, 1), 4987);  // -100.49 is -100
  EXPECT_LT(CSpiel::Grenze(-10050, 1), 4987);  // -100.5 is -101
  // At 10 percent -276920 is -27692, where no draw scores; -276900 is
  // -27690, where the draw 0 still does.
  EXPECT_EQ(CSpiel::Grenze(-276920, 10), 0);
  EXPECT_EQ(CSpiel::Grenze(-276900, 10), 1);
  // Unscaled, 40800 is far beyond 409: every draw.
  EXPECT_EQ(CSpiel::Grenze(40800), 32768);
}

// A match between 1200 and 1000 points under scale 50 is played as one at
// a difference of 100: 10450 scores for the stronger side and 10451 does
// not, 4986 for the weaker and 4987 not. Unscaled (a difference of 200)
// the stronger side converts far more draws and the weaker far fewer
// (p = 0.2203 e^(±0.74): thresholds near 15132 and 3445).
TEST(Skala, SpielLaeuftMitDerSkaliertenDifferenz) {
  for (const std::int32_t skala : {50, 100}) {
    STeam stark{"Stark", 1200, 0, skala};
    STeam schwach{"Schwach", 1000, 0, skala};
    CSpiel spiel;
    spiel.SetLinks(CLink(&stark), CLink(&schwach), false);
    Zufall().Skript({10450, 4986, 10451, 4987, kFehl, kFehl, kFehl, kFehl, kFehl, kFehl});
    CAusgabeFang fang;
    spiel.Simulieren(&std::cout);
    EXPECT_EQ(fang.Aus(), skala == 50 ? "Stark - Schwach 1:1\n" : "Stark - Schwach 2:0\n");
  }
}

struct SKopf {
  const char* name;
  std::string text;
  std::int32_t skala;
  std::string fehler;
};

void PrintTo(const SKopf& fall, std::ostream* aus) {
  *aus << fall.name;
}

class SkalaZeile : public testing::TestWithParam<SKopf> {};

// The teams are read as usual after the line, whatever became of it, and
// take the plan's scale.
TEST_P(SkalaZeile, SetztDieSkalaOderWirdGemeldet) {
  CSpielplan plan;
  plan.SetSkala(77);  // whatever the plan had: every list sets it anew
  std::istringstream ein(GetParam().text +
                         "1 Argentinien 1877.27\n64 Bosnien und Herzegowina 1387.22\n");
  CAusgabeFang fang;
  RanglisteLesen(plan, ein, fang.Meldungen());
  EXPECT_EQ(plan.Skala(), GetParam().skala);
  EXPECT_EQ(fang.Fehler(), GetParam().fehler);
  EXPECT_EQ(fang.Aus(), "");
  ASSERT_EQ(plan.Teams().size(), 2u);
  EXPECT_EQ(plan.Teams()[0].name, "Argentinien");
  EXPECT_EQ(plan.Teams()[0].punkte, 1877);
  EXPECT_EQ(plan.Teams()[1].name, "Bosnien und Herzegowina");
  EXPECT_EQ(plan.Teams()[1].punkte, 1387);
  for (const STeam& team : plan.Teams()) EXPECT_EQ(team.skala, GetParam().skala) << team.name;
}

std::string Falsch(const std::string& token) {
  return "rangliste.txt:1: '<skala " + token +
         "': die Skala muss eine ganze Zahl von 1 bis 1000 sein; die Punkte gelten unskaliert.\n";
}

INSTANTIATE_TEST_SUITE_P(
    Rangliste, SkalaZeile,
    testing::Values(SKopf{"Ohne", "", 100, ""}, SKopf{"Fuenfzig", "<skala 50\n", 50, ""},
                    SKopf{"Eins", "<skala 1\n", 1, ""}, SKopf{"Tausend", "<skala 1000\n", 1000, ""},
                    SKopf{"Null", "<skala 0\n", 100, Falsch("0")},
                    SKopf{"UeberTausend", "<skala 1001\n", 100, Falsch("1001")},
                    SKopf{"Negativ", "<skala -5\n", 100, Falsch("-5")},
                    SKopf{"MitProzentzeichen", "<skala 50%\n", 100, Falsch("50%")},
                    SKopf{"KeineZahl", "<skala halb\n", 100, Falsch("halb")}),
    [](const testing::TestParamInfo<SKopf>& info) { return std::string(info.param.name); });

TEST(Skala, ZeileOhneIhreZahlAmDateiende) {
  CSpielplan plan;
  std::istringstream ein("<skala");
  plan.SetSkala(77);
  CAusgabeFang fang;
  RanglisteLesen(plan, ein, fang.Meldungen());
  EXPECT_EQ(plan.Skala(), 100);
  EXPECT_EQ(fang.Fehler(),
            "rangliste.txt:1: nach '<skala' fehlt die Prozentzahl; die Punkte gelten "
            "unskaliert.\n");
  EXPECT_TRUE(plan.Teams().empty());
}

TEST(Skala, RanglisteUndPrognosekopfNennenEineSkalaAusserHundert) {
  CSpielplan plan;
  std::istringstream ein("<skala 50\n1 Argentinien 1877.27\n");
  std::ostringstream fehler;
  CMeldungen meldungen(fehler);
  RanglisteLesen(plan, ein, meldungen);
  EXPECT_EQ(fehler.str(), "");
  std::ostringstream liste;
  plan.WRListeAnzeigen(liste);
  EXPECT_EQ(liste.str(), "Punkteskala: 50 Prozent\nArgentinien: 1877 Pkt.\n");
  std::ostringstream kopf;
  TabellenKopfSchreiben(kopf, 10, 7, 0, false, 0, plan.Skala());
  EXPECT_EQ(kopf.str(),
            "Prognose aus 10 simulierten Turnieren, Startwert 7, Punkteskala 50 Prozent "
            "(Anteile in Prozent)\n\n");
}

// Two plans read in one process, one with "<skala 50" and one without, play
// each at its own scale, whichever was read last; so does a copy, also
// after its original has gone, and so do the exact odds. Played as in
// SpielLaeuftMitDerSkaliertenDifferenz: 1:1 at 50 percent, 2:0 unscaled.
TEST(Skala, JederPlanSpieltMitSeinerSkala) {
  CSpielplan halb;
  CSpielplan voll;
  std::ostringstream fehler;
  CMeldungen meldungen(fehler);
  std::istringstream mitSkala("<skala 50\n1 Stark 1200\n2 Schwach 1000\n");
  RanglisteLesen(halb, mitSkala, meldungen);
  std::istringstream ohneSkala("1 Stark 1200\n2 Schwach 1000\n");
  RanglisteLesen(voll, ohneSkala, meldungen);
  CSpielplan kopie;  // of a plan that is gone when the copy plays
  {
    CSpielplan vorlage;
    std::istringstream text("<skala 50\n1 Stark 1200\n2 Schwach 1000\n");
    RanglisteLesen(vorlage, text, meldungen);
    kopie.KopieVon(vorlage);
  }
  EXPECT_EQ(fehler.str(), "");
  EXPECT_EQ(halb.Skala(), 50);
  EXPECT_EQ(voll.Skala(), 100);
  EXPECT_EQ(kopie.Skala(), 50);

  auto spielen = [](CSpielplan& plan) {
    CSpiel spiel;
    spiel.SetLinks(CLink(plan.GetTeam("Stark")), CLink(plan.GetTeam("Schwach")), false);
    Zufall().Skript({10450, 4986, 10451, 4987, kFehl, kFehl, kFehl, kFehl, kFehl, kFehl});
    spiel.Simulieren(nullptr);
    return std::to_string(spiel.tore1) + ":" + std::to_string(spiel.tore2);
  };
  EXPECT_EQ(spielen(halb), "1:1");
  EXPECT_EQ(spielen(voll), "2:0");
  EXPECT_EQ(spielen(kopie), "1:1");
  EXPECT_EQ(spielen(halb), "1:1");

  // The odds of 1200 against 1000 at 50 percent are those of a difference
  // of 100 unscaled.
  const STeam hundert{"Hundert", 1100, 0};
  const STeam null{"Null", 1000, 0};
  const SQuote erwartet = QuoteZwischen(hundert, null, false, 0);
  const SQuote quote = QuoteZwischen(*halb.GetTeam("Stark"), *halb.GetTeam("Schwach"), false, 0);
  EXPECT_DOUBLE_EQ(quote.sieg1, erwartet.sieg1);
  EXPECT_DOUBLE_EQ(quote.sieg2, erwartet.sieg2);
  EXPECT_NE(QuoteZwischen(*voll.GetTeam("Stark"), *voll.GetTeam("Schwach"), false, 0).sieg1,
            erwartet.sieg1);
}

// A team added after the scale is set plays at it too, and setting it
// again reaches every team already read.
TEST(Skala, TeamsFolgenDerSkalaDesPlans) {
  CSpielplan plan;
  plan.AddTeam(STeam{"Vorher", 1000, 0});
  plan.SetSkala(40);
  plan.AddTeam(STeam{"Nachher", 1000, 0});
  EXPECT_EQ(plan.Teams()[0].skala, 40);
  EXPECT_EQ(plan.Teams()[1].skala, 40);
  plan.SetSkala(100);
  EXPECT_EQ(plan.Teams()[0].skala, 100);
  EXPECT_EQ(plan.Teams()[1].skala, 100);
}

}  // namespace
