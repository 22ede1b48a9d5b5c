// The forecast page in a real browser: headless Chromium builds its DOM
// (--dump-dom) and paints it (--screenshot). Without Chromium the tests are
// skipped with a message; in CI (CI=true) a missing Chromium is a failure.

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ausgabe/bericht.h"
#include "berichtdaten.h"
#include "testhilfe.h"

using namespace wm;

namespace fs = std::filesystem;

namespace {

std::string ChromiumSuchen() {
  const char* pfade = std::getenv("PATH");
  std::istringstream liste(pfade != nullptr ? pfade : "/usr/bin:/bin");
  std::string verzeichnis;
  while (std::getline(liste, verzeichnis, ':')) {
    for (const char* name : {"chromium", "chromium-browser"}) {
      const fs::path kandidat = fs::path(verzeichnis) / name;
      if (!verzeichnis.empty() && ::access(kandidat.c_str(), X_OK) == 0) return kandidat;
    }
  }
  return std::string();
}

bool ImCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

std::string Quote(const std::string& text) {
  std::string ergebnis = "'";
  for (char zeichen : text)
    ergebnis += zeichen == '\'' ? std::string("'\\''") : std::string(1, zeichen);
  return ergebnis + "'";
}

// --- PNG, as far as a browser's screenshot needs it ------------------------------

struct SBild {
  std::uint32_t breite = 0;
  std::uint32_t hoehe = 0;
  std::vector<std::uint8_t> rgb;  // three bytes a pixel, row by row
  std::string fehler;
};

std::uint32_t Be32(const std::string& daten, std::size_t stelle) {
  std::uint32_t wert = 0;
  for (std::size_t i = 0; i < 4; ++i)
    wert = (wert << 8) | static_cast<std::uint8_t>(daten[stelle + i]);
  return wert;
}

SBild PngLesen(const std::string& daten) {
  SBild bild;
  if (daten.size() < 8 || daten.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0) {
    bild.fehler = "keine PNG-Datei";
    return bild;
  }
  std::string komprimiert;
  int tiefe = 0;
  int farbtyp = 0;
  int zeilensprung = 0;
  for (std::size_t stelle = 8; stelle + 12 <= daten.size();) {
    const std::uint32_t laenge = Be32(daten, stelle);
    const std::string typ = daten.substr(stelle + 4, 4);
    if (stelle + 12 + laenge > daten.size()) break;
    const std::string inhalt = daten.substr(stelle + 8, laenge);
    if (typ == "IHDR" && laenge >= 13) {
      bild.breite = Be32(inhalt, 0);
      bild.hoehe = Be32(inhalt, 4);
      tiefe = static_cast<std::uint8_t>(inhalt[8]);
      farbtyp = static_cast<std::uint8_t>(inhalt[9]);
      zeilensprung = static_cast<std::uint8_t>(inhalt[12]);
    } else if (typ == "IDAT") {
      komprimiert += inhalt;
    } else if (typ == "IEND") {
      break;
    }
    stelle += 12 + laenge;
  }
  const std::size_t kanaele = farbtyp == 2 ? 3 : farbtyp == 6 ? 4 : 0;
  if (tiefe != 8 || kanaele == 0 || zeilensprung != 0 || bild.breite == 0 || bild.hoehe == 0) {
    bild.fehler = "PNG-Art nicht unterstuetzt (Tiefe " + std::to_string(tiefe) + ", Farbtyp " +
                  std::to_string(farbtyp) + ")";
    return bild;
  }
  const std::size_t zeile = bild.breite * kanaele;
  std::vector<std::uint8_t> roh(bild.hoehe * (zeile + 1));
  uLongf rohLaenge = roh.size();
  if (uncompress(roh.data(), &rohLaenge, reinterpret_cast<const Bytef*>(komprimiert.data()),
                 komprimiert.size()) != Z_OK ||
      rohLaenge != roh.size()) {
    bild.fehler = "PNG-Daten nicht lesbar";
    return bild;
  }
  std::vector<std::uint8_t> vorige(zeile, 0);
  std::vector<std::uint8_t> jetzt(zeile);
  for (std::uint32_t y = 0; y < bild.hoehe; ++y) {
    const std::uint8_t* z = &roh[y * (zeile + 1)];
    const int filter = z[0];
    for (std::size_t i = 0; i < zeile; ++i) {
      const int a = i >= kanaele ? jetzt[i - kanaele] : 0;
      const int b = vorige[i];
      const int c = i >= kanaele ? vorige[i - kanaele] : 0;
      int vorhersage = 0;
      switch (filter) {
        case 1:
          vorhersage = a;
          break;
        case 2:
          vorhersage = b;
          break;
        case 3:
          vorhersage = (a + b) / 2;
          break;
        case 4: {
          const int p = a + b - c;
          const int pa = std::abs(p - a);
          const int pb = std::abs(p - b);
          const int pc = std::abs(p - c);
          vorhersage = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default:
          break;
      }
      jetzt[i] = static_cast<std::uint8_t>(z[1 + i] + vorhersage);
    }
    for (std::uint32_t x = 0; x < bild.breite; ++x) {
      for (std::size_t k = 0; k < 3; ++k) bild.rgb.push_back(jetzt[x * kanaele + k]);
    }
    vorige.swap(jetzt);
  }
  return bild;
}

// --- The browser -----------------------------------------------------------------------

class BerichtImBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    chromium_ = ChromiumSuchen();
    if (chromium_.empty()) {
      if (ImCi()) {
        FAIL() << "Chromium fehlt; in CI muss der Browser-Test laufen "
                  "(scripts/install-deps.sh installiert das Debian-Paket 'chromium').";
      }
      GTEST_SKIP() << "Chromium fehlt (Debian-Paket 'chromium'): der Browser-Test wird "
                      "uebersprungen.";
    }
  }

