// The input files as files: their encodings, a "<skala" out of place, two
// schedule entries of one name, a results file read from a pipe, and the
// way messages quote what they read.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "basis/kodierung.h"
#include "basis/meldung.h"
#include "lesen/einlesen.h"
#include "lesen/ergebnisse.h"
#include "lesen/faktoren.h"
#include "lesen/spielplanleser.h"
#include "testhilfe.h"
#include "turnier/spiel.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

// --- Encodings ---------------------------------------------------------------

TEST(Kodierung, ErstesByteAusserhalbVonUtf8) {
  struct Fall {
    std::string text;
    std::size_t fremd;
  };
  const std::size_t keins = std::string::npos;
  const Fall faelle[] = {
      {"", keins},
      {"Elfenbeink\xC3\xBCste \xE2\x82\xAC \xF0\x9F\x8F\x86", keins},  // 2, 3 and 4 bytes
      {"T\xFCrkei", 1},                                                // Latin-1 ü
      {"ab\xC3", 2},                                                   // cut at the end
      {"\xC3\x28", 0},                                                 // no continuation
      {"a\x80", 1},                                                    // stray continuation
      {"\xC0\xAF", 0},                                                 // overlong '/'
      {"\xE0\x80\xAF", 0},                                             // overlong, three bytes
      {"\xED\xA0\x80", 0},                                             // a surrogate
      {"\xF4\x90\x80\x80", 0},                                         // beyond U+10FFFF
      {"\xEF\xBB\xBFok", keins},                                       // a byte-order mark is UTF-8
  };
  for (const Fall& fall : faelle) {
    EXPECT_EQ(ErstesFremdesByte(fall.text), fall.fremd) << Sichtbar(fall.text);
  }
}

TEST(Kodierung, Windows1252WirdZuUtf8) {
  EXPECT_EQ(AusWindows1252("T\xFCrkei"), "T\xC3\xBCrkei");
  EXPECT_EQ(AusWindows1252("\xD6sterreich, Cura\xE7"
                           "ao"),
            "\xC3\x96sterreich, Cura\xC3\xA7"
            "ao");
  // 0x80 to 0x9F are the printer's characters, not the C1 controls of
  // Latin-1; the five undefined ones keep their number.
  EXPECT_EQ(AusWindows1252("\x80\x8A\x9F"), "\xE2\x82\xAC\xC5\xA0\xC5\xB8");
  EXPECT_EQ(AusWindows1252("\x81\x9D"), "\xC2\x81\xC2\x9D");
  EXPECT_EQ(AusWindows1252("ASCII bleibt"), "ASCII bleibt");
}

