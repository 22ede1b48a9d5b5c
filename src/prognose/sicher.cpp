/*
 * Turns the places each team can still take into a status of certain, open or impossible per
 * column, and copies those statuses into a forecast table. SicherAnalyse builds a CAnalyse, whose
 * constructor fills lagen_ for the whole schedule; Ergebnis then only reads it. Ergebnis picks one
 * of three shapes: a league phase with knockout rounds, a single league, or groups and knockout
 * stages. Stage columns go through StufeStatus, which asks Gedeckt to follow a place forward. A
 * row's statuses are pushed in the order of the headings in spalten, because StatusEintragen finds
 * them by that position.
 */
#include "prognose/sicher.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "prognose/ligaphase.h"
#include "prognose/ligaspalten.h"
#include "prognose/ligastand.h"
#include "prognose/platzmaske.h"
#include "prognose/sicheranalyse.h"

namespace wm {

namespace {

constexpr std::int32_t kPlatzDrei = 3;  // phase of the match for third place

// A status from the places possible and the places of a column.
EStatus StatusVon(bool moeglich, bool sicher) {
  // Certain is tested first, so moeglich matters only for what is not certain.
  if (sicher) return EStatus::kSicher;
  return moeglich ? EStatus::kOffen : EStatus::kUnmoeglich;
}

}  // namespace

// Whether place q of entry e surely brings the team to a tie of stufe, whatever is still open. It
// follows the place to the entries that draw on it and calls itself for rankings and draws in
// between. h starts at e + 1, so the recursion only moves forward in the schedule and ends. False
// means not proven, not impossible.
bool CAnalyse::Gedeckt(std::size_t e, std::int32_t q, std::size_t team,
                       const std::vector<std::size_t>& stufe) const {
  auto inStufe = [&stufe](std::size_t h) {
    return std::find(stufe.begin(), stufe.end(), h) != stufe.end();
  };
  if (inStufe(e)) return true;
  const CGruppe* eintrag = eintraege_[e];
  for (std::size_t h = e + 1; h < eintraege_.size(); ++h) {
    const CGruppe* spaeter = eintraege_[h];
    if (spaeter->IstDritte()) {
      const SDritte& dritte = *spaeter->Dritte();
      for (const CLink& slot : dritte.slots) {
        if (slot.GetGruppe() != eintrag || slot.GetPlatz() != q) continue;
        // Holding the place is not enough here: the ranking must surely let the team through. Its
        // rank among those through may be open, so every place from 1 to dritte.weiter has to lead
        // to the stage; with weiter 2, both place 1 and place 2.
        if (!lagen_[h].weiterWennDort[team]) continue;
        bool alle = true;
        for (std::int32_t platz = 1; platz <= dritte.weiter && alle; ++platz) {
          alle = Gedeckt(h, platz, team, stufe);
        }
        if (alle) return true;
      }
      continue;
    }
    if (spaeter->IstLos()) {
      // A drawn pair that takes the place sends it on to whichever of its
      // places the draw gives: covered when both are.
      for (const CLink& slot : spaeter->LosSlots()) {
        if (slot.GetGruppe() != eintrag || slot.GetPlatz() != q) continue;
        if (Gedeckt(h, 1, team, stufe) && Gedeckt(h, 2, team, stufe)) return true;
      }
      continue;
    }
    // A tie of another stage is passed over, since reaching it does not say who wins it. Once its
    // result is known, StufeStatus proves the next stage starting from that tie's own entry.
    if (!inStufe(h)) continue;
    for (std::int32_t slot = 1; slot <= spaeter->AnzahlTeams(); ++slot) {
      const CLink& verweis = spaeter->Slot(slot);
      if (verweis.GetGruppe() == eintrag && verweis.GetPlatz() == q) return true;
    }
  }
  return false;
}

// Possible needs one tie of the stage the team can reach; certain needs one entry it surely stands
// in whose remaining places are all covered. A team left with places 1 and 2 of its group, both
// feeding ties of the round, is certain of the round though its tie is still open.
EStatus CAnalyse::StufeStatus(std::size_t team, const std::vector<std::size_t>& stufe) const {
  bool moeglich = false, sicher = false;
  for (std::size_t e = 0; e < eintraege_.size(); ++e) {
    const std::uint64_t p = lagen_[e].plaetze[team];
    if (p != 0 && std::find(stufe.begin(), stufe.end(), e) != stufe.end()) moeglich = true;
    // Without the test for p == 0 a team with no place here would pass the loop below unchecked
    // and count as certain.
    if (sicher || !lagen_[e].drin[team] || p == 0) continue;
    // Certain when every place the team can still have here leads there.
    bool alle = true;
    for (std::int32_t q = 1; q <= 64 && alle; ++q) {
      if ((p & Bit(q)) != 0) alle = Gedeckt(e, q, team, stufe);
    }
    sicher = alle;
  }
  return StatusVon(moeglich, sicher);
}

// Gives the plan indices of the league's teams in the order of the rows, matching the rows of the
// day's table back to teams by name.
std::vector<std::size_t> CAnalyse::LigaZeilen(const SEintragLage& lage) const {
  std::vector<std::size_t> teams;
  for (const SStandZeile& zeile : LigaStand(plan_).zeilen) {
    for (std::size_t t = 0; t < anzahl_; ++t) {
      // Passing over teams already listed lets two rows of the same name take two different teams.
      if (plan_.Teams()[t].name == zeile.team && lage.drin[t] &&
          std::find(teams.begin(), teams.end(), t) == teams.end()) {
        teams.push_back(t);
        break;
      }
    }
  }
  // Teams the day's table did not yield but which can still stand in the league follow in plan
  // order, so none of them loses its row.
  for (std::size_t t = 0; t < anzahl_; ++t) {
    if (lage.plaetze[t] != 0 && std::find(teams.begin(), teams.end(), t) == teams.end()) {
      teams.push_back(t);
    }
  }
  return teams;
}

SSicherTabelle CAnalyse::LigaphaseErgebnis(SSicherTabelle tabelle) const {
  const SLigaphase phase = LigaphaseSpalten(plan_);
  const CGruppe& liga = *eintraege_.front();
  const SEintragLage& lage = lagen_.front();
  tabelle.liga = true;
  tabelle.ligaphase = true;
  tabelle.ligaPlaetze = liga.AnzahlTeams();
  for (const SLigaphaseZone& zone : phase.zonen) tabelle.spalten.push_back(zone.name);
  for (const SLigaphaseStufe& stufe : phase.stufen) tabelle.spalten.push_back(stufe.name);
  tabelle.spalten.push_back("Titel");
  // The places of each zone.
  std::vector<std::uint64_t> zonen(phase.zonen.size(), 0);
  // zoneVonPlatz counts from 0 but the places from 1, hence p + 1: index 7 is place 8.
  for (std::size_t p = 0; p < phase.zoneVonPlatz.size(); ++p) {
    zonen[phase.zoneVonPlatz[p]] |= Bit(static_cast<std::int32_t>(p + 1));
  }
  // The rows in the order of the league's table of the day, else of the
  // ranking list.
  const std::vector<std::size_t> teams = LigaZeilen(lage);
  for (std::size_t t : teams) {
    SSicherZeile zeile{plan_.Teams()[t].name, {}, lage.plaetze[t]};
    // A zone is possible when the team's places touch it, certain when none lies outside it. For
    // places 1 to 8, a team left with 3 to 6 is certain, one with 7 to 10 open, one with 9 to 12
    // impossible.
    for (std::uint64_t band : zonen) {
      zeile.status.push_back(
          StatusVon((lage.plaetze[t] & band) != 0, lage.drin[t] && (lage.plaetze[t] & ~band) == 0));
    }
    for (const SLigaphaseStufe& stufe : phase.stufen) {
      zeile.status.push_back(StufeStatus(t, stufe.eintraege));
    }
    const std::uint64_t p = lagen_[phase.finale].plaetze[t];
    zeile.status.push_back(
        StatusVon((p & Bit(1)) != 0, lagen_[phase.finale].drin[t] && p == Bit(1)));
    tabelle.zeilen.push_back(std::move(zeile));
  }
  return tabelle;
}

SSicherTabelle CAnalyse::Ergebnis() const {
  SSicherTabelle tabelle;
  tabelle.ergebnisse = plan_.AnzahlErgebnisse();
  tabelle.offen = offen_;
  tabelle.offenGelassen = offenGelassen_;
  if (LigaphaseSpalten(plan_).gilt) return LigaphaseErgebnis(std::move(tabelle));
  if (EineLiga(plan_)) {
    const CGruppe& liga = *eintraege_.front();
    const SEintragLage& lage = lagen_.front();
    tabelle.liga = true;
    tabelle.ligaPlaetze = liga.AnzahlTeams();
    const std::vector<SLigaSpalte> spalten = LigaSpalten(liga.AnzahlTeams());
    for (const SLigaSpalte& spalte : spalten) tabelle.spalten.push_back(spalte.name);
    // The rows in the order of the table of the day, else of the file.
    const std::vector<std::size_t> teams = LigaZeilen(lage);
    for (std::size_t t : teams) {
      SSicherZeile zeile{plan_.Teams()[t].name, {}, lage.plaetze[t]};
      for (const SLigaSpalte& spalte : spalten) {
        const std::uint64_t band = Plaetze(spalte.von, spalte.bis);
        zeile.status.push_back(StatusVon((lage.plaetze[t] & band) != 0,
                                         lage.drin[t] && (lage.plaetze[t] & ~band) == 0));
      }
      tabelle.zeilen.push_back(std::move(zeile));
    }
    return tabelle;
  }

  // The columns as the forecast engine counts them.
  const CGruppe* ersteGruppe = nullptr;
  std::size_t finale = kKeins;
  for (std::size_t e = 0; e < eintraege_.size(); ++e) {
    if (ersteGruppe == nullptr && eintraege_[e]->MitTabelle()) ersteGruppe = eintraege_[e];
    // Overwritten at each hit, so finale ends as the last knockout entry apart from the match for
    // third place, wherever that match stands in the schedule.
    if (eintraege_[e]->IstKoRunde() && eintraege_[e]->GetPhase() != kPlatzDrei) finale = e;
  }
  std::vector<std::size_t> gruppen;  // of the first group phase
  if (ersteGruppe != nullptr) {
    tabelle.spalten.push_back("Gruppensieg");
    for (std::size_t e = 0; e < eintraege_.size(); ++e) {
      // Only groups of the same phase as the first one count, so topping a table of a later phase
      // is no group win.
      if (eintraege_[e]->MitTabelle() && eintraege_[e]->GetPhase() == ersteGruppe->GetPhase()) {
        gruppen.push_back(e);
      }
    }
  }
  // The ties of each stage, by position in the schedule, the stages in the
  // order they first appear.
  std::vector<std::vector<std::size_t>> stufen;
  if (finale != kKeins) {
    for (std::size_t e = 0; e < eintraege_.size(); ++e) {
      const CGruppe* eintrag = eintraege_[e];
      if (!eintrag->IstKoRunde() || eintrag->GetPhase() == kPlatzDrei) continue;
      // A stage is always created with one tie in it, so front() exists and can stand for the
      // whole stage.
      auto stufe = std::find_if(stufen.begin(), stufen.end(), [&](const auto& s) {
        return eintraege_[s.front()]->GleicheStufe(*eintrag);
      });
      if (stufe == stufen.end()) {
        stufen.push_back({e});
        tabelle.spalten.push_back(CSpielplan::StufenName(*eintrag));
      } else {
        stufe->push_back(e);
      }
    }
    tabelle.spalten.push_back("Titel");
  }

  // The rows: every team named in a slot, in order of first appearance.
  std::vector<std::size_t> teams;
  for (const CGruppe* eintrag : eintraege_) {
    for (std::int32_t platz = 1; platz <= eintrag->AnzahlTeams(); ++platz) {
      const CLink& slot = eintrag->Slot(platz);
      // A slot fed by another entry names no team itself, and an unresolved one has none to list.
      if (slot.GetGruppe() != nullptr || slot.Aufgeloest() == nullptr) continue;
      const std::size_t t = plan_.TeamIndex(slot.Aufgeloest());
      if (std::find(teams.begin(), teams.end(), t) == teams.end()) teams.push_back(t);
    }
  }
  for (std::size_t t : teams) {
    SSicherZeile zeile{plan_.Teams()[t].name, {}, 0};
    if (ersteGruppe != nullptr) {
      bool moeglich = false, sicher = false;
      for (std::size_t e : gruppen) {
        const std::uint64_t p = lagen_[e].plaetze[t];
        moeglich = moeglich || (p & Bit(1)) != 0;
        sicher = sicher || (lagen_[e].drin[t] && p == Bit(1));
        // The row keeps the places of the first group the team surely stands in; 0 means there is
        // none.
        if (zeile.plaetze == 0 && lagen_[e].drin[t]) zeile.plaetze = p;
      }
      zeile.status.push_back(StatusVon(moeglich, sicher));
    }
    for (const std::vector<std::size_t>& stufe : stufen)
      zeile.status.push_back(StufeStatus(t, stufe));
    if (finale != kKeins) {
      const std::uint64_t p = lagen_[finale].plaetze[t];
      zeile.status.push_back(StatusVon((p & Bit(1)) != 0, lagen_[finale].drin[t] && p == Bit(1)));
    }
    tabelle.zeilen.push_back(std::move(zeile));
  }
  return tabelle;
}

SSicherTabelle SicherAnalyse(const CSpielplan& plan, std::uint64_t knoten) {
  return CAnalyse(plan, knoten).Ergebnis();
}

// A row whose team the analysis does not know keeps its status as it was; the columns are matched
// by heading because the two tables need not list them alike.
void StatusEintragen(SPrognoseTabelle& tabelle, const SSicherTabelle& sicher) {
  for (SPrognoseZeile& zeile : tabelle.zeilen) {
    const auto gefunden = std::find_if(sicher.zeilen.begin(), sicher.zeilen.end(),
                                       [&](const SSicherZeile& s) { return s.team == zeile.team; });
    if (gefunden == sicher.zeilen.end()) continue;
    // Every column starts open, so a heading the analysis lacks stays open and the row still has
    // one status per column.
    zeile.status.assign(tabelle.spalten.size(), EStatus::kOffen);
    for (std::size_t spalte = 0; spalte < tabelle.spalten.size(); ++spalte) {
      const auto name =
          std::find(sicher.spalten.begin(), sicher.spalten.end(), tabelle.spalten[spalte]);
      if (name == sicher.spalten.end()) continue;
      zeile.status[spalte] =
          gefunden->status[static_cast<std::size_t>(name - sicher.spalten.begin())];
    }
    // Both tables must be leagues, since only then do plaetze and ligaPlaetze describe the places
    // of one table. Clearing first keeps a second call from appending the places again.
    if (tabelle.liga && sicher.liga) {
      zeile.platzStatus.clear();
      for (std::int32_t platz = 1; platz <= sicher.ligaPlaetze; ++platz) {
        zeile.platzStatus.push_back(PlatzStatus(gefunden->plaetze, platz));
      }
    }
  }
}

}  // namespace wm
