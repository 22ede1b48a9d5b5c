/*
 * Scores a forecast table against what the known results have already settled. The plan is first
 * played through once, and comparing the random generator's state before and after each entry
 * shows which outcomes took no chance. From that come the real columns, each with a decided flag
 * and the teams that reached it. The scoring joins them to the forecast's columns by name, so both
 * sides must form the same names. Two writers then print the result as aligned text and as CSV,
 * keeping undecided columns visible but out of the mean.
 */
#include "prognose/tabellenwertung.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <set>

#include "basis/csv.h"
#include "basis/zufall.h"
#include "prognose/ligaphase.h"
#include "prognose/ligaspalten.h"
#include "prognose/prognose.h"

namespace wm {

namespace {

constexpr std::int32_t kPlatzDrei = 3;  // phase of the match for third place

bool IstGruppe(const CGruppe& gruppe) {
  return gruppe.MitTabelle();
}
// Leaves out the match for third place, so it gets no column and cannot be taken for the final,
// even where it stands last in the schedule.
bool IstSpiel(const CGruppe& gruppe) {
  return gruppe.IstKoRunde() && gruppe.GetPhase() != kPlatzDrei;
}

std::string Zahl3(double wert) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", wert);
  return text;
}

}  // namespace

// Plays the plan it is given, so the teams in its entries are afterwards those of this one run.
// Teams are collected from that run whether certain or drawn, and a column still undecided hands
// none of them out.
std::vector<SWirklicheSpalte> WirklicheSpalten(CSpielplan& plan) {
  // Each entry is played once, in order; it is certain when its slots are
  // and its play took no draw.
  std::set<const CGruppe*> sicher;
  // A slot with no entry behind it has nothing to wait for. Otherwise its source must already be
  // in the set, so a source standing later in the schedule counts as uncertain.
  auto istSicher = [&sicher](const CLink& link) {
    return link.GetGruppe() == nullptr || sicher.count(link.GetGruppe()) != 0;
  };
  std::vector<bool> slotsSicher;
  for (CGruppe& gruppe : plan.Gruppen()) {
    gruppe.ErstelleSpielplan();
    bool alle = true;
    for (std::int32_t platz = 1; platz <= gruppe.AnzahlTeams(); ++platz) {
      alle = alle && istSicher(gruppe.Slot(platz));
    }
    // One value per entry, whatever its kind: the vector is read later by position in the
    // schedule.
    slotsSicher.push_back(alle);
    const pcg32 vorher = Zufall().Generator();
    gruppe.Simulieren(nullptr);
    // Both conditions are needed. An entry can play without a draw and still rest on teams that an
    // earlier entry drew at random.
    if (alle && Zufall().Generator() == vorher) sicher.insert(&gruppe);
  }
  plan.LaufEnde();
  plan.VerfehlteLaeufe();

  // The columns as the forecast table forms them.
  std::vector<SWirklicheSpalte> spalten;
  if (EineLiga(plan)) {
    // A league's columns are places of its table, decided once every
    // place is.
    const CGruppe& liga = plan.Gruppen().front();
    const bool entschieden = sicher.count(&liga) != 0;
    for (const SLigaSpalte& ligaSpalte : LigaSpalten(liga.AnzahlTeams())) {
      SWirklicheSpalte spalte{ligaSpalte.name, entschieden, {}};
      for (std::int32_t platz = ligaSpalte.von; entschieden && platz <= ligaSpalte.bis; ++platz) {
        if (const STeam* team = liga.GetLink(platz).GetTeam()) spalte.teams.push_back(team->name);
      }
      spalten.push_back(std::move(spalte));
    }
    return spalten;
  }
  const SLigaphase phase = LigaphaseSpalten(plan);
  if (phase.gilt) {
    // A league phase: its zones are decided once every place of the league
    // is, each stage once both teams of each of its ties are.
    const CGruppe& liga = plan.Gruppen().front();
    const bool entschieden = sicher.count(&liga) != 0;
    // The zones go in first, so that a zone's index is also its column's index when the places are
    // sorted in below.
    for (const SLigaphaseZone& zone : phase.zonen) spalten.push_back({zone.name, entschieden, {}});
    for (std::int32_t platz = 1; platz <= liga.AnzahlTeams(); ++platz) {
      const STeam* team = liga.GetLink(platz).GetTeam();
      if (team == nullptr) continue;
      spalten[phase.zoneVonPlatz[static_cast<std::size_t>(platz - 1)]].teams.push_back(team->name);
    }
    for (const SLigaphaseStufe& stufe : phase.stufen) {
      SWirklicheSpalte spalte{stufe.name, true, {}};
      for (std::size_t e : stufe.eintraege) {
        spalte.entschieden = spalte.entschieden && slotsSicher[e];
        const CGruppe& spiel = plan.Gruppen()[e];
        for (std::int32_t platz = 1; platz <= spiel.AnzahlTeams(); ++platz) {
          if (const STeam* team = spiel.GetLink(platz).GetTeam())
            spalte.teams.push_back(team->name);
        }
      }
      spalten.push_back(std::move(spalte));
    }
    const CGruppe& finale = plan.Gruppen()[phase.finale];
    // Unlike a stage, the title needs the final itself to be certain; knowing both finalists is
    // not enough.
    spalten.push_back({"Titel", sicher.count(&finale) != 0, {}});
    if (const STeam* sieger = finale.GetLink(1).GetTeam())
      spalten.back().teams.push_back(sieger->name);
    for (SWirklicheSpalte& spalte : spalten) {
      if (!spalte.entschieden) spalte.teams.clear();
    }
    return spalten;
  }
  const CGruppe* finale = nullptr;
  std::int32_t gruppenPhase = 0;
  for (const CGruppe& gruppe : plan.Gruppen()) {
    // The first entry with a table opens the column and fixes its phase, so winners of groups in
    // other phases are not counted as group winners.
    if (IstGruppe(gruppe) && spalten.empty()) {
      spalten.push_back({"Gruppensieg", true, {}});
      gruppenPhase = gruppe.GetPhase();
    }
    // Overwritten by each further match, so the last one in the schedule remains.
    if (IstSpiel(gruppe)) finale = &gruppe;
  }
  std::size_t n = 0;
  for (const CGruppe& gruppe : plan.Gruppen()) {
    const bool eintragSicher = sicher.count(&gruppe) != 0;
    if (IstGruppe(gruppe) && gruppe.GetPhase() == gruppenPhase) {
      // A single open group leaves the whole column open.
      spalten[0].entschieden = spalten[0].entschieden && eintragSicher;
      if (const STeam* sieger = gruppe.GetLink(1).GetTeam())
        spalten[0].teams.push_back(sieger->name);
    }
    if (IstSpiel(gruppe)) {
      const std::string name = CSpielplan::StufenName(gruppe);
      auto spalte = std::find_if(spalten.begin(), spalten.end(),
                                 [&name](const SWirklicheSpalte& s) { return s.name == name; });
      if (spalte == spalten.end()) {
        spalten.push_back({name, true, {}});
        spalte = spalten.end() - 1;
      }
      // A stage asks who plays in it, not who wins: with both semi-finals' slots certain its
      // column is decided, though neither match may have been played.
      spalte->entschieden = spalte->entschieden && slotsSicher[n];
      for (std::int32_t platz = 1; platz <= 2; ++platz) {
        if (const STeam* team = gruppe.GetLink(platz).GetTeam())
          spalte->teams.push_back(team->name);
      }
    }
    ++n;
  }
  if (finale != nullptr) {
    const STeam* sieger = finale->GetLink(1).GetTeam();
    spalten.push_back({"Titel", sicher.count(finale) != 0, {}});
    if (sieger != nullptr) spalten.back().teams.push_back(sieger->name);
  }
  for (SWirklicheSpalte& spalte : spalten) {
    if (!spalte.entschieden) spalte.teams.clear();
  }
  return spalten;
}

