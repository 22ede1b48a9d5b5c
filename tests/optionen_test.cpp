/*
 * Checks which command lines the option reader accepts, what it stores for them, and that a factor
 * given as an option acts like the same text typed into the dialogue. An empty string from the
 * reader means success, and other text is the reason for refusal. Accepted and refused lines are
 * best read together, because many options are valid only beside a certain mode. The last test
 * runs both factor paths on equal ranking lists and compares points and printed lines.
 */
#include "lesen/optionen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ausgabe/tabelle.h"
#include "basis/fortschritt.h"
#include "basis/zufall.h"
#include "lesen/einlesen.h"
#include "lesen/faktoren.h"
#include "lesen/optionen.h"
#include "modi/treiber.h"
#include "testhilfe.h"

using namespace wm;

namespace {

// --- Options -----------------------------------------------------------------

std::string Lies(std::vector<const char*> argumente, SOptionen& optionen) {
  // The program name takes index 0, as in a real argument list. The vector is a copy, so the
  // caller's case stays unchanged. No null pointer follows the last argument, so the count is the
  // only bound.
  argumente.insert(argumente.begin(), "wm-prognose");
  return OptionenLesen(static_cast<int>(argumente.size()), argumente.data(), optionen);
}

TEST(PrognoseOptionen, AngenommeneBefehlszeilen) {
  SOptionen a;
  ASSERT_EQ(Lies({"--prognose", "100"}, a), "");
  EXPECT_TRUE(a.prognose);
  EXPECT_EQ(a.laeufe, 100u);
  EXPECT_FALSE(a.csv);
  EXPECT_FALSE(a.mitSeed);
  EXPECT_EQ(a.threads, 0u) << "every hardware thread";

  SOptionen b;
  // 4294967295 is the largest 32-bit unsigned value and must still be accepted. Values may follow
  // an equals sign or stand as the next argument, and the mode need not come first.
  ASSERT_EQ(Lies({"--csv", "--prognose=4294967295", "--seed=9", "--threads", "1"}, b), "");
  EXPECT_EQ(b.threads, 1u);
  EXPECT_TRUE(b.csv);
  EXPECT_EQ(b.laeufe, 4294967295u);
  EXPECT_EQ(b.seed, 9u);

  SOptionen r;
  ASSERT_EQ(Lies({"--rangliste", "--csv", "--faktor", "0", "--trotzdem"}, r), "");
  EXPECT_TRUE(r.rangliste);
  EXPECT_TRUE(r.csv);

  SOptionen c;
  // The last word is the percentage and the words before it form the name, so names may contain
  // spaces. A number alone, also written like "5x", selects a preset instead. Entries keep the
  // order of the command line, even with other options between them, and faktorTexte holds the
  // text as typed, percent sign included.
  ASSERT_EQ(Lies({"--faktor", "Costa Rica 110", "--prognose", "1", "--faktor=0", "--faktor",
                  "Trinidad und Tobago 90%", "--faktor", "5x"},
                 c),
            "");
  ASSERT_EQ(c.faktoren.size(), 4u);
  EXPECT_FALSE(c.faktoren[0].vorgabe);
  EXPECT_EQ(c.faktoren[0].name, "Costa Rica");
  EXPECT_EQ(c.faktoren[0].prozent, 110);
  EXPECT_TRUE(c.faktoren[1].vorgabe);
  EXPECT_EQ(c.faktoren[1].nummer, 0);
  EXPECT_EQ(c.faktoren[2].name, "Trinidad und Tobago");
  EXPECT_EQ(c.faktoren[2].prozent, 90);
  EXPECT_TRUE(c.faktoren[3].vorgabe);
  EXPECT_EQ(c.faktoren[3].nummer, 5);
  EXPECT_EQ(c.faktorTexte[2], "Trinidad und Tobago 90%");
  EXPECT_EQ(c.html, "");
  EXPECT_FALSE(c.mitTitel);

  SOptionen d;
  // An empty title is a valid value, so mitTitel is needed to tell it from a title that was not
  // given.
  ASSERT_EQ(Lies({"--titel=", "--html", "a b.html", "--prognose", "3"}, d), "");
  EXPECT_EQ(d.html, "a b.html");
  EXPECT_TRUE(d.mitTitel);
  EXPECT_EQ(d.titel, "");
  SOptionen e;
  ASSERT_EQ(Lies({"--prognose", "3", "--html=seite.html", "--titel", "WM 2026"}, e), "");
  EXPECT_EQ(e.html, "seite.html");
  EXPECT_EQ(e.titel, "WM 2026");

  SOptionen f;
  ASSERT_EQ(Lies({"--threads=256", "--prognose", "1"}, f), "");
  EXPECT_EQ(f.threads, 256u);

  // --sicher alone, with its CSV, another results file and --trotzdem; or
  // as the second block of the forecast's CSV.
  SOptionen g;
  ASSERT_EQ(Lies({"--sicher", "--csv", "--ergebnisse", "e.txt", "--trotzdem"}, g), "");
  EXPECT_TRUE(g.sicher);
  EXPECT_FALSE(g.prognose);
  EXPECT_TRUE(g.csv);
  SOptionen h;
  // Here --sicher and --stand are accepted because the forecast writes CSV. Without --csv,
  // --sicher beside --prognose is refused, and so is --sicher with --stand alone.
  ASSERT_EQ(Lies({"--prognose", "10", "--csv", "--stand", "--sicher"}, h), "");
  EXPECT_TRUE(h.sicher);
  EXPECT_TRUE(h.prognose);
  SOptionen w;
  ASSERT_EQ(Lies({"--wenn", "500", "--csv", "--threads", "2", "--faktor", "0", "--trotzdem"}, w),
            "");
  EXPECT_TRUE(w.wenn);
  EXPECT_FALSE(w.prognose);
  EXPECT_EQ(w.laeufe, 500u);
  EXPECT_TRUE(w.csv);
  SOptionen v;
  ASSERT_EQ(Lies({"--wenn=7"}, v), "");
  EXPECT_TRUE(v.wenn);
  EXPECT_EQ(v.laeufe, 7u);
}

TEST(PrognoseOptionen, FehlerhafteBefehlszeilenWerdenAbgelehnt) {
  // The number cases sit at the limits: 0 and 257 lie just outside the 1 to 256 threads, although
  // an unset count is stored as 0. 4294967296 and 4294967297 would become 0 and 1 if cut to 32
  // bits, so the range must be checked before narrowing. Other rows lack a value, lack the mode an
  // option needs, or combine modes that exclude each other.
  const std::vector<std::vector<const char*>> faelle = {
      {"--prognose"},
      {"--prognose", "abc"},
      {"--prognose", "0"},
      {"--prognose", "-5"},
      {"--prognose", "12x"},
      {"--prognose", "4294967296"},
      {"--prognose="},
      {"--csv"},
      {"--csv", "--seed", "3"},
      {"--rangliste", "--prognose", "5"},
      {"--rangliste", "--threads", "2"},
      {"--rangliste", "--html", "x.html"},
      {"--faktor", "Brasilien 90"},
      {"--prognose", "5", "--faktor"},
      {"--prognose", "5", "--faktor", ""},
      {"--prognose", "5", "--faktor", "Brasilien"},
      {"--prognose", "5", "--faktor", "Brasilien 0"},
      {"--prognose", "5", "--faktor", "Brasilien -10"},
      {"--prognose", "5", "--faktor", "12"},
      {"--prognose", "5", "--faktor", "Brasilien 90 Argentinien 110"},
      {"--prognose", "5", "--tabelle"},
      {"--html", "seite.html"},
      {"--prognose", "5", "--html"},
      {"--prognose", "5", "--html="},
      {"--prognose", "5", "--titel", "WM"},
      {"--prognose", "5", "--html", "seite.html", "--titel"},
      {"--prognose", "5", "--threads"},
      {"--prognose", "5", "--threads="},
      {"--prognose", "5", "--threads", "0"},
      {"--prognose", "5", "--threads", "257"},
      {"--prognose", "5", "--threads", "4294967297"},
      {"--prognose", "5", "--threads", "-2"},
      {"--prognose", "5", "--threads", "2x"},
      {"--threads", "2"},
      {"--sicher", "--spiele"},
      {"--sicher", "--tipps"},
      {"--sicher", "--bewerten"},
      {"--sicher", "--prognose", "5"},
      {"--sicher", "--faktor", "Brasilien 90"},
      {"--sicher", "--stand"},
      {"--sicher", "--threads", "2"},
      {"--sicher", "--html", "seite.html"},
      {"--wenn"},
      {"--wenn", "0"},
      {"--wenn="},
      {"--wenn", "5", "--prognose", "5"},
      {"--wenn", "5", "--spiele"},
      {"--wenn", "5", "--html", "seite.html"},
      {"--wenn", "5", "--csv", "--stand"},
      {"--wenn", "5", "--sicher"},
  };
  for (const auto& fall : faelle) {
    SOptionen optionen;
    std::string text;
    for (const char* a : fall) text += std::string(a) + " ";
    EXPECT_NE(Lies(fall, optionen), "") << text;
  }
}

TEST(PrognoseOptionen, FaktoroptionUndDialogAendernDieselbenPunkte) {
  // Each text once through the dialogue, once as --faktor.
  const char* const rangliste =
      "1 Brasilien 827\n2 Deutschland 735\n3 Costa Rica 500\n4 Angola 400\n";
  for (const std::string text :
       {"Brasilien 90", "Costa Rica 110", "0", "5x", "Brasilien 0 90", "Brasilien 90%", "6"}) {
    CSpielplan dialog;
    CSpielplan option;
    std::string dialogAus;
    {
      CAusgabeFang fang;
      std::istringstream r1(rangliste);
      RanglisteLesen(dialog, r1, fang.Meldungen());
      std::istringstream r2(rangliste);
      RanglisteLesen(option, r2, fang.Meldungen());
      // The closing "e" ends the dialogue after the one factor text, so that FaktorenAuswaehlen
      // returns true.
      std::istringstream eingabe(text + "\ne\n");
      CTokenLeser konsole(eingabe);
      ASSERT_TRUE(FaktorenAuswaehlen(dialog, konsole, fang.Meldungen()));
      // The text is copied out while the capture still exists; the option path below gets a
      // capture of its own.
      dialogAus = fang.Aus();
    }
    SFaktorEintrag eintrag;
    ASSERT_EQ(FaktorOptionLesen(text, eintrag), "") << text;
    std::string optionAus;
    {
      CAusgabeFang fang;
      FaktorAnwenden(option, eintrag, std::cout, fang.Meldungen());
      optionAus = fang.Aus();
    }
    for (std::size_t i = 0; i < dialog.Teams().size(); ++i) {
      EXPECT_EQ(option.Teams()[i].punkte, dialog.Teams()[i].punkte) << text;
    }
    // The dialogue's change lines stand between its prompts.
    EXPECT_NE(dialogAus.find(">>" + optionAus + ">>"), std::string::npos) << text;
  }
}

}  // namespace
