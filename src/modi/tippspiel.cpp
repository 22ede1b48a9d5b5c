/*
 * Computes the predicted scores worth the most expected points for the open matches and prints
 * them as a text table or as CSV. TippsAusgeben loads the plan, has impossible known results
 * reported, lets TippsOffenerSpiele build the list and hands it to one of the two writers. The
 * writers calculate no odds: they rely on the list being ordered by matchday already and on each
 * entry holding its tips with the leading one first.
 */
#include "modi/tippspiel.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "ausgabe/tabelle.h"
#include "basis/csv.h"
#include "basis/meldung.h"
#include "lesen/laden.h"
#include "modi/prognosemodus.h"

namespace wm {

namespace {

constexpr std::size_t kTippsJeSpiel = 3;

// Fixed-point text, so Fest(12.345, 1) keeps one decimal; snprintf cuts off anything beyond 31
// characters instead of overrunning the buffer.
std::string Fest(double wert, int stellen) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", stellen, wert);
  return text;
}

}  // namespace

std::vector<STippSpiel> TippsOffenerSpiele(CSpielplan& plan, const SRegel& regel, bool nach120) {
  std::vector<STippSpiel> spiele;
  std::vector<SOffenesSpiel> offen = QuotenOffenerSpiele(plan);
  // Must come before the list is built: the text writer starts a new block whenever the matchday
  // changes, so unsorted matches would repeat headings. It also zeroes the matchdays of schedules
  // that are not a league, which turns the blocks off.
  NachSpieltagenOrdnen(plan, offen);
  for (const SOffenesSpiel& spiel : offen) {
    std::vector<STipp> tipps = TippsFuer(spiel, regel, nach120);
    // Exactly three entries per match, so the writers may read tipps[0] unchecked; a shorter list
    // would be filled up with default tips.
    tipps.resize(kTippsJeSpiel);
    spiele.push_back({spiel, std::move(tipps)});
  }
  return spiele;
}

// `regel` and `nach120` only word the introduction here, so they must be the ones the tips were
// calculated with.
void TippsSchreiben(std::ostream& aus, const std::vector<STippSpiel>& spiele, const SRegel& regel,
                    bool nach120) {
  if (spiele.empty()) {
    aus << "Kein offenes Spiel, dessen Mannschaften feststehen.\n";
    aus.flush();
    return;
  }
  aus << "Tipps fuer die offenen Spiele nach der Regel " << RegelText(regel) << " (" << regel.exakt
      << " Punkte fuer das genaue\nErgebnis, " << regel.differenz
      << " fuer die richtige Tordifferenz, " << regel.tendenz
      << " fuer die richtige Tendenz),\ngewertet nach 90 Minuten"
      << (nach120 ? ", im K.o.-Spiel nach Verlaengerung ohne Elfmeterschiessen" : "")
      << ".\nPunkte: die im Mittel zu erwartenden Punkte; Exakt, Differenz, Tendenz: die\n"
         "Chancen in Prozent, dass der Tipp so trifft.\n\n";
  std::size_t spielBreite = Breite("Spiel");
  std::size_t paarBreite = Breite("Begegnung");
  for (const STippSpiel& s : spiele) {
    spielBreite = std::max(spielBreite, Breite(SpielBezeichnung(s.spiel)));
    paarBreite = std::max(paarBreite, Breite(s.spiel.mannschaft1 + " - " + s.spiel.mannschaft2));
  }
  // A league with matchdays: a block of its own for each, under its
  // heading, each with the column heads.
  const bool spieltage = std::any_of(spiele.begin(), spiele.end(),
                                     [](const STippSpiel& s) { return s.spiel.spieltag > 0; });
  for (std::size_t i = 0; i < spiele.size(); ++i) {
    const STippSpiel& s = spiele[i];
    // Matchdays 31, 31, 32, 0 give headings at i = 0, 2 and 3, the last being "Ohne Spieltag".
    // Testing i == 0 first keeps spiele[i - 1] in range.
    if (i == 0 || (spieltage && s.spiel.spieltag != spiele[i - 1].spiel.spieltag)) {
      if (spieltage) aus << (i == 0 ? "" : "\n") << SpieltagText(s.spiel.spieltag) << '\n';
      aus << Links("Spiel", spielBreite) << "  " << Links("Begegnung", paarBreite)
          << "  Tipp  Punkte  Exakt  Differenz  Tendenz  2. Tipp       3. Tipp\n";
    }
    const STipp& bester = s.tipps[0];
    // Each width is the column head plus its two-space gap, such as 8 for "Punkte"; changing a
    // head means changing its number here.
    aus << Links(SpielBezeichnung(s.spiel), spielBreite) << "  "
        << Links(s.spiel.mannschaft1 + " - " + s.spiel.mannschaft2, paarBreite) << "  "
        << Rechts(TippText(bester), 4) << Rechts(Fest(bester.punkte, 3), 8)
        << Rechts(Fest(bester.exakt * 100, 1), 7) << Rechts(Fest(bester.differenz * 100, 1), 11)
        << Rechts(Fest(bester.tendenz * 100, 1), 9);
    for (std::size_t i = 1; i < s.tipps.size(); ++i) {
      const std::string text = TippText(s.tipps[i]) + " (" + Fest(s.tipps[i].punkte, 3) + ")";
      // The last tip stays unpadded, so lines carry no trailing blanks.
      aus << "  " << (i + 1 < s.tipps.size() ? Links(text, 12) : text);
    }
    aus << '\n';
  }
  aus.flush();
}

void TippsCsvSchreiben(std::ostream& aus, const std::vector<STippSpiel>& spiele) {
  // A league with matchdays: one more column, the matchday.
  const bool spieltage = std::any_of(spiele.begin(), spiele.end(),
                                     [](const STippSpiel& s) { return s.spiel.spieltag > 0; });
  aus << "Spiel,Mannschaft1,Mannschaft2,Tipp,Punkte,Exakt,Differenz,Tendenz"
      << (spieltage ? ",Spieltag\n" : "\n");
  for (const STippSpiel& s : spiele) {
    const STipp& bester = s.tipps[0];
    // Chances stay fractions here, unlike the percentages of the text table.
    aus << CsvFeld(SpielBezeichnung(s.spiel)) << ',' << CsvFeld(s.spiel.mannschaft1) << ','
        << CsvFeld(s.spiel.mannschaft2) << ',' << TippText(bester) << ',' << Fest(bester.punkte, 4)
        << ',' << CsvZahl(bester.exakt) << ',' << CsvZahl(bester.differenz) << ','
        << CsvZahl(bester.tendenz);
    if (spieltage) {
      aus << ',';
      // A match without a matchday leaves the field empty but keeps the comma, so all rows have
      // equally many columns.
      if (s.spiel.spieltag > 0) aus << s.spiel.spieltag;
    }
    aus << '\n';
  }
  aus.flush();
}

int TippsAusgeben(const SOptionen& optionen, CMeldungen& meldungen) {
  CSpielplan plan;
  if (const int status = PlanLaden(optionen, plan, meldungen); status != 0) return status;
  UnmoeglicheErgebnisseMelden(plan, meldungen);
  const std::vector<STippSpiel> spiele =
      TippsOffenerSpiele(plan, optionen.regel, optionen.tippsNach120);
  if (optionen.csv) {
    TippsCsvSchreiben(std::cout, spiele);
  } else {
    TippsSchreiben(std::cout, spiele, optionen.regel, optionen.tippsNach120);
  }
  return StatusNachMeldungen(optionen, meldungen, meldungen.AusgabeGeschrieben(std::cout) ? 0 : 1);
}

}  // namespace wm
