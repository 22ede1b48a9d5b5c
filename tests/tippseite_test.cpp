// The best tip of each open match on the forecast page, and the options of
// the tips and of the stage scores.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "berichtdaten.h"
#include "lesen/optionen.h"

using namespace wm;

namespace {

std::string Ausschnitt(const std::string& text, const std::string& von, const std::string& bis) {
  const std::size_t anfang = text.find(von);
  if (anfang == std::string::npos) return std::string();
  return text.substr(anfang, text.find(bis, anfang) - anfang);
}

// The tip stands beside the odds, its points with two decimals and a
// decimal comma (1.875 is a half between 1.87 and 1.88 and goes to the even
// one); a match without a tip gets empty cells; the note names the rule.
TEST(TippSeite, TippUndPunkteNebenDenQuoten) {
  std::ostringstream aus;
  BerichtSchreiben(aus, BeispielBericht());
  const std::string spiele = Ausschnitt(aus.str(), "<table id=\"spiele\">", "</table>");
  EXPECT_NE(spiele.find(">Weiter 2</th><th scope=\"col\" class=\"zahl\">Tipp</th><th "
                        "scope=\"col\" class=\"zahl\">Punkte</th></tr>"),
            std::string::npos)
      << spiele;
  EXPECT_NE(spiele.find("<td></td><td></td><td>2:0</td><td>1,88</td></tr>"), std::string::npos)
      << spiele;
  EXPECT_NE(spiele.find("</td><td></td><td></td></tr>"), std::string::npos) << spiele;
  const std::string hinweis = Ausschnitt(aus.str(), "Genaue Chancen aus dem Modell", "</p>");
  EXPECT_NE(hinweis.find("nach der Regel 4:3:2"), std::string::npos) << hinweis;

  // Without any tip the table is as it was: no columns for them.
  SBericht ohne = BeispielBericht();
  for (SSpielQuote& spiel : ohne.spiele) spiel.tipp.clear();
  std::ostringstream ohneTipps;
  BerichtSchreiben(ohneTipps, ohne);
  EXPECT_EQ(ohneTipps.str().find(">Tipp</th>"), std::string::npos);
  EXPECT_EQ(ohneTipps.str().find("Tippspiel"), std::string::npos);
}

std::string Lies(std::vector<const char*> argumente, SOptionen& optionen) {
  argumente.insert(argumente.begin(), "wm-prognose");
  return OptionenLesen(static_cast<int>(argumente.size()), argumente.data(), optionen);
}

TEST(TippOptionen, RegelWertungUndLaeufeDerBewertung) {
  SOptionen ohneRegel;
  ASSERT_EQ(Lies({"--tipps", "--faktor", "0"}, ohneRegel), "");
  EXPECT_TRUE(ohneRegel.tipps);
  EXPECT_EQ(RegelText(ohneRegel.regel), "4:3:2");
  EXPECT_FALSE(ohneRegel.tippsNach120);

  SOptionen mitRegel;
  ASSERT_EQ(Lies({"--tipps", "3:2:1", "--csv", "--tipps-nach", "120"}, mitRegel), "");
  EXPECT_EQ(RegelText(mitRegel.regel), "3:2:1");
  EXPECT_TRUE(mitRegel.csv);
  EXPECT_TRUE(mitRegel.tippsNach120);

  SOptionen gleich;
  ASSERT_EQ(Lies({"--tipps-nach=90", "--tipps=5:3:1"}, gleich), "");
  EXPECT_EQ(RegelText(gleich.regel), "5:3:1");
  EXPECT_FALSE(gleich.tippsNach120);

  SOptionen bewerten;
  ASSERT_EQ(Lies({"--bewerten", "--csv"}, bewerten), "");
  EXPECT_EQ(bewerten.bewertungsLaeufe, kBewertungsLaeufe);
  SOptionen laeufe;
  ASSERT_EQ(Lies({"--bewerten", "5000", "--threads", "2"}, laeufe), "");
  EXPECT_EQ(laeufe.bewertungsLaeufe, 5000u);
  EXPECT_EQ(laeufe.threads, 2u);
}

}  // namespace
