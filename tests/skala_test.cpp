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
#include "basis/zufall.h"
#include "lesen/einlesen.h"
#include "testhilfe.h"
#include "turnier/spiel.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

// Every test leaves the scale as it found it: 100.
class Skala : public testing::Test {
 private:
  CSkalaZurueck zurueck_;
};

struct SRundung {
  std::int64_t differenz;
  std::int32_t prozent;
  std::int64_t erwartet;
};

TEST_F(Skala, RundetAufDieNaechsteGanzeZahlHalbeVonNullWeg) {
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

TEST_F(Skala, SchwellenSindDieDerSkaliertenDifferenz) {
  CSpiel::SetSkala(50);
  EXPECT_EQ(CSpiel::Grenze(0), 7219);
  EXPECT_EQ(CSpiel::Grenze(200), 10451);
  EXPECT_EQ(CSpiel::Grenze(-200), 4987);
  // A half rounds away from zero: 1 counts as 1, -1 as -1.
  EXPECT_NE(CSpiel::Grenze(1), 7219);
  EXPECT_EQ(CSpiel::Grenze(1), CSpiel::Grenze(2));
  EXPECT_EQ(CSpiel::Grenze(-1), CSpiel::Grenze(-2));
  EXPECT_NE(CSpiel::Grenze(-1), 7219);
  // 816 is 408, 817 is 408.5 and so 409: every draw scores.
  EXPECT_EQ(CSpiel::Grenze(816), 32664);
  EXPECT_EQ(CSpiel::Grenze(817), 32768);

  // The same without setting the scale.
  CSpiel::SetSkala(CSpiel::kSkalaNormal);
  EXPECT_EQ(CSpiel::GrenzeBei(817, 50), 32768);
  EXPECT_EQ(CSpiel::GrenzeBei(-200, 50), 4987);
  EXPECT_EQ(CSpiel::Grenze(200), CSpiel::GrenzeBei(200, 100));
}

TEST_F(Skala, DifferenzenJenseitsDerTabelleSkalierenTrotzdem) {
  // At 1 percent a raw difference of 40800 is 408: not yet every draw.
  CSpiel::SetSkala(1);
  EXPECT_EQ(CSpiel::Grenze(40800), 32664);
  EXPECT_EQ(CSpiel::Grenze(40900), 32768);
  EXPECT_EQ(CSpiel::Grenze(-10000), 4987);
  EXPECT_EQ(CSpiel::Grenze(-10049), 4987);  // -100.49 is -100
  EXPECT_LT(CSpiel::Grenze(-10050), 4987);  // -100.5 is -101
  // At 10 percent -276920 is -27692, where no draw scores; -276900 is
  // -27690, where the draw 0 still does.
  CSpiel::SetSkala(10);
  EXPECT_EQ(CSpiel::Grenze(-276920), 0);
  EXPECT_EQ(CSpiel::Grenze(-276900), 1);
  // Unscaled, 40800 is far beyond 409: every draw.
  CSpiel::SetSkala(CSpiel::kSkalaNormal);
  EXPECT_EQ(CSpiel::Grenze(40800), 32768);
}

// A match between 1200 and 1000 points under scale 50 is played as one at
// a difference of 100: 10450 scores for the stronger side and 10451 does
// not, 4986 for the weaker and 4987 not. Unscaled (a difference of 200)
// the stronger side converts far more draws and the weaker far fewer
// (p = 0.2203 e^(±0.74): thresholds near 15132 and 3445).
TEST_F(Skala, SpielLaeuftMitDerSkaliertenDifferenz) {
  for (const std::int32_t skala : {50, 100}) {
    CSpiel::SetSkala(skala);
    STeam stark{"Stark", 1200, 0};
    STeam schwach{"Schwach", 1000, 0};
    CSpiel spiel;
    spiel.SetLinks(CLink(&stark), CLink(&schwach), false);
    Zufall().Skript({10450, 4986, 10451, 4987, kFehl, kFehl, kFehl, kFehl, kFehl, kFehl});
    CAusgabeFang fang;
    spiel.Simulieren(true);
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

class SkalaZeile : public testing::TestWithParam<SKopf> {
 private:
  CSkalaZurueck zurueck_;
};

// The teams are read as usual after the line, whatever became of it.
TEST_P(SkalaZeile, SetztDieSkalaOderWirdGemeldet) {
  CSpiel::SetSkala(77);  // left from an earlier list: every list sets it anew
  CSpielplan plan;
  std::istringstream ein(GetParam().text +
                         "1 Argentinien 1877.27\n64 Bosnien und Herzegowina 1387.22\n");
  CAusgabeFang fang;
  RanglisteLesen(plan, ein);
  EXPECT_EQ(CSpiel::Skala(), GetParam().skala);
  EXPECT_EQ(fang.Fehler(), GetParam().fehler);
  EXPECT_EQ(fang.Aus(), "");
  ASSERT_EQ(plan.Teams().size(), 2u);
  EXPECT_EQ(plan.Teams()[0].name, "Argentinien");
  EXPECT_EQ(plan.Teams()[0].punkte, 1877);
  EXPECT_EQ(plan.Teams()[1].name, "Bosnien und Herzegowina");
  EXPECT_EQ(plan.Teams()[1].punkte, 1387);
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

TEST_F(Skala, ZeileOhneIhreZahlAmDateiende) {
  CSpielplan plan;
  std::istringstream ein("<skala");
  CAusgabeFang fang;
  RanglisteLesen(plan, ein);
  EXPECT_EQ(CSpiel::Skala(), 100);
  EXPECT_EQ(fang.Fehler(),
            "rangliste.txt:1: nach '<skala' fehlt die Prozentzahl; die Punkte gelten "
            "unskaliert.\n");
  EXPECT_TRUE(plan.Teams().empty());
}

TEST_F(Skala, RanglisteUndPrognosekopfNennenEineSkalaAusserHundert) {
  CSpielplan plan;
  std::istringstream ein("<skala 50\n1 Argentinien 1877.27\n");
  RanglisteLesen(plan, ein);
  {
    CAusgabeFang fang;
    plan.WRListeAnzeigen();
    EXPECT_EQ(fang.Aus(), "Punkteskala: 50 Prozent\nArgentinien: 1877 Pkt.\n");
  }
  std::ostringstream kopf;
  TabellenKopfSchreiben(kopf, 10, 7);
  EXPECT_EQ(kopf.str(),
            "Prognose aus 10 simulierten Turnieren, Startwert 7, Punkteskala 50 Prozent "
            "(Anteile in Prozent)\n\n");
}

}  // namespace
