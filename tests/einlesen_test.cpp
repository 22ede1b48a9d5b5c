/*
 * Feeds ranking lists and schedules to the readers as literal text and compares three things with
 * fixed expectations: the teams and entries that end up in the CSpielplan, what goes to standard
 * output, and what goes to the message stream. A schedule test that needs teams fills the plan
 * from a ranking list first, because the schedule names its teams by the names stored there. Most
 * cases run on string streams through small helpers that capture both outputs. The "Auslesen"
 * tests instead place files in a temporary working directory, and the DateiLesen tests pass a
 * stream straight to InhaltLesen.
 */
#include "lesen/einlesen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "lesen/spielplanleser.h"
#include "testhilfe.h"

using namespace wm;

namespace {

using Teamliste = std::vector<std::pair<std::string, std::int32_t>>;

// The two outputs are kept apart because the readers divide their reports: syntax lines and the
// announcement of the file go to standard output, other complaints to the message stream.
struct SAusgabe {
  std::string aus;
  std::string fehler;
};

// The capture has to exist before the reader runs, since it supplies the message stream.
// RanglisteLesen is given no output stream, so an empty `aus` shows that it printed nothing of its
// own.
SAusgabe RanglisteAus(CSpielplan& plan, const std::string& text) {
  std::istringstream ein(text);
  CAusgabeFang fang;
  RanglisteLesen(plan, ein, fang.Meldungen());
  return {fang.Aus(), fang.Fehler()};
}

// Expects the ranking list to be in the plan already. std::cout is passed as the output, which is
// why the capture is set up first: its text comes back as `aus`.
SAusgabe SpielplanAus(CSpielplan& plan, const std::string& text) {
  std::istringstream ein(text);
  CAusgabeFang fang;
  SpielplanLesen(plan, ein, std::cout, fang.Meldungen());
  return {fang.Aus(), fang.Fehler()};
}

// Flattens the teams to name and points so that one comparison covers number, order and content.
// Duplicate names stay in the list as separate pairs.
Teamliste Teams(const CSpielplan& plan) {
  Teamliste liste;
  for (const STeam& team : plan.Teams()) liste.emplace_back(team.name, team.punkte);
  return liste;
}

// The names in file order, which is also the index order the tests use for plan.Gruppen().
std::vector<std::string> Namen(const CSpielplan& plan) {
  std::vector<std::string> namen;
  for (const CGruppe& gruppe : plan.Gruppen()) namen.push_back(gruppe.GetName());
  return namen;
}

// The exact line the schedule reader prints for a word it cannot place at the top level. Tests
// join several of these, so the order of the reports is checked as well as their wording.
std::string Syntaxfehler(const std::string& token) {
  return "SYNTAX ERROR!!! Achtung: Keine Entsprechung bei " + token + "\n";
}

// Printed by the schedule reader itself even when it is handed a bare stream, so each expected
// output in the schedule tests starts with it. The leading line break belongs to it.
const std::string kSpielplanZeile = "\nSpielplan 'spielplan.txt' auslesen...\n";

// The teams of the example tournament used by most schedule tests.
void BeispielTeams(CSpielplan& plan) {
  // The captured output is dropped here; the test of the example list checks it.
  RanglisteAus(plan, LiesDatei(std::string(WM_TESTDATEN) + "/beispiel/rangliste.txt"));
}

// --- Ranking list ---------------------------------------------------------

TEST(RanglisteLesen, BeispiellisteGibtAchtMannschaftenInDateireihenfolge) {
  CSpielplan plan;
  const SAusgabe ausgabe =
      RanglisteAus(plan, LiesDatei(std::string(WM_TESTDATEN) + "/beispiel/rangliste.txt"));
  EXPECT_EQ(Teams(plan), (Teamliste{{"Brasilien", 820},
                                    {"Deutschland", 735},
                                    {"Niederlande", 700},
                                    {"Schweden", 650},
                                    {"Ghana", 600},
                                    {"Costa Rica", 590},
                                    {"Trinidad und Tobago", 405},
                                    {"Angola", 380}}));
  EXPECT_EQ(ausgabe.aus, "");
  EXPECT_EQ(ausgabe.fehler, "");
}

// The pattern is leading word, name words, points. For "7 Trinidad   und\nTobago 405" the 7 is
// dropped, three words are joined by single blanks, and 405 closes the entry. Line ends count as
// plain white space, so an entry may run over several lines.
TEST(RanglisteLesen, WortregelVerbindetNamenswoerterMitEinemLeerzeichenGleichWelcherZwischenraum) {
  struct Fall {
    const char* text;
    Teamliste teams;
  };
  // The leading word need not be a number ("erster" serves as well as 1), points may be negative,
  // and only the number at the start of a word counts: "90%" gives 90 and "11er" gives 11.
  const Fall faelle[] = {
      {"7 Trinidad   und\nTobago 405\n", {{"Trinidad und Tobago", 405}}},
      {"1\tBrasilien\t820\r\n2 Costa\r\nRica 590\r\n", {{"Brasilien", 820}, {"Costa Rica", 590}}},
      {"1 Brasilien 820", {{"Brasilien", 820}}},  // no final line break
      {"1 Ghana -5\n2 Togo -120\n", {{"Ghana", -5}, {"Togo", -120}}},
      {"erster Ghana 600\nzweiter Togo 300\n", {{"Ghana", 600}, {"Togo", 300}}},
      {"1 1860 Muenchen 300\n", {{"1860 Muenchen", 300}}},  // the first word is never tested
      {"1 Elf 11er Freunde\n", {{"Elf", 11}}},              // a word with a number ends the name
      {"1 Angola 90%\n", {{"Angola", 90}}},
      {"", {}},
      {" \r\n\t \n", {}},
  };
  for (const Fall& fall : faelle) {
    CSpielplan plan;
    const SAusgabe ausgabe = RanglisteAus(plan, fall.text);
    EXPECT_EQ(Teams(plan), fall.teams) << fall.text;
    EXPECT_EQ(ausgabe.aus, "") << fall.text;
  }
}

TEST(RanglisteLesen, LeereEingabeGibtKeineMeldung) {
  CSpielplan plan;
  EXPECT_EQ(RanglisteAus(plan, "").fehler, "");
  EXPECT_EQ(RanglisteAus(plan, "\n \t\r\n").fehler, "");
}

TEST(RanglisteLesen, NullPunkteWerdenAlsNamenswortGelesenUndVerschiebenDenRest) {
  CSpielplan plan;
  // A word that yields 0 cannot be told from a word without a number, so 0 never closes an entry
  // and the reading shifts by one word from there on.
  RanglisteAus(plan, "4 Ghana 600\n5 Togo 0\n6 Angola 400\n7 Iran 390\n");
  // "Togo 0" takes the next leading token 6; Angola is dropped as a leading
  // token; 400 starts the next name and takes 7; and so on.
  const Teamliste erwartet{{"Ghana", 600}, {"Togo 0", 6}, {"400", 7}};
  Teamliste gelesen = Teams(plan);
  // Must come before the resize, which would otherwise fill a short list with empty pairs. After
  // "400" and 7, Iran is dropped as a leading word and 390 begins a name that never gets points;
  // what becomes of that rest is deliberately not fixed by this comparison.
  ASSERT_GE(gelesen.size(), erwartet.size());
  gelesen.resize(erwartet.size());
  EXPECT_EQ(gelesen, erwartet);
  EXPECT_EQ(plan.GetTeam("Angola"), nullptr);
  EXPECT_EQ(plan.GetTeam("Togo"), nullptr);
}

TEST(RanglisteLesen, GleicheNamenWerdenBeideAufgenommenUndDieSucheFindetDenErsten) {
  CSpielplan plan;
  RanglisteAus(plan, "1 Ghana 600\n2 Ghana 300\n");
  ASSERT_EQ(plan.Teams().size(), 2u);
  ASSERT_NE(plan.GetTeam("Ghana"), nullptr);
  // The second Ghana with 300 points stays in the list but cannot be reached by name.
  EXPECT_EQ(plan.GetTeam("Ghana")->punkte, 600);
}

// Serves its text in pieces of `stueck` bytes and then, instead of ending,
// fails the way a file buffer does when the disk or share fails: it throws.
class CBrechenderPuffer : public std::streambuf {
 public:
  CBrechenderPuffer(std::string text, std::size_t stueck)
      : text_(std::move(text)), stueck_(stueck) {}

