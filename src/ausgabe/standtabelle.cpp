/*
 * Writes a league's current standings in three forms: aligned text, CSV and an HTML section. All
 * three take the rows in the order given and print the stored place, so sorting and ranking must
 * be done beforehand. Goals and goal difference are formatted by two shared helpers for text and
 * page, while the CSV keeps them as plain numbers. An empty table ends each writer before its
 * heading, so no bare title is left behind.
 */
#include "ausgabe/standtabelle.h"

#include <algorithm>
#include <string>

#include "ausgabe/seitenteile.h"
#include "ausgabe/tabelle.h"
#include "basis/csv.h"

namespace wm {

namespace {

// A goal difference with its sign: "+75", "0", "-12".
std::string Differenz(const SStandZeile& zeile) {
  // std::to_string supplies the minus sign but no plus, so only a positive difference needs one
  // added: 80:5 gives "+75", 5:5 gives "0".
  const std::int32_t differenz = zeile.tore - zeile.gegentore;
  std::string text = differenz > 0 ? "+" : "";
  text += std::to_string(differenz);
  return text;
}

std::string Tore(const SStandZeile& zeile) {
  return std::to_string(zeile.tore) + ":" + std::to_string(zeile.gegentore);
}

}  // namespace

void StandSchreiben(std::ostream& aus, const SLigaStand& stand) {
  if (stand.zeilen.empty()) return;
  aus << "Tabelle nach den bekannten Ergebnissen (" << stand.spiele
      << (stand.spiele == 1 ? " Spiel" : " Spiele") << ")\n\n";
  std::size_t breite = Breite("Mannschaft");
  for (const SStandZeile& zeile : stand.zeilen) breite = std::max(breite, Breite(zeile.team));
  // Heading and rows must use the same widths. The gaps are part of them: "102:100" takes 7 of the
  // 9 columns for goals. Rechts does not shorten, so a value filling its width would touch its
  // neighbour.
  aus << Rechts("Pl.", 3) << "  " << Links("Mannschaft", breite) << Rechts("Sp.", 5)
      << Rechts("S", 4) << Rechts("U", 4) << Rechts("N", 4) << Rechts("Tore", 9)
      << Rechts("Diff.", 7) << Rechts("Pkt.", 6) << '\n';
  for (const SStandZeile& zeile : stand.zeilen) {
    aus << Rechts(std::to_string(zeile.platz), 3) << "  " << Links(zeile.team, breite)
        << Rechts(std::to_string(zeile.spiele), 5) << Rechts(std::to_string(zeile.siege), 4)
        << Rechts(std::to_string(zeile.unentschieden), 4)
        << Rechts(std::to_string(zeile.niederlagen), 4) << Rechts(Tore(zeile), 9)
        << Rechts(Differenz(zeile), 7) << Rechts(std::to_string(zeile.punkte), 6) << '\n';
  }
  aus << '\n';
}

void StandCsvSchreiben(std::ostream& aus, const SLigaStand& stand) {
  if (stand.zeilen.empty()) return;
  aus << "Platz,Mannschaft,Spiele,Siege,Unentschieden,Niederlagen,Tore,Gegentore,Tordifferenz,"
         "Punkte\n";
  for (const SStandZeile& z : stand.zeilen) {
    // Only the club name can hold commas or quotes and goes through CsvFeld. The difference is
    // written without a plus, unlike in the text and on the page.
    aus << z.platz << ',' << CsvFeld(z.team) << ',' << z.spiele << ',' << z.siege << ','
        << z.unentschieden << ',' << z.niederlagen << ',' << z.tore << ',' << z.gegentore << ','
        << z.tore - z.gegentore << ',' << z.punkte << '\n';
  }
}

void StandSeiteSchreiben(std::ostream& aus, const SLigaStand& stand) {
  if (stand.zeilen.empty()) return;
  aus << "<section>\n<h2>Tabelle</h2>\n<div class=\"rolle\">\n<table id=\"stand\">\n"
      << "<caption>Nach den bekannten Ergebnissen (" << stand.spiele
      << (stand.spiele == 1 ? " Spiel" : " Spiele") << ")</caption>\n<thead><tr>";
  // These nine headings must keep the order of the cells written in the row loop below; nothing
  // else ties the two together.
  Kopfzelle(aus, "Platz");
  Kopfzelle(aus, "Mannschaft", false);
  for (const char* spalte : {"Spiele", "S", "U", "N", "Tore", "Diff.", "Punkte"}) {
    Kopfzelle(aus, spalte);
  }
  aus << "</tr></thead>\n<tbody>\n";
  for (const SStandZeile& zeile : stand.zeilen) {
    // The club is a row heading (<th scope="row">), so that assistive technology can tie the
    // numbers to it. Its name is free text and must be escaped.
    aus << "<tr><td>" << zeile.platz << "</td><th scope=\"row\">" << HtmlText(zeile.team)
        << "</th><td>" << zeile.spiele << "</td><td>" << zeile.siege << "</td><td>"
        << zeile.unentschieden << "</td><td>" << zeile.niederlagen << "</td><td>" << Tore(zeile)
        << "</td><td>" << HtmlText(Differenz(zeile)) << "</td><td>" << zeile.punkte
        << "</td></tr>\n";
  }
  // The bytes 0xC3 0xBC are ü in UTF-8. A hex escape runs on as long as hex digits follow; here
  // the "r" ends it, but a letter from a to f would be swallowed.
  aus << "</tbody>\n</table>\n</div>\n<p class=\"hinweis\">S, U, N: Siege, Unentschieden, "
         "Niederlagen. Geordnet nach den Regeln der Liga, soweit sie f\xC3\xBCr die gespielten "
         "Spiele schon gelten; wer danach noch gleich steht, steht in der eingetragenen "
         "Reihenfolge, sonst nach dem Namen (nicht ausgelost).</p>\n</section>\n";
}

}  // namespace wm
