#include "ausgabe/bericht.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "berichtdaten.h"

using namespace wm;

namespace {

// --- Percentages ---------------------------------------------------------------

struct SProzentFall {
  std::uint64_t anzahl;
  std::uint64_t laeufe;
  int stellen;
  const char* text;
};

TEST(BerichtProzent, NullUndHundertNurWennSicher) {
  const SProzentFall faelle[] = {
      {0, 1000, 0, "0"},
      {1000, 1000, 0, "100"},
      {500, 1000, 0, "50"},
      {4, 1000, 0, "<1"},
      {5, 1000, 0, "1"},
      {994, 1000, 0, "99"},
      {995, 1000, 0, ">99"},
      {1, 4294967295u, 0, "<1"},
      {4294967294u, 4294967295u, 0, ">99"},
      {1, 3, 0, "33"},
      {2, 3, 0, "67"},
      {1, 1000000, 1, "<0,1"},
      {123456, 1000000, 1, "12,3"},
      {50, 1000, 1, "5,0"},
      {999999, 1000000, 1, ">99,9"},
      {7, 7, 1, "100"},
      {0, 0, 0, "0"},
  };
  for (const SProzentFall& fall : faelle) {
    EXPECT_EQ(LaufProzent(fall.anzahl, fall.laeufe, fall.stellen), fall.text)
        << fall.anzahl << " von " << fall.laeufe;
  }
}

TEST(BerichtProzent, JederZaehlerHoechstensEinHalbDaneben) {
  // Over every count of a few run totals: "0" and "100" exactly at the ends,
  // otherwise a whole number at most half a point from the exact share, or
  // "<1" / ">99" in place of a rounded 0 or 100.
  for (std::uint64_t laeufe : {1u, 7u, 199u, 1000u, 2001u}) {
    for (std::uint64_t anzahl = 0; anzahl <= laeufe; ++anzahl) {
      const std::string text = LaufProzent(anzahl, laeufe);
      const double genau = 100.0 * static_cast<double>(anzahl) / static_cast<double>(laeufe);
      SCOPED_TRACE(std::to_string(anzahl) + " von " + std::to_string(laeufe) + ": " + text);
      EXPECT_EQ(text == "0", anzahl == 0);
      EXPECT_EQ(text == "100", anzahl == laeufe);
      if (text == "<1") {
        EXPECT_LT(genau, 0.5);
      } else if (text == ">99") {
        EXPECT_GE(genau, 99.5);
      } else {
        EXPECT_LE(std::fabs(std::stod(text) - genau), 0.5);
      }
    }
  }
}

TEST(BerichtProzent, GenaueChancen) {
  EXPECT_EQ(ProzentText(0.0, 1), "0");
  EXPECT_EQ(ProzentText(1.0, 1), "100");
  EXPECT_EQ(ProzentText(1e-300, 1), "<0,1");
  EXPECT_EQ(ProzentText(0.9999, 1), ">99,9");
  EXPECT_EQ(ProzentText(0.25, 1), "25,0");
  EXPECT_EQ(ProzentText(0.61234, 1), "61,2");
  EXPECT_EQ(ProzentText(0.004), "<1");
  EXPECT_EQ(ProzentText(0.996), ">99");
}

// --- Colours ---------------------------------------------------------------------

// Contrast ratio of two colours as the web's accessibility guidelines define it.
double Kontrast(SFarbe a, SFarbe b) {
  const auto leuchtdichte = [](SFarbe f) {
    const auto linear = [](int kanal) {
      const double c = kanal / 255.0;
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(f.rot) + 0.7152 * linear(f.gruen) + 0.0722 * linear(f.blau);
  };
  const double la = leuchtdichte(a);
  const double lb = leuchtdichte(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(BerichtFarbe, VonWeissZurStarkenFarbeUndImmerLesbar) {
  EXPECT_EQ(FarbText(HeatFarbe(0.0)), "#ffffff");
  const SFarbe weiss{255, 255, 255};
  // The strong end stands out from the white page at least as much as
  // normal text must.
  EXPECT_GE(Kontrast(HeatFarbe(1.0), weiss), 4.5);
  SFarbe vorher = HeatFarbe(0.0);
  for (int promille = 0; promille <= 1000; ++promille) {
    const SFarbe hinten = HeatFarbe(promille / 1000.0);
    SCOPED_TRACE(std::to_string(promille) + " Promille: " + FarbText(hinten));
    // Darker all the way, never a step back.
    EXPECT_LE(hinten.rot, vorher.rot);
    EXPECT_LE(hinten.gruen, vorher.gruen);
    EXPECT_LE(hinten.blau, vorher.blau);
    vorher = hinten;
    EXPECT_GE(Kontrast(hinten, TextFarbe(hinten)), 4.5);
  }
  EXPECT_EQ(FarbText(HeatFarbe(-1.0)), "#ffffff");
  EXPECT_EQ(FarbText(HeatFarbe(2.0)), FarbText(HeatFarbe(1.0)));
}

// --- Escaping ---------------------------------------------------------------------

TEST(BerichtText, MaskiertUndRepariert) {
  const struct {
    std::string roh;
    std::string html;
  } faelle[] = {
      {"Deutschland", "Deutschland"},
      {"<b>Fett</b>", "&lt;b&gt;Fett&lt;/b&gt;"},
      {"Bosnien & Herzegowina", "Bosnien &amp; Herzegowina"},
      {"C\xC3\xB4te d'Ivoire \"CIV\"", "C\xC3\xB4te d&#39;Ivoire &quot;CIV&quot;"},
      {"&amp;", "&amp;amp;"},
      {"\xE2\x82\xAC \xF0\x9F\x8F\x86", "\xE2\x82\xAC \xF0\x9F\x8F\x86"},  // four-byte UTF-8 kept
      // Not UTF-8: Latin-1 bytes, as a German file from elsewhere holds them.
      {"\xD6sterreich", "\xC3\x96sterreich"},
      {"Gr\xFC\xDF"
       "e",
       "Gr\xC3\xBC\xC3\x9F"
       "e"},
      {"\xC3", "\xC3\x83"},                              // a sequence cut off
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                  // an overlong form
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xEF\xBF\xBD"},  // a surrogate; 0x80 is no Latin-1 letter
      {"a\x01"
       "b\x7F",
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD"},  // control characters
  };
  for (const auto& fall : faelle) EXPECT_EQ(HtmlText(fall.roh), fall.html) << fall.roh;
}

// --- The page -----------------------------------------------------------------------

std::string Seite(const SBericht& bericht) {
  std::ostringstream aus;
  BerichtSchreiben(aus, bericht);
  return aus.str();
}

std::size_t Vorkommen(const std::string& text, const std::string& teil) {
  std::size_t anzahl = 0;
  for (std::size_t stelle = text.find(teil); stelle != std::string::npos;
       stelle = text.find(teil, stelle + 1)) {
    ++anzahl;
  }
  return anzahl;
}

TEST(BerichtSeite, EigenstaendigUndOhneFremdes) {
  const std::string seite = Seite(BeispielBericht());
  EXPECT_EQ(seite.rfind("<!DOCTYPE html>\n<html lang=\"de\">", 0), 0u);
  EXPECT_NE(seite.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(seite.find("<meta name=\"viewport\""), std::string::npos);
  EXPECT_NE(seite.find("<style>"), std::string::npos);
  // Nothing runs and nothing is fetched: the hostile title and team name
  // stay text.
  for (const char* fremd : {"<script", "<link", "<img", "<iframe", "<object", "<embed", " src=",
                            "href=", "url(", "@import", "@font-face", "http:", "https:", "<b>"}) {
    EXPECT_EQ(seite.find(fremd), std::string::npos) << fremd;
  }
  EXPECT_NE(seite.find("<title>Prognose: Test-WM &lt;script&gt;alert(1)&lt;/script&gt; &amp; Co"),
            std::string::npos);
  EXPECT_TRUE(seite.ends_with("</html>\n"));
}

// Both teams of a final are names from the ranking list and may hold
// markup characters; the row names them as text.
TEST(BerichtSeite, EndspielNenntBeideMannschaftenAlsText) {
  SBericht bericht = BeispielBericht();
  bericht.endspiele = {{"Bosnien & Herzegowina", "<b>Fett</b>", 5}};
  const std::string seite = Seite(bericht);
  EXPECT_NE(seite.find("Bosnien &amp; Herzegowina \xE2\x80\x93 &lt;b&gt;Fett&lt;/b&gt;</th>"),
            std::string::npos);
  EXPECT_EQ(seite.find("<b>Fett"), std::string::npos);
}

TEST(BerichtSeite, KopfUndAbschnitte) {
  SBericht bericht = BeispielBericht();
  const std::string seite = Seite(bericht);
  for (const char* teil :
       {"12.345 simulierte Turniere", "Startwert 4294967295", "<span>Seite vom 14.12.2026</span>",
        "Punkteskala 50 %", "Bekannte Ergebnisse: 3", ">Chancen je Runde</h2>", ">Gruppen</h2>",
        "<caption>Gruppe A</caption>", "<caption>Gruppe B</caption>",
        ">Die n\xC3\xA4"
        "chsten Spiele</h2>",
        ">Bekannte Ergebnisse</h2>", ">Die wahrscheinlichsten Endspiele</h2>",
        "1:1 -&gt; 1:1 n.V. -&gt; 4:5 n.E."}) {
    EXPECT_NE(seite.find(teil), std::string::npos) << teil;
  }
  // The day the page was written is called so; the day of the latest
  // result is the data's "Stand".
  EXPECT_EQ(seite.find("Stand 14.12.2026"), std::string::npos);
  bericht.datumDerErgebnisse = true;
  EXPECT_NE(Seite(bericht).find("<span>Stand 14.12.2026</span>"), std::string::npos);
  // The thirds column only for the group that a ranking of thirds draws on.
  EXPECT_EQ(Vorkommen(seite, ">als Dritter</th>"), 1u);
  // Knockout columns only when a tie is among the matches.
  EXPECT_EQ(Vorkommen(seite, ">Weiter 1</th>"), 1u);
  bericht.spiele.pop_back();
  EXPECT_EQ(Vorkommen(Seite(bericht), ">Weiter 1</th>"), 0u);

  // Empty lists say so instead of showing empty tables.
  bericht.spiele.clear();
  bericht.ergebnisse.clear();
  bericht.endspiele.clear();
  const std::string leer = Seite(bericht);
  EXPECT_NE(leer.find("Kein offenes Spiel"), std::string::npos);
  EXPECT_NE(leer.find("Noch keine Ergebnisse eingetragen."), std::string::npos);
  EXPECT_EQ(leer.find("<table id=\"spiele\""), std::string::npos);
  EXPECT_EQ(leer.find("Endspiele"), std::string::npos);
}

TEST(BerichtSeite, ZellenTragenAnteilUndFarbe) {
  const SBericht bericht = BeispielBericht();
  const std::string seite = Seite(bericht);
  // Titel of the first row: all runs, the strong colour with white text;
  // Gruppensieg of the last row: no run, white with black text.
  const std::string voll =
      "<td style=\"background:" + FarbText(HeatFarbe(1.0)) + ";color:#ffffff\">100</td>";
  const std::string nie = "<td style=\"background:#ffffff;color:#000000\">0</td>";
  EXPECT_NE(seite.find(voll), std::string::npos);
  EXPECT_NE(seite.find(nie), std::string::npos);
  // The rows stand in the order given.
  std::size_t vorher = 0;
  for (const SPrognoseZeile& zeile : bericht.tabelle.zeilen) {
    const std::size_t stelle = seite.find("<th scope=\"row\">" + HtmlText(zeile.team) + "</th>");
    ASSERT_NE(stelle, std::string::npos) << zeile.team;
    EXPECT_GT(stelle, vorher);
    vorher = stelle;
  }
}

}  // namespace
