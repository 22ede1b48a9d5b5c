/*
 * Writes two evaluations of the simulated runs, each as text, CSV and a section of the HTML page:
 * how the chances of both teams change with the outcome of a match, and how often a final number
 * of points was enough. The tables hold plain counts and sums, and shares and means are formed
 * only here, by dividing by the runs that belong to the row. Outcomes are indexed 0, 1, 2 for a
 * win of the first team, a draw and a win of the second, and the same index selects the counts,
 * the wording and the CSV word. In a league two means follow the counted columns, an order that
 * the headings and the values must share.
 */
#include "ausgabe/wenntabelle.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ausgabe/seitenteile.h"
#include "ausgabe/tabelle.h"
#include "basis/csv.h"
#include "prognose/prognosedaten.h"

namespace wm {

namespace {

// Rounds to one decimal, as in "37.5". The page uses Komma instead, which writes a decimal comma.
std::string EineStelle(double wert) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", wert);
  return text;
}

// Gives 0 instead of dividing by zero. The writers that show a dash or an empty field for an
// outcome without runs therefore have to test the run count themselves, as 0 would look like a
// real share.
double Quote(std::uint64_t anzahl, std::uint64_t laeufe) {
  return laeufe == 0 ? 0.0 : static_cast<double>(anzahl) / static_cast<double>(laeufe);
}

// The outcomes a match has: a knockout tie none that is a draw.
std::vector<std::size_t> Ausgaenge(const SWennSpiel& spiel) {
  // A tie leaves out index 1 but keeps 2 for the second team, so the values still fit
  // spiel.ausgang and kAusgaenge.
  if (spiel.ko) return {0, 2};
  return {0, 1, 2};
}

const std::string& Team(const SWennSpiel& spiel, std::size_t seite) {
  return seite == 0 ? spiel.mannschaft1 : spiel.mannschaft2;
}

// An outcome as the reader says it: "Sieg Bayern", "Unentschieden"; in a
// knockout tie "Bayern weiter".
std::string AusgangText(const SWennSpiel& spiel, std::size_t ausgang) {
  if (ausgang == 1) return "Unentschieden";
  // Maps outcome 0 to side 0 and outcome 2 to side 1; the draw has returned before.
  const std::string& team = Team(spiel, ausgang == 0 ? 0 : 1);
  return spiel.ko ? team + " weiter" : "Sieg " + team;
}

// The columns as written: the table's, and a league's two means.
std::vector<std::string> Spalten(const SWennTabelle& tabelle) {
  // The means have to be appended in this order, points and then place, because Wert tells them
  // apart by position alone.
  std::vector<std::string> spalten = tabelle.spalten;
  if (tabelle.liga) {
    spalten.push_back(kSpaltePunkte);
    spalten.push_back(kSpaltePlatz);
  }
  return spalten;
}

// The value of column `spalte` (a league's means after the counted ones)
// of one side over `laeufe` runs: a share from 0 to 1, or a mean.
double Wert(const SWennTabelle& tabelle, const SWennSeite& seite, std::size_t spalte,
            std::uint64_t laeufe) {
  // With four counted columns, indexes 0 to 3 are shares, 4 is the points and 5 the place. Points
  // and place are stored as sums over the runs: 120 points in 2 runs give a mean of 60.
  const std::size_t gezaehlt = tabelle.spalten.size();
  if (spalte < gezaehlt) return Quote(seite.anzahl[spalte], laeufe);
  return Quote(spalte == gezaehlt ? seite.punkte : seite.platz, laeufe);
}

// One side over all outcomes of its match: the runs added up.
SWennSeite Zusammen(const SWennSpiel& spiel, std::size_t seite) {
  SWennSeite summe;
  // The first outcome sets the number of columns. The double bound in the loop below lets another
  // outcome hold fewer or more entries without reading or writing past either vector.
  summe.anzahl.assign(spiel.ausgang[0].seite[seite].anzahl.size(), 0);
  for (const SWennAusgang& ausgang : spiel.ausgang) {
    const SWennSeite& teil = ausgang.seite[seite];
    for (std::size_t s = 0; s < teil.anzahl.size() && s < summe.anzahl.size(); ++s) {
      summe.anzahl[s] += teil.anzahl[s];
    }
    summe.punkte += teil.punkte;
    summe.platz += teil.platz;
  }
  return summe;
}

std::string SpielText(const SWennSpiel& spiel) {
  // An empty bezeichnung falls back to the name in spiel, and a matchday of 0 is left out. The CSV
  // writes spiel itself.
  std::string text = spiel.bezeichnung.empty() ? spiel.spiel : spiel.bezeichnung;
  if (spiel.spieltag > 0) text += ", " + std::to_string(spiel.spieltag) + ". Spieltag";
  return text + ": " + spiel.mannschaft1 + " - " + spiel.mannschaft2;
}

}  // namespace

