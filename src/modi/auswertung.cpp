#include "modi/auswertung.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <set>
#include <thread>

#include "ausgabe/tabelle.h"
#include "basis/csv.h"
#include "basis/meldung.h"
#include "chancen/elo.h"
#include "lesen/ergebnisse.h"
#include "lesen/laden.h"
#include "modi/prognosemodus.h"
#include "prognose/prognose.h"
#include "prognose/tabellenwertung.h"

namespace wm {

namespace {

// The text is cut at 31 characters if it would be longer. Formatting here leaves the number format
// of the output streams untouched.
std::string Fest(double wert, int stellen) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", stellen, wert);
  return text;
}

// A set, so a phase shared by several groups counts once. The callers only ask whether there is
// more than one, which decides if the round's label carries the phase number.
std::set<std::int32_t> GruppenPhasen(const CSpielplan& plan) {
  std::set<std::int32_t> phasen;
  for (const CGruppe& gruppe : plan.Gruppen()) {
    if (gruppe.MitTabelle()) phasen.insert(gruppe.GetPhase());
  }
  return phasen;
}

// The row a result of the entry counts in.
std::string Runde(const CGruppe& gruppe, bool mehrerePhasen) {
  if (gruppe.IstLiga()) return gruppe.GetName();
  if (gruppe.MitTabelle()) {
    std::string runde = "Gruppenphase";
    if (mehrerePhasen) {
      runde += ' ';
      runde += std::to_string(gruppe.GetPhase());
    }
    return runde;
  }
  return CSpielplan::StufenName(gruppe);
}

// A known result forecast with these two teams' points (a league's matches
// and the legs of a two-legged tie have a home side, the first team of a
// known result).
SBewertetesSpiel Bewertet(const CGruppe& gruppe, const std::string& runde, const SBekannt& bekannt,
                          const STeam& team1, const STeam& team2) {
  const bool liga = gruppe.IstLiga() || gruppe.IstHinRueck();
  SBewertetesSpiel spiel;
  spiel.runde = runde;
  spiel.quote = QuoteZwischen(team1, team2, false, liga ? gruppe.Heimvorteil() : 0);
  spiel.differenz = std::int64_t{team1.punkte} - team2.punkte;
  spiel.ausgang = AusgangNach(bekannt.stand.regulaer1, bekannt.stand.regulaer2);
  spiel.heim = liga ? 1 : 0;
  spiel.spiel =
      gruppe.Name() + ": " + team1.name + " - " + team2.name + " " + StandText(bekannt.stand);
  return spiel;
}

// A second leg known only after extra time ("0:1 n.V."): its 90 minutes
// need not have been level, so there is nothing to score.
bool OhneNeunzig(const CGruppe& gruppe, const SBekannt& bekannt) {
  return gruppe.IstHinRueck() && bekannt.stand.regulaerUnbekannt;
}

// Names each result the forecast gave no chance at all.
void OhneChanceMelden(const std::vector<SBewertetesSpiel>& spiele, CMeldungen& meldungen) {
  for (const SBewertetesSpiel& spiel : spiele) {
    if (!OhneChance(spiel.quote, spiel.ausgang)) continue;
    meldungen.Hinweisen("Hinweis: Das Modell gab '" + spiel.spiel +
                        "' keine Chance; der LogLoss rechnet mit der Chance " +
                        Fest(kMindestChance, 4) + ".");
  }
}

// The scan of K with the scale and home advantage: the results' updates
// worked out again from the points of the list (those of `vorher`) for
// every K.
void KScannen(const CSpielplan& plan, const CSpielplan& vorher, const SErgebnisDatei& datei,
              SBewertung& bewertung) {
  std::vector<SEloSpiel> spiele;
  for (const SErgebnis& ergebnis : datei.ergebnisse) {
    // The results point to teams of `plan`. `vorher` is the plan it was copied from, so the same
    // index finds the same team there, with its points before the first result. The pointers hold
    // because `vorher` is not changed here.
    const STeam* team1 = &vorher.Teams()[plan.TeamIndex(ergebnis.bekannt.team1)];
    const STeam* team2 = &vorher.Teams()[plan.TeamIndex(ergebnis.bekannt.team2)];
    spiele.push_back({team1, team2, ergebnis.bekannt.stand, ergebnis.gruppe->IstLiga()});
  }
  bool erste = true;
  for (int k = kEloKVon; k <= kEloKBis; k += kEloKSchritt) {
    // A copy of the rule for each K, so the plan keeps the K it was loaded with.
    SEloRegel regel = plan.Elo();
    regel.k = k;
    const std::vector<SBewertetesSpiel> bewertet = BewerteteSpieleFortgeschrieben(
        plan, datei.ergebnisse, EloFortschreiben(regel, spiele), false);
    const SSkala beste = Bewerten(bewertet).beste;
    // The first K is always taken, since there is nothing to compare it with yet. After that only
    // a strictly smaller LogLoss replaces the best, so of equal values the K scanned first stays.
    if (erste || beste.wertung.logLoss < bewertung.elo.beste.wertung.logLoss) {
      bewertung.elo.beste = beste;
      bewertung.elo.k = k;
      erste = false;
    }
  }
}

}  // namespace