  // Runs the browser headless on the page with the extra arguments and
  // returns what it printed on standard output.
  std::string Chromium(const fs::path& seite, const std::vector<std::string>& argumente) {
    const fs::path profil = ablage_.Pfad() / ("profil" + std::to_string(++aufrufe_));
    fs::create_directories(profil);
    // File access between files, so that the script of an outer page may
    // look into the page in its frame.
    std::string befehl = "timeout 120 " + Quote(chromium_) + " --headless --disable-gpu" +
                         " --allow-file-access-from-files" +
                         " --no-first-run --disable-background-networking" +
                         " --disable-component-update --disable-sync --hide-scrollbars" +
                         " --user-data-dir=" + Quote(profil.string());
    // As root Chromium runs only without its sandbox.
    if (::geteuid() == 0) befehl += " --no-sandbox";
    for (const std::string& argument : argumente) befehl += " " + Quote(argument);
    befehl += " " + Quote("file://" + seite.string());
    befehl += " > " + Quote((ablage_.Pfad() / "aus").string());
    befehl += " 2> " + Quote((ablage_.Pfad() / "fehler").string());
    const int status = std::system(befehl.c_str());
    EXPECT_EQ(status, 0) << befehl << "\n" << LiesDatei(ablage_.Pfad() / "fehler");
    return LiesDatei(ablage_.Pfad() / "aus");
  }

  fs::path SeiteAblegen(const SBericht& bericht) {
    const fs::path seite = ablage_.Pfad() / "seite.html";
    std::ofstream aus(seite, std::ios::binary);
    BerichtSchreiben(aus, bericht);
    return seite;
  }

  // A page of `breite` pixels in a frame of an outer page: headless Chromium
  // keeps its window at least 500 pixels wide whatever --window-size says
  // (and lays out at that width), so a phone's 390 pixels are a frame. The
  // outer page may carry a script that looks into the frame; the page
  // itself has none.
  fs::path ImRahmen(const fs::path& seite, int breite, const std::string& skript = "") {
    const fs::path rahmen = seite.parent_path() / "rahmen.html";
    std::ofstream aus(rahmen, std::ios::binary);
    aus << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><style>body{margin:0}"
           "iframe{border:0;display:block;width:"
        << breite << "px;height:1400px}</style></head><body><iframe id=\"seite\" src=\""
        << seite.filename().string() << "\"></iframe><script>" << skript
        << "</script></body></html>\n";
    return rahmen;
  }

  SBild Bildschirmfoto(const fs::path& seite, int breite, int hoehe) {
    const fs::path bild = ablage_.Pfad() / "bild.png";
    fs::remove(bild);
    Chromium(seite, {"--window-size=" + std::to_string(breite) + "," + std::to_string(hoehe),
                     "--screenshot=" + bild.string()});
    return PngLesen(LiesDatei(bild));
  }

  std::string chromium_;
  CTempVerzeichnis ablage_;
  int aufrufe_ = 0;
};

// The part of `text` from `anfang` to the end of the first `ende` after it.
std::string Ausschnitt(const std::string& text, const std::string& anfang,
                       const std::string& ende) {
  const std::size_t von = text.find(anfang);
  if (von == std::string::npos) return std::string();
  const std::size_t bis = text.find(ende, von);
  return bis == std::string::npos ? std::string() : text.substr(von, bis + ende.size() - von);
}

// Every text between `anfang` and the next '<', in order.
std::vector<std::string> Texte(const std::string& html, const std::string& anfang) {
  std::vector<std::string> texte;
  for (std::size_t stelle = html.find(anfang); stelle != std::string::npos;
       stelle = html.find(anfang, stelle + 1)) {
    const std::size_t von = stelle + anfang.size();
    texte.push_back(html.substr(von, html.find('<', von) - von));
  }
  return texte;
}

// The texts of a table's column headers (th scope="col") as a reader sees
// them: the soft hyphens where a narrow screen may break a name taken out.
std::vector<std::string> Spaltenkoepfe(const std::string& tabelle) {
  std::vector<std::string> koepfe;
  const std::string kopf = Ausschnitt(tabelle, "<thead>", "</thead>");
  for (std::size_t stelle = kopf.find("<th scope=\"col\""); stelle != std::string::npos;
       stelle = kopf.find("<th scope=\"col\"", stelle + 1)) {
    const std::size_t von = kopf.find('>', stelle) + 1;
    std::string text = kopf.substr(von, kopf.find('<', von) - von);
    for (std::size_t weich = text.find("\xC2\xAD"); weich != std::string::npos;
         weich = text.find("\xC2\xAD")) {
      text.erase(weich, 2);
    }
    koepfe.push_back(text);
  }
  return koepfe;
}

