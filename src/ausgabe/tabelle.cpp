/*
 * Formats the forecast table as aligned text and as CSV, and supplies the width and padding
 * helpers. Each format is written as a head and a body; TabelleSchreiben and CsvSchreiben simply
 * call both in that order. Spalten fixes the column order for both formats, counted columns first
 * and a league's two means last, and the bodies must follow it. Marks for certain and impossible
 * values appear only in the text. Every part flushes, so a head is passed on before a body that
 * may come much later.
 */
#include "ausgabe/tabelle.h"

#include <algorithm>
#include <cstdio>

#include "basis/csv.h"
#include "turnier/spiel.h"

namespace wm {

namespace {

// Without runs the share is 0 rather than a division by zero.
double Anteil(std::uint64_t anzahl, std::uint64_t laeufe) {
  return laeufe == 0 ? 0.0 : static_cast<double>(anzahl) / static_cast<double>(laeufe);
}

std::string EineStelle(double wert) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", wert);
  return text;
}

// Plain rounding, without the "<" and ">" of the page: 9999 of 10000 runs show as "100.0". Whether
// a value is certain is told by its mark, not by the number.
std::string Prozent(std::uint64_t anzahl, std::uint64_t laeufe) {
  return EineStelle(Anteil(anzahl, laeufe) * 100);
}

// The columns of the table as written: those counted, and after them the
// two means of a league.
std::vector<std::string> Spalten(const std::vector<std::string>& spalten, bool liga) {
  std::vector<std::string> alle = spalten;
  if (liga) {
    // Points before place: TabellenRumpfSchreiben takes the first index after the counted columns
    // as points, and CsvRumpfSchreiben writes them in the same order.
    alle.push_back(kSpaltePunkte);
    alle.push_back(kSpaltePlatz);
  }
  return alle;
}

}  // namespace

char Marke(EStatus status) {
  // There is no default case, so a compiler can warn when a new status is not handled; such a
  // value would get the blank below.
  switch (status) {
    case EStatus::kSicher:
      return '*';
    case EStatus::kUnmoeglich:
      return 'x';
    case EStatus::kOffen:
      break;
  }
  return ' ';
}

std::size_t Breite(const std::string& text) {
  std::size_t breite = 0;
  // Adds 1 for every byte that is not of the form 10xxxxxx, which counts code points: "Köln" has
  // five bytes but a width of 4. Padding by byte length would shift such rows.
  for (unsigned char zeichen : text) breite += (zeichen & 0xC0) != 0x80;
  return breite;
}

std::string Links(const std::string& text, std::size_t breite) {
  const std::size_t hat = Breite(text);
  return hat >= breite ? text : text + std::string(breite - hat, ' ');
}

std::string Rechts(const std::string& text, std::size_t breite) {
  const std::size_t hat = Breite(text);
  return hat >= breite ? text : std::string(breite - hat, ' ') + text;
}

void TabelleSchreiben(std::ostream& aus, const SPrognoseTabelle& tabelle, std::uint32_t seed) {
  TabellenKopfSchreiben(aus, tabelle.laeufe, seed, tabelle.ergebnisse, tabelle.liga,
                        tabelle.heimvorteil, tabelle.skala);
  TabellenRumpfSchreiben(aus, tabelle);
}

void TabellenKopfSchreiben(std::ostream& aus, std::uint64_t laeufe, std::uint32_t seed,
                           std::size_t ergebnisse, bool liga, std::int32_t heimvorteil,
                           std::int32_t skala, const std::string& zusatz) {
  const char* was =
      liga ? (laeufe == 1 ? "Spielzeit" : "Spielzeiten") : (laeufe == 1 ? "Turnier" : "Turnieren");
  aus << "Prognose aus " << laeufe << " simulierten " << was << ", Startwert " << seed;
  if (ergebnisse > 0) {
    aus << ", " << ergebnisse
        << (ergebnisse == 1 ? " Ergebnis eingetragen" : " Ergebnisse eingetragen");
  }
  // The scale is mentioned only when it differs from the normal one, as it changes how the point
  // differences are to be read.
  if (skala != CSpiel::kSkalaNormal) aus << ", Punkteskala " << skala << " Prozent";
  aus << " (Anteile in Prozent)\n";
  if (heimvorteil != 0) aus << "Heimvorteil: " << heimvorteil << " Punkte\n";
  if (!zusatz.empty()) aus << zusatz << '\n';
  aus << "\n";
  aus.flush();
}