void SpieleSchreiben(std::ostream& aus, const std::vector<SOffenesSpiel>& spiele) {
  if (spiele.empty()) {
    aus << "Kein offenes Spiel, dessen Mannschaften feststehen.\n";
    aus.flush();
    return;
  }
  aus << "Chancen der offenen Spiele in Prozent: Sieg, Unentschieden und Niederlage nach\n"
         "90 Minuten, die erwarteten Tore in 90 Minuten und im K.o.-Spiel die Chance\n"
         "weiterzukommen (mit Verlaengerung und Elfmeterschiessen).\n\n";
  // Names are padded by the columns they take on the screen, not by their
  // bytes: "Köln" takes four.
  std::size_t spielBreite = Breite("Spiel");
  std::size_t paarBreite = Breite("Begegnung");
  for (const SOffenesSpiel& s : spiele) {
    spielBreite = std::max(spielBreite, Breite(SpielBezeichnung(s)));
    paarBreite = std::max(paarBreite, Breite(s.mannschaft1 + " - " + s.mannschaft2));
  }
  bool ko = false;
  for (const SOffenesSpiel& s : spiele) ko = ko || s.MitWeiter();
  auto links = [&aus](const std::string& text, std::size_t breite) { aus << Links(text, breite); };
  // A league with matchdays: a block of its own for each, under its
  // heading, each with the column heads; the columns the same throughout.
  const bool spieltage = std::any_of(spiele.begin(), spiele.end(),
                                     [](const SOffenesSpiel& s) { return s.spieltag > 0; });
  for (std::size_t i = 0; i < spiele.size(); ++i) {
    const SOffenesSpiel& s = spiele[i];
    const bool neu = i == 0 || (spieltage && s.spieltag != spiele[i - 1].spieltag);
    if (neu) {
      if (spieltage) aus << (i == 0 ? "" : "\n") << SpieltagText(s.spieltag) << '\n';
      links("Spiel", spielBreite);
      aus << "  ";
      links("Begegnung", paarBreite);
      aus << "  Sieg 1  Unent.  Sieg 2  Tore 1  Tore 2";
      if (ko) aus << "  Weiter 1  Weiter 2";
      aus << '\n';
    }
    const SQuote& q = s.quote;
    links(SpielBezeichnung(s), spielBreite);
    aus << "  ";
    links(s.mannschaft1 + " - " + s.mannschaft2, paarBreite);
    aus << std::setw(8) << Fest(q.sieg1 * 100, 1) << std::setw(8) << Fest(q.unentschieden * 100, 1)
        << std::setw(8) << Fest(q.sieg2 * 100, 1) << std::setw(8) << Fest(q.tore1, 2)
        << std::setw(8) << Fest(q.tore2, 2);
    if (s.MitWeiter()) {
      aus << std::setw(10) << Fest(q.weiter1 * 100, 1) << std::setw(10) << Fest(q.weiter2 * 100, 1);
    }
    aus << '\n';
  }
  aus.flush();
}