TEST_F(BerichtImBrowser, DomHatJedeMannschaftUndJedeSpalte) {
  const SBericht bericht = BeispielBericht();
  const std::string dom = Chromium(SeiteAblegen(bericht), {"--dump-dom"});
  ASSERT_NE(dom.find("</html>"), std::string::npos) << dom.substr(0, 500);

  // The browser serialises text with &, < and > escaped and every other
  // character as it is; the Latin-1 byte has become its letter.
  const std::vector<std::string> teams = {"Brasilien",
                                          "C\xC3\xB4te d'Ivoire",
                                          "Bosnien &amp; Herzegowina",
                                          "&lt;b&gt;Fett&lt;/b&gt;",
                                          "\xC3\x96sterreich",
                                          "Trinidad und Tobago",
                                          "Neuseeland",
                                          "Japan"};
  const std::string tabelle = Ausschnitt(dom, "<table id=\"stufen\">", "</table>");
  ASSERT_FALSE(tabelle.empty());
  EXPECT_EQ(Texte(tabelle, "<th scope=\"row\">"), teams);
  const std::vector<std::string> spalten = {"Mannschaft", "Gruppensieg", "Halbfinale", "Finale",
                                            "Titel"};
  EXPECT_EQ(Spaltenkoepfe(tabelle), spalten);
  // Every row has one cell per column, so no cell has been moved out of the
  // table by the parser.
  const std::string rumpf = Ausschnitt(tabelle, "<tbody>", "</tbody>");
  std::size_t zeilen = 0;
  for (std::size_t stelle = rumpf.find("<tr>"); stelle != std::string::npos;
       stelle = rumpf.find("<tr>", stelle + 1)) {
    const std::string zeile = rumpf.substr(stelle, rumpf.find("</tr>", stelle) - stelle);
    std::size_t zellen = 0;
    for (std::size_t z = zeile.find("<td"); z != std::string::npos; z = zeile.find("<td", z + 1)) {
      ++zellen;
    }
    EXPECT_EQ(zellen, spalten.size() - 1) << zeile;
    ++zeilen;
  }
  EXPECT_EQ(zeilen, teams.size());
  EXPECT_EQ(Texte(tabelle, "\">100<").size(), 4u);  // Brasilien, in every column

  // The names that look like markup stayed text everywhere on the page.
  EXPECT_EQ(dom.find("<b>"), std::string::npos);
  EXPECT_EQ(dom.find("<script"), std::string::npos);
  EXPECT_NE(dom.find("<title>Prognose: Test-WM &lt;script&gt;alert(1)&lt;/script&gt; &amp; "
                     "Co</title>"),
            std::string::npos);

  // The other tables are there with their rows.
  EXPECT_EQ(Texte(dom, "<caption>"), std::vector<std::string>({"Gruppe A", "Gruppe B"}));
  const std::string spiele = Ausschnitt(dom, "<table id=\"spiele\">", "</table>");
  EXPECT_NE(spiele.find(">61,2<"), std::string::npos);
  EXPECT_NE(spiele.find(">65,0<"), std::string::npos);
  const std::string ergebnisse = Ausschnitt(dom, "<table id=\"ergebnisse\">", "</table>");
  EXPECT_NE(ergebnisse.find(">1:1 -&gt; 1:1 n.V. -&gt; 4:5 n.E.<"), std::string::npos);
  const std::string endspiele = Ausschnitt(dom, "<table id=\"endspiele\">", "</table>");
  EXPECT_NE(endspiele.find(">24,3<"), std::string::npos);  // 3000 of 12345
  EXPECT_NE(endspiele.find(">&lt;0,1<"), std::string::npos);
}

// The texts of the cells (td) of one row, in order.
std::vector<std::string> Zellen(const std::string& zeile) {
  std::vector<std::string> zellen;
  for (std::size_t z = zeile.find("<td"); z != std::string::npos; z = zeile.find("<td", z + 1)) {
    const std::size_t von = zeile.find('>', z) + 1;
    zellen.push_back(zeile.substr(von, zeile.find('<', von) - von));
  }
  return zellen;
}