// Every byte from 0x80 to 0xFF against the Windows-1252 code page: 0x80 to
// 0x9F are the printer's characters (the five undefined ones keep their
// number), 0xA0 to 0xFF are Latin-1.
TEST(Kodierung, JedesObereByteVonWindows1252WirdSeinZeichen) {
  struct Fall {
    unsigned byte;
    const char* utf8;
  };
  const std::vector<Fall> drucker = {
      {0x80, "\xE2\x82\xAC"},  // U+20AC euro sign
      {0x81, "\xC2\x81"},      // U+0081 undefiniert, bleibt u+0081
      {0x82, "\xE2\x80\x9A"},  // U+201A single low-9 quotation mark
      {0x83, "\xC6\x92"},      // U+0192 latin small letter f with hook
      {0x84, "\xE2\x80\x9E"},  // U+201E double low-9 quotation mark
      {0x85, "\xE2\x80\xA6"},  // U+2026 horizontal ellipsis
      {0x86, "\xE2\x80\xA0"},  // U+2020 dagger
      {0x87, "\xE2\x80\xA1"},  // U+2021 double dagger
      {0x88, "\xCB\x86"},      // U+02C6 modifier letter circumflex accent
      {0x89, "\xE2\x80\xB0"},  // U+2030 per mille sign
      {0x8A, "\xC5\xA0"},      // U+0160 latin capital letter s with caron
      {0x8B, "\xE2\x80\xB9"},  // U+2039 single left-pointing angle quotation mark
      {0x8C, "\xC5\x92"},      // U+0152 latin capital ligature oe
      {0x8D, "\xC2\x8D"},      // U+008D undefiniert, bleibt u+008d
      {0x8E, "\xC5\xBD"},      // U+017D latin capital letter z with caron
      {0x8F, "\xC2\x8F"},      // U+008F undefiniert, bleibt u+008f
      {0x90, "\xC2\x90"},      // U+0090 undefiniert, bleibt u+0090
      {0x91, "\xE2\x80\x98"},  // U+2018 left single quotation mark
      {0x92, "\xE2\x80\x99"},  // U+2019 right single quotation mark
      {0x93, "\xE2\x80\x9C"},  // U+201C left double quotation mark
      {0x94, "\xE2\x80\x9D"},  // U+201D right double quotation mark
      {0x95, "\xE2\x80\xA2"},  // U+2022 bullet
      {0x96, "\xE2\x80\x93"},  // U+2013 en dash
      {0x97, "\xE2\x80\x94"},  // U+2014 em dash
      {0x98, "\xCB\x9C"},      // U+02DC small tilde
      {0x99, "\xE2\x84\xA2"},  // U+2122 trade mark sign
      {0x9A, "\xC5\xA1"},      // U+0161 latin small letter s with caron
      {0x9B, "\xE2\x80\xBA"},  // U+203A single right-pointing angle quotation mark
      {0x9C, "\xC5\x93"},      // U+0153 latin small ligature oe
      {0x9D, "\xC2\x9D"},      // U+009D undefiniert, bleibt u+009d
      {0x9E, "\xC5\xBE"},      // U+017E latin small letter z with caron
      {0x9F, "\xC5\xB8"},      // U+0178 latin capital letter y with diaeresis
  };
  for (const Fall& fall : drucker) {
    EXPECT_EQ(AusWindows1252(std::string(1, static_cast<char>(fall.byte))), fall.utf8)
        << std::hex << fall.byte;
  }
  for (unsigned byte = 0xA0; byte <= 0xFF; ++byte) {
    const std::string utf8 = {static_cast<char>(0xC0 | (byte >> 6)),
                              static_cast<char>(0x80 | (byte & 0x3F))};
    EXPECT_EQ(AusWindows1252(std::string(1, static_cast<char>(byte))), utf8) << std::hex << byte;
  }
}

TEST(Sichtbar, UnsichtbareUndFremdeBytesWerdenAlsHexGezeigt) {
  struct Fall {
    std::string text;
    std::string sichtbar;
  };
  const Fall faelle[] = {
      {"Elfenbeink\xC3\xBCste", "Elfenbeink\xC3\xBCste"},
      {"\xEF\xBB\xBF<skala", "\\xEF\\xBB\\xBF<skala"},
      {"Tab\tund\rNull", std::string("Tab\\x09und\\x0DNull")},
      {std::string("a\0b", 3), "a\\x00b"},
      {"T\xFCrkei", "T\\xFCrkei"},
      {"Ghana\xE2\x80\x8B", "Ghana\\xE2\\x80\\x8B"},  // zero-width space
      {"Costa\xC2\xA0Rica", "Costa\\xC2\\xA0Rica"},   // no-break space
      {"\x7F\xC2\x85", "\\x7F\\xC2\\x85"},            // DEL, a C1 control
      {"\xE2\x82\xAC und \xF0\x9F\x8F\x86", "\xE2\x82\xAC und \xF0\x9F\x8F\x86"},
  };
  for (const Fall& fall : faelle) EXPECT_EQ(Sichtbar(fall.text), fall.sichtbar);
}

TEST(Sichtbar, MeldungenZeigenEingelesenesMaskiert) {
  CSpielplan plan;
  // A zero-width space glued to a team's name, as copied from a web page.
  const std::string fehler = PlanLesen(plan, "1 Ghana 600\n2 Angola 380\n3 Togo 300\n",
                                       "<spielplan\n<gruppen 1\n<gruppe A\nGhana\xE2\x80\x8B\n"
                                       "Angola\nTogo\n");
  EXPECT_EQ(fehler,
            "spielplan.txt:4: Unbekannte Mannschaft 'Ghana\\xE2\\x80\\x8B' in Gruppe A wird "
            "uebersprungen.\n");
}

// The four input files of a small tournament with names beyond ASCII, each
// written in UTF-8, UTF-8 with a byte-order mark, or Windows-1252.
enum class EKodierung { kUtf8, kMitBom, kWindows1252 };

struct SDateien {
  const char* name;
  EKodierung rangliste;
  EKodierung spielplan;
  EKodierung ergebnisse;
  EKodierung faktoren;
  const char* hinweise;  // the notes expected on standard error
};

