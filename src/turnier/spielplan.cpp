/*
 * Builds, copies, prints and plays a tournament plan whose entries point at each other and at the
 * teams by raw address. Teams go in first, then the entries in the order of the schedule; known
 * results are attached to entries already in the list. Printing and playing walk that list from
 * front to back, so an entry is played after the ones that feed it. The end of a printed run goes
 * to the counters of known results that could not be used, which are handed out and reset
 * together.
 */
#include "turnier/spielplan.h"

#include <limits>
#include <ostream>

#include "basis/meldung.h"
#include "turnier/spiel.h"

namespace wm {

CSpielplan::CSpielplan() {
  // Room for 200 teams keeps the records in place while the list is read. A longer list still
  // works, because AddTeam takes teams only while there is no entry that could point at one.
  teams.reserve(200);
}

// Works in two passes: the first creates the entries without slots, so that their addresses are
// settled, the second fills them and translates each pointer by its index. The plan must be empty
// because mitErgebnis_ and anzahlErgebnisse_ are not reset here; pointers left in mitErgebnis_
// would outlive the entries that clear() destroys.
void CSpielplan::KopieVon(const CSpielplan& vorlage) {
  // The same order in both plans is what makes an index from vorlage.TeamIndex valid here: the
  // team at index 5 there is &teams[5] here.
  teams = vorlage.teams;
  datum_ = vorlage.datum_;
  skala_ = vorlage.skala_;
  elo_ = vorlage.elo_;
  // The copied teams carry raw pointers into this vector. Holding a share keeps it alive even if
  // the original drops its own in SetSkala.
  grenzen_ = vorlage.grenzen_;
  gruppen.clear();
  for (const CGruppe& alt : vorlage.gruppen) {
    CGruppe neu(alt.Art());
    neu.SetName(alt.Name(), alt.GetPhase());
    gruppen.push_back(std::move(neu));
  }
  // The position of a referenced entry in the list; references point
  // backwards only, but any entry of the list will do here.
  auto index = [&vorlage](const CGruppe* gruppe) {
    // Compares addresses one by one, since a deque is not one contiguous block and pointer
    // subtraction as in TeamIndex would not work.
    std::size_t i = 0;
    while (i < vorlage.gruppen.size() && &vorlage.gruppen[i] != gruppe) ++i;
    // An address that is not in the list gives the size of the list, which the slot loop tests
    // before it indexes.
    return i;
  };
  for (std::size_t g = 0; g < vorlage.gruppen.size(); ++g) {
    const CGruppe& alt = vorlage.gruppen[g];
    // A ranking across groups starts every play from its slots in the order
    // of the file, and keeps its data beside them.
    // So does a league, whose fixtures name its slots in that order.
    const SDritte* dritte = alt.Dritte();
    // A drawn pair starts every play from its slots in the file's order.
    const std::vector<CLink>* datei = dritte != nullptr ? &dritte->slots
                                      : alt.IstLiga()   ? &alt.LigaSlots()
                                      : alt.IstLos()    ? &alt.LosSlots()
                                                        : nullptr;
    for (std::int32_t platz = 1; platz <= alt.AnzahlTeams(); ++platz) {
      // Places count from 1 and the stored lists from 0, so place 1 reads element 0.
      const CLink& slot =
          datei != nullptr ? (*datei)[static_cast<std::size_t>(platz - 1)] : alt.DateiSlot(platz);
      // Stays empty when the slot names neither an entry nor a team. It is appended all the same,
      // so that the later slots keep their numbers.
      CLink kopie;
      if (slot.GetGruppe() != nullptr) {
        const std::size_t i = index(slot.GetGruppe());
        // A slot for place 2 of entry 3 in the original becomes one for place 2 of entry 3 here.
        if (i < gruppen.size()) kopie = gruppen[i].Platz(slot.GetPlatz());
      } else if (slot.Aufgeloest() != nullptr) {
        kopie.Init(&teams[vorlage.TeamIndex(slot.Aufgeloest())]);
      }
      gruppen[g].AddLink(kopie);
    }
    if (dritte != nullptr) {
      // A copy by value, whose origins still point into the original until the loop below
      // redirects them.
      SDritte wertung = *dritte;
      for (const CGruppe*& herkunft : wertung.herkunft) herkunft = &gruppen[index(herkunft)];
      gruppen[g].SetDritte(std::move(wertung));
    }
    if (alt.IstLiga()) gruppen[g].LigaSetzen(alt.Partien());
    gruppen[g].SetStufe(alt.Stufe());
    gruppen[g].SetHinRueck(alt.HinRueckRegeln());
    // The null test comes first because TeamIndex subtracts addresses and has no meaning for a
    // null pointer.
    if (alt.Gelost() != nullptr) gruppen[g].SetGelost(&teams[vorlage.TeamIndex(alt.Gelost())]);
    gruppen[g].SetHeimvorteil(alt.Heimvorteil());
    gruppen[g].SetRegeln(alt.Regeln());
    // Both lists of facts are keyed by team address, so each pointer is moved to this plan's
    // record before the facts are handed over.
    SFakten fakten = alt.Fakten();
    for (auto& [team, wert] : fakten.fairplay) team = &teams[vorlage.TeamIndex(team)];
    for (const STeam*& team : fakten.reihenfolge) team = &teams[vorlage.TeamIndex(team)];
    gruppen[g].AddFakten(fakten);
    // Goes through ErgebnisEintragen rather than straight to the entry, so that this plan's own
    // list and count of known results fill up as well.
    for (const SBekannt& bekannt : alt.Bekannt()) {
      ErgebnisEintragen(gruppen[g], {&teams[vorlage.TeamIndex(bekannt.team1)],
                                     &teams[vorlage.TeamIndex(bekannt.team2)], bekannt.stand});
    }
  }
}

// --- Teams ---------------------------------------------------------------

bool CSpielplan::AddTeam(STeam team) {
  if (!gruppen.empty()) return false;
  team.skala = skala_;
  // An empty grenzen_ stands for the normal scale, whose thresholds come from CSpiel.
  team.grenzen = grenzen_ != nullptr ? grenzen_->data() : CSpiel::NormaleGrenzen();
  teams.push_back(std::move(team));
  return true;
}

void CSpielplan::SetSkala(std::int32_t prozent) {
  if (prozent != skala_) {
    skala_ = prozent;
    grenzen_.reset();
    if (prozent != CSpiel::kSkalaNormal) {
      grenzen_ = std::make_shared<const std::vector<int>>(CSpiel::Grenzen(prozent));
    }
  }
  // Runs even when the scale is unchanged. After a change the teams still point into the old
  // vector, which reset may have freed, so the loop has to reach each of them.
  for (STeam& team : teams) {
    team.skala = skala_;
    team.grenzen = grenzen_ != nullptr ? grenzen_->data() : CSpiel::NormaleGrenzen();
  }
}

// The address returned holds only as long as the vector does not grow beyond its capacity, so do
// not keep it while teams are still being added.
STeam* CSpielplan::GetTeam(const std::string& name) {
  for (STeam& team : teams) {
    if (team.name == name) return &team;
  }
  return nullptr;
}

void CSpielplan::AendereTeam(const std::string& name, std::int32_t prozent, std::ostream& aus,
                             CMeldungen& meldungen) {
  STeam* team = GetTeam(name);
  if (team == nullptr) return;
  // Computed in 64 bits so that the range test sees the true value: 2000000000 points at 200
  // percent give 4000000000, which is refused. Division drops the fraction toward zero: -7 at 50
  // percent gives -3.
  const std::int64_t neu = std::int64_t{team->punkte} * prozent / 100;
  if (neu < std::numeric_limits<std::int32_t>::min() ||
      neu > std::numeric_limits<std::int32_t>::max()) {
    meldungen.Melden("Faktor " + std::to_string(prozent) + " fuer " + team->name +
                     " nicht angewendet: die Punktzahl waere zu gross.");
    return;
  }
  // The old figure has to be written before the assignment replaces it.
  aus << team->name << ": " << team->punkte << " -> ";
  team->punkte = static_cast<std::int32_t>(neu);
  aus << team->punkte << std::endl;
}

void CSpielplan::WRListeAnzeigen(std::ostream& aus) const {
  if (skala_ != CSpiel::kSkalaNormal) aus << "Punkteskala: " << skala_ << " Prozent" << std::endl;
  for (const STeam& team : teams) aus << team.name << ": " << team.punkte << " Pkt." << std::endl;
}

// --- Groups and ties -------------------------------------------------------

void CSpielplan::AddGruppe(CGruppe gruppe) {
  gruppen.push_back(std::move(gruppe));
}

CGruppe* CSpielplan::GetGruppe(const std::string& name) {
  for (CGruppe& gruppe : gruppen) {
    if (gruppe.Name() == name) return &gruppe;
  }
  return nullptr;
}

// Marks are only set here, not cleared. An entry that is already marked is passed over together
// with its feeders, so marks left from an earlier call cut the walk short.
void CSpielplan::markiereVorgaenger(CGruppe* gruppe) {
  // Walks the feeders with a list of its own instead of recursing, and visits
  // each entry once: a deep or densely linked schedule can neither exhaust
  // the stack nor take exponential time. The marks are the same.
  std::vector<CGruppe*> offen{gruppe};
  while (!offen.empty()) {
    CGruppe* g = offen.back();
    offen.pop_back();
    // An entry is marked when taken from the list, not when put on it, so one that feeds two
    // others can be waiting twice; the second time ends here.
    if (g->markiert) continue;
    g->markiert = true;
    for (std::int32_t i = 1; i <= g->AnzahlTeams(); ++i) {
      CGruppe* vorgaenger = g->GetLink(i).GetGruppe();
      if (vorgaenger != nullptr && !vorgaenger->markiert) offen.push_back(vorgaenger);
    }
  }
}

// --- Display -------------------------------------------------------------

std::string CSpielplan::StufenName(const CGruppe& gruppe) {
  return gruppe.Stufe().empty() ? GetWortVonGrad(gruppe.GetPhase()) : gruppe.Stufe();
}

std::string CSpielplan::GetWortVonGrad(std::int32_t phase) {
  // Apart from 3, the match for third place, the listed numbers are the ties in a round: 8 ties
  // make the Achtelfinale. Other numbers fall through to a plain label, 32 to "Runde 32".
  switch (phase) {
    case 16:
      return "Sechzehntelfinale";
    case 8:
      return "Achtelfinale";
    case 4:
      return "Viertelfinale";
    case 3:
      return "Spiel um Platz Drei";
    case 2:
      return "Halbfinale";
    case 1:
      return "Finale";
    default:
      return "Runde " + std::to_string(phase);
  }
}

namespace {

// Of a league: its home advantage when set, and that the home side is
// named first.
void LigaAngaben(const CGruppe& gruppe, std::ostream& aus) {
  // Callers pass any entry with a table, so plain groups are turned away here.
  if (!gruppe.IstLiga()) return;
  aus << gruppe.AnzahlSpiele() << " Spiele, die Heimmannschaft zuerst";
  if (gruppe.Heimvorteil() != 0) aus << ", Heimvorteil " << gruppe.Heimvorteil() << " Punkte";
  aus << std::endl;
}

void DruckeStufe(const CGruppe& gruppe, std::ostream& aus) {
  const std::string stufe = CSpielplan::StufenName(gruppe);
  aus << std::endl << stufe << ":" << std::endl;
  // One longer than the name to cover the colon: "Finale:" gets 7 tildes.
  aus << std::string(stufe.size() + 1, '~') << std::endl;
}

}  // namespace

bool CSpielplan::EineSaison() const {
  // The test for an empty list must come first, as front() on an empty deque is undefined.
  if (gruppen.empty() || !gruppen.front().IstLiga() || gruppen.front().IstDritte()) return false;
  if (gruppen.size() == 1) return true;
  bool mitLos = false;
  for (std::size_t i = 1; i < gruppen.size(); ++i) {
    const CGruppe& eintrag = gruppen[i];
    if (!eintrag.IstLos() && !eintrag.IstKoRunde()) return false;
    mitLos = mitLos || eintrag.IstLos();
  }
  // A league followed by knockout ties alone is therefore no season; at least one drawn pair is
  // needed.
  return mitLos;
}

void CSpielplan::Anzeigen(std::ostream& aus) const {
  aus << std::endl << std::endl << "S P I E L P L A N:" << std::endl;
  aus << "~~~~~~~~~~~~~~~~~~" << std::endl << std::endl;
  std::int32_t phase = 0;
  std::string stufe;
  for (const CGruppe& gruppe : gruppen) {
    if (gruppe.IstDritte()) {
      // Stands outside the stages: it neither prints nor changes a heading.
      const SDritte& wertung = *gruppe.Dritte();
      aus << std::endl
          << "Wertung " << gruppe.GetName() << ": die besten " << wertung.weiter << " kommen weiter"
          << std::endl;
      aus << "~~~~~~~~" << std::endl;
      for (const CLink& slot : wertung.slots) aus << Beschreibung(slot) << std::endl;
      if (wertung.zeilen.empty()) {
        aus << "Ohne Zuordnung: die Plaetze folgen der Rangfolge." << std::endl;
      } else {
        aus << wertung.zeilen.size() << (wertung.zeilen.size() == 1 ? " Zeile" : " Zeilen")
            << " der Zuordnung" << std::endl;
      }
    } else if (gruppe.IstLos()) {
      // Stands outside the stages as well.
      aus << "Los " << gruppe.GetName() << ": "
          << (gruppe.AnzahlTeams() >= 1 ? Beschreibung(gruppe.LosSlots()[0]) : "") << " / "
          << (gruppe.AnzahlTeams() >= 2 ? Beschreibung(gruppe.LosSlots()[1]) : "");
      if (gruppe.Gelost() != nullptr) aus << " (gelost: " << gruppe.Gelost()->name << " zuerst)";
      aus << std::endl;
    } else if (gruppe.MitTabelle()) {
      if (gruppe.GetPhase() != phase) {
        phase = gruppe.GetPhase();
        // Forgets the last named knockout stage, so that a stage of that name following these
        // tables gets its heading even if its phase number equals theirs.
        stufe.clear();
        if (!EineSaison()) aus << "Gruppenphase " << phase << ":" << std::endl;
      }
      aus << std::endl
          << (gruppe.IstLiga() ? "Liga " : "Gruppe ") << gruppe.GetName() << ":" << std::endl;
      aus << "~~~~~~~~" << std::endl;
      LigaAngaben(gruppe, aus);
      for (std::int32_t i = 1; i <= gruppe.AnzahlTeams(); ++i) {
        aus << Beschreibung(gruppe.GetLink(i)) << std::endl;
      }
    } else {
      // Number and name are both compared, because a named stage such as "<ko 8 Playoff" can share
      // its number with the plain Achtelfinale.
      if (gruppe.GetPhase() != phase || gruppe.Stufe() != stufe) {
        phase = gruppe.GetPhase();
        stufe = gruppe.Stufe();
        DruckeStufe(gruppe, aus);
      }
      // The reader refuses entries with fewer than two slots; should one
      // exist all the same, its missing slots are shown empty.
      aus << gruppe.GetName() << ": "
          << (gruppe.AnzahlTeams() >= 1 ? Beschreibung(gruppe.DateiSlot(1)) : "") << " - "
          << (gruppe.AnzahlTeams() >= 2 ? Beschreibung(gruppe.DateiSlot(2)) : "")
          << (gruppe.IstHinRueck() ? " (Hin- und Rueckspiel)" : "") << std::endl;
    }
  }
}

// --- One printed tournament ------------------------------------------------

void CSpielplan::Simulieren(std::ostream& aus) {
  const bool saison = EineSaison();
  const std::string titel =
      saison ? "Einmalige Simulation der Saison" : "Einmalige Simulation der WM";
  aus << std::endl << titel << std::endl;
  aus << std::string(titel.size(), '~') << std::endl;
  std::int32_t phase = 0;
  std::string stufe;
  for (CGruppe& gruppe : gruppen) {
    if (gruppe.IstDritte()) {
      // Prints its ranking and the row of the allocation table it used;
      // no stage heading.
      gruppe.ErstelleSpielplan();
      gruppe.Simulieren(&aus);
    } else if (gruppe.IstLos()) {
      // One line, who was drawn first; no stage heading.
      gruppe.Simulieren(&aus);
    } else if (gruppe.MitTabelle()) {
      if (gruppe.GetPhase() != phase) {
        phase = gruppe.GetPhase();
        stufe.clear();
        if (!saison) aus << "Gruppenphase " << phase << ":" << std::endl;
      }
      aus << std::endl << (gruppe.IstLiga() ? "Liga " : "Gruppe ") << gruppe.GetName() << std::endl;
      aus << "~~~~~~~~" << std::endl;
      LigaAngaben(gruppe, aus);
      // Fixtures are not part of the loaded schedule, so they are built before the group is
      // played.
      gruppe.ErstelleSpielplan();
      gruppe.Simulieren(&aus);
      aus << std::endl << "Rangliste:" << std::endl;
      for (std::int32_t j = 1; j <= gruppe.AnzahlTeams(); ++j) {
        // Read after the play, when the slots stand in the order of the ranking. A slot without a
        // team prints its rank alone.
        const STeam* team = gruppe.GetLink(j).GetTeam();
        aus << "  " << j << ". " << (team ? team->name : std::string()) << std::endl;
      }
    } else {
      if (gruppe.GetPhase() != phase || gruppe.Stufe() != stufe) {
        phase = gruppe.GetPhase();
        stufe = gruppe.Stufe();
        DruckeStufe(gruppe, aus);
      }
      gruppe.ErstelleSpielplan();
      gruppe.Simulieren(&aus);
    }
  }
  // Comes after the last entry, since the count asks the entries what happened to their known
  // results in this run.
  LaufEnde();
}

// The entry must belong to this plan, because its address is kept.
void CSpielplan::ErgebnisEintragen(CGruppe& gruppe, const SBekannt& bekannt) {
  // Tested before the result is added, so that an entry is listed once: three results for one
  // group add one pointer but raise anzahlErgebnisse_ by 3.
  if (gruppe.Bekannt().empty()) mitErgebnis_.push_back(&gruppe);
  gruppe.AddBekannt(bekannt);
  ++anzahlErgebnisse_;
}

void CSpielplan::LaufZaehlen() {
  bool verfehlt = false;
  for (CGruppe* gruppe : mitErgebnis_) verfehlt |= gruppe->Verfehlt();
  ++verfehlt_.laeufe;
  // Adds 0 or 1, so a run that missed two known results counts once here, while both of their own
  // counters go up below.
  verfehlt_.verfehlt += verfehlt;
  if (!verfehlt) return;
  // Rare: which of them were not used.
  verfehlt_.je.resize(anzahlErgebnisse_);
  // Numbers the results across the entries: if the first entry has two and the next has one, that
  // one is number 2. Used results advance the number too.
  std::size_t nummer = 0;
  for (const CGruppe& gruppe : gruppen) {
    for (const SBekannt& bekannt : gruppe.Bekannt()) {
      if (nummer < verfehlt_.je.size() && !gruppe.Getroffen(bekannt)) ++verfehlt_.je[nummer];
      ++nummer;
    }
  }
}

CSpielplan::SVerfehlt CSpielplan::VerfehlteLaeufe() {
  // Copied before the reset wipes the counts. The list je stays empty until a run misses a result,
  // so callers cannot expect one value per result.
  const SVerfehlt gezaehlt = verfehlt_;
  verfehlt_ = SVerfehlt{};
  return gezaehlt;
}

}  // namespace wm