// Needs only the number of runs, the seed and the kind of competition, so it can be written before
// there is a table. The flush makes the heading visible at once.
void WennKopfSchreiben(std::ostream& aus, std::uint64_t laeufe, std::uint32_t seed, bool saison) {
  const char* was = saison ? (laeufe == 1 ? "Spielzeit" : "Spielzeiten")
                           : (laeufe == 1 ? "Turnier" : "Turnieren");
  aus << "Was waere, wenn: das naechste Spiel jeder Mannschaft, aus " << laeufe << " simulierten "
      << was << ", Startwert " << seed << " (Anteile in Prozent)\n\n";
  aus.flush();
}

void WennRumpfSchreiben(std::ostream& aus, const SWennTabelle& tabelle) {
  // Without matches the reader gets a sentence, since the heading is written separately and would
  // otherwise stand alone. The page section writes nothing in this case, and the CSV has no rows.
  if (tabelle.spiele.empty()) {
    aus << "Kein offenes Spiel, dessen Mannschaften feststehen.\n";
    aus.flush();
    return;
  }
  const std::string zusammen = "zusammen";
  std::size_t namenBreite = Breite("Mannschaft");
  std::size_t ausgangBreite = std::max(Breite("Ausgang"), Breite(zusammen));
  for (const SWennSpiel& spiel : tabelle.spiele) {
    for (std::size_t seite = 0; seite < 2; ++seite) {
      namenBreite = std::max(namenBreite, Breite(Team(spiel, seite)));
    }
    for (std::size_t a : Ausgaenge(spiel)) {
      ausgangBreite = std::max(ausgangBreite, Breite(AusgangText(spiel, a)));
    }
  }
  // The frequency takes index 0 here, which shifts every column of the table by one. That is why
  // the cells below use s - 1.
  std::vector<std::string> kopf = {"Haeufigkeit"};
  for (const std::string& spalte : Spalten(tabelle)) kopf.push_back(spalte);
  std::vector<std::size_t> breiten;
  // At least five columns wide, so that "100.0" fits under a short heading.
  for (const std::string& spalte : kopf)
    breiten.push_back(std::max<std::size_t>(Breite(spalte), 5));
  const std::size_t gezaehlt = tabelle.spalten.size();

  auto zeile = [&](const std::string& name, const std::string& ausgang, auto feld) {
    aus << Links(name, namenBreite) << "  " << Links(ausgang, ausgangBreite);
    for (std::size_t s = 0; s < breiten.size(); ++s) aus << "  " << Rechts(feld(s), breiten[s]);
    aus << '\n';
  };
  // A value of a row: the share of the runs in percent, a mean as it is;
  // "-" where no run had the outcome.
  auto werte = [&](const SWennSeite& seite, std::uint64_t anteil, std::uint64_t laeufe) {
    // The returned lambda outlives this call, so the two numbers, which are parameters, are
    // captured by value. The side is captured by reference and has to live until the row is
    // written; both callers pass an object that does.
    return [&, anteil, laeufe](std::size_t s) -> std::string {
      // The frequency is measured against all runs of the table, the other cells against the runs
      // with this outcome. If 2500 of 10000 runs had it and 1000 of those reached a column, the
      // row shows 25.0 and then 40.0.
      if (s == 0) return EineStelle(Quote(anteil, tabelle.laeufe) * 100);
      if (laeufe == 0) return "-";
      const double wert = Wert(tabelle, seite, s - 1, laeufe);
      // Shares are scaled to percent, while a league's means are printed unscaled.
      return EineStelle(s - 1 < gezaehlt ? wert * 100 : wert);
    };
  };
  bool erstes = true;
  for (const SWennSpiel& spiel : tabelle.spiele) {
    if (!erstes) aus << '\n';
    erstes = false;
    aus << SpielText(spiel) << "\n\n";
    zeile("Mannschaft", "Ausgang", [&](std::size_t s) { return kopf[s]; });
    for (std::size_t seite = 0; seite < 2; ++seite) {
      for (std::size_t a : Ausgaenge(spiel)) {
        const SWennAusgang& ausgang = spiel.ausgang[a];
        zeile(Team(spiel, seite), AusgangText(spiel, a),
              werte(ausgang.seite[seite], ausgang.laeufe, ausgang.laeufe));
      }
      // Counts and runs are added up before dividing, which weights each outcome by its frequency.
      // With 30 of 60, 5 of 25 and 0 of 15 runs the joint row shows 35.0, not the plain average of
      // 50, 20 and 0.
      std::uint64_t alle = 0;
      for (const SWennAusgang& ausgang : spiel.ausgang) alle += ausgang.laeufe;
      const SWennSeite summe = Zusammen(spiel, seite);
      // The total serves as both frequency and divisor. The frequency reads 100.0 only when the
      // outcomes add up to all runs of the table.
      zeile(Team(spiel, seite), zusammen, werte(summe, alle, alle));
    }
  }
  aus.flush();
}

