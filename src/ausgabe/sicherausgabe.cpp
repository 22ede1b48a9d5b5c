/*
 * Turns the finished table of what is decided into text for a reader or into long-form CSV. Both
 * writers walk the same rows and columns and compute no status themselves: a column's status comes
 * from the row, a place's status from the bit mask the row carries. The text version shows that
 * mask as ranges at the end of the line, while the CSV spells it out as one row per place. Each
 * writer flushes the stream when done.
 */
#include "ausgabe/sicherausgabe.h"

#include <algorithm>
#include <vector>

#include "ausgabe/tabelle.h"
#include "basis/csv.h"

namespace wm {

namespace {

constexpr const char* kPlaetze = "Plaetze";

// The places of a league that no column names already.
std::vector<std::string> WeiterePlaetze(const SSicherTabelle& tabelle) {
  std::vector<std::string> namen;
  if (!tabelle.liga) return namen;
  for (std::int32_t platz = 1; platz <= tabelle.ligaPlaetze; ++platz) {
    const std::string name = "Platz " + std::to_string(platz);
    // A column counts as naming a place only if its text is exactly "Platz N". With 18 places and
    // a column "Platz 1", the result is "Platz 2" to "Platz 18".
    if (std::find(tabelle.spalten.begin(), tabelle.spalten.end(), name) == tabelle.spalten.end()) {
      namen.push_back(name);
    }
  }
  return namen;
}

}  // namespace

std::string OffenGelassenText(std::size_t anzahl) {
  return "Hinweis: " + std::to_string(anzahl) +
         (anzahl == 1 ? " Frage nach einem Platz brauchte zu lange; sie zaehlt als offen."
                      : " Fragen nach einem Platz brauchten zu lange; sie zaehlen als offen.");
}

// Bit platz - 1 stands for place platz, and neighbouring set bits are joined into one range. For
// the mask 13 (binary 1101), place 1 stands alone because bit 1 is clear, then bits 2 and 3 join,
// giving "1, 3-4".
std::string PlaetzeText(std::uint64_t plaetze) {
  std::string text;
  std::int32_t platz = 1;
  while (platz <= 64) {
    if ((plaetze >> (platz - 1) & 1) == 0) {
      ++platz;
      continue;
    }
    // The test bis < 64 has to come before the shift, since shifting a 64-bit value by 64 is
    // undefined.
    std::int32_t bis = platz;
    while (bis < 64 && (plaetze >> bis & 1) != 0) ++bis;
    if (!text.empty()) text += ", ";
    text += std::to_string(platz);
    if (bis > platz) {
      text += '-';
      text += std::to_string(bis);
    }
    platz = bis + 1;
  }
  return text.empty() ? "-" : text;
}

void SicherSchreiben(std::ostream& aus, const SSicherTabelle& tabelle) {
  aus << "Was feststeht, nach " << tabelle.ergebnisse
      << (tabelle.ergebnisse == 1 ? " Ergebnis; " : " Ergebnissen; ") << tabelle.offen
      << (tabelle.ligaphase
              ? (tabelle.offen == 1 ? " Spiel der Ligaphase offen" : " Spiele der Ligaphase offen")
          : tabelle.liga ? (tabelle.offen == 1 ? " Spiel offen" : " Spiele offen")
                         : (tabelle.offen == 1 ? " Gruppenspiel offen" : " Gruppenspiele offen"))
      << "\n\n";
  const std::string kopf = "Mannschaft";
  std::size_t namenBreite = Breite(kopf);
  for (const SSicherZeile& zeile : tabelle.zeilen) {
    namenBreite = std::max(namenBreite, Breite(zeile.team));
  }
  std::vector<std::size_t> breiten;
  for (const std::string& spalte : tabelle.spalten) {
    breiten.push_back(std::max<std::size_t>(Breite(spalte), 10));  // "unmoeglich"
  }
  // Heading and rows share this lambda, so they stay aligned. The places come last and are not
  // padded.
  auto schreibeZeile = [&](const std::string& name, auto feld, const std::string& plaetze) {
    aus << Links(name, namenBreite);
    for (std::size_t spalte = 0; spalte < breiten.size(); ++spalte) {
      aus << "  " << Links(feld(spalte), breiten[spalte]);
    }
    aus << "  " << plaetze << '\n';
  };
  schreibeZeile(
      kopf, [&](std::size_t spalte) { return tabelle.spalten[spalte]; }, kPlaetze);
  for (const SSicherZeile& zeile : tabelle.zeilen) {
    schreibeZeile(
        zeile.team,
        [&](std::size_t spalte) {
          // A row with fewer statuses than there are columns counts as open in the rest, so the
          // vector is not read past its end.
          return std::string(
              StatusWort(spalte < zeile.status.size() ? zeile.status[spalte] : EStatus::kOffen));
        },
        PlaetzeText(zeile.plaetze));
  }
  aus << "\nsicher: so kommt es, wie auch immer die offenen Spiele ausgehen; unmoeglich: so "
         "kommt es in keinem ihrer Ausgaenge; offen: sonst, auch wo nur Tore entscheiden "
         "koennen, wer bei gleichen Punkten vorn steht. "
      << kPlaetze
      << (tabelle.liga ? ": die Plaetze, die noch moeglich sind.\n"
                       : ": die Plaetze in der Gruppe, die noch moeglich sind.\n");
  if (tabelle.offenGelassen > 0) aus << OffenGelassenText(tabelle.offenGelassen) << '\n';
  aus.flush();
}

void SicherCsvSchreiben(std::ostream& aus, const SSicherTabelle& tabelle) {
  aus << "Mannschaft,Spalte,Status\n";
  const std::vector<std::string> plaetze = WeiterePlaetze(tabelle);
  for (const SSicherZeile& zeile : tabelle.zeilen) {
    for (std::size_t spalte = 0; spalte < tabelle.spalten.size(); ++spalte) {
      aus << CsvFeld(zeile.team) << ',' << CsvFeld(tabelle.spalten[spalte]) << ','
          << StatusWort(spalte < zeile.status.size() ? zeile.status[spalte] : EStatus::kOffen)
          << '\n';
    }
    for (std::int32_t platz = 1; platz <= tabelle.ligaPlaetze; ++platz) {
      const std::string name = "Platz " + std::to_string(platz);
      // The loop runs over numbers because PlatzStatus needs the place, not its name. Without a
      // league the list is empty and no place rows are written.
      if (std::find(plaetze.begin(), plaetze.end(), name) == plaetze.end()) continue;
      aus << CsvFeld(zeile.team) << ',' << CsvFeld(name) << ','
          << StatusWort(PlatzStatus(zeile.plaetze, platz)) << '\n';
    }
  }
  aus.flush();
}

}  // namespace wm