void TabellenRumpfSchreiben(std::ostream& aus, const SPrognoseTabelle& tabelle) {
  const std::string kopf = "Mannschaft";
  std::size_t namenBreite = Breite(kopf);
  for (const SPrognoseZeile& zeile : tabelle.zeilen) {
    namenBreite = std::max(namenBreite, Breite(zeile.team));
  }
  const std::vector<std::string> spalten = Spalten(tabelle.spalten, tabelle.liga);
  const std::size_t gezaehlt = tabelle.spalten.size();
  // With values certain or impossible, every counted value has one place
  // more for its mark ('*' certain, 'x' impossible, blank when open).
  const bool marken = MitMarken(tabelle);
  std::vector<std::size_t> breiten;
  for (std::size_t spalte = 0; spalte < spalten.size(); ++spalte) {
    // Only counted columns get room for a mark; a league's means carry none.
    const std::size_t marke = marken && spalte < gezaehlt ? 1 : 0;  // "100.0*"
    // Five columns hold "100.0", the widest percentage.
    breiten.push_back(std::max<std::size_t>(Breite(spalten[spalte]), 5) + marke);
  }

  // The last column is right-aligned, so no line ends in blanks, unless
  // there is no column but the names (or an open value's blank mark ends
  // it, which is cut).
  auto schreibeZeile = [&](const std::string& name, auto feld) {
    std::string text = breiten.empty() ? name : Links(name, namenBreite);
    for (std::size_t spalte = 0; spalte < breiten.size(); ++spalte) {
      text += "  " + Rechts(feld(spalte), breiten[spalte]);
    }
    // Cuts the blank that an open value or a marked heading leaves at the end of the line. For a
    // line of blanks only, npos + 1 wraps to 0 and the whole text is erased.
    if (marken) text.erase(text.find_last_not_of(' ') + 1);
    aus << text << '\n';
  };
  schreibeZeile(kopf, [&](std::size_t spalte) {
    // The extra blank stands above the marks, so that the heading ends over the last digit of the
    // numbers.
    return marken && spalte < gezaehlt ? spalten[spalte] + " " : spalten[spalte];
  });
  for (const SPrognoseZeile& zeile : tabelle.zeilen) {
    schreibeZeile(zeile.team, [&](std::size_t spalte) {
      if (spalte < gezaehlt) {
        // Each row needs a count for every counted column, since the index comes from the
        // headings.
        std::string wert = Prozent(zeile.anzahl[spalte], tabelle.laeufe);
        if (marken) wert += Marke(StatusIn(zeile.status, spalte));
        return wert;
      }
      // The first index after the counted columns is the mean of points, the one after it the mean
      // place.
      return EineStelle(spalte == gezaehlt ? MittelPunkte(zeile, tabelle.laeufe)
                                           : MittelPlatz(zeile, tabelle.laeufe));
    });
  }
  if (marken) {
    aus << "\n* sicher: so kommt es, wie auch immer die offenen Spiele ausgehen; x unmoeglich: "
           "so kommt es in keinem ihrer Ausgaenge.\n";
  }
  aus.flush();
}

void CsvSchreiben(std::ostream& aus, const SPrognoseTabelle& tabelle) {
  CsvKopfSchreiben(aus, tabelle.spalten, tabelle.liga);
  CsvRumpfSchreiben(aus, tabelle);
}

void CsvKopfSchreiben(std::ostream& aus, const std::vector<std::string>& spalten, bool liga) {
  aus << "Mannschaft";
  for (const std::string& spalte : Spalten(spalten, liga)) aus << ',' << CsvFeld(spalte);
  aus << '\n';
  aus.flush();
}

void CsvRumpfSchreiben(std::ostream& aus, const SPrognoseTabelle& tabelle) {
  for (const SPrognoseZeile& zeile : tabelle.zeilen) {
    aus << CsvFeld(zeile.team);
    // Runs over the row's own counts, so their number must equal that of the counted columns;
    // otherwise the means would slip under the wrong headings.
    for (std::uint64_t anzahl : zeile.anzahl) {
      aus << ',' << CsvZahl(Anteil(anzahl, tabelle.laeufe));
    }
    if (tabelle.liga) {
      aus << ',' << CsvZahl(MittelPunkte(zeile, tabelle.laeufe)) << ','
          << CsvZahl(MittelPlatz(zeile, tabelle.laeufe));
    }
    aus << '\n';
  }
  aus.flush();
}

}  // namespace wm