// The case's name where a test names its parameter (the listing, a failure).
void PrintTo(const SDateien& fall, std::ostream* aus) {
  *aus << fall.name;
}

std::string Kodiert(const std::string& utf8, EKodierung kodierung) {
  if (kodierung == EKodierung::kMitBom) return "\xEF\xBB\xBF" + utf8;
  if (kodierung == EKodierung::kUtf8) return utf8;
  // Every character here is one of Latin-1: two bytes C3 xx become one.
  std::string latin1;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte == 0xC3) {
      latin1 += static_cast<char>(static_cast<unsigned char>(utf8[++i]) + 0x40);
    } else {
      latin1 += static_cast<char>(byte);
    }
  }
  return latin1;
}

class Dateikodierung : public testing::TestWithParam<SDateien> {
 protected:
};

TEST_P(Dateikodierung, NamenPassenUeberAlleDateienHinweg) {
  const SDateien& d = GetParam();
  CTempVerzeichnis verzeichnis;
  verzeichnis.Schreibe("rangliste.txt",
                       Kodiert("<skala 50\n1 T\xC3\xBCrkei 900\n2 \xC3\x96sterreich 800\n"
                               "3 Cura\xC3\xA7"
                               "ao 700\n4 Niederlande 600\n",
                               d.rangliste));
  verzeichnis.Schreibe("spielplan.txt", Kodiert("<spielplan\n<gruppen 1\n<gruppe A\nT\xC3\xBCrkei\n"
                                                "\xC3\x96sterreich\nCura\xC3\xA7"
                                                "ao\nNiederlande\n",
                                                d.spielplan));
  verzeichnis.Schreibe("ergebnisse.txt",
                       Kodiert("A: T\xC3\xBCrkei - \xC3\x96sterreich 2:1\n", d.ergebnisse));
  verzeichnis.Schreibe("faktoren.txt", Kodiert("0 Cura\xC3\xA7"
                                               "ao 110 Heimvorteil Cura\xC3\xA7"
                                               "ao\n",
                                               d.faktoren));
  CArbeitsverzeichnis arbeit(verzeichnis.Pfad());
  CSpielplan plan;
  CAusgabeFang fang;
  RanglisteAuslesen(plan, std::cout, fang.Meldungen());
  std::ostringstream ansage;
  const SVorgaben vorgaben = VorgabenAuslesen(plan, ansage, fang.Meldungen());
  SpielplanAuslesen(plan, std::cout, fang.Meldungen());
  const SErgebnisDatei ergebnisse = ErgebnisseAuslesen(plan, "", fang.Meldungen());

  EXPECT_EQ(fang.Fehler(), d.hinweise);
  EXPECT_EQ(plan.Skala(), 50);
  ASSERT_EQ(plan.Teams().size(), 4u);
  EXPECT_EQ(plan.Teams()[0].name, "T\xC3\xBCrkei");
  EXPECT_EQ(plan.Teams()[0].punkte, 900);
  EXPECT_EQ(plan.Teams()[2].name,
            "Cura\xC3\xA7"
            "ao");
  ASSERT_EQ(plan.Gruppen().size(), 1u);
  EXPECT_EQ(plan.Gruppen()[0].AnzahlTeams(), 4);
  EXPECT_EQ(ergebnisse.anzahl, 1u);
  EXPECT_EQ(vorgaben.eintrag[0].team,
            "Cura\xC3\xA7"
            "ao");
  EXPECT_EQ(vorgaben.eintrag[0].menue, MenueZeile(0,
                                                  "Heimvorteil Cura\xC3\xA7"
                                                  "ao",
                                                  110));
}

constexpr EKodierung U = EKodierung::kUtf8;
constexpr EKodierung B = EKodierung::kMitBom;
constexpr EKodierung W = EKodierung::kWindows1252;

INSTANTIATE_TEST_SUITE_P(
    Dateien, Dateikodierung,
    testing::Values(
        SDateien{"AlleUtf8", U, U, U, U, ""}, SDateien{"AlleMitBom", B, B, B, B, ""},
        SDateien{"RanglisteWindows1252", W, U, U, U,
                 "rangliste.txt:2: Hinweis: kein UTF-8 (Byte \\xFC); die Datei wird als "
                 "Windows-1252 gelesen.\n"},
        SDateien{"SpielplanWindows1252", U, W, U, U,
                 "spielplan.txt:4: Hinweis: kein UTF-8 (Byte \\xFC); die Datei wird als "
                 "Windows-1252 gelesen.\n"},
        SDateien{"ErgebnisseWindows1252", U, U, W, U,
                 "ergebnisse.txt:1: Hinweis: kein UTF-8 (Byte \\xFC); die Datei wird als "
                 "Windows-1252 gelesen.\n"},
        SDateien{"FaktorenWindows1252", B, U, U, W,
                 "faktoren.txt:1: Hinweis: kein UTF-8 (Byte \\xE7); die Datei wird als "
                 "Windows-1252 gelesen.\n"}),
    [](const testing::TestParamInfo<SDateien>& info) { return std::string(info.param.name); });

