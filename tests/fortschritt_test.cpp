#include "basis/fortschritt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

// --- Progress ----------------------------------------------------------------

const std::string kZeile = "Berechnung laeuft: ";

// A line as written: back to the start of the line, then the text.
std::string Zeile(const std::string& text) {
  return "\r" + kZeile + text;
}
// The wiping of a line of `breite` characters.
std::string Wischen(std::size_t breite) {
  std::string leer(breite + 2, ' ');
  leer.front() = '\r';
  leer.back() = '\r';
  return leer;
}

TEST(Fortschritt, TextNenntErledigteProzenteUndRestzeit) {
  struct Fall {
    std::uint64_t erledigt, gesamt;
    double vergangen;
    const char* text;
  };
  const Fall faelle[] = {
      {20, 100, 1.0, "20 % erledigt, noch ca. 4 s"},     // 1 s for 20, 4 s for 80
      {1, 3, 0.6, "33 % erledigt, noch ca. 2 s"},        // 1.2 s, rounded up
      {999, 1000, 0.9, "99 % erledigt, noch ca. 1 s"},   // 0.0009 s still shows 1 s
      {10, 100, 13.0, "10 % erledigt, noch ca. 117 s"},  // below two minutes in seconds
      {10, 100, 14.0, "10 % erledigt, noch ca. 3 min"},  // 126 s
      {0, 100, 1.0, "0 % erledigt"},                     // nothing to estimate from
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(CFortschritt::Text(f.erledigt, f.gesamt, f.vergangen), kZeile + f.text);
  }
}

TEST(Fortschritt, ZeigtNachHalberSekundeHoechstensZehnmalProSekundeUndLoeschtAmEnde) {
  double jetzt = 0;
  int ablesungen = 0;
  std::ostringstream aus;
  const auto uhr = [&] {
    ++ablesungen;
    return jetzt;
  };
  {
    CFortschritt f(100, true, uhr, &aus, 10);
    auto schritte = [&](int n) {
      for (int i = 0; i < n; ++i) f.Schritt();
    };
    jetzt = 0.4;
    schritte(10);  // 10 done, not yet half a second
    EXPECT_EQ(aus.str(), "");
    jetzt = 1.0;
    schritte(10);  // 20 done after 1 s: 4 s to go
    const std::string erste = Zeile("20 % erledigt, noch ca. 4 s");
    EXPECT_EQ(aus.str(), erste);
    jetzt = 1.05;
    schritte(10);  // too soon after the last line
    EXPECT_EQ(aus.str(), erste);
    jetzt = 9.0;
    schritte(9);  // the clock is read only every tenth step
    EXPECT_EQ(aus.str(), erste);
    EXPECT_EQ(ablesungen, 4);
    schritte(1);  // 40 done after 9 s: 13.5 s to go, a longer line
    const std::string zweite = Zeile("40 % erledigt, noch ca. 14 s");
    EXPECT_EQ(aus.str(), erste + zweite);
    jetzt = 30.0;
    schritte(10);  // 50 done after 30 s: 30 s to go, as long as the line before
    const std::string dritte = Zeile("50 % erledigt, noch ca. 30 s");
    EXPECT_EQ(aus.str(), erste + zweite + dritte);
    jetzt = 35.0;
    schritte(10);  // 60 done after 35 s: 23.3 s, the same length again
    jetzt = 90.0;
    schritte(10);  // 70 done after 90 s: 38.6 s
    jetzt = 90.05;
    schritte(10);  // too soon again
    const std::string vierte = Zeile("60 % erledigt, noch ca. 24 s");
    const std::string fuenfte = Zeile("70 % erledigt, noch ca. 39 s");
    EXPECT_EQ(aus.str(), erste + zweite + dritte + vierte + fuenfte);
  }
  // The destructor wipes the widest line shown.
  const std::size_t breite = kZeile.size() + std::string("40 % erledigt, noch ca. 14 s").size();
  const std::string ende = aus.str().substr(aus.str().rfind("39 s") + 4);
  EXPECT_EQ(ende, Wischen(breite));
}

TEST(Fortschritt, KuerzereZeileUeberdecktDenRestDerLaengeren) {
  double jetzt = 0;
  std::ostringstream aus;
  CFortschritt f(
      1000, true, [&] { return jetzt; }, &aus, 100);
  jetzt = 2.0;
  for (int i = 0; i < 100; ++i) f.Schritt();  // 100 done after 2 s: 18 s to go
  for (int i = 0; i < 300; ++i) f.Schritt();  // no time has passed
  jetzt = 2.5;
  for (int i = 0; i < 100; ++i) f.Schritt();  // 500 done after 2.5 s: 2.5 s, 3 s
  const std::string zeilen =
      Zeile("10 % erledigt, noch ca. 18 s") + Zeile("50 % erledigt, noch ca. 3 s ");
  EXPECT_EQ(aus.str(), zeilen);
  f.Ende();
  f.Ende();  // once wiped, nothing more
  EXPECT_EQ(aus.str(), zeilen + Wischen(kZeile.size() + 28));
}

TEST(Fortschritt, NichtsOhneTerminalOderBeiKurzerArbeit) {
  double jetzt = 0;
  int ablesungen = 0;
  const auto uhr = [&] {
    ++ablesungen;
    return jetzt;
  };
  std::ostringstream aus;
  {
    CFortschritt f(1000, false, uhr, &aus, 1);
    jetzt = 100;
    for (int i = 0; i < 500; ++i) f.Schritt();
    f.Ende();
  }
  EXPECT_EQ(aus.str(), "");
  EXPECT_EQ(ablesungen, 0) << "off a terminal the clock is not even read";

  {
    jetzt = 0;
    CFortschritt f(1000, true, uhr, &aus, 1);
    jetzt = 0.5;  // not more than half a second yet
    for (int i = 0; i < 999; ++i) f.Schritt();
  }
  EXPECT_EQ(aus.str(), "");
}

TEST(Fortschritt, AnderswoGemeldeteSummenZeigenDieselbeZeile) {
  // The threads' total, reported now and then: the same rules as for steps
  // counted here. Off a terminal the clock is not read.
  double jetzt = 0;
  int ablesungen = 0;
  const auto uhr = [&] {
    ++ablesungen;
    return jetzt;
  };
  std::ostringstream aus;
  {
    CFortschritt f(1000, false, uhr, &aus, 1);
    EXPECT_FALSE(f.AufTerminal());
    jetzt = 5;
    f.Stand(500);
  }
  EXPECT_EQ(aus.str(), "");
  EXPECT_EQ(ablesungen, 0);

  jetzt = 0;
  CFortschritt f(1000, true, uhr, &aus, 1);
  EXPECT_TRUE(f.AufTerminal());
  jetzt = 0.3;
  f.Stand(100);  // not yet half a second
  jetzt = 1.0;
  f.Stand(200);  // 200 after 1 s: 4 s to go
  jetzt = 1.05;
  f.Stand(300);  // too soon after the last line
  jetzt = 2.0;
  f.Stand(800);  // 800 after 2 s: 0.5 s, shown as 1 s
  jetzt = 3.0;
  f.Stand(1000);  // all done: the line stays until it is wiped
  const std::string zeilen =
      Zeile("20 % erledigt, noch ca. 4 s") + Zeile("80 % erledigt, noch ca. 1 s");
  EXPECT_EQ(aus.str(), zeilen);
  f.Ende();
  EXPECT_EQ(aus.str(), zeilen + Wischen(kZeile.size() + 27));
}

}  // namespace