TEST_F(BerichtImBrowser, SeiteDesProgrammsZeigtDieTabelle) {
  // The program on the 2006 example, once as CSV, once with the page: the
  // browser finds every team and every column of the table, and in each
  // cell the share of the CSV under the page's rule of rounding.
  const fs::path ordner = ablage_.Pfad() / "wm2006";
  fs::create_directories(ordner);
  for (const char* datei : {"rangliste.txt", "spielplan.txt"}) {
    fs::copy_file(fs::path(WM_BEISPIELE) / "wm2006" / datei, ordner / datei);
  }
  const std::uint64_t laeufe = 3000;
  const std::vector<std::string> argumente = {"--prognose", std::to_string(laeufe), "--seed", "5",
                                              "--csv"};
  const SLauf csv = StarteProgramm(ordner, argumente, "");
  std::vector<std::string> mitSeite = argumente;
  mitSeite.insert(mitSeite.end(), {"--html", "seite.html"});
  ASSERT_EQ(StarteProgramm(ordner, mitSeite, "").status, 0);
  const std::string dom = Chromium(ordner / "seite.html", {"--dump-dom"});

  std::istringstream zeilen(csv.aus);
  std::string kopfzeile;
  std::getline(zeilen, kopfzeile);
  ASSERT_EQ(kopfzeile, "Mannschaft,Gruppensieg,Achtelfinale,Viertelfinale,Halbfinale,Finale,Titel");
  const std::string tabelle = Ausschnitt(dom, "<table id=\"stufen\">", "</table>");
  EXPECT_EQ(Spaltenkoepfe(tabelle),
            std::vector<std::string>({"Mannschaft", "Gruppensieg", "Achtelfinale", "Viertelfinale",
                                      "Halbfinale", "Finale", "Titel"}));

  const std::string rumpf = Ausschnitt(tabelle, "<tbody>", "</tbody>");
  std::size_t stelle = rumpf.find("<tr>");
  std::string zeile;
  std::size_t teams = 0;
  while (std::getline(zeilen, zeile)) {
    std::istringstream felder(zeile);
    std::string team;
    std::getline(felder, team, ',');
    std::vector<std::string> erwartet;
    for (std::string feld; std::getline(felder, feld, ',');) {
      const double anteil = std::stod(feld);
      // The browser writes "<1" as "&lt;1".
      erwartet.push_back(
          HtmlText(LaufProzent(static_cast<std::uint64_t>(anteil * laeufe + 0.5), laeufe)));
    }
    ASSERT_NE(stelle, std::string::npos) << team << " fehlt";
    const std::string html = rumpf.substr(stelle, rumpf.find("</tr>", stelle) - stelle);
    EXPECT_EQ(Texte(html, "<th scope=\"row\">"), std::vector<std::string>{team});
    EXPECT_EQ(Zellen(html), erwartet) << team;
    stelle = rumpf.find("<tr>", stelle + 1);
    ++teams;
  }
  EXPECT_EQ(teams, 32u);
  EXPECT_EQ(stelle, std::string::npos) << "more rows than teams";
}

struct SPixelZahl {
  std::size_t nichtWeiss = 0;
  std::size_t dunkel = 0;    // text
  std::size_t kraeftig = 0;  // the heat map's strong end
  std::size_t alle = 0;
};

SPixelZahl Zaehlen(const SBild& bild) {
  SPixelZahl zahl;
  const SFarbe stark = HeatFarbe(1.0);
  for (std::size_t i = 0; i + 2 < bild.rgb.size(); i += 3) {
    const int r = bild.rgb[i];
    const int g = bild.rgb[i + 1];
    const int b = bild.rgb[i + 2];
    ++zahl.alle;
    if (r < 245 || g < 245 || b < 245) ++zahl.nichtWeiss;
    if (r < 90 && g < 90 && b < 90) ++zahl.dunkel;
    if (std::abs(r - stark.rot) + std::abs(g - stark.gruen) + std::abs(b - stark.blau) < 24) {
      ++zahl.kraeftig;
    }
  }
  return zahl;
}

TEST_F(BerichtImBrowser, BildschirmfotoIstNichtLeer) {
  const fs::path seite = SeiteAblegen(BeispielBericht());
  // A desktop, and a phone's width in a frame of a window 500 pixels wide.
  for (const int breite : {1280, 390}) {
    SCOPED_TRACE("Breite " + std::to_string(breite));
    const bool telefon = breite < 500;
    const SBild bild =
        Bildschirmfoto(telefon ? ImRahmen(seite, breite) : seite, telefon ? 500 : breite, 1200);
    ASSERT_EQ(bild.fehler, "");
    EXPECT_EQ(bild.breite, static_cast<std::uint32_t>(telefon ? 500 : breite));
    const SPixelZahl zahl = Zaehlen(bild);
    // Text, table lines and coloured cells cover a good part of the page;
    // text is dark, and the cells of the shares of 100 % are painted in the
    // strong colour.
    EXPECT_GT(zahl.nichtWeiss, zahl.alle / 20);
    EXPECT_GT(zahl.dunkel, zahl.alle / 200);
    EXPECT_GT(zahl.kraeftig, 400u);
  }
}