void WennCsvKopfSchreiben(std::ostream& aus) {
  aus << "Spiel,Mannschaft1,Mannschaft2,Ausgang,Haeufigkeit,Mannschaft,Spalte,Anteil\n";
  aus.flush();
}

void WennCsvRumpfSchreiben(std::ostream& aus, const SWennTabelle& tabelle) {
  const std::vector<std::string> spalten = Spalten(tabelle);
  for (const SWennSpiel& spiel : tabelle.spiele) {
    // These fields are the same in every row of the match, so they are escaped and joined once.
    const std::string vorn =
        CsvFeld(spiel.spiel) + ',' + CsvFeld(spiel.mannschaft1) + ',' + CsvFeld(spiel.mannschaft2);
    for (std::size_t a : Ausgaenge(spiel)) {
      const SWennAusgang& ausgang = spiel.ausgang[a];
      for (std::size_t seite = 0; seite < 2; ++seite) {
        // One row per outcome, side and column: with four columns a match that can be drawn gives
        // 3 * 2 * 4 = 24 rows, a knockout tie 16.
        for (std::size_t s = 0; s < spalten.size(); ++s) {
          aus << vorn << ',' << kAusgaenge[a] << ','
              << CsvZahl(Quote(ausgang.laeufe, tabelle.laeufe)) << ','
              << CsvFeld(Team(spiel, seite)) << ',' << CsvFeld(spalten[s]) << ',';
          // No share where no run had the outcome.
          if (ausgang.laeufe > 0)
            aus << CsvZahl(Wert(tabelle, ausgang.seite[seite], s, ausgang.laeufe));
          aus << '\n';
        }
      }
    }
  }
  aus.flush();
}

