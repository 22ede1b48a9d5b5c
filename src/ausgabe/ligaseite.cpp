/*
 * Writes the league's part of the forecast page as two sections over the same rows: first the
 * shares for the league's named columns with mean points and mean place, then the share of every
 * single place. Both divide counts by the same `laeufe` and keep the order of `tabelle.zeilen`, so
 * a team stands in the same row in both.
 */
#include "ausgabe/ligaseite.h"

#include <algorithm>
#include <string>

#include "ausgabe/seitenteile.h"

namespace wm {

namespace {

void Tabelle(std::ostream& aus, const SPrognoseTabelle& tabelle) {
  aus << "<section>\n<h2>Prognose der Tabelle</h2>\n<div class=\"rolle\">\n"
         "<table id=\"liga\">\n<thead><tr>";
  Kopfzelle(aus, "Mannschaft", false);
  for (const std::string& spalte : tabelle.spalten) Kopfzelle(aus, spalte);
  Kopfzelle(aus, kSpaltePunkte);
  Kopfzelle(aus, kSpaltePlatz);
  aus << "</tr></thead>\n<tbody>\n";
  for (const SPrognoseZeile& zeile : tabelle.zeilen) {
    aus << "<tr><th scope=\"row\">" << HtmlText(zeile.team) << "</th>";
    // One count per entry of `spalten` is expected. A row with fewer would pull the points and the
    // place, which follow directly, under the wrong headings.
    for (std::size_t spalte = 0; spalte < zeile.anzahl.size(); ++spalte) {
      ZahlZelle(aus, zeile.anzahl[spalte], tabelle.laeufe, StatusIn(zeile.status, spalte));
    }
    aus << "<td>" << Komma(MittelPunkte(zeile, tabelle.laeufe), 1) << "</td><td>"
        << Komma(MittelPlatz(zeile, tabelle.laeufe), 1) << "</td></tr>\n";
  }
  aus << "</tbody>\n</table>\n</div>\n";
  FarbskalaSchreiben(aus);
  aus << "<p class=\"hinweis\">Anteil der simulierten Spielzeiten, in denen die Mannschaft "
         "auf einem der genannten Pl\xC3\xA4tze endet; Punkte: die im Mittel erwarteten Punkte "
         "am Ende der Spielzeit, Platz: der mittlere Platz, nach dem die Zeilen geordnet sind. "
         "&lt;1 und &gt;99: selten, aber nicht nie, bzw. fast, aber nicht immer; 0 und 100 "
         "stehen nur, wo es in keiner bzw. in jeder Spielzeit so kam.</p>\n";
  if (MitMarken(tabelle)) MarkenLegende(aus);
  aus << "</section>\n";
}

void Platzverteilung(std::ostream& aus, const SPrognoseTabelle& tabelle) {
  // The longest row decides how many places are shown; a shorter one is filled up with counts of 0
  // below.
  std::size_t plaetze = 0;
  for (const SPrognoseZeile& zeile : tabelle.zeilen)
    plaetze = std::max(plaetze, zeile.platz.size());
  aus << "<section>\n<h2>Alle Pl\xC3\xA4tze</h2>\n<div class=\"rolle\">\n"
         "<table id=\"plaetze\">\n<thead><tr>";
  Kopfzelle(aus, "Mannschaft", false);
  for (std::size_t platz = 1; platz <= plaetze; ++platz) {
    Kopfzelle(aus, std::to_string(platz) + ".");
  }
  aus << "</tr></thead>\n<tbody>\n";
  for (const SPrognoseZeile& zeile : tabelle.zeilen) {
    aus << "<tr><th scope=\"row\">" << HtmlText(zeile.team) << "</th>";
    for (std::size_t platz = 0; platz < plaetze; ++platz) {
      ZahlZelle(aus, platz < zeile.platz.size() ? zeile.platz[platz] : 0, tabelle.laeufe,
                StatusIn(zeile.platzStatus, platz));
    }
    aus << "</tr>\n";
  }
  // The note on sums is needed because each cell is rounded by itself: a team that ends on three
  // places in a third of the runs each shows 33 + 33 + 33 = 99.
  aus << "</tbody>\n</table>\n</div>\n<p class=\"hinweis\">Anteil der Spielzeiten, in denen "
         "die Mannschaft auf dem Platz endet, auf ganze Prozent gerundet. Ungerundet ergibt "
         "jede Spalte und jede Zeile 100 Prozent; gerundet kann die Summe davon abweichen."
         "</p>\n";
  if (MitMarken(tabelle)) MarkenLegende(aus);
  aus << "</section>\n";
}

}  // namespace

void LigaSchreiben(std::ostream& aus, const SPrognoseTabelle& tabelle) {
  Tabelle(aus, tabelle);
  Platzverteilung(aus, tabelle);
}

}  // namespace wm