TEST_F(BerichtImBrowser, LigaseiteZeigtJedenPlatzJederMannschaft) {
  // A league of eighteen clubs; the first of them with markup in its name. The
  // browser finds both tables of the league with a cell for every column,
  // the escaped name as text, and paints the heat map.
  const fs::path ordner = ablage_.Pfad() / "liga";
  fs::create_directories(ordner);
  std::string rangliste;
  std::string spielplan = "<spielplan\n<heimvorteil 60\n<gruppen 1\n<liga Bundesliga\n";
  std::vector<std::string> clubs;
  for (int i = 1; i <= 18; ++i) {
    clubs.push_back(i == 1 ? "Fett<b>&amp;Co" : "Club" + std::to_string(i));
    rangliste += std::to_string(i) + " " + clubs.back() + " " + std::to_string(900 - 30 * i) + "\n";
    spielplan += clubs.back() + "\n";
  }
  std::ofstream(ordner / "rangliste.txt") << rangliste;
  std::ofstream(ordner / "spielplan.txt") << spielplan;
  ASSERT_EQ(
      StarteProgramm(ordner, {"--prognose", "2000", "--seed", "3", "--html", "seite.html"}, "")
          .status,
      0);
  const std::string dom = Chromium(ordner / "seite.html", {"--dump-dom"});
  ASSERT_NE(dom.find("</html>"), std::string::npos) << dom.substr(0, 500);
  EXPECT_EQ(dom.find("<b>"), std::string::npos);

  const std::string liga = Ausschnitt(dom, "<table id=\"liga\">", "</table>");
  EXPECT_EQ(Spaltenkoepfe(liga),
            std::vector<std::string>({"Mannschaft", "Meister", "Platz 1-4", "Platz 16",
                                      "Platz 17-18", "Punkte", "Platz"}));
  const std::string karte = Ausschnitt(dom, "<table id=\"plaetze\">", "</table>");
  std::vector<std::string> koepfe = {"Mannschaft"};
  for (int platz = 1; platz <= 18; ++platz) koepfe.push_back(std::to_string(platz) + ".");
  EXPECT_EQ(Spaltenkoepfe(karte), koepfe);
  for (const auto& [tabelle, zellen] :
       {std::pair{liga, std::size_t{6}}, std::pair{karte, std::size_t{18}}}) {
    const std::string rumpf = Ausschnitt(tabelle, "<tbody>", "</tbody>");
    std::vector<std::string> namen = Texte(rumpf, "<th scope=\"row\">");
    std::vector<std::string> erwartet;
    for (const std::string& club : clubs) erwartet.push_back(HtmlText(club));
    EXPECT_TRUE(std::is_permutation(namen.begin(), namen.end(), erwartet.begin(), erwartet.end()));
    for (std::size_t stelle = rumpf.find("<tr>"); stelle != std::string::npos;
         stelle = rumpf.find("<tr>", stelle + 1)) {
      EXPECT_EQ(Zellen(rumpf.substr(stelle, rumpf.find("</tr>", stelle) - stelle)).size(), zellen);
    }
  }

  const SBild bild = Bildschirmfoto(ordner / "seite.html", 1280, 1600);
  ASSERT_EQ(bild.fehler, "");
  const SPixelZahl zahl = Zaehlen(bild);
  EXPECT_GT(zahl.nichtWeiss, zahl.alle / 20);
  EXPECT_GT(zahl.dunkel, zahl.alle / 200);
}

// --- On a phone -------------------------------------------------------------------------

// Scrolls to every table with a heading whose rows begin with a name,
// scrolls its frame (.rolle) to the right end and notes where the heading of
// the names, the first row's name and that row's last cell are in the
// frame, which element lies on top at the middle of the name, and the last
// cell's colour: "id|scrolls|heading l r|name l r t b|on top|cell l r t b|r,g,b" a
// table, ";" between tables, in the outer page's body as data-lagen.
// clang-format off
const char* const kLagenSkript = R"skript(
window.addEventListener("load", () => {
  const d = document.getElementById("seite").contentDocument;
  const lagen = [];
  const rand = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.right, r.top, r.bottom]; };
  d.querySelectorAll(".rolle > table").forEach((tabelle, nummer) => {
    const zeile = tabelle.querySelector("tbody tr");
    const kopf = tabelle.querySelector("thead th");
    if (!zeile || !kopf || !zeile.firstElementChild.matches("th[scope=row]")) return;
    tabelle.scrollIntoView({block: "start"});
    const rolle = tabelle.parentElement;
    const schiebt = rolle.scrollWidth > rolle.clientWidth;
    rolle.scrollLeft = rolle.scrollWidth;
    const name = zeile.firstElementChild;
    const zelle = zeile.lastElementChild;
    const n = rand(name);
    const oben = d.elementFromPoint((n[0] + n[1]) / 2, (n[2] + n[3]) / 2);
    // A cell without a colour of its own shows the page's white.
    const hinten = getComputedStyle(zelle).backgroundColor;
    const farbe = hinten == "rgba(0, 0, 0, 0)" ? "255,255,255" : hinten.replace(/[^0-9,]/g, "");
    lagen.push([tabelle.id || "Tabelle " + nummer, schiebt ? 1 : 0, rand(kopf).slice(0, 2).join(" "),
                n.join(" "), oben && name.contains(oben) ? 1 : 0, rand(zelle).join(" "),
                farbe].join("|"));
  });
  // Back to the first of them, as it was measured, for the screenshot
  // (scrollIntoView moves its frame back to the left as well).
  const erste = d.querySelector(".rolle > table:has(thead) tbody tr > th[scope=row]:first-child");
  if (erste) {
    erste.closest("table").scrollIntoView({block: "start"});
    erste.closest(".rolle").scrollLeft = erste.closest(".rolle").scrollWidth;
  }
  document.body.setAttribute("data-lagen", lagen.join(";"));
});
)skript";
// clang-format on

struct SLage {
  std::string tabelle;
  bool schiebt = false;
  double kopf[2] = {};
  double name[4] = {};  // left, right, top, bottom
  bool nameOben = false;
  double zelle[4] = {};
  int farbe[3] = {};
};