void SpieleCsvSchreiben(std::ostream& aus, const std::vector<SOffenesSpiel>& spiele) {
  // A league with matchdays: one more column, the matchday, empty for a
  // match without one.
  const bool spieltage = std::any_of(spiele.begin(), spiele.end(),
                                     [](const SOffenesSpiel& s) { return s.spieltag > 0; });
  // Legs of two-legged ties: one more column, which leg, empty for a match
  // of its own.
  const bool beine = std::any_of(spiele.begin(), spiele.end(),
                                 [](const SOffenesSpiel& s) { return s.bein != EBein::kKeins; });
  aus << "Spiel,Mannschaft1,Mannschaft2,Sieg1,Unentschieden,Sieg2,Tore1,Tore2,Weiter1,Weiter2"
      << (spieltage ? ",Spieltag" : "") << (beine ? ",Bein\n" : "\n");
  for (const SOffenesSpiel& s : spiele) {
    const SQuote& q = s.quote;
    aus << CsvFeld(s.spiel) << ',' << CsvFeld(s.mannschaft1) << ',' << CsvFeld(s.mannschaft2) << ','
        << CsvZahl(q.sieg1) << ',' << CsvZahl(q.unentschieden) << ',' << CsvZahl(q.sieg2) << ','
        << CsvZahl(q.tore1) << ',' << CsvZahl(q.tore2) << ',';
    if (s.MitWeiter())
      aus << CsvZahl(q.weiter1) << ',' << CsvZahl(q.weiter2);
    else
      aus << ',';
    if (spieltage) {
      aus << ',';
      if (s.spieltag > 0) aus << s.spieltag;
    }
    if (beine) {
      aus << ',';
      if (s.bein == EBein::kHinspiel) aus << "Hinspiel";
      if (s.bein == EBein::kRueckspiel) aus << "Rueckspiel";
      if (s.bein == EBein::kOffen) aus << "offen";
    }
    aus << '\n';
  }
  aus.flush();
}

std::vector<SBewertetesSpiel> BewerteteSpiele(const CSpielplan& plan) {
  const std::set<std::int32_t> gruppenPhasen = GruppenPhasen(plan);
  std::vector<SBewertetesSpiel> spiele;
  for (const CGruppe& gruppe : plan.Gruppen()) {
    // A league's matches have a home side, the first team of a known result.
    const std::string runde = Runde(gruppe, gruppenPhasen.size() > 1);
    for (const SBekannt& bekannt : gruppe.Bekannt()) {
      if (OhneNeunzig(gruppe, bekannt)) continue;
      spiele.push_back(Bewertet(gruppe, runde, bekannt, *bekannt.team1, *bekannt.team2));
    }
  }
  return spiele;
}

std::vector<SBewertetesSpiel> BewerteteSpieleFortgeschrieben(
    const CSpielplan& plan, const std::vector<SErgebnis>& ergebnisse,
    const std::vector<SEloSchritt>& schritte, bool fest) {
  const bool phasen = GruppenPhasen(plan).size() > 1;
  const std::vector<std::int32_t>& vorher = plan.Elo().vorher;
  std::vector<SBewertetesSpiel> spiele;
  for (std::size_t i = 0; i < ergebnisse.size() && i < schritte.size(); ++i) {
    const SBekannt& bekannt = ergebnisse[i].bekannt;
    STeam team1 = *bekannt.team1;
    STeam team2 = *bekannt.team2;
    if (fest) {
      team1.punkte = vorher[plan.TeamIndex(bekannt.team1)];
      team2.punkte = vorher[plan.TeamIndex(bekannt.team2)];
    } else {
      team1.punkte = EloPunkte(schritte[i].vor1);
      team2.punkte = EloPunkte(schritte[i].vor2);
    }
    const CGruppe& gruppe = *ergebnisse[i].gruppe;
    if (OhneNeunzig(gruppe, bekannt)) continue;
    spiele.push_back(Bewertet(gruppe, Runde(gruppe, phasen), bekannt, team1, team2));
  }
  return spiele;
}