TEST(Dateikodierung, BeispieldateienWerdenByteFuerByteGelesen) {
  std::size_t dateien = 0;
  for (const auto& eintrag : std::filesystem::recursive_directory_iterator(WM_BEISPIELE)) {
    if (!eintrag.is_regular_file()) continue;
    ++dateien;
    CAusgabeFang fang;
    const SDateiInhalt inhalt = DateiLesen(eintrag.path().string(), fang.Meldungen());
    EXPECT_EQ(inhalt.text, LiesDatei(eintrag.path())) << eintrag.path();
    EXPECT_EQ(fang.Fehler(), "") << eintrag.path();
  }
  EXPECT_GE(dateien, 10u);
}

// --- "<skala" out of place ---------------------------------------------------

TEST(SkalaAmFalschenOrt, WirdGemeldetUndDieEintraegeBleibenWieOhneSie) {
  struct Fall {
    const char* text;
    std::int32_t skala;
    std::string fehler;
  };
  const std::string fehlt =
      "rangliste.txt:1: nach '<skala' fehlt die Prozentzahl; die Punkte gelten unskaliert.\n";
  const Fall faelle[] = {
      {"1 Argentinien 1877\n<skala 80\n2 Spanien 1874\n", 100,
       "rangliste.txt:2: '<skala 80' steht nicht am Anfang der Rangliste und wird "
       "uebergangen.\n"},
      {"<skala 50\n1 Argentinien 1877\n<skala 80\n2 Spanien 1874\n", 50,
       "rangliste.txt:3: '<skala 80' steht schon in Zeile 1 und wird uebergangen.\n"},
      // Without its number the next line's first word is not taken for it.
      {"<skala\n1 Argentinien 1877\n2 Spanien 1874\n", 100, fehlt},
      {"1 Argentinien 1877\n<skala\n2 Spanien 1874", 100,
       "rangliste.txt:2: '<skala' steht nicht am Anfang der Rangliste und wird uebergangen.\n"},
      // Inside an entry, and twice on one line.
      {"1 Argentinien <skala 80\n1877 2 Spanien 1874 <skala 70 <skala 60\n", 100,
       "rangliste.txt:1: '<skala 80' steht nicht am Anfang der Rangliste und wird "
       "uebergangen.\n"
       "rangliste.txt:2: '<skala 70' steht nicht am Anfang der Rangliste und wird "
       "uebergangen.\n"
       "rangliste.txt:2: '<skala 60' steht nicht am Anfang der Rangliste und wird "
       "uebergangen.\n"},
  };
  for (const Fall& fall : faelle) {
    CSpielplan plan;
    std::istringstream ein(fall.text);
    CAusgabeFang fang;
    RanglisteLesen(plan, ein, fang.Meldungen());
    EXPECT_EQ(fang.Fehler(), fall.fehler) << fall.text;
    EXPECT_EQ(plan.Skala(), fall.skala) << fall.text;
    ASSERT_EQ(plan.Teams().size(), 2u) << fall.text;
    EXPECT_EQ(plan.Teams()[0].name, "Argentinien");
    EXPECT_EQ(plan.Teams()[0].punkte, 1877);
    EXPECT_EQ(plan.Teams()[1].name, "Spanien");
    EXPECT_EQ(plan.Teams()[1].punkte, 1874);
  }
}

// --- Two schedule entries of one name ----------------------------------------