std::vector<SLage> LagenLesen(const std::string& dom) {
  std::vector<SLage> lagen;
  const std::string anfang = "data-lagen=\"";
  const std::size_t von = dom.find(anfang);
  if (von == std::string::npos) return lagen;
  const std::size_t bis = dom.find('"', von + anfang.size());
  std::istringstream tabellen(dom.substr(von + anfang.size(), bis - von - anfang.size()));
  for (std::string eintrag; std::getline(tabellen, eintrag, ';');) {
    std::istringstream felder(eintrag);
    std::vector<std::string> teile;
    for (std::string teil; std::getline(felder, teil, '|');) teile.push_back(teil);
    if (teile.size() != 7) continue;
    SLage lage;
    lage.tabelle = teile[0];
    lage.schiebt = teile[1] == "1";
    std::istringstream(teile[2]) >> lage.kopf[0] >> lage.kopf[1];
    std::istringstream(teile[3]) >> lage.name[0] >> lage.name[1] >> lage.name[2] >> lage.name[3];
    lage.nameOben = teile[4] == "1";
    std::istringstream(teile[5]) >> lage.zelle[0] >> lage.zelle[1] >> lage.zelle[2] >>
        lage.zelle[3];
    std::replace(teile[6].begin(), teile[6].end(), ',', ' ');
    std::istringstream(teile[6]) >> lage.farbe[0] >> lage.farbe[1] >> lage.farbe[2];
    lagen.push_back(lage);
  }
  return lagen;
}

// The pixels of a rectangle of the screenshot, a few pixels in from its
// edges (where the lines between cells are).
std::vector<std::array<int, 3>> Pixel(const SBild& bild, const double rand[4]) {
  std::vector<std::array<int, 3>> pixel;
  for (int y = static_cast<int>(rand[2]) + 3; y < static_cast<int>(rand[3]) - 3; ++y) {
    for (int x = static_cast<int>(rand[0]) + 3; x < static_cast<int>(rand[1]) - 3; ++x) {
      if (x < 0 || y < 0 || x >= static_cast<int>(bild.breite) ||
          y >= static_cast<int>(bild.hoehe)) {
        continue;
      }
      const std::size_t i = (static_cast<std::size_t>(y) * bild.breite + x) * 3;
      pixel.push_back({bild.rgb[i], bild.rgb[i + 1], bild.rgb[i + 2]});
    }
  }
  return pixel;
}

TEST_F(BerichtImBrowser, AufDemTelefonBleibtDerNameNebenDerLetztenSpalte) {
  // The pages of 2026 (seven columns, 48 teams) and of a league (a column
  // for each of 18 places), 390 pixels wide, as a phone held upright. Each
  // table scrolled to its right end: the names' heading, the first row's
  // name and its last cell (the title, the last place) are all within the
  // screen, and the name lies on top of the cells passing beneath it.
  struct SSeite {
    const char* beispiel;
    std::vector<std::string> schieben;  // tables wider than the phone
  };
  const std::vector<SSeite> seiten = {{"wm2026", {"stufen"}},
                                      {"bundesliga2025", {"liga", "plaetze"}}};
  constexpr double kBreite = 390;
  for (const SSeite& beispiel : seiten) {
    SCOPED_TRACE(beispiel.beispiel);
    const fs::path seite = ablage_.Pfad() / "seite.html";
    const SLauf lauf = StarteProgramm(
        fs::path(WM_BEISPIELE) / beispiel.beispiel,
        {"--prognose", "300", "--seed", "7", "--threads", "1", "--html", seite.string()}, "");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const fs::path rahmen = ImRahmen(seite, static_cast<int>(kBreite), kLagenSkript);
    const std::vector<SLage> lagen = LagenLesen(Chromium(rahmen, {"--dump-dom"}));
    ASSERT_FALSE(lagen.empty());
    std::vector<std::string> geschoben;
    for (const SLage& lage : lagen) {
      SCOPED_TRACE(lage.tabelle);
      if (lage.schiebt) geschoben.push_back(lage.tabelle);
      EXPECT_GE(lage.kopf[0], 0);
      EXPECT_LE(lage.kopf[1], kBreite);
      EXPECT_GE(lage.name[0], 0);
      EXPECT_LE(lage.name[1], kBreite);
      EXPECT_GT(lage.name[1] - lage.name[0], 20);
      EXPECT_TRUE(lage.nameOben);
      EXPECT_GE(lage.zelle[0], lage.name[1] - 1);
      EXPECT_LE(lage.zelle[1], kBreite);
    }
    // The tables that scroll at all: the case the sticky names are for.
    for (const std::string& tabelle : beispiel.schieben) {
      EXPECT_NE(std::find(geschoben.begin(), geschoben.end(), tabelle), geschoben.end()) << tabelle;
    }

    // On the screen, the first table's name is text on its own white: no
    // colour of the cells beneath shows through; its last cell shows its
    // colour.
    const SBild bild = Bildschirmfoto(rahmen, 500, 1400);
    ASSERT_EQ(bild.fehler, "");
    const SLage& erste = lagen.front();
    std::size_t dunkel = 0;
    std::size_t farbig = 0;
    for (const auto& [r, g, b] : Pixel(bild, erste.name)) {
      if (r < 90 && g < 90 && b < 90) ++dunkel;
      if (std::max({r, g, b}) - std::min({r, g, b}) > 40) ++farbig;
    }
    EXPECT_GT(dunkel, 10u);
    EXPECT_EQ(farbig, 0u);
    const std::vector<std::array<int, 3>> zelle = Pixel(bild, erste.zelle);
    ASSERT_FALSE(zelle.empty());
    const std::size_t wieZelle = std::count_if(zelle.begin(), zelle.end(), [&](const auto& p) {
      return std::abs(p[0] - erste.farbe[0]) + std::abs(p[1] - erste.farbe[1]) +
                 std::abs(p[2] - erste.farbe[2]) <
             12;
    });
    EXPECT_GT(wieZelle, zelle.size() / 2);
  }
}

