#include "modi/tippspiel.h"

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

std::string Fest(double wert, int stellen) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", stellen, wert);
  return text;
}

}  // namespace

std::vector<STippSpiel> TippsOffenerSpiele(CSpielplan& plan, const SRegel& regel, bool nach120) {
  std::vector<STippSpiel> spiele;
  for (const SOffenesSpiel& spiel : QuotenOffenerSpiele(plan)) {
    std::vector<STipp> tipps = TippsFuer(spiel, regel, nach120);
    tipps.resize(kTippsJeSpiel);
    spiele.push_back({spiel, std::move(tipps)});
  }
  return spiele;
}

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
    spielBreite = std::max(spielBreite, Breite(s.spiel.spiel));
    paarBreite = std::max(paarBreite, Breite(s.spiel.mannschaft1 + " - " + s.spiel.mannschaft2));
  }
  aus << Links("Spiel", spielBreite) << "  " << Links("Begegnung", paarBreite)
      << "  Tipp  Punkte  Exakt  Differenz  Tendenz  2. Tipp       3. Tipp\n";
  for (const STippSpiel& s : spiele) {
    const STipp& bester = s.tipps[0];
    aus << Links(s.spiel.spiel, spielBreite) << "  "
        << Links(s.spiel.mannschaft1 + " - " + s.spiel.mannschaft2, paarBreite) << "  "
        << Rechts(TippText(bester), 4) << Rechts(Fest(bester.punkte, 3), 8)
        << Rechts(Fest(bester.exakt * 100, 1), 7) << Rechts(Fest(bester.differenz * 100, 1), 11)
        << Rechts(Fest(bester.tendenz * 100, 1), 9);
    for (std::size_t i = 1; i < s.tipps.size(); ++i) {
      const std::string text = TippText(s.tipps[i]) + " (" + Fest(s.tipps[i].punkte, 3) + ")";
      aus << "  " << (i + 1 < s.tipps.size() ? Links(text, 12) : text);
    }
    aus << '\n';
  }
  aus.flush();
}

void TippsCsvSchreiben(std::ostream& aus, const std::vector<STippSpiel>& spiele) {
  aus << "Spiel,Mannschaft1,Mannschaft2,Tipp,Punkte,Exakt,Differenz,Tendenz\n";
  for (const STippSpiel& s : spiele) {
    const STipp& bester = s.tipps[0];
    aus << CsvFeld(s.spiel.spiel) << ',' << CsvFeld(s.spiel.mannschaft1) << ','
        << CsvFeld(s.spiel.mannschaft2) << ',' << TippText(bester) << ',' << Fest(bester.punkte, 4)
        << ',' << CsvZahl(bester.exakt) << ',' << CsvZahl(bester.differenz) << ','
        << CsvZahl(bester.tendenz) << '\n';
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