TEST(DoppelteNamen, DerZweiteEintragWirdGemeldetUndNichtAufgenommen) {
  CSpielplan plan;
  const std::string fehler = PlanLesen(plan,
                                       "1 Brasilien 820\n2 Deutschland 735\n3 Ghana 600\n"
                                       "4 Angola 380\n",
                                       "<spielplan\n"
                                       "<gruppen 1\n"
                                       "<gruppe A\nBrasilien\nDeutschland\n"
                                       "<gruppe A\nGhana\nAngola\n"
                                       "<gruppe B\nGhana\nAngola\n"
                                       "<dritte B 1 <gp A 2 <gp B 2\n"
                                       "<ko 2\n"
                                       "<spiel 16 <gp A 1 <gp B 1\n"
                                       "<spiel 16 <gp B 2 <gp A 2\n");
  EXPECT_EQ(fehler,
            "spielplan.txt:6: Gruppe A: der Name 'A' steht schon in Zeile 3; der zweite Eintrag "
            "wird nicht aufgenommen.\n"
            "spielplan.txt:12: Wertung B: der Name 'B' steht schon in Zeile 9; der zweite "
            "Eintrag wird nicht aufgenommen.\n"
            "spielplan.txt:15: Spiel 16: der Name '16' steht schon in Zeile 14; der zweite "
            "Eintrag wird nicht aufgenommen.\n");
  ASSERT_EQ(plan.Gruppen().size(), 3u);
  const CGruppe& a = plan.Gruppen()[0];
  ASSERT_EQ(a.AnzahlTeams(), 2);
  EXPECT_EQ(Beschreibung(a.GetLink(1)), "Brasilien");
  const CGruppe& spiel = plan.Gruppen()[2];
  EXPECT_EQ(spiel.Name(), "16");
  EXPECT_EQ(spiel.GetLink(1).GetGruppe(), &a);
}

// --- A results file from a pipe ----------------------------------------------

// Writes `text` to the named pipe `pfad` for every reader that opens it,
// the first time; a later reader gets its end at once. Runs until stopped.
class CPipeSchreiber {
 public:
  CPipeSchreiber(const std::filesystem::path& pfad, const std::string& text)
      : faden_([this, pfad, text] {
          bool geschrieben = false;
          while (!halt_) {
            const int fd = ::open(pfad.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
              if (!geschrieben) {
                geschrieben =
                    ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
              }
              ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
        }) {}
  ~CPipeSchreiber() {
    halt_ = true;
    faden_.join();
  }

 private:
  std::atomic<bool> halt_{false};
  std::thread faden_;
};

TEST(ErgebnisseAusPipe, JederModusLiestSieWieEineDatei) {
  const std::string beispiel = std::string(WM_TESTDATEN) + "/beispiel";
  const std::string ergebnisse = "A: Angola - Deutschland 1:0\nB: Ghana - Brasilien 2:2\n";
  struct Fall {
    std::vector<std::string> argumente;
    const char* eingabe;
  };
  const Fall faelle[] = {
      {{}, "N\nE\nN\nE\n"},
      {{"--prognose", "200"}, ""},
      {{"--spiele"}, ""},
      {{"--bewerten"}, ""},
  };
  for (const Fall& fall : faelle) {
    CTempVerzeichnis verzeichnis;
    verzeichnis.Schreibe("rangliste.txt", LiesDatei(beispiel + "/rangliste.txt"));
    verzeichnis.Schreibe("spielplan.txt", LiesDatei(beispiel + "/spielplan.txt"));
    std::vector<std::string> argumente = {"--seed", "4", "--ergebnisse", "bekannt"};
    argumente.insert(argumente.end(), fall.argumente.begin(), fall.argumente.end());
    const std::string wer = fall.argumente.empty() ? "Dialog" : fall.argumente[0];

    verzeichnis.Schreibe("bekannt", ergebnisse);
    const SLauf datei = StarteProgramm(verzeichnis.Pfad(), argumente, fall.eingabe);
    std::filesystem::remove(verzeichnis.Pfad() / "bekannt");
    ASSERT_EQ(::mkfifo((verzeichnis.Pfad() / "bekannt").c_str(), 0600), 0);
    SLauf pipe;
    {
      CPipeSchreiber schreiber(verzeichnis.Pfad() / "bekannt", ergebnisse);
      pipe = StarteProgramm(verzeichnis.Pfad(), argumente, fall.eingabe);
    }
    EXPECT_EQ(datei.status, 0) << wer << datei.fehler;
    if (fall.argumente.empty()) {
      EXPECT_NE(datei.aus.find("2 Ergebnisse aus 'bekannt' uebernommen."), std::string::npos);
    }
    EXPECT_EQ(pipe.status, datei.status) << wer;
    EXPECT_EQ(pipe.aus, datei.aus) << wer;
    EXPECT_EQ(pipe.fehler, datei.fehler) << wer;
  }
}

}  // namespace