TEST_F(BerichtImBrowser, LigaseiteMitTabelleUndSpieltagen) {
  // A league of four with three results and its fixtures on four matchdays
  // (listed 1, 3, 2, 4). Beta and Alpha have 3 points and 2:2 goals each;
  // Beta is ahead on away goals in their two matches. Delta and Koeln have
  // drawn their one match; nothing but their names tells them apart. Open:
  // one match of matchday 2, two each of matchdays 3 and 4. The browser
  // finds the table of the day first, in that order, and only the next
  // matchday outside the closed section.
  const fs::path ordner = ablage_.Pfad() / "spieltage";
  fs::create_directories(ordner);
  std::ofstream(ordner / "rangliste.txt") << "1 Alpha 600\n2 Beta 550\n3 Koeln 500\n4 Delta 450\n";
  std::ofstream(ordner / "spielplan.txt")
      << "<spielplan\n<regeln bundesliga\n<gruppen 1\n<liga Liga\nAlpha\nBeta\nKoeln\nDelta\n"
         "<spieltag 1\n<partie Beta - Alpha\n<partie Koeln - Delta\n"
         "<spieltag 3\n<partie Alpha - Koeln\n<partie Delta - Beta\n"
         "<spieltag 2\n<partie Alpha - Beta\n<partie Delta - Koeln\n"
         "<spieltag 4\n<partie Koeln - Alpha\n<partie Beta - Delta\n";
  std::ofstream(ordner / "ergebnisse.txt")
      << "<datum 02.05.2026\nLiga: Beta - Alpha 1:0\nLiga: Koeln - Delta 0:0\n"
         "<datum 09.05.2026\nLiga: Alpha - Beta 2:1\n";
  ASSERT_EQ(StarteProgramm(ordner, {"--prognose", "500", "--seed", "3", "--html", "seite.html"}, "")
                .status,
            0);
  const std::string dom = Chromium(ordner / "seite.html", {"--dump-dom"});
  ASSERT_NE(dom.find("</html>"), std::string::npos) << dom.substr(0, 500);
  EXPECT_NE(dom.find("<span>Stand 09.05.2026</span>"), std::string::npos);

  const std::size_t standStelle = dom.find("<table id=\"stand\">");
  ASSERT_NE(standStelle, std::string::npos);
  EXPECT_LT(standStelle, dom.find("<table id=\"liga\">"));
  const std::string stand = Ausschnitt(dom, "<table id=\"stand\">", "</table>");
  EXPECT_EQ(Spaltenkoepfe(stand), std::vector<std::string>({"Platz", "Mannschaft", "Spiele", "S",
                                                            "U", "N", "Tore", "Diff.", "Punkte"}));
  const std::string rumpf = Ausschnitt(stand, "<tbody>", "</tbody>");
  EXPECT_EQ(Texte(rumpf, "<th scope=\"row\">"),
            std::vector<std::string>({"Beta", "Alpha", "Delta", "Koeln"}));
  EXPECT_EQ(Texte(rumpf, "<tr><td>"), std::vector<std::string>({"1", "2", "3", "4"}));

  // The next matchday before the section; the section closed, with the
  // later matchdays in it, each match in one table of its matchday.
  const std::string details = Ausschnitt(dom, "<details", "</details>");
  ASSERT_FALSE(details.empty());
  EXPECT_EQ(details.substr(0, details.find('>')).find("open"), std::string::npos) << details;
  EXPECT_LT(dom.find("<h3>2. Spieltag</h3>"), dom.find("<details"));
  EXPECT_NE(details.find("<h3>3. Spieltag</h3>"), std::string::npos);
  EXPECT_NE(details.find("<h3>4. Spieltag</h3>"), std::string::npos);
  const std::string naechste = Ausschnitt(dom, "<table id=\"spiele\">", "</table>");
  EXPECT_EQ(Texte(naechste, "<th scope=\"row\">"), std::vector<std::string>({"Delta", "Koeln"}));
  EXPECT_EQ(Texte(Ausschnitt(details, "<table id=\"spiele-4\">", "</table>"), "<th scope=\"row\">"),
            std::vector<std::string>({"Koeln", "Alpha", "Beta", "Delta"}));
}

