// Every message of the ranking list and schedule readers names the file and
// the line of the fault ("spielplan.txt:8: ..."), counted from 1 with empty
// lines; a file that cannot be read is named without a line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "lesen/einlesen.h"
#include "lesen/spielplanleser.h"
#include "testhilfe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

const std::string kRangliste =
    "1 Brasilien 820\n2 Deutschland 735\n3 Ghana 600\n4 Angola 380\n5 Costa Rica 590\n";

// Lines 1 to 5 of every schedule below; what a case adds begins on line 6.
const std::string kKopf =
    "<spielplan\n"
    "<gruppe A\n"
    "Brasilien Ghana\n"
    "<gruppe B\n"
    "Deutschland Angola\n";

struct SFall {
  const char* name;
  std::string rangliste;
  std::string spielplan;  // empty: the ranking list alone is read
  std::string meldungen;  // on standard error, every line "DATEI:ZEILE: ..."
};

void PrintTo(const SFall& fall, std::ostream* aus) {
  *aus << fall.name;
}

// `n` teams T1 ... Tn.
std::string Mannschaften(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "1 T" + std::to_string(i) + " 500\n";
  return text;
}

// 65 groups G1 ... G65 of two teams on lines 2 to 131, then on line 132 a
// ranking of their runners-up; its first row is line 133.
std::string FuenfundsechzigGruppen() {
  std::string text = "<spielplan\n";
  std::string verweise;
  for (int g = 1; g <= 65; ++g) {
    const std::string n = std::to_string(g);
    text +=
        "<gruppe G" + n + "\nT" + std::to_string(2 * g - 1) + " T" + std::to_string(2 * g) + "\n";
    verweise += " <gp G" + n + " 2";
  }
  return text + "<dritte D 1" + verweise + "\n<zeile G1\n";
}

const std::string kZuordnungFehlt =
    "; fehlt in einem Turnier die Menge, folgen die Plaetze der Rangfolge.\n";

class Zeilenmeldung : public testing::TestWithParam<SFall> {
 protected:
  // Reads the case with its files named `rangliste` and `spielplan`;
  // returns standard error.
  static std::string Lesen(const std::string& rangliste, const std::string& spielplan) {
    const SFall& fall = GetParam();
    CSpielplan plan;
    std::istringstream r(fall.rangliste);
    std::istringstream s(fall.spielplan);
    CAusgabeFang fang;
    RanglisteLesen(plan, r, fang.Meldungen(), rangliste);
    if (!fall.spielplan.empty()) SpielplanLesen(plan, s, std::cout, fang.Meldungen(), spielplan);
    return fang.Fehler();
  }
};

TEST_P(Zeilenmeldung, NenntDateiUndZeile) {
  EXPECT_EQ(Lesen("rangliste.txt", "spielplan.txt"), GetParam().meldungen);
}

