// The message sink the caller hands to the readers: where messages, fixed
// texts and the schedule reader's "SYNTAX ERROR!!!" lines go, what counts,
// and that two sinks share nothing.

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "basis/meldung.h"
#include "lesen/einlesen.h"
#include "lesen/laden.h"
#include "lesen/optionen.h"
#include "lesen/spielplanleser.h"
#include "testhilfe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

struct SFolge {
  const char* name;
  bool mitAusgabe;  // as the dialogue: "SYNTAX ERROR!!!" lines on the output
  std::function<void(CMeldungen&)> schritte;
  std::string fehler;
  std::string ausgabe;
  std::uint64_t abweichungen;
};

const std::string kUnpassend = "SYNTAX ERROR!!! Achtung: Keine Entsprechung bei x";

TEST(Meldungen, SchreibenZaehlenUndHaltenZurueck) {
  const std::vector<SFolge> faelle = {
      {"eine Meldung", false, [](CMeldungen& m) { m.Melden("a"); }, "a\n", "", 1},
      {"ein Hinweis zaehlt nicht", false, [](CMeldungen& m) { m.Hinweisen("a"); }, "a\n", "", 0},
      {"nach einem festen Text auf eigener Zeile", false,
       [](CMeldungen& m) {
         m.FesterText("Fehler in Spielplan-Datei!");
         m.Melden("a");
         m.Hinweisen("b");
       },
       "Fehler in Spielplan-Datei!\na\nb\n", "", 1},
      {"ein fester Text mit Zeilenende braucht keinen", false,
       [](CMeldungen& m) {
         m.FesterText("fest\n");
         m.Melden("a");
       },
       "fest\na\n", "", 1},
      {"unsichtbare Bytes sichtbar", false, [](CMeldungen& m) { m.Melden("a\tb"); }, "a\\x09b\n",
       "", 1},
      {"im Dialog auf der Ausgabe, an ihrer Stelle", true,
       [](CMeldungen& m) {
         m.Unpassend(kUnpassend);
         m.Melden("a");
         m.Nachtragen();
       },
       "a\n", kUnpassend + "\n", 1},
      {"ohne Ausgabe zurueckgehalten bis Nachtragen, dann gezaehlt", false,
       [](CMeldungen& m) {
         m.Unpassend(kUnpassend);
         m.Melden("a");
         m.Unpassend("zwei");
         m.Nachtragen();
         m.Nachtragen();
       },
       "a\n" + kUnpassend + "\nzwei\n", "", 3},
      {"ohne Nachtragen nichts", false, [](CMeldungen& m) { m.Unpassend(kUnpassend); }, "", "", 0},
  };
  for (const SFolge& fall : faelle) {
    std::ostringstream fehler;
    std::ostringstream ausgabe;
    CMeldungen meldungen(fehler, fall.mitAusgabe ? &ausgabe : nullptr);
    fall.schritte(meldungen);
    EXPECT_EQ(fehler.str(), fall.fehler) << fall.name;
    EXPECT_EQ(ausgabe.str(), fall.ausgabe) << fall.name;
    EXPECT_EQ(meldungen.Abweichungen(), fall.abweichungen) << fall.name;
  }
}

// The state of one sink (the count, a fixed text's open line) is its own.
TEST(Meldungen, ZweiSenkenTeilenNichts) {
  std::ostringstream fehler1;
  std::ostringstream fehler2;
  CMeldungen erste(fehler1);
  CMeldungen zweite(fehler2);
  erste.FesterText("offen");
  erste.Melden("a");
  zweite.Melden("b");
  EXPECT_EQ(erste.Abweichungen(), 1u);
  EXPECT_EQ(zweite.Abweichungen(), 1u);
  EXPECT_EQ(fehler1.str(), "offen\na\n");
  EXPECT_EQ(fehler2.str(), "b\n");
}

// A stream that cannot be written is said once, on the sink's stream.
TEST(Meldungen, AusgabeDieNichtGeschriebenWerdenKannEinmalGesagt) {
  std::ostringstream fehler;
  CMeldungen meldungen(fehler);
  std::ostringstream gut;
  EXPECT_TRUE(meldungen.AusgabeGeschrieben(gut));
  std::ostringstream kaputt;
  kaputt.setstate(std::ios::badbit);
  errno = 0;
  EXPECT_FALSE(meldungen.AusgabeGeschrieben(kaputt));
  EXPECT_FALSE(meldungen.AusgabeGeschrieben(kaputt));
  EXPECT_EQ(fehler.str(), "wm-prognose: Die Ausgabe konnte nicht geschrieben werden.\n");
  EXPECT_EQ(meldungen.Abweichungen(), 1u);
}

// A schedule with a word where no item begins (line 2) and an unknown team
// (line 5). The dialogue prints the reader's announcement and the
// "SYNTAX ERROR!!!" line on its output, in their place; a mode without
// dialogue keeps standard output clean and says the line on standard error
// after the reader's other messages, counted like them.
const char kRangliste[] = "1 Brasilien 820\n2 Ghana 600\n3 Togo 500\n";
const char kSpielplan[] =
    "<spielplan\nquatsch\n<gruppen 1\n<gruppe A\nBrasilien Niemand\nGhana Togo\n";
const char kUnbekannt[] =
    "spielplan.txt:5: Unbekannte Mannschaft 'Niemand' in Gruppe A wird uebersprungen.\n";

TEST(Meldungen, DerDialogZeigtUnpassendeWorteInSeinerAusgabe) {
  CSpielplan plan;
  std::ostringstream aus;
  std::ostringstream fehler;
  CMeldungen meldungen(fehler, &aus);
  std::istringstream rangliste(kRangliste);
  RanglisteLesen(plan, rangliste, meldungen);
  std::istringstream spielplan(kSpielplan);
  SpielplanLesen(plan, spielplan, aus, meldungen);
  EXPECT_EQ(aus.str(),
            "\nSpielplan 'spielplan.txt' auslesen...\n"
            "SYNTAX ERROR!!! Achtung: Keine Entsprechung bei quatsch\n");
  EXPECT_EQ(fehler.str(), kUnbekannt);
  EXPECT_EQ(meldungen.Abweichungen(), 1u);
  ASSERT_EQ(plan.Gruppen().size(), 1u);
  EXPECT_EQ(plan.Gruppen()[0].AnzahlTeams(), 3);
}

TEST(Meldungen, OhneDialogStehenUnpassendeWorteNachDenAnderenMeldungen) {
  CTempVerzeichnis verzeichnis;
  verzeichnis.Schreibe("rangliste.txt", kRangliste);
  verzeichnis.Schreibe("spielplan.txt", kSpielplan);
  CArbeitsverzeichnis arbeit(verzeichnis.Pfad());
  CSpielplan plan;
  std::ostringstream fehler;
  CMeldungen meldungen(fehler);
  CAusgabeFang fang;  // nothing may reach the console
  EXPECT_EQ(PlanLaden(SOptionen{}, plan, meldungen, false), 0);
  EXPECT_EQ(fehler.str(),
            std::string(kUnbekannt) + "SYNTAX ERROR!!! Achtung: Keine Entsprechung bei quatsch\n");
  EXPECT_EQ(meldungen.Abweichungen(), 2u);
  EXPECT_EQ(StatusNachMeldungen(SOptionen{}, meldungen, 0), 1);
  EXPECT_EQ(fang.Aus(), "");
  EXPECT_EQ(fang.Fehler(), "");
  ASSERT_EQ(plan.Gruppen().size(), 1u);
}

}  // namespace