TEST_F(BerichtImBrowser, WasWaereWennUndWieVielePunkteReichenAufDerLigaseite) {
  // A league of four, each pair once, two matchdays played: Alpha 6 points,
  // Beta and Gamma 3, Delta 0. On matchday 3 a side of 30000 ranking points
  // meets one of 1 twice: the strong side wins 5:0 in every run, so Alpha
  // ends with 9, Gamma 6, Beta 3, Delta 0. The browser finds after the
  // next matches one table per match of matchday 3, each outcome with both
  // teams, a draw and the weak side's win without any run ("-"), and the
  // points table from the most points down, the champion's 9 at 100 %.
  const fs::path ordner = ablage_.Pfad() / "rechenspiele";
  fs::create_directories(ordner);
  std::ofstream(ordner / "rangliste.txt") << "1 Alpha 30000\n2 Gamma 30000\n3 Beta 1\n4 Delta 1\n";
  std::ofstream(ordner / "spielplan.txt")
      << "<spielplan\n<gruppen 1\n<gruppe Liga\nAlpha\nBeta\nGamma\nDelta\n"
         "<spieltag 1\n<partie Alpha - Gamma\n<partie Beta - Delta\n"
         "<spieltag 2\n<partie Gamma - Beta\n<partie Delta - Alpha\n"
         "<spieltag 3\n<partie Alpha - Beta\n<partie Gamma - Delta\n";
  std::ofstream(ordner / "ergebnisse.txt")
      << "Liga: Alpha - Gamma 2:0\nLiga: Beta - Delta 2:0\nLiga: Gamma - Beta 2:0\n"
         "Liga: Delta - Alpha 0:3\n";
  ASSERT_EQ(StarteProgramm(ordner, {"--prognose", "200", "--seed", "3", "--html", "seite.html"}, "")
                .status,
            0);
  const std::string dom = Chromium(ordner / "seite.html", {"--dump-dom"});
  ASSERT_NE(dom.find("</html>"), std::string::npos) << dom.substr(0, 500);
  const std::size_t ueberschrift = dom.find("<h2>Was w\xC3\xA4re, wenn</h2>");
  ASSERT_NE(ueberschrift, std::string::npos);
  EXPECT_LT(dom.find("<table id=\"spiele\">"), ueberschrift);
  EXPECT_EQ(dom.find("<table id=\"wenn-3\">"), std::string::npos);

  const std::string erstes = Ausschnitt(dom, "<table id=\"wenn-1\">", "</table>");
  EXPECT_NE(erstes.find("<caption>Alpha \xE2\x80\x93 Beta (Liga, 3. Spieltag)</caption>"),
            std::string::npos)
      << erstes;
  EXPECT_EQ(Spaltenkoepfe(erstes),
            std::vector<std::string>(
                {"Wenn", "H\xC3\xA4ufigkeit", "Mannschaft", "Meister", "Punkte", "Platz"}));
  EXPECT_EQ(Texte(erstes, "<th scope=\"row\" rowspan=\"2\">"),
            std::vector<std::string>({"Sieg Alpha", "Unentschieden", "Sieg Beta"}));
  EXPECT_EQ(Texte(erstes, "<td class=\"text\">"),
            std::vector<std::string>({"Alpha", "Beta", "Alpha", "Beta", "Alpha", "Beta"}));
  // Sieg Alpha: every run, Alpha champion with 9 points on place 1, Beta
  // with 3 on place 3; the other two outcomes none.
  EXPECT_EQ(Texte(erstes, "<td rowspan=\"2\">"), std::vector<std::string>({"100", "0", "0"}));
  const std::vector<std::string> zellen = Texte(Ausschnitt(erstes, "<tbody>", "</tbody>"), ">");
  std::vector<std::string> zahlen;
  for (const std::string& z : zellen) {
    if (!z.empty() && z != "\n" &&
        z.find_first_not_of("0123456789,\xE2\x80\x93") == std::string::npos)
      zahlen.push_back(z);
  }
  const std::string strich = "\xE2\x80\x93";
  EXPECT_EQ(zahlen,
            std::vector<std::string>({"100", "100",  "9,0",  "1,0",  "0",    "3,0",  "3,0",
                                      "0",   strich, strich, strich, strich, strich, strich,
                                      "0",   strich, strich, strich, strich, strich, strich}));
  const std::string zweites = Ausschnitt(dom, "<table id=\"wenn-2\">", "</table>");
  EXPECT_NE(zweites.find("<caption>Gamma \xE2\x80\x93 Delta (Liga, 3. Spieltag)</caption>"),
            std::string::npos);

  const std::string punkte = Ausschnitt(dom, "<table id=\"punkte\">", "</table>");
  EXPECT_GT(dom.find("<table id=\"punkte\">"), ueberschrift);
  EXPECT_EQ(Spaltenkoepfe(punkte), std::vector<std::string>({"Punkte", "Vereine", "Meister"}));
  EXPECT_EQ(Texte(punkte, "<th scope=\"row\">"), std::vector<std::string>({"9", "6", "3", "0"}));
  EXPECT_EQ(Texte(punkte, "<td>"), std::vector<std::string>({"200", "200", "200", "200"}));
}

}  // namespace