void PunkteSchreiben(std::ostream& aus, const SPunkteTabelle& tabelle) {
  // Returns before the heading, so an empty table leaves no trace in the output.
  if (tabelle.zeilen.empty()) return;
  aus << "Wie viele Punkte reichen: Vereine mit diesen Punkten am Ende der "
      << (tabelle.ligaphase ? "Ligaphase" : "Spielzeit")
      << ", wie oft sie die Plaetze erreichten (Anteile in Prozent)\n\n";
  std::vector<std::string> kopf = {"Punkte", "Anzahl"};
  for (const std::string& spalte : tabelle.spalten) kopf.push_back(spalte);
  std::vector<std::size_t> breiten;
  for (const std::string& spalte : kopf) breiten.push_back(Breite(spalte));
  for (const SPunkteZeile& zeile : tabelle.zeilen) {
    breiten[1] = std::max(breiten[1], std::to_string(zeile.anzahl).size());
  }
  // Only the percentage columns, from index 2 on, need room for "100.0". The count column was
  // widened to its longest number above.
  for (std::size_t s = 2; s < breiten.size(); ++s)
    breiten[s] = std::max<std::size_t>(breiten[s], 5);
  auto schreibe = [&](auto feld) {
    for (std::size_t s = 0; s < breiten.size(); ++s) {
      aus << (s == 0 ? "" : "  ") << Rechts(feld(s), breiten[s]);
    }
    aus << '\n';
  };
  schreibe([&](std::size_t s) { return kopf[s]; });
  for (const SPunkteZeile& zeile : tabelle.zeilen) {
    schreibe([&](std::size_t s) -> std::string {
      if (s == 0) return std::to_string(zeile.punkte);
      if (s == 1) return std::to_string(zeile.anzahl);
      // Two columns precede the shares, hence s - 2. Each row must hold a value in erreicht for
      // every entry of spalten, as the index is not checked. If 150 of 200 clubs with these points
      // reached the places, the cell shows 75.0.
      return EineStelle(Quote(zeile.erreicht[s - 2], zeile.anzahl) * 100);
    });
  }
  aus.flush();
}

void PunkteCsvSchreiben(std::ostream& aus, const SPunkteTabelle& tabelle) {
  if (tabelle.zeilen.empty()) return;
  aus << "Punkte,Anzahl";
  for (const std::string& spalte : tabelle.spalten) aus << ',' << CsvFeld(spalte);
  aus << '\n';
  for (const SPunkteZeile& zeile : tabelle.zeilen) {
    aus << zeile.punkte << ',' << zeile.anzahl;
    // Writes as many fields as the row has values, so erreicht has to be as long as spalten for
    // the rows to match the header.
    for (std::uint64_t erreicht : zeile.erreicht)
      aus << ',' << CsvZahl(Quote(erreicht, zeile.anzahl));
    aus << '\n';
  }
  aus.flush();
}