 protected:
  // Called by the stream when the current piece is used up. With 16 bytes of text and pieces of 3,
  // the first five calls serve 3 bytes, the sixth serves 1, and the seventh throws.
  int_type underflow() override {
    if (pos_ >= text_.size()) {
      // An exception rather than an end-of-file value, so the reader cannot mistake the failure
      // for a normal end. EIO is the error that the test expects to see as "Ein-/Ausgabefehler".
      throw std::ios_base::failure("Lesefehler", std::error_code(EIO, std::generic_category()));
    }
    const std::size_t n = std::min(stueck_, text_.size() - pos_);
    // The get area points straight into text_, so the string must not change while the buffer is
    // in use.
    setg(text_.data() + pos_, text_.data() + pos_, text_.data() + pos_ + n);
    pos_ += n;
    // Returns the first byte of the new piece without consuming it, as underflow requires.
    // to_int_type keeps a byte of 0xFF distinct from the end-of-file value.
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string text_;
  std::size_t stueck_;
  std::size_t pos_ = 0;
};

TEST(DateiLesen, LesefehlerBeendetLesenUndBehaeltJedesByteDavor) {
  struct SFall {
    std::string text;
    std::size_t stueck;
  };
  // Failure at the very first byte, failure in the middle of an entry after several pieces, and a
  // piece size larger than the text, which the minimum in underflow cuts to 1 byte.
  for (const SFall& fall : std::vector<SFall>{{"", 4}, {"1 Ghana 600\n2 To", 3}, {"7", 100}}) {
    CBrechenderPuffer puffer(fall.text, fall.stueck);
    std::istream ein(&puffer);
    SDateiInhalt inhalt;
    // No file is opened here, only a stream handed over, so the test sets the flag itself before
    // reading.
    inhalt.geoeffnet = true;
    InhaltLesen(ein, inhalt);
    EXPECT_EQ(inhalt.text, fall.text);
    EXPECT_EQ(inhalt.grund, "Ein-/Ausgabefehler") << fall.text;
    // Failing at the first byte is not being able to read the file at all.
    EXPECT_EQ(inhalt.Lesbar(), !fall.text.empty()) << fall.text;
  }
}

TEST(DateiLesen, DateiOhneFehlerWirdGanzGelesen) {
  std::string text;
  // The 3000 lines come to 42783 bytes, so a reader that stopped after one buffer of a few
  // kilobytes would be noticed.
  for (int i = 0; i < 3000; ++i)
    text += std::to_string(i) + " Team " + std::to_string(i + 1) + "\n";
  std::istringstream ein(text);
  SDateiInhalt inhalt;
  inhalt.geoeffnet = true;
  InhaltLesen(ein, inhalt);
  EXPECT_EQ(inhalt.text, text);
  EXPECT_EQ(inhalt.grund, "");
  EXPECT_TRUE(inhalt.Lesbar());
}

TEST(RanglisteAuslesen, FehlendeDateiWirdGemeldetUndDieListeBleibtLeer) {
  CTempVerzeichnis verzeichnis;
  // The reader opens "rangliste.txt" by its bare name, so the working directory decides which file
  // it finds. This one is empty.
  CArbeitsverzeichnis hier(verzeichnis.Pfad());
  CSpielplan plan;
  CAusgabeFang fang;
  RanglisteAuslesen(plan, std::cout, fang.Meldungen());
  // The message carries no line break, and the announcement on standard output appears although
  // the file is missing.
  EXPECT_EQ(fang.Fehler(), "Rangliste konnte nicht geoeffnet werden");
  EXPECT_EQ(fang.Aus(), "Rangliste 'rangliste.txt' auslesen...\n");
  EXPECT_TRUE(plan.Teams().empty());
}

TEST(RanglisteAuslesen, LiestDieDateiDesArbeitsverzeichnisses) {
  CTempVerzeichnis verzeichnis;
  // The line break lies inside the name on purpose: a Windows line end must act as one blank in a
  // file too.
  verzeichnis.Schreibe("rangliste.txt", "1 Costa\r\nRica 590\r\n");
  CArbeitsverzeichnis hier(verzeichnis.Pfad());
  CSpielplan plan;
  CAusgabeFang fang;
  RanglisteAuslesen(plan, std::cout, fang.Meldungen());
  EXPECT_EQ(fang.Aus(), "Rangliste 'rangliste.txt' auslesen...\n");
  EXPECT_EQ(fang.Fehler(), "");
  EXPECT_EQ(Teams(plan), (Teamliste{{"Costa Rica", 590}}));
}

// --- Schedule ---------------------------------------------------------------

TEST(SpielplanLesen, BeispielplanGibtSechsEintraegeMitPhasenUndPlaetzen) {
  CSpielplan plan;
  BeispielTeams(plan);
  const SAusgabe ausgabe =
      SpielplanAus(plan, LiesDatei(std::string(WM_TESTDATEN) + "/beispiel/spielplan.txt"));
  EXPECT_EQ(ausgabe.aus, kSpielplanZeile);
  EXPECT_EQ(ausgabe.fehler, "");
  ASSERT_EQ(Namen(plan), (std::vector<std::string>{"A", "B", "13", "14", "15", "16"}));

  const std::deque<CGruppe>& g = plan.Gruppen();
  // The phases of A, B, 13, 14, 15 and 16 in that order. The last entry is back at 1, so phases
  // need not rise with the position in the file.
  const std::int32_t phasen[] = {1, 1, 2, 2, 3, 1};
  for (std::size_t i = 0; i < g.size(); ++i) EXPECT_EQ(g[i].GetPhase(), phasen[i]) << i;

  const std::vector<std::string> a{"Deutschland", "Costa Rica", "Schweden", "Angola"};
  const std::vector<std::string> b{"Brasilien", "Niederlande", "Ghana", "Trinidad und Tobago"};
  ASSERT_EQ(g[0].AnzahlTeams(), 4);
  ASSERT_EQ(g[1].AnzahlTeams(), 4);
  for (int k = 1; k <= 4; ++k) {
    // A slot filled by a team name refers to no other entry; GetGruppe() is null only for such
    // slots, and the references below return their target.
    EXPECT_EQ(g[0].GetLink(k).GetGruppe(), nullptr);
    EXPECT_EQ(g[0].GetLink(k).GetTeam(), plan.GetTeam(a[k - 1])) << a[k - 1];
    EXPECT_EQ(g[1].GetLink(k).GetTeam(), plan.GetTeam(b[k - 1])) << b[k - 1];
  }

  // `spiel` and `ziel` are indexes into g and count from 0, while `slot` and `platz` count from 1.
  struct Verweis {
    std::size_t spiel;
    int slot;
    std::size_t ziel;
    std::int32_t platz;
  };
  // For example {2, 1, 0, 1}: the first slot of match 13 is the first of group A. {4, 1, 2, 2}
  // puts the loser of 13 into match 15, and {5, 1, 2, 1} its winner into match 16.
  const Verweis verweise[] = {{2, 1, 0, 1}, {2, 2, 1, 2}, {3, 1, 1, 1}, {3, 2, 0, 2},
                              {4, 1, 2, 2}, {4, 2, 3, 2}, {5, 1, 2, 1}, {5, 2, 3, 1}};
  for (const Verweis& v : verweise) {
    ASSERT_EQ(g[v.spiel].AnzahlTeams(), 2);
    const CLink link = g[v.spiel].GetLink(v.slot);
    // Compares addresses, not names: the link must point at the very entry held by this plan.
    EXPECT_EQ(link.GetGruppe(), &g[v.ziel]) << g[v.spiel].GetName() << " slot " << v.slot;
    EXPECT_EQ(link.GetPlatz(), v.platz) << g[v.spiel].GetName() << " slot " << v.slot;
  }
  EXPECT_TRUE(g[0].Spiele().empty()) << "the reader builds no fixtures";
}

TEST(SpielplanLesen, NurKopfGibtLeerenPlanOhneMeldungen) {
  for (const char* text : {"<spielplan\n", "<spielplan", "\r\n<spielplan\r\n\r\n"}) {
    CSpielplan plan;
    const SAusgabe ausgabe = SpielplanAus(plan, text);
    EXPECT_TRUE(plan.Gruppen().empty());
    EXPECT_EQ(ausgabe.aus, kSpielplanZeile);
    EXPECT_EQ(ausgabe.fehler, "");
  }
}

TEST(SpielplanLesen, FehlenderKopfWirdOhneZeilenumbruchGemeldetUndSeinWortVerbraucht) {
  CSpielplan plan;
  BeispielTeams(plan);
  const SAusgabe ausgabe =
      SpielplanAus(plan,
                   "<gruppen 1\n<gruppe A\nDeutschland Ghana Angola\n<gruppe B\nBrasilien "
                   "Schweden Niederlande\n");
  EXPECT_EQ(ausgabe.fehler, "Fehler in Spielplan-Datei!");
  // The first word "<gruppen" is used up in place of the header, so its number 1 is left at the
  // top level and reported. The groups after it are read normally, but without a phase.
  EXPECT_EQ(ausgabe.aus, kSpielplanZeile + Syntaxfehler("1"));
  ASSERT_EQ(Namen(plan), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(plan.Gruppen()[0].GetPhase(), 0) << "the group phase was never set";
  EXPECT_EQ(plan.Gruppen()[1].GetPhase(), 0);

  CSpielplan leer;
  // With no words at all, the missing header is reported but no syntax line follows, since nothing
  // is left to quote.
  const SAusgabe nichts = SpielplanAus(leer, "");
  EXPECT_EQ(nichts.fehler, "Fehler in Spielplan-Datei!");
  EXPECT_EQ(nichts.aus, kSpielplanZeile);
}

TEST(SpielplanLesen, UnbekannteWorteAufObersterEbeneGebenJeEineSyntaxzeile) {
  CSpielplan plan;
  BeispielTeams(plan);
  // Tags are case-sensitive, so "<Gruppe" is as unknown as "hallo". Line breaks do not matter:
  // "<gruppen 2" and "<gruppe A" share a line and both take effect.
  const SAusgabe ausgabe = SpielplanAus(plan,
                                        "<spielplan\nhallo\n<Gruppe\n<gruppen 2 <gruppe A "
                                        "Deutschland Ghana Angola\n<gruppe+ <spiel\n");
  // "<gruppe+" begins with "<" and so is skipped among the slots of A; only
  // the top level reports.
  EXPECT_EQ(ausgabe.aus, kSpielplanZeile + Syntaxfehler("hallo") + Syntaxfehler("<Gruppe"));
  ASSERT_EQ(Namen(plan), (std::vector<std::string>{"A"}));
  EXPECT_EQ(plan.Gruppen()[0].AnzahlTeams(), 3);
  EXPECT_EQ(plan.Gruppen()[0].GetPhase(), 2);
}

TEST(SpielplanLesen, RundeMitAnderemWortAlsSpielVerliertDiesesSpiel) {
  CSpielplan plan;
  BeispielTeams(plan);
  const SAusgabe ausgabe = SpielplanAus(plan,
                                        "<spielplan\n<gruppe A Deutschland Ghana Angola\n"
                                        "<gruppe B Brasilien Schweden Niederlande\n"
                                        "<ko 2\n<spiel 13 <gp A 1 <gp B 2\nxyz\n"
                                        "<spiel 14 <gp B 1 <gp A 2\n");
  // xyz stands for the second tie; everything of tie 14 is then top level.
  std::string erwartet = kSpielplanZeile + Syntaxfehler("xyz");
  // The round has spent its two ties on 13 and xyz, so "<spiel" is no longer expected. It and its
  // seven following words are reported one by one.
  for (const char* token : {"<spiel", "14", "<gp", "B", "1", "<gp", "A", "2"}) {
    erwartet += Syntaxfehler(token);
  }
  EXPECT_EQ(ausgabe.aus, erwartet);
  EXPECT_EQ(Namen(plan), (std::vector<std::string>{"A", "B", "13"}));
}

TEST(SpielplanLesen, RundeMitNullSpielenLiestKeinsUndDasFolgendeSpielIstEinFehler) {
  CSpielplan plan;
  BeispielTeams(plan);
  const SAusgabe ausgabe = SpielplanAus(plan,
                                        "<spielplan\n<gruppe A Deutschland Ghana Angola\n"
                                        "<ko 0\n<spiel 13 <gp A 1 <gp A 2\n");
  std::string erwartet = kSpielplanZeile;
  // A "<spiel" has meaning only inside a round. With a count of 0 the round is over at once, and
  // the whole tie falls to the top level.
  for (const char* token : {"<spiel", "13", "<gp", "A", "1", "<gp", "A", "2"}) {
    erwartet += Syntaxfehler(token);
  }
  EXPECT_EQ(ausgabe.aus, erwartet);
  EXPECT_EQ(Namen(plan), (std::vector<std::string>{"A"}));
}

TEST(SpielplanLesen, RundeMitMehrAngekuendigtenAlsFolgendenSpielenZerlegtDenNaechstenEintrag) {
  CSpielplan plan;
  BeispielTeams(plan);
  const SAusgabe ausgabe = SpielplanAus(plan,
                                        "<spielplan\n<gruppe A Deutschland Ghana Angola\n"
                                        "<ko 2\n<spiel 1 <gp A 1 <gp A 2\n"
                                        "<finale 1\n<spiel 2 <se 1 1 <se 1 2\n"
                                        "<gruppe B Brasilien Schweden Niederlande\n");
  std::string erwartet = kSpielplanZeile;
  // The second announced tie swallows "<finale", so its 1 and the whole of match 2 are left over.
  // Reading recovers at "<gruppe", the next word the top level knows, and B is complete.
  for (const char* token : {"<finale", "1", "<spiel", "2", "<se", "1", "1", "<se", "1", "2"}) {
    erwartet += Syntaxfehler(token);
  }
  EXPECT_EQ(ausgabe.aus, erwartet);
  EXPECT_EQ(Namen(plan), (std::vector<std::string>{"A", "1", "B"}));
}

TEST(SpielplanLesen, RundeBisZumDateiendeMeldetJedesFehlendeSpiel) {
  CSpielplan plan;
  BeispielTeams(plan);
  const SAusgabe ausgabe = SpielplanAus(plan,
                                        "<spielplan\n<gruppe A Deutschland Ghana Angola\n"
                                        "<ko 4\n<spiel 1 <gp A 1 <gp A 2\n");
  // Three ties are missing; each takes the file's last token.
  EXPECT_EQ(ausgabe.aus,
            kSpielplanZeile + Syntaxfehler("2") + Syntaxfehler("2") + Syntaxfehler("2"));
  EXPECT_EQ(Namen(plan), (std::vector<std::string>{"A", "1"}));
}

TEST(SpielplanLesen, AbsurdeSpielzahlAmDateiendeEndetOhneDieKonsoleZuFluten) {
  CSpielplan plan;
  BeispielTeams(plan);
  const SAusgabe ausgabe = SpielplanAus(plan, "<spielplan\n<ko 1000000000\n");
  std::string erwartet = kSpielplanZeile;
  // The file ends right after the count, so the count itself is the last word and is quoted for
  // the missing ties. The lines stop at 200, and a note on the message stream names the number;
  // its wording is left open.
  for (int i = 0; i < 200; ++i) erwartet += Syntaxfehler("1000000000");
  EXPECT_EQ(ausgabe.aus, erwartet);
  EXPECT_NE(ausgabe.fehler.find("1000000000"), std::string::npos) << ausgabe.fehler;
  EXPECT_TRUE(plan.Gruppen().empty());
}

TEST(SpielplanLesen, PhasenVonGruppenUndKoSpielen) {
  CSpielplan plan;
  BeispielTeams(plan);
  const SAusgabe ausgabe = SpielplanAus(plan,
                                        "<spielplan\n"
                                        "<gruppe V Deutschland Ghana Angola\n"
                                        "<gruppen 3\n<gruppe A Deutschland Ghana Angola\n"
                                        "<finale 3\n<spiel 1 <gp A 1 <gp A 2\n"
                                        "<gruppe B Brasilien Schweden Niederlande\n"
                                        "<gruppen 7\n<gruppe C Brasilien Schweden Niederlande\n"
                                        "<ko 1\n<spiel 2 <se 1 1 <gp C 1\n");
  EXPECT_EQ(ausgabe.aus, kSpielplanZeile);
  ASSERT_EQ(Namen(plan), (std::vector<std::string>{"V", "A", "1", "B", "C", "2"}));
  // V precedes any "<gruppen" and gets 0. B follows the final and gets 3, which both "<gruppen 3"
  // and "<finale 3" give here. C takes the new 7, and tie 2 takes the 1 of its "<ko".
  const std::int32_t phasen[] = {0, 3, 3, 3, 7, 1};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(plan.Gruppen()[i].GetPhase(), phasen[i]) << plan.Gruppen()[i].GetName();
  }
}

TEST(SpielplanLesen,
     GruppenplaetzeSindMannschaftenOderVerweiseAndereMarkenWerdenGemeldetUndUebersprungen) {
  CSpielplan plan;
  BeispielTeams(plan);
  const SAusgabe ausgabe = SpielplanAus(plan,
                                        "<spielplan\n<gruppe A Deutschland Ghana Angola\n"
                                        "<gruppe B Brasilien Schweden Niederlande\n"
                                        "<gruppe Z <gp A 1 <xy <se B 2\nTrinidad\nund\n\tTobago\n");
  EXPECT_EQ(ausgabe.aus, kSpielplanZeile);
  // The skipped word is named: a misspelt tag must not vanish unseen.
  EXPECT_EQ(ausgabe.fehler,
            "spielplan.txt:4: Gruppe Z: '<xy' ist hier kein bekanntes Wort (eine Mannschaft, "
            "'<gp', '<se', '<partie' oder '<spieltag'); es wird uebersprungen.\n");
  ASSERT_EQ(Namen(plan), (std::vector<std::string>{"A", "B", "Z"}));
  const CGruppe& z = plan.Gruppen()[2];
  // Three, not four: the skipped "<xy" takes up no slot, so "<se B 2" moves up to slot 2 and the
  // name spread over three lines fills slot 3.
  ASSERT_EQ(z.AnzahlTeams(), 3);
  EXPECT_EQ(z.GetLink(1).GetGruppe(), &plan.Gruppen()[0]);
  EXPECT_EQ(z.GetLink(1).GetPlatz(), 1);
  EXPECT_EQ(z.GetLink(2).GetGruppe(), &plan.Gruppen()[1]);
  EXPECT_EQ(z.GetLink(2).GetPlatz(), 2);
  EXPECT_EQ(z.GetLink(3).GetGruppe(), nullptr);
  EXPECT_EQ(z.GetLink(3).GetTeam(), plan.GetTeam("Trinidad und Tobago"));
}

TEST(SpielplanLesen, KuerzererNameAmAnfangEinesLaengerenBekommtDenPlatz) {
  CSpielplan plan;
  RanglisteAus(plan, "1 Korea 600\n2 Korea Sued 500\n3 Ghana 400\n4 Togo 300\n");
  // Names are matched word by word and the first complete one wins. After "Korea" the slot is
  // filled, before "Sued" has been seen; what the leftover "Sued" does to the later slots is not
  // fixed here.
  SpielplanAus(plan, "<spielplan\n<gruppe A Korea Sued Ghana Togo\n");
  ASSERT_EQ(plan.Gruppen().size(), 1u);
  const CGruppe& a = plan.Gruppen()[0];
  ASSERT_GE(a.AnzahlTeams(), 1);
  EXPECT_EQ(a.GetLink(1).GetTeam(), plan.GetTeam("Korea"));
  for (int k = 1; k <= a.AnzahlTeams(); ++k) {
    EXPECT_NE(a.GetLink(k).GetTeam(), plan.GetTeam("Korea Sued")) << "slot " << k;
  }
}

// The texts stop directly after their last word. Elsewhere the schedules end with a line break or
// another entry; dropping that from a group ending in a one-word team would cost it that team.
TEST(SpielplanLesen, LetztesWortOhneZeilenumbruchZaehltNurInnerhalbEinesEintrags) {
  {
    // A one-word team as the last slot would start a new slot: not used.
    CSpielplan plan;
    BeispielTeams(plan);
    const SAusgabe ausgabe =
        SpielplanAus(plan, "<spielplan\n<gruppe A Deutschland Ghana Angola Schweden");
    EXPECT_EQ(ausgabe.aus, kSpielplanZeile);
    ASSERT_EQ(plan.Gruppen().size(), 1u);
    const CGruppe& a = plan.Gruppen()[0];
    ASSERT_EQ(a.AnzahlTeams(), 3);
    EXPECT_EQ(a.GetLink(3).GetTeam(), plan.GetTeam("Angola"));
  }
  {
    // The last word of a name of several words is taken inside the slot.
    CSpielplan plan;
    BeispielTeams(plan);
    SpielplanAus(plan, "<spielplan\n<gruppe A Deutschland Ghana Trinidad und Tobago");
    ASSERT_EQ(plan.Gruppen().size(), 1u);
    ASSERT_EQ(plan.Gruppen()[0].AnzahlTeams(), 3);
    EXPECT_EQ(plan.Gruppen()[0].GetLink(3).GetTeam(), plan.GetTeam("Trinidad und Tobago"));
  }
  {
    // The place of a tie's last reference is taken too.
    CSpielplan plan;
    BeispielTeams(plan);
    const SAusgabe ausgabe =
        SpielplanAus(plan,
                     "<spielplan\n<gruppe A Deutschland Ghana Angola\n<finale 1\n"
                     "<spiel 1 <gp A 1 <gp A 3");
    EXPECT_EQ(ausgabe.aus, kSpielplanZeile);
    ASSERT_EQ(Namen(plan), (std::vector<std::string>{"A", "1"}));
    EXPECT_EQ(plan.Gruppen()[1].GetLink(2).GetPlatz(), 3);
    EXPECT_EQ(plan.Gruppen()[1].GetLink(2).GetGruppe(), &plan.Gruppen()[0]);
  }
}

// After "<ko" the number counts the ties, after "<finale" it only sets the phase. If "<finale 3"
// asked for three ties, the second "<finale" would be swallowed as one of them and reported.
TEST(SpielplanLesen, FinaleLiestEinSpielGleichWelcheZahlDasteht) {
  CSpielplan plan;
  BeispielTeams(plan);
  const SAusgabe ausgabe =
      SpielplanAus(plan,
                   "<spielplan\n<gruppe A Deutschland Ghana Angola Schweden\n"
                   "<finale 3\n<spiel 1 <gp A 3 <gp A 4\n<finale 1\n<spiel 2 <gp A 1 <gp "
                   "A 2\n");
  EXPECT_EQ(ausgabe.aus, kSpielplanZeile);
  ASSERT_EQ(Namen(plan), (std::vector<std::string>{"A", "1", "2"}));
  EXPECT_EQ(plan.Gruppen()[1].GetPhase(), 3);
  EXPECT_EQ(plan.Gruppen()[2].GetPhase(), 1);
}

TEST(SpielplanAuslesen, FehlendeDateiWirdGemeldetDannDerKopffehlerDannDieZeile) {
  CTempVerzeichnis verzeichnis;
  CArbeitsverzeichnis hier(verzeichnis.Pfad());
  CSpielplan plan;
  CAusgabeFang fang;
  SpielplanAuslesen(plan, std::cout, fang.Meldungen());
  const std::string fehler = fang.Fehler();
  const std::string kopf = "Fehler in Spielplan-Datei!";
  // Also keeps the subtraction below from wrapping around. Only the end of the text is compared,
  // because the wording of the message about the file is left open.
  ASSERT_GT(fehler.size(), kopf.size()) << "a message about the file comes first";
  EXPECT_EQ(fehler.substr(fehler.size() - kopf.size()), kopf);
  EXPECT_EQ(fehler.find('\n'), std::string::npos) << fehler;
  EXPECT_EQ(fang.Aus(), kSpielplanZeile);
  EXPECT_TRUE(plan.Gruppen().empty());
}

TEST(SpielplanAuslesen, LiestDieDateiDesArbeitsverzeichnisses) {
  CTempVerzeichnis verzeichnis;
  verzeichnis.Schreibe("spielplan.txt", "<spielplan\r\n<gruppe A\r\nDeutschland\tGhana Angola\r\n");
  CArbeitsverzeichnis hier(verzeichnis.Pfad());
  CSpielplan plan;
  // Runs after the change of directory, so WM_TESTDATEN has to be an absolute path. Its own
  // capture has ended before the one below begins.
  BeispielTeams(plan);
  CAusgabeFang fang;
  SpielplanAuslesen(plan, std::cout, fang.Meldungen());
  EXPECT_EQ(fang.Aus(), kSpielplanZeile);
  EXPECT_EQ(fang.Fehler(), "");
  ASSERT_EQ(Namen(plan), (std::vector<std::string>{"A"}));
  EXPECT_EQ(plan.Gruppen()[0].AnzahlTeams(), 3);
}

TEST(SpielplanLesen, MehrAlsZweihundertEintraegeLadenUndJederVerweisLoestSichAuf) {
  CSpielplan plan;
  RanglisteAus(plan, "1 Ghana 600\n2 Togo 500\n3 Angola 400\n");
  // One group, then 300 ties, each between the winner and the loser of the
  // tie before it, so that every entry refers to the one just appended.
  std::string text = "<spielplan\n<gruppe G Ghana Togo Angola\n<ko 1\n<spiel 1 <gp G 1 <gp G 2\n";
  constexpr int kSpiele = 300;
  for (int k = 2; k <= kSpiele; ++k) {
    const std::string vorher = std::to_string(k - 1);
    // A separate "<ko 1" for each tie, so a round never has to hold more than one.
    text += "<ko 1\n<spiel " + std::to_string(k) + " <se " + vorher + " 1 <se " + vorher + " 2\n";
  }
  const SAusgabe ausgabe = SpielplanAus(plan, text);
  EXPECT_EQ(ausgabe.aus, kSpielplanZeile);
  EXPECT_EQ(ausgabe.fehler, "");
  const std::deque<CGruppe>& g = plan.Gruppen();
  // One group and 300 ties make 301 entries. As G has index 0, tie k stands at index k.
  ASSERT_EQ(g.size(), std::size_t{kSpiele + 1});
  // Starts at 2 because tie 1 refers to G through "<gp" and has no tie before it.
  for (int k = 2; k <= kSpiele; ++k) {
    const CGruppe& spiel = g[k];
    ASSERT_EQ(spiel.GetName(), std::to_string(k));
    ASSERT_EQ(spiel.AnzahlTeams(), 2);
    EXPECT_EQ(spiel.GetLink(1).GetGruppe(), &g[k - 1]);
    EXPECT_EQ(spiel.GetLink(2).GetGruppe(), &g[k - 1]);
    EXPECT_EQ(spiel.GetLink(1).GetGruppe()->GetName(), std::to_string(k - 1));
  }
  // Nothing has been played, so the winner of the last tie is, down the
  // whole chain, the first team of G and the loser the second.
  EXPECT_EQ(g.back().GetLink(1).GetTeam(), plan.GetTeam("Ghana"));
  EXPECT_EQ(g.back().GetLink(2).GetTeam(), plan.GetTeam("Togo"));
  EXPECT_EQ(plan.GetGruppe("300"), &g.back());
}

// The kind of an entry is what the file says, not what its number of
// slots suggests: two slots make a tie only in a "<gruppe" without
// fixtures of its own or a "<spiel"; a "<liga" of two clubs is a league,
// home and away. A copy of the plan keeps every kind.
TEST(SpielplanLesen, DieArtKommtAusDerDateiNichtAusDerZahlDerPlaetze) {
  struct Fall {
    const char* eintraege;  // after two groups G and H of three
    EArt art;               // of the last entry
    std::size_t spiele;     // it plays
    bool ko;                // its matches need a winner
  };
  // A group of three plays each pairing once, 3 matches; a league plays it home and away, n * (n -
  // 1), so 2 clubs give 2 matches and 3 give 6. Fixtures given by a "<partie" replace that, and
  // the entry then has just the one listed.
  const Fall faelle[] = {
      {"<gruppe X\nA\nB\nC\n", EArt::kGruppe, 3, false},
      {"<gruppe X\nA\nB\n", EArt::kKoSpiel, 1, true},
      {"<ko 1\n<spiel X <gp G 1 <gp H 1\n", EArt::kKoSpiel, 1, true},
      {"<liga X\nA\nB\n", EArt::kLiga, 2, false},
      {"<liga X\nA\nB\nC\n", EArt::kLiga, 6, false},
      {"<gruppe X\nA\nB\n<partie B - A\n", EArt::kLiga, 1, false},
      {"<gruppe X\nA\nB\nC\n<spieltag 1\n<partie C - A\n", EArt::kLiga, 1, false},
      // A fixture that names no team of the group is dropped, and the
      // group stays what it is without one.
      {"<gruppe X\nA\nB\n<partie A - D\n", EArt::kKoSpiel, 1, true},
      {"<dritte X 1\n<gp G 3\n<gp H 3\n", EArt::kDritte, 0, false},
  };
  for (const Fall& fall : faelle) {
    CSpielplan plan;
    // The messages are not compared, since the case with the dropped fixture may bring some; only
    // the resulting plan counts.
    PlanLesen(plan, "1 A 700\n2 B 690\n3 C 680\n4 D 670\n5 E 660\n6 F 650\n",
              std::string("<spielplan\n<gruppen 1\n<gruppe G\nA\nB\nC\n<gruppe H\nD\nE\nF\n") +
                  fall.eintraege);
    ASSERT_EQ(plan.Gruppen().size(), 3u) << fall.eintraege;
    CSpielplan kopie;
    // Copied before any fixtures are built, so the copy has to build its own from the kind it took
    // over.
    kopie.KopieVon(plan);
    for (CSpielplan* p : {&plan, &kopie}) {
      EXPECT_EQ(p->Gruppen()[0].Art(), EArt::kGruppe) << fall.eintraege;
      CGruppe& x = p->Gruppen().back();
      EXPECT_EQ(x.Art(), fall.art) << fall.eintraege;
      x.ErstelleSpielplan();
      ASSERT_EQ(x.Spiele().size(), fall.spiele) << fall.eintraege;
      // The loop is empty for "<dritte", which plays nothing, so `ko` has no effect in that case.
      for (const CSpiel& spiel : x.Spiele()) EXPECT_EQ(spiel.IstKo(), fall.ko) << fall.eintraege;
    }
  }
}

}  // namespace
