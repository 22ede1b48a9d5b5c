/*
 * Writes the same ranking list in three forms: aligned text, CSV and a section of the forecast
 * page. In all of them the place is simply the position in the list, so the caller has to sort it
 * beforehand, and teams with equal points still get different places.
 */
#include "ausgabe/ranglistentabelle.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

#include "ausgabe/seitenteile.h"
#include "ausgabe/tabelle.h"
#include "basis/csv.h"

namespace wm {

namespace {

// The change with its sign, "+80", "-3", "0".
std::string Aenderung(const SRanglistenZeile& zeile) {
  // One side is widened before subtracting, so the difference is formed in long long and not in a
  // narrower type.
  const long long aenderung = static_cast<long long>(zeile.nachher) - zeile.vorher;
  char text[24];
  // The plus flag would print "+0" for no change, hence the separate format. From 1500 to 1580
  // gives "+80". The longest long long has 20 characters with its sign, so 24 bytes hold it with
  // the closing zero.
  std::snprintf(text, sizeof text, aenderung == 0 ? "%lld" : "%+lld", aenderung);
  return text;
}

}  // namespace

void RanglisteSchreiben(std::ostream& aus, const std::vector<SRanglistenZeile>& zeilen,
                        const std::string& elo) {
  const bool mitElo = !elo.empty();
  aus << (mitElo ? elo : "Rangliste, die Punkte wie gelesen (ohne '<elo')") << "\n\n";
  // Starts with the heading's width, so the columns stay aligned when all names are shorter than
  // it, or when there are none.
  std::size_t breite = Breite("Mannschaft");
  for (const SRanglistenZeile& zeile : zeilen) breite = std::max(breite, Breite(zeile.name));
  aus << Rechts("Platz", 5) << "  " << Links("Mannschaft", breite);
  if (mitElo) {
    aus << Rechts("vorher", 8) << Rechts("nachher", 9) << Rechts("Aenderung", 11) << '\n';
  } else {
    aus << Rechts("Punkte", 8) << '\n';
  }
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const SRanglistenZeile& zeile = zeilen[i];
    aus << Rechts(std::to_string(i + 1), 5) << "  " << Links(zeile.name, breite);
    if (mitElo) {
      aus << Rechts(std::to_string(zeile.vorher), 8) << Rechts(std::to_string(zeile.nachher), 9)
          << Rechts(Aenderung(zeile), 11) << '\n';
    } else {
      // Without rating updates a single column remains, and it shows `nachher`.
      aus << Rechts(std::to_string(zeile.nachher), 8) << '\n';
    }
  }
  aus.flush();
}

// The columns are fixed whether or not ratings were updated, so a reading program can rely on
// them. Only the name goes through CsvFeld, the other fields being numbers.
void RanglisteCsvSchreiben(std::ostream& aus, const std::vector<SRanglistenZeile>& zeilen) {
  aus << "Platz,Mannschaft,Vorher,Nachher\n";
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    aus << i + 1 << ',' << CsvFeld(zeilen[i].name) << ',' << zeilen[i].vorher << ','
        << zeilen[i].nachher << '\n';
  }
  aus.flush();
}

void RanglisteSeiteSchreiben(std::ostream& aus, const std::vector<SRanglistenZeile>& zeilen,
                             const std::string& elo) {
  // The rows decide whether the section appears, not `elo`, which only supplies the caption.
  if (zeilen.empty()) return;
  aus << "<section>\n<h2>Rangliste</h2>\n<div class=\"rolle\">\n<table id=\"rangliste\">\n"
      << "<caption>" << HtmlText(elo) << "</caption>\n<thead><tr>";
  Kopfzelle(aus, "Platz");
  Kopfzelle(aus, "Mannschaft", false);
  for (const char* spalte : {"vorher", "nachher", "\xC3\x84nderung"}) Kopfzelle(aus, spalte);
  aus << "</tr></thead>\n<tbody>\n";
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const SRanglistenZeile& zeile = zeilen[i];
    aus << "<tr><td>" << i + 1 << "</td><th scope=\"row\">" << HtmlText(zeile.name) << "</th><td>"
        << zeile.vorher << "</td><td>" << zeile.nachher << "</td><td>" << HtmlText(Aenderung(zeile))
        << "</td></tr>\n";
  }
  aus << "</tbody>\n</table>\n</div>\n<p class=\"hinweis\">Die Punkte vor den bekannten "
         "Ergebnissen und danach, so wie die Simulation sie nimmt, geordnet nach den Punkten "
         "danach.</p>\n</section>\n";
}

}  // namespace wm