STabellenWertung TabelleWerten(const SPrognoseTabelle& tabelle,
                               const std::vector<SWirklicheSpalte>& wirklich) {
  STabellenWertung wertung;
  wertung.laeufe = tabelle.laeufe;
  wertung.liga = tabelle.liga;
  wertung.mannschaften = tabelle.zeilen.size();
  const double laeufe = static_cast<double>(tabelle.laeufe);
  const double n = static_cast<double>(tabelle.zeilen.size());
  for (std::size_t s = 0; s < tabelle.spalten.size(); ++s) {
    SSpaltenWertung spalte;
    spalte.name = tabelle.spalten[s];
    const auto w = std::find_if(wirklich.begin(), wirklich.end(),
                                [&](const SWirklicheSpalte& x) { return x.name == spalte.name; });
    // A column without a counterpart of the same name stays undecided. The check for rows keeps
    // the divisions by n below away from zero.
    spalte.entschieden = w != wirklich.end() && w->entschieden && !tabelle.zeilen.empty();
    if (spalte.entschieden) {
      std::uint64_t summe = 0;
      for (const SPrognoseZeile& zeile : tabelle.zeilen) summe += zeile.anzahl[s];
      // The yardstick gives every team the column's average chance. With 32 teams, 1000 runs and 4
      // semi-finalists in each, that is 4000 / 1000 / 32 = 0.125, which scores (4 * 0.875² + 28 *
      // 0.125²) / 32 = 0.109.
      const double gleich = static_cast<double>(summe) / laeufe / n;
      for (const SPrognoseZeile& zeile : tabelle.zeilen) {
        const bool erreicht =
            std::find(w->teams.begin(), w->teams.end(), zeile.team) != w->teams.end();
        const double y = erreicht ? 1.0 : 0.0;
        const double p = static_cast<double>(zeile.anzahl[s]) / laeufe;
        spalte.erreicht += erreicht;
        // A forecast of 0.7 adds 0.09 when the team got there and 0.49 when it did not.
        spalte.brier += (p - y) * (p - y);
        spalte.gleich += (gleich - y) * (gleich - y);
      }
      spalte.brier /= n;
      spalte.gleich /= n;
      ++wertung.entschieden;
      // Each decided column weighs the same in the mean, however many teams reached it.
      wertung.brier += spalte.brier;
      wertung.gleich += spalte.gleich;
    }
    wertung.spalten.push_back(spalte);
  }
  if (wertung.entschieden > 0) {
    wertung.brier /= static_cast<double>(wertung.entschieden);
    wertung.gleich /= static_cast<double>(wertung.entschieden);
  }
  return wertung;
}

