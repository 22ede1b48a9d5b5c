// The forecast page as the program writes it with --prognose ... --html.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testhilfe.h"

namespace fs = std::filesystem;

namespace {

// 14 December 2026, 12:00 UTC: that day in every time zone.
constexpr const char* kMittag = "1797249600";

// Sets an environment variable for the lifetime of the object.
class CUmgebung {
 public:
  CUmgebung(const char* name, const char* wert) : name_(name) { ::setenv(name, wert, 1); }
  ~CUmgebung() { ::unsetenv(name_); }
  CUmgebung(const CUmgebung&) = delete;
  CUmgebung& operator=(const CUmgebung&) = delete;

 private:
  const char* name_;
};

// The 2006 example in a folder whose name needs escaping.
class CBeispielOrdner {
 public:
  CBeispielOrdner() : pfad_(basis_.Pfad() / "Meine WM & <mehr>") {
    fs::create_directories(pfad_);
    const fs::path beispiel = fs::path(WM_BEISPIELE) / "wm2006";
    fs::copy_file(beispiel / "rangliste.txt", pfad_ / "rangliste.txt");
    fs::copy_file(beispiel / "spielplan.txt", pfad_ / "spielplan.txt");
  }
  const fs::path& Pfad() const { return pfad_; }

 private:
  CTempVerzeichnis basis_;
  fs::path pfad_;
};

std::size_t Vorkommen(const std::string& text, const std::string& teil) {
  std::size_t anzahl = 0;
  for (std::size_t stelle = text.find(teil); stelle != std::string::npos;
       stelle = text.find(teil, stelle + 1)) {
    ++anzahl;
  }
  return anzahl;
}

TEST(SeiteProgramm, SeiteNebenDerUnveraendertenTabelle) {
  CUmgebung datum("SOURCE_DATE_EPOCH", kMittag);
  CBeispielOrdner ordner;
  const SLauf ohne = StarteProgramm(ordner.Pfad(), {"--prognose", "500", "--seed", "3"}, "");
  const SLauf mit = StarteProgramm(
      ordner.Pfad(), {"--prognose", "500", "--seed", "3", "--html", "seite.html"}, "");
  ASSERT_EQ(mit.status, 0) << mit.fehler;
  EXPECT_EQ(mit.fehler, "");
  // The page draws nothing and changes nothing of the table.
  EXPECT_EQ(mit.aus, ohne.aus);

  const std::string seite = LiesDatei(ordner.Pfad() / "seite.html");
  // Without --titel the tournament is the folder's name.
  for (const char* teil :
       {"<title>Prognose: Meine WM &amp; &lt;mehr&gt;</title>", "500 simulierte Turniere",
        "Startwert 3<", "Seite vom 14.12.2026", "Punkteskala 100 %", "Bekannte Ergebnisse: 0",
        ">Achtel&shy;finale</th>", ">Titel</th>"}) {
    EXPECT_NE(seite.find(teil), std::string::npos) << teil;
  }
  // Eight groups of four, each with its place columns and going on; no
  // ranking of thirds in 2006.
  for (const char* gruppe : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
    EXPECT_EQ(Vorkommen(seite, std::string("<caption>Gruppe ") + gruppe + "</caption>"), 1u);
  }
  EXPECT_EQ(Vorkommen(seite, ">4.</th>"), 8u);
  EXPECT_EQ(Vorkommen(seite, ">Weiter</th>"), 8u);
  EXPECT_EQ(Vorkommen(seite, "als Dritter"), 0u);
  // Before the tournament every group match has its two teams: six a group.
  const std::size_t von = seite.find("<table id=\"spiele\">");
  const std::size_t bis = seite.find("</table>", von);
  ASSERT_NE(von, std::string::npos);
  EXPECT_EQ(Vorkommen(seite.substr(von, bis - von), "<tr>"), 1u + 48u);
  EXPECT_NE(seite.find("<tr><td class=\"text\">A</td><th scope=\"row\">Deutschland</th>"
                       "<th scope=\"row\">Costa Rica</th>"),
            std::string::npos);
  // At most ten finals, one a run in all.
  const std::size_t endspiele = seite.find("<table id=\"endspiele\">");
  ASSERT_NE(endspiele, std::string::npos);
  EXPECT_EQ(
      Vorkommen(seite.substr(endspiele, seite.find("</table>", endspiele) - endspiele), "<tr>"),
      1u + 10u);
}

TEST(SeiteProgramm, BekannteErgebnisseUndDieSpieleDanach) {
  // Groups A and B of 2006 as they were played: Deutschland 9 points,
  // Ecuador 6, Polen 3, Costa Rica 0; England 7, Schweden 5, Paraguay 3,
  // Trinidad und Tobago 1. So match 49 (first of A against second of B) is
  // Deutschland - Schweden and match 51 (first of B against second of A)
  // England - Ecuador in every run: ties whose odds the page now shows.
  CBeispielOrdner ordner;
  std::ofstream(ordner.Pfad() / "ergebnisse.txt")
      << "# Gruppen A und B\n"
         "A: Deutschland - Costa Rica 4:2\nA: Polen - Ecuador 0:2\nA: Deutschland - Polen 1:0\n"
         "A: Ecuador - Costa Rica 3:0\nA: Ecuador - Deutschland 0:3\nA: Costa Rica - Polen 1:2\n"
         "B: England - Paraguay 1:0\nB: Trinidad und Tobago - Schweden 0:0\n"
         "B: England - Trinidad und Tobago 2:0\nB: Schweden - Paraguay 1:0\n"
         "B: Schweden - England 2:2\nB: Paraguay - Trinidad und Tobago 2:0\n";
  const SLauf lauf = StarteProgramm(
      ordner.Pfad(), {"--prognose", "300", "--seed", "1", "--html", "seite.html"}, "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::string seite = LiesDatei(ordner.Pfad() / "seite.html");
  EXPECT_NE(seite.find("Bekannte Ergebnisse: 12<"), std::string::npos);

  const auto tabelle = [&seite](const std::string& id) {
    const std::size_t von = seite.find("<table id=\"" + id + "\">");
    return von == std::string::npos ? std::string()
                                    : seite.substr(von, seite.find("</table>", von) - von);
  };
  const std::string ergebnisse = tabelle("ergebnisse");
  EXPECT_EQ(Vorkommen(ergebnisse, "<tr>"), 1u + 12u);
  EXPECT_NE(ergebnisse.find("<tr><td class=\"text\">B</td><th scope=\"row\">Schweden</th><th "
                            "scope=\"row\">England</th><td class=\"text\">2:2</td></tr>"),
            std::string::npos);
  // The 36 group matches of C to H, then the two ties; no known match is
  // open.
  const std::string spiele = tabelle("spiele");
  EXPECT_EQ(Vorkommen(spiele, "<tr>"), 1u + 36u + 2u);
  EXPECT_EQ(Vorkommen(spiele, ">Weiter 1</th>"), 1u);
  EXPECT_NE(spiele.find("<td class=\"text\">49</td><th scope=\"row\">Deutschland</th><th "
                        "scope=\"row\">Schweden</th>"),
            std::string::npos);
  EXPECT_NE(spiele.find("<td class=\"text\">51</td><th scope=\"row\">England</th><th "
                        "scope=\"row\">Ecuador</th>"),
            std::string::npos);
  EXPECT_EQ(spiele.find("Costa Rica"), std::string::npos);
  EXPECT_EQ(spiele.find("Paraguay"), std::string::npos);

  // In group A every place is certain: 100 where the team stood, 0
  // elsewhere; Deutschland and Ecuador go on in every run.
  const std::size_t a = seite.find("<caption>Gruppe A</caption>");
  const std::string gruppeA = seite.substr(a, seite.find("</table>", a) - a);
  const std::size_t deutschland = gruppeA.find(">Deutschland</th>");
  ASSERT_NE(deutschland, std::string::npos);
  const std::string zeile =
      gruppeA.substr(deutschland, gruppeA.find("</tr>", deutschland) - deutschland);
  EXPECT_EQ(Vorkommen(zeile, "\">100</td>"), 2u) << zeile;  // place 1, going on
  EXPECT_EQ(Vorkommen(zeile, "\">0</td>"), 3u) << zeile;
}

TEST(SeiteProgramm, Beispiel2026MitSkalaUndBestenDritten) {
  CTempVerzeichnis ablage;
  const fs::path seite = ablage.Pfad() / "wm2026.html";
  const SLauf lauf =
      StarteProgramm(fs::path(WM_BEISPIELE) / "wm2026",
                     {"--prognose", "500", "--seed", "9", "--html", seite.string()}, "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::string html = LiesDatei(seite);
  EXPECT_NE(html.find("<title>Prognose: wm2026</title>"), std::string::npos);
  EXPECT_NE(html.find("Punkteskala 50 %"), std::string::npos);
  // Twelve groups, each with the column of its thirds; the ranking of the
  // thirds has no table of its own.
  EXPECT_EQ(Vorkommen(html, "<caption>Gruppe "), 12u);
  EXPECT_EQ(Vorkommen(html, ">als Dritter</th>"), 12u);
  EXPECT_EQ(Vorkommen(html, "D3"), 0u);
}

TEST(SeiteProgramm, TitelUndGleicheSeiteBeiGleichemStartwert) {
  // The same seed gives the same page, whatever the number of threads (the
  // runs span several blocks).
  CUmgebung datum("SOURCE_DATE_EPOCH", kMittag);
  CBeispielOrdner ordner;
  const auto argumente = [](const char* html, const char* threads) {
    return std::vector<std::string>{"--prognose", "3000",        "--seed=77", "--csv", html,
                                    "--titel",    "WM \"2006\"", "--threads", threads};
  };
  ASSERT_EQ(StarteProgramm(ordner.Pfad(), argumente("--html=a.html", "1"), "").status, 0);
  ASSERT_EQ(StarteProgramm(ordner.Pfad(), argumente("--html=b.html", "2"), "").status, 0);
  const std::string a = LiesDatei(ordner.Pfad() / "a.html");
  EXPECT_NE(a.find("<h1>Prognose: WM &quot;2006&quot;</h1>"), std::string::npos);
  EXPECT_EQ(a, LiesDatei(ordner.Pfad() / "b.html"));
}

TEST(SeiteProgramm, NichtSchreibbareSeiteVorDenLaeufen) {
  CBeispielOrdner ordner;
  // Before the table's heading, which comes before the runs: one line,
  // status 1.
  const SLauf lauf =
      StarteProgramm(ordner.Pfad(), {"--prognose", "5", "--html", "fehlt/seite.html"}, "");
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.aus, "");
  EXPECT_NE(lauf.fehler.find("'fehlt/seite.html'"), std::string::npos) << lauf.fehler;
  EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << lauf.fehler;
}

}  // namespace