int SpieleAusgeben(const SOptionen& optionen, CMeldungen& meldungen) {
  CSpielplan plan;
  // A status other than 0 ends the run and is passed on as the exit status.
  if (const int status = PlanLaden(optionen, plan, meldungen); status != 0) return status;
  UnmoeglicheErgebnisseMelden(plan, meldungen);
  std::vector<SOffenesSpiel> spiele = QuotenOffenerSpiele(plan);
  NachSpieltagenOrdnen(plan, spiele);
  if (optionen.csv) {
    SpieleCsvSchreiben(std::cout, spiele);
  } else {
    SpieleSchreiben(std::cout, spiele);
  }
  return StatusNachMeldungen(optionen, meldungen, meldungen.AusgabeGeschrieben(std::cout) ? 0 : 1);
}

int BewertungAusgeben(const SOptionen& optionen, std::uint32_t seed, CMeldungen& meldungen) {
  // The tournament before its first result, and a copy with the results.
  CSpielplan vorher;
  if (const int status = PlanLaden(optionen, vorher, meldungen, false); status != 0) return status;
  CSpielplan plan;
  // Copied before the results are read into `plan`, so `vorher` stays without them for the scan of
  // K and the simulation.
  plan.KopieVon(vorher);
  const SErgebnisDatei datei = ErgebnisseAuslesen(plan, optionen.ergebnisse, meldungen);
  if (datei.fehlt) return 1;
  UnmoeglicheErgebnisseMelden(plan, meldungen);
  // With updating ratings each result is scored with the ratings as they
  // stood before it, in the order of the file.
  const bool elo = plan.Elo().an;
  const std::vector<SBewertetesSpiel> spiele =
      elo ? BewerteteSpieleFortgeschrieben(plan, datei.ergebnisse, datei.elo, false)
          : BewerteteSpiele(plan);
  if (spiele.empty()) {
    meldungen.Melden(
        "wm-prognose: Keine Ergebnisse eingetragen; --bewerten braucht 'ergebnisse.txt' oder "
        "--ergebnisse DATEI.");
    return 1;
  }
  OhneChanceMelden(spiele, meldungen);
  SBewertung bewertung = Bewerten(spiele);
  if (elo) {
    bewertung.elo.an = true;
    bewertung.elo.regel = EloRegelText(plan.Elo());
    bewertung.elo.skala = plan.Skala();
    bewertung.elo.heimvorteil = plan.Heimvorteil();
    // Scores the same results once more with fixed points and keeps only the model's values of the
    // last row, to set beside the updated ratings.
    bewertung.elo.fest =
        Bewerten(BewerteteSpieleFortgeschrieben(plan, datei.ergebnisse, datei.elo, true))
            .zeilen.back()
            .modell;
    KScannen(plan, vorher, datei, bewertung);
  }
  if (optionen.csv) {
    BewertungCsvSchreiben(std::cout, bewertung);
  } else {
    BewertungSchreiben(std::cout, bewertung);
  }
  // Ends here when the first part could not be written, before the simulation is run for nothing.
  if (!meldungen.AusgabeGeschrieben(std::cout)) return 1;

  const std::vector<SWirklicheSpalte> wirklich = WirklicheSpalten(plan);
  unsigned threads = optionen.threads;
  // hardware_concurrency may return 0 when the number is unknown; at least one thread is used
  // then.
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  CPrognose prognose(vorher);
  // A seed the user did not choose is reported, so that the run can be repeated with it. It goes
  // through the messages, not into the table or CSV.
  if (!optionen.mitSeed) meldungen.Hinweisen("Startwert: " + std::to_string(seed));
  prognose.LaufenInBloecken(optionen.bewertungsLaeufe, seed, threads);
  const STabellenWertung wertung = TabelleWerten(prognose.Tabelle(), wirklich);
  // The blank line separates the two parts of the output, in CSV as well, so a reader of the CSV
  // meets two tables with different columns.
  std::cout << '\n';
  if (optionen.csv) {
    TabellenWertungCsvSchreiben(std::cout, wertung);
  } else {
    TabellenWertungSchreiben(std::cout, wertung, seed);
  }
  return StatusNachMeldungen(optionen, meldungen, meldungen.AusgabeGeschrieben(std::cout) ? 0 : 1);
}

}  // namespace wm