// The name is the one the file was opened by, in every message.
TEST_P(Zeilenmeldung, NenntDieDateiUnterIhremNamen) {
  std::string erwartet;
  std::istringstream zeilen(GetParam().meldungen);
  for (std::string zeile; std::getline(zeilen, zeile);) erwartet += "turnier/" + zeile + "\n";
  EXPECT_EQ(Lesen("turnier/rangliste.txt", "turnier/spielplan.txt"), erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Rangliste, Zeilenmeldung,
    testing::Values(
        SFall{"SkalaOhneZahl", "\n\n<skala\n1 Brasilien 820\n", "",
              "rangliste.txt:3: nach '<skala' fehlt die Prozentzahl; die Punkte gelten "
              "unskaliert.\n"},
        SFall{"SkalaFalsch", "\n<skala 0\n1 Brasilien 820\n", "",
              "rangliste.txt:2: '<skala 0': die Skala muss eine ganze Zahl von 1 bis 1000 sein; "
              "die Punkte gelten unskaliert.\n"},
        SFall{"SkalaNichtAmAnfang", "1 Brasilien 820\n\n<skala 80\n2 Ghana 600\n", "",
              "rangliste.txt:3: '<skala 80' steht nicht am Anfang der Rangliste und wird "
              "uebergangen.\n"},
        SFall{"SkalaZweimal", "<skala 50\n1 Brasilien 820\n<skala 80\n", "",
              "rangliste.txt:3: '<skala 80' steht schon in Zeile 1 und wird uebergangen.\n"},
        // A name over two lines is named by the line of its first word.
        SFall{"NameOhnePunkte", "1 Brasilien 820\n2 Costa\nRica\n", "",
              "rangliste.txt:2: Eintrag 'Costa Rica' am Dateiende hat keine Punkte und wird "
              "nicht aufgenommen.\n"},
        SFall{"NurFuehrendesWort", "1 Brasilien 820\n\n2\n", "",
              "rangliste.txt:3: Eintrag '2' am Dateiende hat weder Namen noch Punkte und wird "
              "nicht aufgenommen.\n"},
        // The "<skala" read in search of a name is not the entry's word.
        SFall{"FuehrendesWortVorSkala", "1 Brasilien 820\n2\n<skala 80\n", "",
              "rangliste.txt:3: '<skala 80' steht nicht am Anfang der Rangliste und wird "
              "uebergangen.\n"
              "rangliste.txt:2: Eintrag '2' am Dateiende hat weder Namen noch Punkte und wird "
              "nicht aufgenommen.\n"}),
    [](const testing::TestParamInfo<SFall>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Spielplan, Zeilenmeldung,
    testing::Values(
        SFall{"GruppenAmDateiende", kRangliste, kKopf + "<gruppen\n",
              "spielplan.txt:6: die Datei endet nach '<gruppen' ohne die Nummer der "
              "Gruppenphase.\n"},
        SFall{"LetztesWortOhneZeilenende", kRangliste, kKopf + "<gruppe C\nBrasilien Ghana\nAngola",
              "spielplan.txt:8: das letzte Wort 'Angola' steht ohne Zeilenende am Dateiende und "
              "wurde nicht verwendet.\n"},
        SFall{"GruppeAmDateiende", kRangliste, kKopf + "\n<gruppe\n",
              "spielplan.txt:7: die Datei endet nach '<gruppe' ohne den Namen der Gruppe.\n"},
        // An unknown name is named by the line of its first word, also when
        // it runs on to the next line or a tag on the next line ends it.
        SFall{"UnbekannteMannschaft", kRangliste, kKopf + "<gruppe C\nAngola Costa\nRca Ghana\n",
              "spielplan.txt:7: Unbekannte Mannschaft 'Costa Rca' in Gruppe C wird "
              "uebersprungen.\n"},
        SFall{"UnbekannteMannschaftVorMarke", kRangliste,
              kKopf + "<gruppe C\nAngola Ghana Costa\n<gruppe D\nBrasilien Angola\n",
              "spielplan.txt:7: Unbekannte Mannschaft 'Costa' in Gruppe C wird uebersprungen.\n"},
        SFall{"UnbekannteMannschaftAmDateiende", kRangliste,
              kKopf + "<gruppe C\nAngola Ghana\nCosta\n",
              "spielplan.txt:8: Unbekannte Mannschaft 'Costa' in Gruppe C am Dateiende.\n"},
        SFall{"MannschaftDoppelt", kRangliste, kKopf + "<gruppe C\nAngola Ghana\nAngola\n",
              "spielplan.txt:8: 'Angola' steht doppelt in Gruppe C; der zweite Eintrag wird "
              "uebersprungen.\n"},
        SFall{"VerweisDoppelt", kRangliste, kKopf + "<gruppe C\n<gp A 1\n<gp B 1\n<se A 1\n",
              "spielplan.txt:9: 'Erster A' steht doppelt in Gruppe C; der zweite Eintrag wird "
              "uebersprungen.\n"},
        SFall{"GruppeMitEinemPlatz", kRangliste,
              kKopf + "<gruppe C\nAngola\n<gruppe D\nGhana Angola\n",
              "spielplan.txt:6: Gruppe C hat weniger als zwei Plaetze und wird nicht "
              "aufgenommen.\n"},
        SFall{"NameSchonVergeben", kRangliste, kKopf + "<gruppe A\nGhana Angola\n",
              "spielplan.txt:6: Gruppe A: der Name 'A' steht schon in Zeile 2; der zweite "
              "Eintrag wird nicht aufgenommen.\n"},
        SFall{"KeinPlatz", kRangliste, kKopf + "<gruppe C\n<gp A 1 <gp B 3\n<gp A 2\n",
              "spielplan.txt:7: Gruppe C: 'B' hat keinen Platz 3; der Verweis wird "
              "uebersprungen.\n"},
        SFall{"RegelnOhneKriterien", kRangliste,
              kKopf + "<regeln eigene\n<gruppe C\nAngola Ghana\n",
              "spielplan.txt:6: '<regeln eigene' ohne Kriterien wird nicht verwendet; es gelten "
              "weiter die Regeln 'standard'.\n"},
        SFall{"RundeAmDateiende", kRangliste, kKopf + "<ko\n",
              "spielplan.txt:6: die Datei endet nach '<ko' ohne die Zahl der Spiele.\n"},
        SFall{"RundeOhneIhreSpiele", kRangliste, kKopf + "<ko 1000\n<spiel 13 <gp A 1 <gp B 1\n",
              "spielplan.txt:7: die Datei endet in einer Runde, der noch 999 Spiele fehlen; nur "
              "die ersten 200 sind gemeldet.\n"},
        SFall{"SpielAmDateiende", kRangliste, kKopf + "<ko 1\n<spiel\n",
              "spielplan.txt:7: die Datei endet nach '<spiel' ohne den Namen des Spiels.\n"},
        SFall{"DateiendeImSpiel", kRangliste, kKopf + "<finale 1\n<spiel 16 <gp A 1\n",
              "spielplan.txt:7: die Datei endet mitten in Spiel 16; es wird nicht "
              "aufgenommen.\n"},
        SFall{"DateiendeImVerweis", kRangliste, kKopf + "<finale 1\n<spiel 16 <gp A 1 <gp B\n",
              "spielplan.txt:7: die Datei endet mitten in einem Verweis in Spiel 16.\n"},
        // A faulty slot is named by its own line, the tie left out by the
        // line of its name.
        SFall{"SpielOhneVerweis", kRangliste, kKopf + "<finale 1\n<spiel 16\nGhana <gp B 1\n",
              "spielplan.txt:8: Spiel 16: 'Ghana' steht, wo '<gp' oder '<se' stehen muss.\n"
              "spielplan.txt:7: Spiel 16 wird nicht aufgenommen.\n"},
        SFall{"VerweisNachUnten", kRangliste, kKopf + "<finale 1\n<spiel 16\n<gp A 1\n<gp X 1\n",
              "spielplan.txt:9: Spiel 16: Verweis auf 'X', das nicht weiter oben im Spielplan "
              "steht; er wird uebersprungen.\n"
              "spielplan.txt:7: Spiel 16 wird nicht aufgenommen.\n"},
        SFall{"SpielZweimalDerselbeVerweis", kRangliste,
              kKopf + "<finale 1\n<spiel 16 <gp A 1 <se A 1\n",
              "spielplan.txt:7: Spiel 16 hat zweimal denselben Verweis.\n"
              "spielplan.txt:7: Spiel 16 wird nicht aufgenommen.\n"},
        SFall{"WertungAmDateiende", kRangliste, kKopf + "<dritte\n",
              "spielplan.txt:6: die Datei endet nach '<dritte' ohne den Namen der Wertung.\n"},
        SFall{"WertungOhneZahl", kRangliste, kKopf + "<dritte D3\n",
              "spielplan.txt:6: die Datei endet nach '<dritte D3' ohne die Zahl der "
              "Weiterkommenden.\n"},
        SFall{"WertungMitMannschaft", kRangliste, kKopf + "<dritte D3 1\n<gp A 2\nGhana\n",
              "spielplan.txt:8: Wertung D3: 'Ghana' ist kein Verweis ('<gp' oder '<se'); es wird "
              "uebersprungen.\n"
              "spielplan.txt:6: Wertung D3 hat weniger als zwei Plaetze und wird nicht "
              "aufgenommen.\n"},
        SFall{"WertungZuVieleWeiter", kRangliste, kKopf + "<dritte D3 3\n<gp A 2 <gp B 2\n",
              "spielplan.txt:6: Wertung D3: 3 Weiterkommende bei 2 Plaetzen ist nicht moeglich; "
              "die Wertung wird nicht aufgenommen.\n"},
        // Rows are named by their line and their number; what the table as a
        // whole lacks by the line of its first row.
        SFall{"ZuordnungMitFehlerhaftenZeilen", kRangliste,
              kKopf + "<dritte D3 1 <gp A 2 <gp B 2\n<zeile A\n<zeile A B\n<zeile C\n",
              "spielplan.txt:8: Wertung D3, Zeile 2: 2 statt 1 Namen; die Zeile wird "
              "uebersprungen.\n"
              "spielplan.txt:9: Wertung D3, Zeile 3: 'C' ist keine Gruppe der Wertung; die Zeile "
              "wird uebersprungen.\n"
              "spielplan.txt:7: Wertung D3: der Zuordnung fehlen 1 der 2 Mengen" +
                  kZuordnungFehlt},
        SFall{"ZuordnungUeberZuVieleGruppen", Mannschaften(130), FuenfundsechzigGruppen(),
              "spielplan.txt:133: Wertung D: eine Zuordnung ueber mehr als 64 Gruppen ist nicht "
              "moeglich; die Zeilen werden uebergangen.\n"}),
    [](const testing::TestParamInfo<SFall>& info) { return std::string(info.param.name); });

// A file that cannot be read is named without a line, as it was opened.
TEST(Lesefehler, NenntDieDateiOhneZeile) {
  struct SLesefehler {
    SDateiInhalt inhalt;
    std::string meldung;
  };
  const SLesefehler faelle[] = {
      {SDateiInhalt{true, "", "ist ein Verzeichnis"},
       "rangliste.txt: die Datei kann nicht gelesen werden (ist ein Verzeichnis).\n"},
      {SDateiInhalt{true, "1 Brasilien 820\n2 Gh", "Ein-/Ausgabefehler"},
       "rangliste.txt: Lesefehler nach 20 Bytes (Ein-/Ausgabefehler); nur der Teil davor wird "
       "verwendet.\n"},
  };
  for (const SLesefehler& fall : faelle) {
    CAusgabeFang fang;
    LesefehlerMelden("rangliste.txt", fall.inhalt, fang.Meldungen());
    EXPECT_EQ(fang.Fehler(), fall.meldung);
  }
}

}  // namespace