void WennSeiteSchreiben(std::ostream& aus, const SWennTabelle& tabelle) {
  if (tabelle.spiele.empty()) return;
  const std::vector<std::string> spalten = Spalten(tabelle);
  const std::size_t gezaehlt = tabelle.spalten.size();
  // The literal is split before "chste" because a hex escape takes in every hex digit after it,
  // and c is one. The same holds for the b of "ber" further down.
  aus << "<section>\n<h2>Was w\xC3\xA4re, wenn</h2>\n<p class=\"hinweis\">Das n\xC3\xA4"
         "chste Spiel jeder Mannschaft: wie oft es in den simulierten "
      << (tabelle.saison ? "Spielzeiten" : "Turnieren")
      << " so ausging (H\xC3\xA4ufigkeit) und die Chancen beider Mannschaften, wenn es so "
         "ausgeht.</p>\n";
  std::size_t nummer = 0;
  for (const SWennSpiel& spiel : tabelle.spiele) {
    // Counted from 1 to give each table an id of its own, "wenn-1", "wenn-2" and so on.
    ++nummer;
    // The match first, then where it is played: "Bayern – Heidenheim
    // (Bundesliga, 32. Spieltag)".
    aus << "<div class=\"rolle\">\n<table id=\"wenn-" << nummer << "\">\n<caption>"
        << HtmlText(spiel.mannschaft1) << " \xE2\x80\x93 " << HtmlText(spiel.mannschaft2) << " ("
        << HtmlText(spiel.bezeichnung.empty() ? spiel.spiel : spiel.bezeichnung);
    if (spiel.spieltag > 0) aus << ", " << spiel.spieltag << ". Spieltag";
    aus << ")</caption>\n<thead><tr>";
    Kopfzelle(aus, "Wenn", false);
    Kopfzelle(aus, "H\xC3\xA4ufigkeit");
    Kopfzelle(aus, "Mannschaft", false);
    for (const std::string& spalte : spalten) Kopfzelle(aus, spalte);
    aus << "</tr></thead>\n<tbody>\n";
    for (std::size_t a : Ausgaenge(spiel)) {
      const SWennAusgang& ausgang = spiel.ausgang[a];
      for (std::size_t seite = 0; seite < 2; ++seite) {
        aus << "<tr>";
        // Outcome and frequency span the rows of both teams. The second row must leave them out,
        // or its cells would move two columns to the right.
        if (seite == 0) {
          aus << "<th scope=\"row\" rowspan=\"2\">" << HtmlText(AusgangText(spiel, a)) << "</th>";
          aus << "<td rowspan=\"2\">" << LaufProzent(ausgang.laeufe, tabelle.laeufe, 1) << "</td>";
        }
        aus << "<td class=\"text\">" << HtmlText(Team(spiel, seite)) << "</td>";
        for (std::size_t s = 0; s < spalten.size(); ++s) {
          if (ausgang.laeufe == 0) {
            aus << "<td>\xE2\x80\x93</td>";
          } else if (s < gezaehlt) {
            // The share is taken of the runs with this outcome, not of all runs. Means take the
            // branch below and get a plain cell, since a heat-map colour needs a value from 0 to
            // 1.
            ZahlZelle(aus, ausgang.seite[seite].anzahl[s], ausgang.laeufe);
          } else {
            aus << "<td>" << Komma(Wert(tabelle, ausgang.seite[seite], s, ausgang.laeufe), 1)
                << "</td>";
          }
        }
        aus << "</tr>\n";
      }
    }
    aus << "</tbody>\n</table>\n</div>\n";
  }
  // The rule told to the reader works because the outcome's runs cancel out: 500 of 1000 runs with
  // 400 hits give 0.5 * 0.8 = 0.4, the same as 400 of 1000. Adding the outcomes then gives the
  // share over all runs they cover.
  aus << "<p class=\"hinweis\">Gez\xC3\xA4hlt in denselben simulierten "
      << (tabelle.saison ? "Spielzeiten" : "Turnieren")
      << " wie die Tabelle oben: H\xC3\xA4ufigkeit mal Chance, \xC3\xBC"
         "ber die Ausg\xC3\xA4nge addiert, ergibt ihren Wert."
      << (tabelle.liga ? " Punkte und Platz: im Mittel am Ende der Spielzeit." : "")
      << "</p>\n</section>\n";
}

void PunkteSeiteSchreiben(std::ostream& aus, const SPunkteTabelle& tabelle) {
  if (tabelle.zeilen.empty()) return;
  aus << "<section>\n<h2>Wie viele Punkte reichen</h2>\n<div class=\"rolle\">\n"
         "<table id=\"punkte\">\n<thead><tr>";
  Kopfzelle(aus, "Punkte", false);
  Kopfzelle(aus, "Vereine");
  for (const std::string& spalte : tabelle.spalten) Kopfzelle(aus, spalte);
  aus << "</tr></thead>\n<tbody>\n";
  for (const SPunkteZeile& zeile : tabelle.zeilen) {
    aus << "<tr><th scope=\"row\">" << zeile.punkte << "</th><td>" << Tausender(zeile.anzahl)
        << "</td>";
    // Each row has its own divisor, the number of clubs that ended on these points, so the cells
    // of a column do not add up to 100 %.
    for (std::uint64_t erreicht : zeile.erreicht) ZahlZelle(aus, erreicht, zeile.anzahl);
    aus << "</tr>\n";
  }
  aus << "</tbody>\n</table>\n</div>\n<p class=\"hinweis\">Je Punktzahl am Ende der Spielzeit: "
         "wie oft ein Verein mit ihr in den simulierten Spielzeiten endete (Vereine, jede "
         "Spielzeit jedes Vereins einmal gez\xC3\xA4hlt) und welcher Anteil davon die Pl\xC3\xA4"
         "tze erreichte.</p>\n</section>\n";
}

}  // namespace wm
