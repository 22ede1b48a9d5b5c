/*
 * Estimates chances by playing parts of the plan over and over and counting who ends where.
 * PlatzAnalyse does the playing: it marks the target and its feeders, plays just those in each run
 * and tallies the holder of the wanted place. TeilnehmerAnalyse plays nothing itself but calls
 * PlatzAnalyse for each slot that refers to another entry, then merges the lists. Tallies travel
 * as STeam records with the count in `zaehler`. The marks and the state of the entries belong to
 * the plan, so each analysis overwrites what the previous one left there.
 */
#include "prognose/analyse.h"

#include <ostream>

#include "basis/auswahl.h"
#include "basis/fortschritt.h"
#include "basis/meldung.h"
#include "basis/zufall.h"
#include "turnier/spiel.h"

namespace wm {

namespace {

void MeldeUnbekannt(const std::string& name, CMeldungen& meldungen) {
  meldungen.Melden("Kein Spiel mit dem Namen '" + name + "' im Spielplan.");
}

// Callers reach this only for entries of a tally list, which stays empty with 0 runs, so the
// divisor is not 0.
double Prozent(std::int64_t zaehler, std::uint32_t laeufe) {
  return static_cast<double>(zaehler) * 100 / static_cast<double>(laeufe);
}

void SortiereTally(std::vector<STeam>& liste) {
  std::vector<STeam> arbeit;
  AuswahlAbsteigend(liste.data(), liste.data() + liste.size(), arbeit,
                    [](const STeam& t) { return t.zaehler; });
}

// Adds `team` to the tally list, or one more to its record if it has one.
void Zaehle(std::vector<STeam>& liste, const STeam& team) {
  // Matching by name also joins the "Sonstige" records of several slots into one. The whole count
  // is added: 30 and 45 give 75.
  for (STeam& eintrag : liste) {
    if (eintrag.name == team.name) {
      eintrag.zaehler += team.zaehler;
      return;
    }
  }
  liste.push_back(team);
}

}  // namespace

std::vector<STeam> PlatzAnalyse(CSpielplan& plan, const std::string& name, std::int32_t platz,
                                std::uint32_t laeufe, std::ostream* aus, CMeldungen& meldungen) {
  CGruppe* ziel = plan.GetGruppe(name);
  if (ziel == nullptr) {
    MeldeUnbekannt(name, meldungen);
    return {};
  }
  // Checked before any run, because `platz` goes to GetLink below. The empty list returned here
  // looks the same to a caller as one without tallies.
  if (platz < 1 || platz > ziel->AnzahlTeams()) {
    meldungen.Melden("Spiel '" + name + "' hat keinen Platz " + std::to_string(platz) +
                     ", nur die Plaetze 1 bis " + std::to_string(ziel->AnzahlTeams()) + ".");
    return {};
  }

  // Marks from an earlier analysis would otherwise add entries that do not feed this target.
  for (CGruppe& gruppe : plan.Gruppen()) gruppe.markiert = false;
  plan.markiereVorgaenger(ziel);
  std::vector<CGruppe*> gespielt;
  for (CGruppe& gruppe : plan.Gruppen()) {
    if (!gruppe.markiert) continue;
    // Fixtures are built once here, not in each run. Collecting in schedule order also fixes the
    // order of play.
    gruppe.ErstelleSpielplan();
    gespielt.push_back(&gruppe);
  }

  // Tallies by team record: names are unique among the teams a schedule can
  // reach, since every lookup by name gives the first team of that name.
  const std::vector<STeam>& teams = plan.Teams();
  std::vector<std::uint64_t> anzahl(teams.size(), 0);
  std::vector<std::size_t> ersteAuftritte;
  // The runs draw from the generator's supply directly; with scripted draws
  // (tests) each entry draws through the generator object.
  const bool skript = Zufall().SkriptAktiv();
  CVorrat& vorrat = Zufall().Vorrat();
  CFortschritt fortschritt(laeufe);
  for (std::uint32_t lauf = 0; lauf < laeufe; ++lauf) {
    fortschritt.Schritt();
    for (CGruppe* gruppe : gespielt) {
      if (skript) {
        gruppe->Simulieren(nullptr);
      } else {
        gruppe->SpieleStill(vorrat);
      }
    }
    plan.LaufEnde();
    const STeam* team = ziel->GetLink(platz).GetTeam();
    // A run without a team on the place still counts in `laeufe`, so the shares can then add up to
    // less than 100 percent.
    if (team == nullptr) continue;
    const std::size_t index = plan.TeamIndex(team);
    // The test sees the count before the increment, so each team enters the list once, at its
    // first hit.
    if (anzahl[index]++ == 0) ersteAuftritte.push_back(index);
  }
  fortschritt.Ende();

  std::vector<STeam> liste;
  liste.reserve(ersteAuftritte.size() + 1);
  for (std::size_t index : ersteAuftritte) {
    liste.push_back(STeam{teams[index].name, 0, static_cast<std::int64_t>(anzahl[index])});
  }

  // Teams seen in fewer than half a percent of the runs go into "Sonstige".
  STeam sonstige{"Sonstige", 0, 0};
  for (std::size_t i = 0; i < liste.size();) {
    // Half a percent in whole numbers: of 1000 runs, a count of 4 gives 800 and is folded, 5 gives
    // 1000 and stays. The product is formed in 64 bits so that large counts do not wrap.
    if (200 * static_cast<std::uint64_t>(liste[i].zaehler) < laeufe) {
      sonstige.zaehler += liste[i].zaehler;
      // The last record fills the gap, and `i` stays put so that this record is tested too. The
      // disturbed order does not matter, as the list is sorted afterwards.
      liste[i] = liste.back();
      liste.pop_back();
    } else {
      ++i;
    }
  }
  if (sonstige.zaehler != 0) liste.push_back(sonstige);
  SortiereTally(liste);

  if (aus != nullptr) {
    for (const STeam& eintrag : liste) {
      *aus << "    " << eintrag.name << ": " << Prozent(eintrag.zaehler, laeufe) << " Prozent"
           << std::endl;
    }
  }
  return liste;
}

void TeilnehmerAnalyse(CSpielplan& plan, const std::string& name, std::uint32_t laeufe,
                       std::ostream& aus, CMeldungen& meldungen) {
  CGruppe* ziel = plan.GetGruppe(name);
  if (ziel == nullptr) {
    MeldeUnbekannt(name, meldungen);
    return;
  }
  const std::int32_t anzahl = ziel->AnzahlTeams();
  bool hatVerweise = false;
  for (std::int32_t i = 1; i <= anzahl; ++i) hatVerweise |= ziel->GetLink(i).GetGruppe() != nullptr;
  // Without references no runs are needed, so 0 is accepted then and only the headings appear.
  if (laeufe == 0 && hatVerweise) {
    meldungen.Melden("Bei 0 Berechnungen gibt es keine Wahrscheinlichkeiten.");
    return;
  }

  aus << "Wahrscheinlichste Zusammensetzung:" << std::endl;
  aus << "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~" << std::endl;
  // One list per slot. A slot that holds a team directly keeps an empty list and appears in
  // neither part of the output.
  std::vector<std::vector<STeam>> listen(static_cast<std::size_t>(anzahl));
  for (std::int32_t i = 1; i <= anzahl; ++i) {
    // A drawn pair names its slots in the file's order, whatever its last draw.
    const CLink slot = ziel->IstLos() && ziel->LosSlots().size() == static_cast<std::size_t>(anzahl)
                           ? ziel->LosSlots()[static_cast<std::size_t>(i - 1)]
                           : ziel->GetLink(i);
    if (slot.GetGruppe() == nullptr) continue;
    std::vector<STeam>& liste = listen[i - 1];
    // Each slot gets its own `laeufe` runs, so the work grows with the number of referring slots.
    // The null stream keeps the inner analysis from printing.
    liste = PlatzAnalyse(plan, slot.GetGruppe()->GetName(), slot.GetPlatz(), laeufe, nullptr,
                         meldungen);
    if (liste.empty()) continue;
    const double prozent = static_cast<double>(liste[0].zaehler) / laeufe * 100;
    aus << Beschreibung(slot) << ":" << liste[0].name << " mit " << prozent << " Prozent"
        << std::endl;
  }

  aus << "Wahrscheinlichkeiten fuer alle Teams:" << std::endl;
  aus << "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~" << std::endl;
  if (listen.empty()) return;
  // A reference: the other slots' tallies are merged into the first list in place. A team with 300
  // hits in one slot and 200 in another, of 1000 runs each, shows 50 percent, and over all teams
  // of a tie the shares can add up to 200.
  std::vector<STeam>& alle = listen[0];
  for (std::size_t k = 1; k < listen.size(); ++k) {
    for (const STeam& eintrag : listen[k]) Zaehle(alle, eintrag);
  }
  SortiereTally(alle);
  for (const STeam& eintrag : alle) {
    aus << eintrag.name << " mit " << Prozent(eintrag.zaehler, laeufe) << " Prozent" << std::endl;
  }
}

}  // namespace wm
