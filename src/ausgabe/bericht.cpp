/*
 * Turns a filled SBericht into one HTML page, written straight to the stream from top to bottom.
 * BerichtSchreiben sets the order of the sections and chooses by `tabelle.liga` between the stage
 * table with the groups and the league's parts; each helper then decides from its own data what it
 * leaves out. Two kinds of numbers meet here: counts of runs, which mean something only against
 * `tabelle.laeufe`, and the odds of single matches, which arrive as fractions. No list is sorted
 * on the way, so rows appear in the order in which the caller filled them.
 */
#include "ausgabe/bericht.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ausgabe/ligaseite.h"
#include "ausgabe/ranglistentabelle.h"
#include "ausgabe/seitenteile.h"
#include "ausgabe/standtabelle.h"
#include "ausgabe/wenntabelle.h"

namespace wm {

namespace {

// --- Page pieces -------------------------------------------------------------

const char* const kStil =
    ":root{color-scheme:light}"
    "body{font-family:system-ui,-apple-system,\"Segoe UI\",Roboto,\"Helvetica Neue\",Arial,"
    "sans-serif;color:#111;background:#fff;line-height:1.4;margin:0 auto;max-width:75rem;"
    "padding:1rem 1.25rem}"
    "h1{font-size:1.6rem;margin:.25rem 0}"
    "h2{font-size:1.25rem;margin:1.75rem 0 .5rem;border-bottom:2px solid #08519c}"
    ".kopf{margin:.25rem 0 .5rem;color:#333}"
    ".kopf span{display:inline-block;white-space:nowrap;margin-right:1.25rem}"
    ".rolle{overflow-x:auto;max-width:100%}"
    "table{border-collapse:collapse;font-variant-numeric:tabular-nums;margin:.25rem 0 1rem}"
    "caption{text-align:left;font-weight:600;padding:.25rem 0}"
    "th,td{border:1px solid #c8c8c8;padding:.2rem .5rem}"
    "thead th{background:#eef1f5;font-weight:600;vertical-align:bottom;text-align:left}"
    "th[scope=row]{text-align:left;font-weight:normal;white-space:nowrap;background:#fff}"
    // A table wider than the screen scrolls within its frame (.rolle); the
    // column of the names stays in view, its heading with it, opaque over
    // the cells passing beneath, with a line of its own (the collapsed
    // borders stay behind).
    "th[scope=row]:first-child,table:has(th[scope=row]:first-child) thead th:first-child{"
    "position:sticky;left:0;z-index:1;box-shadow:inset -1px 0 #c8c8c8}"
    "td,th.zahl{text-align:right;min-width:2.5rem}"
    "td.text{text-align:left}"
    "td,th{-webkit-print-color-adjust:exact;print-color-adjust:exact}"
    ".gruppen>div{display:inline-block;vertical-align:top;margin-right:2rem;max-width:100%}"
    ".skala td{min-width:3rem;text-align:center}"
    ".hinweis{color:#444;font-size:.9rem}"
    "@media (max-width:40rem){body{padding:.5rem;font-size:.9rem}"
    "th,td{padding:.15rem .3rem}td,th.zahl{min-width:2rem}h1{font-size:1.3rem}"
    "th[scope=row]{white-space:normal}.gruppen>div{margin-right:0;display:block}}"
    "@media print{body{max-width:none;padding:0;font-size:9pt}th,td{padding:.1rem .4rem}"
    "td,th.zahl{min-width:0}.gruppen>div{margin-right:1rem}"
    ".rolle{overflow:visible}.gruppen>div,caption{break-inside:avoid}tr{break-inside:avoid}"
    "h2{break-after:avoid}}";

// What was simulated: tournaments, or seasons of a league; `viele` for the
// plural whatever the number.
const char* Laeufe(const SPrognoseTabelle& tabelle, bool viele = false) {
  // The singular stands for exactly one run; 0 runs take the plural.
  const bool eins = tabelle.laeufe == 1 && !viele;
  if (tabelle.liga) return eins ? "Spielzeit" : "Spielzeiten";
  return eins ? "Turnier" : "Turniere";
}

// A stage's name with a soft hyphen where a narrow screen may break it:
// "Achtel-finale", "Gruppen-sieg".
std::string Trennbar(const std::string& text) {
  for (const std::string ende : {"finale", "sieg"}) {
    // At least four bytes must remain before the ending, so that no tiny stump is split off:
    // "Achtelfinale" has 12 bytes, more than 6 + 3, and becomes "Achtel" and "finale". A shorter
    // name falls through to the plain return.
    if (text.size() > ende.size() + 3 && text.ends_with(ende)) {
      // The soft hyphen is an HTML entity and is therefore added after escaping; the result is
      // finished markup and must not be escaped again.
      return HtmlText(text.substr(0, text.size() - ende.size())) + "&shy;" + ende;
    }
  }
  return HtmlText(text);
}

// The label before the date depends on what the date means: "Stand" for the day of the latest
// known result, "Seite vom" for the day of writing. The line about the ratings appears only when
// there is one.
void Kopf(std::ostream& aus, const SBericht& bericht) {
  const std::uint64_t laeufe = bericht.tabelle.laeufe;
  aus << "<header>\n<h1>Prognose: " << HtmlText(bericht.titel) << "</h1>\n<p class=\"kopf\">"
      << "<span>" << Tausender(laeufe) << " simulierte " << Laeufe(bericht.tabelle)
      << "</span><span>Startwert " << bericht.seed << "</span><span>"
      << (bericht.datumDerErgebnisse ? "Stand " : "Seite vom ") << HtmlText(bericht.datum)
      << "</span><span>Punkteskala " << bericht.skala
      << " %</span><span>Bekannte Ergebnisse: " << bericht.ergebnisseAnzahl << "</span>";
  if (!bericht.elo.empty()) aus << "<span>" << HtmlText(bericht.elo) << "</span>";
  aus << "</p>\n</header>\n";
}

void Stufentabelle(std::ostream& aus, const SBericht& bericht) {
  const SPrognoseTabelle& tabelle = bericht.tabelle;
  aus << "<section>\n<h2>Chancen je Runde</h2>\n<div class=\"rolle\">\n"
         "<table id=\"stufen\">\n<thead><tr>";
  Kopfzelle(aus, "Mannschaft", false);
  for (const std::string& spalte : tabelle.spalten) {
    // Written by hand because Trennbar returns escaped text with an entity in it; escaping it once
    // more would show "&shy;" to the reader.
    aus << "<th scope=\"col\" class=\"zahl\">" << Trennbar(spalte) << "</th>";
  }
  aus << "</tr></thead>\n<tbody>\n";
  for (const SPrognoseZeile& zeile : tabelle.zeilen) {
    aus << "<tr><th scope=\"row\">" << HtmlText(zeile.team) << "</th>";
    // The cells follow the row's own counts while the headings follow `spalten`. Nothing is padded
    // here, so each row needs one count per column, in the same order, or its cells stand under
    // the wrong headings.
    for (std::size_t spalte = 0; spalte < zeile.anzahl.size(); ++spalte) {
      // The count and the number of runs are handed on instead of a rounded percentage, so that a
      // team that got there once in 100000 runs can still be told from one that never did, as the
      // note under the table promises.
      ZahlZelle(aus, zeile.anzahl[spalte], tabelle.laeufe, StatusIn(zeile.status, spalte));
    }
    aus << "</tr>\n";
  }
  aus << "</tbody>\n</table>\n</div>\n";

  FarbskalaSchreiben(aus);
  aus << "<p class=\"hinweis\">Anteil der simulierten Turniere, in denen die "
         "Mannschaft die Gruppe gewinnt, die Runde erreicht oder den Titel holt. "
         "&lt;1 und &gt;99: selten, aber nicht nie, bzw. fast, aber nicht immer; 0 und 100 "
         "stehen nur, wo es in keinem bzw. in jedem Turnier so kam.</p>\n";
  // The marks are explained only when the table has some.
  if (MitMarken(tabelle)) MarkenLegende(aus);
  aus << "</section>\n";
}

void Gruppen(std::ostream& aus, const SBericht& bericht) {
  if (bericht.gruppen.empty()) return;
  const std::uint64_t laeufe = bericht.tabelle.laeufe;
  aus << "<section>\n<h2>Gruppen</h2>\n<div class=\"gruppen\">\n";
  for (const SGruppenPrognose& gruppe : bericht.gruppen) {
    // The longest row sets the number of place columns. If one row has counts for four places and
    // another for three, the table gets four columns and the shorter row is filled up with a count
    // of 0.
    std::size_t plaetze = 0;
    for (const SGruppenZeile& zeile : gruppe.zeilen)
      plaetze = std::max(plaetze, zeile.platz.size());
    aus << "<div class=\"rolle\"><table>\n<caption>Gruppe " << HtmlText(gruppe.name)
        << "</caption>\n<thead><tr>";
    Kopfzelle(aus, "Mannschaft", false);
    for (std::size_t platz = 1; platz <= plaetze; ++platz) {
      Kopfzelle(aus, std::to_string(platz) + ".");
    }
    // Both extra columns are decided group by group, so neighbouring tables may differ in width.
    // The same two conditions, in the same order, guard the cells below; change them together.
    if (gruppe.mitWeiter) Kopfzelle(aus, "Weiter");
    if (gruppe.mitDritten) Kopfzelle(aus, "als Dritter");
    aus << "</tr></thead>\n<tbody>\n";
    for (const SGruppenZeile& zeile : gruppe.zeilen) {
      aus << "<tr><th scope=\"row\">" << HtmlText(zeile.team) << "</th>";
      for (std::size_t platz = 0; platz < plaetze; ++platz) {
        ZahlZelle(aus, platz < zeile.platz.size() ? zeile.platz[platz] : 0, laeufe);
      }
      if (gruppe.mitWeiter) ZahlZelle(aus, zeile.weiter, laeufe);
      if (gruppe.mitDritten) ZahlZelle(aus, zeile.alsDritter, laeufe);
      aus << "</tr>\n";
    }
    aus << "</tbody>\n</table></div>\n";
  }
  // The sentence on third places is added as soon as one group has that column. The literal is
  // split before "als Dritter" because a hex escape swallows every hex digit that follows it, and
  // the "a" would become part of \x9C's neighbour \x9E; the splits before "chsten" and "en."
  // further down have the same reason.
  aus << "</div>\n<p class=\"hinweis\">Anteil der Turniere mit jedem Platz in der Gruppe; "
         "\xE2\x80\x9EWeiter\xE2\x80\x9C z\xC3\xA4hlt jedes Weiterkommen"
      << (std::any_of(bericht.gruppen.begin(), bericht.gruppen.end(),
                      [](const SGruppenPrognose& g) { return g.mitDritten; })
              ? ", auch als einer der besten Gruppendritten; \xE2\x80\x9E"
                "als Dritter\xE2\x80\x9C: "
                "davon als einer der besten Dritten"
              : "")
      << ".</p>\n</section>\n";
}

// The table of the matches [anfang, ende) of the page's list; `ko` and
// `tipps` say whether the page's matches have those columns.
void SpieleTabelle(std::ostream& aus, const SBericht& bericht, std::size_t anfang, std::size_t ende,
                   bool ko, bool tipps, const std::string& id) {
  // `ko` and `tipps` describe the whole page and not just this range, so the tables of all
  // matchdays have the same columns. `id` goes into the page as it is and must differ from table
  // to table.
  aus << "<div class=\"rolle\"><table id=\"" << id << "\">\n<thead><tr>";
  Kopfzelle(aus, "Spiel", false);
  Kopfzelle(aus, "Mannschaft 1", false);
  Kopfzelle(aus, "Mannschaft 2", false);
  Kopfzelle(aus, "Sieg 1");
  Kopfzelle(aus, "Unentschieden");
  Kopfzelle(aus, "Sieg 2");
  if (ko) {
    Kopfzelle(aus, "Weiter 1");
    Kopfzelle(aus, "Weiter 2");
  }
  if (tipps) {
    Kopfzelle(aus, "Tipp");
    Kopfzelle(aus, "Punkte");
  }
  aus << "</tr></thead>\n<tbody>\n";
  for (std::size_t i = anfang; i < ende; ++i) {
    const SSpielQuote& spiel = bericht.spiele[i];
    aus << "<tr><td class=\"text\">" << HtmlText(spiel.spiel) << "</td><th scope=\"row\">"
        << HtmlText(spiel.team1) << "</th><th scope=\"row\">" << HtmlText(spiel.team2) << "</th>";
    // These are fractions from the model, not counts of runs, so the number of runs plays no part;
    // 0.4567 is passed on as it is, next to its text with one decimal.
    for (double anteil : {spiel.sieg1, spiel.unentschieden, spiel.sieg2}) {
      Zelle(aus, anteil, ProzentText(anteil, 1));
    }
    if (ko && spiel.ko) {
      Zelle(aus, spiel.weiter1, ProzentText(spiel.weiter1, 1));
      Zelle(aus, spiel.weiter2, ProzentText(spiel.weiter2, 1));
    } else if (ko) {
      // A match that is no tie still needs two cells here, or its tip would slide under "Weiter
      // 1".
      aus << "<td></td><td></td>";
    }
    if (tipps && !spiel.tipp.empty()) {
      aus << "<td>" << HtmlText(spiel.tipp) << "</td><td>" << Komma(spiel.tippPunkte, 2) << "</td>";
    } else if (tipps) {
      // As above: a match without a tip keeps the row as wide as the heading.
      aus << "<td></td><td></td>";
    }
    aus << "</tr>\n";
  }
  aus << "</tbody>\n</table></div>\n";
}

// A league's matches by matchday: the next one open, each later one under
// its heading behind a section the reader opens (no script).
void SpieleNachSpieltagen(std::ostream& aus, const SBericht& bericht, bool ko, bool tipps) {
  const std::vector<SSpielQuote>& spiele = bericht.spiele;
  // Becomes true once the section to open has been started, so that it is started once and closed
  // only if it was.
  bool zu = false;
  for (std::size_t anfang = 0; anfang < spiele.size();) {
    // Takes the run of neighbouring matches with the same matchday: 5, 5, 6, 6, 6, 7 gives the
    // ranges [0, 2), [2, 5) and [5, 6). The first comparison is of a match with itself, so each
    // round moves on by at least one. The list must be in matchday order; a matchday that came
    // back later would get a second heading and a table id already used.
    std::size_t ende = anfang;
    while (ende < spiele.size() && spiele[ende].spieltag == spiele[anfang].spieltag) ++ende;
    const std::string name = spiele[anfang].spieltag > 0
                                 ? std::to_string(spiele[anfang].spieltag) + ". Spieltag"
                                 : "Ohne Spieltag";
    // Reached with the second matchday, so a list with a single one has no section to open.
    if (anfang > 0 && !zu) {
      aus << "<details id=\"weitere-spieltage\">\n<summary>Die weiteren Spieltage</summary>\n";
      zu = true;
    }
    aus << "<h3>" << name << "</h3>\n";
    // The first table gets the plain id "spiele", the same one as the undivided table in Spiele,
    // so the next matches are found under one id either way. Later ones carry their matchday, such
    // as "spiele-6".
    SpieleTabelle(
        aus, bericht, anfang, ende, ko, tipps,
        anfang == 0 ? std::string("spiele") : "spiele-" + std::to_string(spiele[anfang].spieltag));
    anfang = ende;
  }
  if (zu) aus << "</details>\n";
}

// One section with two headings: the matches still to come and the results already known. Each
// half has a sentence for an empty list, so the section itself is never left out.
void Spiele(std::ostream& aus, const SBericht& bericht) {
  aus << "<section>\n<h2>Die n\xC3\xA4"
         "chsten Spiele</h2>\n";
  if (bericht.spiele.empty()) {
    aus << "<p>Kein offenes Spiel, dessen Mannschaften schon feststehen.</p>\n";
  } else {
    // Both questions are asked of the full list before anything is split by matchday, which keeps
    // the columns equal in all its tables.
    const bool ko = std::any_of(bericht.spiele.begin(), bericht.spiele.end(),
                                [](const SSpielQuote& s) { return s.ko; });
    const bool tipps = std::any_of(bericht.spiele.begin(), bericht.spiele.end(),
                                   [](const SSpielQuote& s) { return !s.tipp.empty(); });
    // One match with a matchday is enough to divide the list; those with 0 then stand under "Ohne
    // Spieltag".
    if (std::any_of(bericht.spiele.begin(), bericht.spiele.end(),
                    [](const SSpielQuote& s) { return s.spieltag > 0; })) {
      SpieleNachSpieltagen(aus, bericht, ko, tipps);
    } else {
      SpieleTabelle(aus, bericht, 0, bericht.spiele.size(), ko, tipps, "spiele");
    }
    aus << "<p class=\"hinweis\">Genaue Chancen aus dem Modell, nicht "
           "aus den Simulationen: Sieg und Unentschieden nach 90 Minuten; \xE2\x80\x9EWeiter\xE2"
           "\x80\x9C mit Verl\xC3\xA4ngerung und Elfmeterschie\xC3\x9F"
           "en.";
    // The rule is explained only when the tables have the tip columns it belongs to.
    if (tipps) {
      aus << " Tipp: das Ergebnis nach 90 Minuten, das im Tippspiel nach der Regel "
          << HtmlText(bericht.tippRegel)
          << " (Punkte f\xC3\xBCr das genaue Ergebnis, die Tordifferenz, die Tendenz) im Mittel "
             "die meisten Punkte bringt; Punkte: so viele im Mittel.";
    }
    aus << "</p>\n";
  }

  aus << "<h2>Bekannte Ergebnisse</h2>\n";
  if (bericht.ergebnisse.empty()) {
    aus << "<p>Noch keine Ergebnisse eingetragen.</p>\n";
  } else {
    aus << "<div class=\"rolle\"><table id=\"ergebnisse\">\n<thead><tr>";
    Kopfzelle(aus, "Spiel", false);
    Kopfzelle(aus, "Mannschaft 1", false);
    Kopfzelle(aus, "Mannschaft 2", false);
    Kopfzelle(aus, "Ergebnis", false);
    aus << "</tr></thead>\n<tbody>\n";
    for (const SBekanntesErgebnis& ergebnis : bericht.ergebnisse) {
      aus << "<tr><td class=\"text\">" << HtmlText(ergebnis.spiel) << "</td><th scope=\"row\">"
          << HtmlText(ergebnis.team1) << "</th><th scope=\"row\">" << HtmlText(ergebnis.team2)
          << "</th><td class=\"text\">" << HtmlText(ergebnis.stand) << "</td></tr>\n";
    }
    aus << "</tbody>\n</table></div>\n";
    // Stays true until the first unused result is written. That one brings the opening words,
    // later ones a semicolon, and the full stop and closing tag follow only if there was one: with
    // `verfehlt` of 3, 0 and 5 the paragraph names the first and third result, and with zeros
    // alone there is no paragraph.
    bool kopf = true;
    for (const SBekanntesErgebnis& ergebnis : bericht.ergebnisse) {
      // 0 means that its teams met there in every run, so there is nothing to report.
      if (ergebnis.verfehlt == 0) continue;
      aus << (kopf ? "<p id=\"verfehlt\">Nicht verwendet, weil die Mannschaften dort nicht "
                     "aufeinandertrafen (das Spiel wurde dann simuliert): "
                   : "; ")
          << HtmlText(ergebnis.spiel) << ": " << HtmlText(ergebnis.team1) << " \xE2\x80\x93 "
          << HtmlText(ergebnis.team2) << " " << HtmlText(ergebnis.stand) << " in "
          << ergebnis.verfehlt << " von " << bericht.tabelle.laeufe << " Turnieren";
      kopf = false;
    }
    if (!kopf) aus << ".</p>\n";
  }
  aus << "</section>\n";
}

void Endspiele(std::ostream& aus, const SBericht& bericht) {
  if (bericht.endspiele.empty()) return;
  const std::uint64_t laeufe = bericht.tabelle.laeufe;
  aus << "<section>\n<h2>Die wahrscheinlichsten Endspiele</h2>\n"
         "<div class=\"rolle\"><table id=\"endspiele\">\n<thead><tr>";
  Kopfzelle(aus, "Endspiel", false);
  Kopfzelle(aus, "Anteil");
  aus << "</tr></thead>\n<tbody>\n";
  for (const SEndspiel& endspiel : bericht.endspiele) {
    aus << "<tr><th scope=\"row\">" << HtmlText(endspiel.team1) << " \xE2\x80\x93 "
        << HtmlText(endspiel.team2) << "</th>";
    // Fraction and text are both made from the count, so the fraction does not carry the rounding
    // of the text to one decimal.
    Zelle(aus, LaufAnteil(endspiel.anzahl, laeufe), LaufProzent(endspiel.anzahl, laeufe, 1));
    aus << "</tr>\n";
  }
  aus << "</tbody>\n</table></div>\n</section>\n";
}

}  // namespace

void BerichtSchreiben(std::ostream& aus, const SBericht& bericht) {
  aus << "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<title>Prognose: "
      << HtmlText(bericht.titel) << "</title>\n<style>" << kStil << "</style>\n</head>\n<body>\n";
  Kopf(aus, bericht);
  aus << "<main>\n";
  // LigaSchreiben requires a league, and this branch is what guarantees it. The current table
  // comes before the forecast; `stand` is not looked at for a tournament, nor `gruppen` for a
  // league.
  if (bericht.tabelle.liga) {
    StandSeiteSchreiben(aus, bericht.stand);
    LigaSchreiben(aus, bericht.tabelle);
  } else {
    Stufentabelle(aus, bericht);
    Gruppen(aus, bericht);
  }
  Spiele(aus, bericht);
  // Called without a check, like the other sections from here on; a section without data is left
  // to its own writer, as Endspiele and RanglisteSeiteSchreiben do by returning at once.
  WennSeiteSchreiben(aus, bericht.wenn);
  PunkteSeiteSchreiben(aus, bericht.punkte);
  Endspiele(aus, bericht);
  RanglisteSeiteSchreiben(aus, bericht.rangliste, bericht.elo);
  aus << "</main>\n<footer class=\"hinweis\">Erstellt mit wm-prognose: "
      << Tausender(bericht.tabelle.laeufe) << " " << Laeufe(bericht.tabelle, true)
      << " simuliert mit Startwert " << bericht.seed
      << "; derselbe Startwert mit denselben Dateien ergibt dieselben Zahlen.</footer>\n"
         "</body>\n</html>\n";
  // Pushes out what is still buffered, so that a failed write shows in the state of `aus` when the
  // caller looks at it.
  aus.flush();
}

}  // namespace wm