void TabellenWertungSchreiben(std::ostream& aus, const STabellenWertung& wertung,
                              std::uint32_t seed) {
  aus << "Bewertung der Prognosetabelle vor dem ersten Ergebnis\n(" << wertung.laeufe
      << (wertung.liga ? (wertung.laeufe == 1 ? " simulierte Spielzeit" : " simulierte Spielzeiten")
                       : (wertung.laeufe == 1 ? " simuliertes Turnier" : " simulierte Turniere"))
      << ", Startwert " << seed << ", " << wertung.mannschaften
      << " Mannschaften)\n(Brier je Spalte, 0 ist perfekt; 'Gleich' = alle mit derselben "
         "Chance)\n\n";
  std::size_t breite = 6;  // "Spalte", "Mittel"
  for (const SSpaltenWertung& spalte : wertung.spalten)
    breite = std::max(breite, spalte.name.size());
  aus << std::left << std::setw(static_cast<int>(breite)) << "Spalte" << std::right << std::setw(10)
      << "Erreicht" << std::setw(9) << "Brier" << std::setw(9) << "Gleich" << '\n';
  for (const SSpaltenWertung& spalte : wertung.spalten) {
    aus << std::left << std::setw(static_cast<int>(breite)) << spalte.name << std::right;
    if (spalte.entschieden) {
      aus << std::setw(10) << spalte.erreicht << std::setw(9) << Zahl3(spalte.brier) << std::setw(9)
          << Zahl3(spalte.gleich) << '\n';
    } else {
      aus << std::setw(10) << "offen" << '\n';
    }
  }
  // With no decided column the means are still 0, which would read as a perfect forecast.
  if (wertung.entschieden == 0) {
    aus << "Noch keine Spalte ist durch die Ergebnisse entschieden.\n";
  } else {
    aus << std::left << std::setw(static_cast<int>(breite)) << "Mittel" << std::right
        << std::setw(10) << "" << std::setw(9) << Zahl3(wertung.brier) << std::setw(9)
        << Zahl3(wertung.gleich) << '\n';
  }
  aus.flush();
}

void TabellenWertungCsvSchreiben(std::ostream& aus, const STabellenWertung& wertung) {
  aus << "Spalte,Erreicht,Brier,Gleich\n";
  for (const SSpaltenWertung& spalte : wertung.spalten) {
    aus << CsvFeld(spalte.name) << ',';
    if (spalte.entschieden) {
      aus << spalte.erreicht << ',' << CsvZahl(spalte.brier) << ',' << CsvZahl(spalte.gleich);
    } else {
      // Together with the comma after the name this keeps the row at four fields; empty ones mark
      // the column as open, where a 0 would be a score.
      aus << ",,";
    }
    aus << '\n';
  }
  // The count of teams reached has no mean, so its field stays empty.
  aus << "Mittel,,";
  if (wertung.entschieden > 0)
    aus << CsvZahl(wertung.brier) << ',' << CsvZahl(wertung.gleich);
  else
    aus << ',';
  aus << '\n';
  aus.flush();
}

}  // namespace wm
