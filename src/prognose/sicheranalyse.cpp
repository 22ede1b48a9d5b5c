// The analysis through the schedule: entry by entry, the places each team
// can still reach (CAnalyse, sicheranalyse.h).

#include "prognose/sicheranalyse.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "prognose/endstand.h"
#include "prognose/platzmaske.h"
#include "turnier/hinrueckdaten.h"
#include "wertung/regeln.h"
#include "wertung/regelwertung.h"

namespace wm {

namespace {

// Whether a list of criteria ranks by points before anything else.
bool NachPunkten(const std::vector<SKriterium>& liste, bool dokumentiert) {
  // The documented ranking passes whatever its list holds. An empty list, or one that starts with
  // another criterion, fails, because points then put no bound on the places.
  return dokumentiert || (!liste.empty() && liste.front().art == EKriterium::kPunkte);
}

}  // namespace

// Works through the schedule once, in order. Quelle reads lagen_ of the entry a slot points to, so
// a slot may only point to an entry before its own. The node budget is one for all tables
// together, not one per table.
CAnalyse::CAnalyse(const CSpielplan& plan, std::uint64_t knoten)
    : plan_(plan), anzahl_(plan.Teams().size()), budget_(knoten) {
  // The entries are kept by address, and Index compares those addresses with what the slots point
  // to, so the plan has to outlive the analysis.
  for (const CGruppe& eintrag : plan.Gruppen()) eintraege_.push_back(&eintrag);
  for (const CGruppe* eintrag : eintraege_) {
    SEintragLage lage;
    lage.plaetze.assign(anzahl_, 0);
    lage.drin.assign(anzahl_, false);
    lage.weiterWennDort.assign(anzahl_, false);
    // A tie or a draw without exactly two slots does not fit its own rule; it ends in Unbekannt
    // unless it has a table.
    if (eintrag->IstDritte()) {
      Dritte(*eintrag, lage);
    } else if (eintrag->IstKoRunde() && eintrag->AnzahlTeams() == 2) {
      KoSpiel(*eintrag, lage);
    } else if (eintrag->IstLos() && eintrag->LosSlots().size() == 2) {
      Los(*eintrag, lage);
    } else if (eintrag->MitTabelle()) {
      Tabelle(*eintrag, lage);
    } else {
      Unbekannt(*eintrag, lage);
    }
    // Appended only when complete, which keeps lagen_[e] the state of eintraege_[e] and makes it
    // readable for the entries that follow.
    lagen_.push_back(std::move(lage));
  }
}

// Position of an entry in the schedule by address; a null pointer or a foreign entry gives kKeins.
std::size_t CAnalyse::Index(const CGruppe* eintrag) const {
  const auto stelle = std::find(eintraege_.begin(), eintraege_.end(), eintrag);
  return stelle == eintraege_.end() ? kKeins
                                    : static_cast<std::size_t>(stelle - eintraege_.begin());
}

// Who can fill a slot, and who is certain to (kKeins: nobody).
void CAnalyse::Quelle(const CLink& slot, std::vector<bool>& moeglich, std::size_t& sicher) const {
  // Both outputs are reset on each call, so callers can reuse one vector for slot after slot.
  moeglich.assign(anzahl_, false);
  sicher = kKeins;
  if (slot.GetGruppe() == nullptr) {
    // An unresolved slot without a source is filled by nobody: no team is possible and none
    // certain.
    if (slot.Aufgeloest() == nullptr) return;
    sicher = plan_.TeamIndex(slot.Aufgeloest());
    moeglich[sicher] = true;
    return;
  }
  const std::size_t e = Index(slot.GetGruppe());
  const std::int32_t platz = slot.GetPlatz();
  // A source that is not in the schedule, or a place the 64-bit mask cannot hold, says nothing
  // about who comes. Everyone is then possible and nobody certain, which leaves the statuses open
  // instead of wrongly decided.
  if (e == kKeins || platz < 1 || platz > 64) {
    moeglich.assign(anzahl_, true);
    return;
  }
  for (std::size_t t = 0; t < anzahl_; ++t) {
    const std::uint64_t p = lagen_[e].plaetze[t];
    moeglich[t] = (p & Bit(platz)) != 0;
    // Certain takes both: the team surely stands in the source, and this is its only place left. A
    // team left with place 2 alone fills the slot for place 2; one left with 1 and 2 is merely
    // possible for either.
    if (lagen_[e].drin[t] && p == Bit(platz)) sicher = t;
  }
}

// An entry of unknown teams or rules: every place for whoever can reach
// one of its slots.
void CAnalyse::Unbekannt(const CGruppe& eintrag, SEintragLage& lage) const {
  // The fallback that claims least: being able to fill any slot opens all places. A team certain
  // to fill a slot is still marked as standing here, so Gedeckt can prove a later stage when all
  // the places lead there.
  std::vector<bool> moeglich;
  std::size_t sicher = kKeins;
  const std::uint64_t alle = Plaetze(1, eintrag.AnzahlTeams());
  for (std::int32_t platz = 1; platz <= eintrag.AnzahlTeams(); ++platz) {
    Quelle(eintrag.Slot(platz), moeglich, sicher);
    for (std::size_t t = 0; t < anzahl_; ++t) {
      if (moeglich[t]) lage.plaetze[t] = alle;
    }
    if (sicher != kKeins) lage.drin[sicher] = true;
  }
}

// Starts with both places open for whoever can reach the tie, and narrows them only when both
// teams are certain, distinct and separated by known results. Each early return leaves the open
// state standing.
void CAnalyse::KoSpiel(const CGruppe& spiel, SEintragLage& lage) const {
  std::vector<bool> moeglich1, moeglich2;
  std::size_t sicher1 = kKeins, sicher2 = kKeins;
  Quelle(spiel.Slot(1), moeglich1, sicher1);
  Quelle(spiel.Slot(2), moeglich2, sicher2);
  for (std::size_t t = 0; t < anzahl_; ++t) {
    if (moeglich1[t] || moeglich2[t]) lage.plaetze[t] = Plaetze(1, 2);
  }
  if (sicher1 != kKeins) lage.drin[sicher1] = true;
  if (sicher2 != kKeins) lage.drin[sicher2] = true;
  if (sicher1 == kKeins || sicher2 == kKeins || sicher1 == sicher2) return;
  // Both teams known: a known result between them decides the tie; a tie
  // of two legs, the known results of both.
  const STeam* eins = &plan_.Teams()[sicher1];
  const STeam* zwei = &plan_.Teams()[sicher2];
  if (spiel.IstHinRueck()) {
    const SBekannt* hin = spiel.BekanntesHinspiel(eins, zwei);
    const SBekannt* rueck = hin != nullptr ? spiel.BekanntesRueckspiel(*hin) : nullptr;
    // One leg alone decides nothing, so both must be known.
    if (rueck == nullptr) return;
    EEntscheidung wie = EEntscheidung::kGesamt;
    bool offen = false;
    const bool heimWeiter =
        RueckHeimWeiter(hin->stand, rueck->stand, spiel.HinRueckRegeln().auswaertstore, wie, offen);
    // Two legs that leave the tie open keep both places for both teams.
    if (offen) return;
    // heimWeiter speaks of the home side of the second leg, which need not be eins. If zwei is at
    // home there and goes on, team1 is zwei, the comparison is false, and eins gets place 2.
    const bool ersterGewinnt = (heimWeiter ? rueck->team1 : rueck->team2) == eins;
    lage.plaetze[sicher1] = ersterGewinnt ? Bit(1) : Bit(2);
    lage.plaetze[sicher2] = ersterGewinnt ? Bit(2) : Bit(1);
    return;
  }
  for (const SBekannt& bekannt : spiel.Bekannt()) {
    // A result may list the two teams in either order; they are compared by their address in the
    // plan's team list.
    const bool richtig = bekannt.team1 == eins && bekannt.team2 == zwei;
    const bool vertauscht = bekannt.team1 == zwei && bekannt.team2 == eins;
    if (!richtig && !vertauscht) continue;
    // A level score names no winner, so the tie stays open.
    if (bekannt.stand.tore1 == bekannt.stand.tore2) return;
    // Comparing with richtig turns the score round for swapped sides. If zwei is listed first and
    // wins 2:1, the left side is true and richtig false, so eins has lost and gets place 2.
    const bool ersterGewinnt = (bekannt.stand.tore1 > bekannt.stand.tore2) == richtig;
    lage.plaetze[sicher1] = ersterGewinnt ? Bit(1) : Bit(2);
    lage.plaetze[sicher2] = ersterGewinnt ? Bit(2) : Bit(1);
    return;
  }
}

// Treats the draw like an undecided tie first, then applies a known lot as far as the teams are
// certain.
void CAnalyse::Los(const CGruppe& los, SEintragLage& lage) const {
  std::vector<bool> moeglich1, moeglich2;
  std::size_t sicher1 = kKeins, sicher2 = kKeins;
  Quelle(los.LosSlots()[0], moeglich1, sicher1);
  Quelle(los.LosSlots()[1], moeglich2, sicher2);
  for (std::size_t t = 0; t < anzahl_; ++t) {
    if (moeglich1[t] || moeglich2[t]) lage.plaetze[t] = Plaetze(1, 2);
  }
  if (sicher1 != kKeins) lage.drin[sicher1] = true;
  if (sicher2 != kKeins) lage.drin[sicher2] = true;
  // An open draw leaves both places open; a known one puts its team
  // first whenever it stands here, and then the other second.
  if (los.Gelost() == nullptr) return;
  const std::size_t erster = plan_.TeamIndex(los.Gelost());
  // A drawn team that cannot reach this pair tells nothing about those who can.
  if (erster >= anzahl_ || lage.plaetze[erster] == 0) return;
  lage.plaetze[erster] = Bit(1);
  // Place 1 holds for the drawn team if it gets here at all. Unless it surely does, another may
  // take its slot, so the other team must not be set to second.
  if (!lage.drin[erster]) return;
  if (sicher1 == erster && sicher2 != kKeins) lage.plaetze[sicher2] = Bit(2);
  if (sicher2 == erster && sicher1 != kKeins) lage.plaetze[sicher1] = Bit(2);
}

// Works out the places of a group or league from its points, with its teams numbered by row 0 to n
// - 1, and turns the rows back into plan indices at the end. Whatever cannot be counted goes to
// Unbekannt, which leaves gezaehlt and teams unset, so Dritte does not calculate with it.
void CAnalyse::Tabelle(const CGruppe& gruppe, SEintragLage& lage) {
  const std::int32_t n = gruppe.AnzahlTeams();
  // A league's fixtures name its slots in the order of the file.
  std::vector<CLink> slots;
  if (gruppe.IstLiga() && static_cast<std::int32_t>(gruppe.LigaSlots().size()) == n) {
    slots = gruppe.LigaSlots();
  } else {
    for (std::int32_t platz = 1; platz <= n; ++platz) slots.push_back(gruppe.Slot(platz));
  }
  std::vector<std::size_t> teams;
  std::vector<bool> moeglich;
  for (const CLink& slot : slots) {
    std::size_t sicher = kKeins;
    Quelle(slot, moeglich, sicher);
    // Each row needs one certain team of its own. An open slot, or a team found twice, would give
    // points to the wrong row, so the whole table falls back.
    if (sicher == kKeins || std::find(teams.begin(), teams.end(), sicher) != teams.end()) {
      Unbekannt(gruppe, lage);
      return;
    }
    teams.push_back(sicher);
  }
  const SRegeln& regeln = gruppe.Regeln();
  // The counting covers at most kPlaetzeMax teams, and its bounds hold only where more points mean
  // a better place.
  if (static_cast<std::size_t>(n) > kPlaetzeMax ||
      !NachPunkten(regeln.gruppe, regeln.dokumentiert)) {
    Unbekannt(gruppe, lage);
    return;
  }
  // The fixtures: of a league its own (home side first), of a group every
  // pair once; each takes the first known result of its two teams.
  std::vector<std::pair<int, int>> spiele;
  if (gruppe.IstLiga()) {
    // A league without a fixture list plays everyone home and away: 18 teams give 18 * 17 = 306
    // matches, while a group of 4 below gives 6.
    if (gruppe.Partien().empty()) {
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
          if (i != j) spiele.emplace_back(i, j);
        }
      }
    } else {
      for (const SPartie& partie : gruppe.Partien()) spiele.emplace_back(partie.heim, partie.gast);
    }
  } else {
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) spiele.emplace_back(i, j);
    }
  }
  STabellenLage tabelle;
  tabelle.punkte.assign(static_cast<std::size_t>(n), 0);
  std::vector<SPaarung> paarungen;
  for (const auto& [i, j] : spiele) {
    // Fixtures that name a row outside the table are left out, as the rows index the vectors
    // below.
    if (i < 0 || j < 0 || i >= n || j >= n) continue;
    const STeam* eins = &plan_.Teams()[teams[static_cast<std::size_t>(i)]];
    const STeam* zwei = &plan_.Teams()[teams[static_cast<std::size_t>(j)]];
    SPaarung paarung{i, j};
    for (const SBekannt& ergebnis : gruppe.Bekannt()) {
      if (ergebnis.team1 == eins && ergebnis.team2 == zwei) {
        paarung.tore1 = ergebnis.stand.tore1;
        paarung.tore2 = ergebnis.stand.tore2;
      } else if (!gruppe.IstLiga() && ergebnis.team1 == zwei && ergebnis.team2 == eins) {
        paarung.tore1 = ergebnis.stand.tore2;
        paarung.tore2 = ergebnis.stand.tore1;
      } else {
        continue;
      }
      paarung.bekannt = true;
      tabelle.punkte[static_cast<std::size_t>(i)] +=
          static_cast<std::int32_t>(PunkteFuer(paarung.tore1, paarung.tore2));
      tabelle.punkte[static_cast<std::size_t>(j)] +=
          static_cast<std::int32_t>(PunkteFuer(paarung.tore2, paarung.tore1));
      // Stopping at the first hit keeps a repeated result from adding its points twice.
      break;
    }
    if (!paarung.bekannt) tabelle.offen.emplace_back(i, j);
    paarungen.push_back(paarung);
  }
  // Rules that rank those level on points next by the points among them
  // (the documented ranking does): the counting uses it.
  const std::vector<SKriterium>& liste = regeln.gruppe;
  // The points among the level teams may be used only when they are the very next criterion and
  // open a block of their own.
  tabelle.direktPunkte = liste.size() >= 2 && liste[0].art == EKriterium::kPunkte &&
                         liste[1].art == EKriterium::kDirektPunkte && liste[1].blockAnfang;
  for (const SPaarung& spiel : paarungen) {
    if (!spiel.bekannt) continue;
    tabelle.bekannt.push_back({spiel.eins, spiel.zwei,
                               static_cast<std::int32_t>(PunkteFuer(spiel.tore1, spiel.tore2)),
                               static_cast<std::int32_t>(PunkteFuer(spiel.tore2, spiel.tore1))});
  }
  offen_ += tabelle.offen.size();
  // The places come back by row, not by plan index. With the budget used up, matches may be left
  // uncounted and are added to offenGelassen_.
  lage.lage = MoeglichePlaetze(tabelle, budget_);
  // Dritte compares points only across tables for which the counting also gave points.
  lage.gezaehlt = lage.lage.mitPunkten;
  offenGelassen_ += lage.lage.offenGelassen;
  // Every match played: the table's own rules decide what points leave
  // level, all but a lot.
  if (tabelle.offen.empty() && n >= 1) {
    std::vector<const STeam*> zeiger;
    for (std::size_t t : teams) zeiger.push_back(&plan_.Teams()[t]);
    const std::vector<std::uint64_t> gespielt = PlaetzeGespielt(gruppe, zeiger, paarungen);
    // Intersecting can only remove places: what the points had already ruled out stays out.
    for (std::size_t i = 0; i < teams.size(); ++i) lage.lage.plaetze[i] &= gespielt[i];
    lage.komplett = true;
    // Per row: points, goal difference, goals scored, wins. DritteGespielt reads them by these
    // positions. A 2:1 adds difference 1, goals 2 and one win to the first team, and difference
    // -1, goals 1 and no win to the second.
    lage.bilanz.assign(teams.size(), {0, 0, 0, 0});
    for (const SPaarung& spiel : paarungen) {
      auto& eins = lage.bilanz[static_cast<std::size_t>(spiel.eins)];
      auto& zwei = lage.bilanz[static_cast<std::size_t>(spiel.zwei)];
      eins[0] += PunkteFuer(spiel.tore1, spiel.tore2);
      zwei[0] += PunkteFuer(spiel.tore2, spiel.tore1);
      eins[1] += spiel.tore1 - spiel.tore2;
      zwei[1] += spiel.tore2 - spiel.tore1;
      eins[2] += spiel.tore1;
      zwei[2] += spiel.tore2;
      eins[3] += spiel.tore1 > spiel.tore2;
      zwei[3] += spiel.tore2 > spiel.tore1;
    }
  }
  for (std::size_t i = 0; i < teams.size(); ++i) {
    // From here on the other entries read the places by plan index.
    lage.plaetze[teams[i]] = lage.lage.plaetze[i];
    lage.drin[teams[i]] = true;
  }
  // Moved last, as the loops above still need it. Its order stays the key to the rows of lage.lage
  // and bilanz.
  lage.teams = std::move(teams);
}

// A ranking across groups: by points only, each of its places taken from
// a group of its own whose completions were all counted, so that the
// groups go their ways independently.
void CAnalyse::Dritte(const CGruppe& wertung, SEintragLage& lage) const {
  // Tries the exact ranking on finished groups first, then bounds by points, and otherwise leaves
  // every place open to whoever can reach a slot.
  const SDritte& dritte = *wertung.Dritte();
  const std::int32_t n = static_cast<std::int32_t>(dritte.slots.size());
  const std::int32_t weiter = dritte.weiter;
  const std::size_t slots = dritte.slots.size();
  std::vector<std::vector<bool>> moeglich(slots);
  std::vector<std::size_t> sicher(slots, kKeins);
  std::vector<std::size_t> herkunft(slots, kKeins);
  const SRegeln& regeln = wertung.Regeln();
  bool entscheidbar = NachPunkten(regeln.dritte, regeln.dokumentiert) && n <= 64;
  for (std::size_t s = 0; s < slots; ++s) {
    Quelle(dritte.slots[s], moeglich[s], sicher[s]);
    herkunft[s] =
        dritte.slots[s].GetGruppe() == nullptr ? kKeins : Index(dritte.slots[s].GetGruppe());
    // Points can be compared only if the source was counted and the place exists in its table.
    entscheidbar =
        entscheidbar && herkunft[s] != kKeins && lagen_[herkunft[s]].gezaehlt &&
        dritte.slots[s].GetPlatz() >= 1 &&
        dritte.slots[s].GetPlatz() <= static_cast<std::int32_t>(lagen_[herkunft[s]].teams.size());
    for (std::size_t vorher = 0; vorher < s; ++vorher) {
      // Two slots from one group would depend on each other, and the bounds below treat each slot
      // as moving on its own.
      entscheidbar = entscheidbar && herkunft[vorher] != herkunft[s];
    }
  }
  const std::uint64_t alle = Plaetze(1, n);
  // Has to follow the loop above, which fills sicher and herkunft, and comes before any write to
  // lage.
  if (DritteGespielt(wertung, sicher, herkunft, lage)) return;
  std::vector<bool> gesehen(anzahl_, false);
  for (std::size_t s = 0; s < slots; ++s) {
    for (std::size_t t = 0; t < anzahl_; ++t) {
      if (!moeglich[s][t]) continue;
      if (!entscheidbar) {
        // weiterWennDort stays false here, so Gedeckt proves nothing through this ranking.
        lage.plaetze[t] = alle;
        continue;
      }
      const SEintragLage& quelle = lagen_[herkunft[s]];
      const std::size_t q = static_cast<std::size_t>(dritte.slots[s].GetPlatz() - 1);
      const std::size_t groesse = quelle.teams.size();
      const std::size_t zeile = static_cast<std::size_t>(
          std::find(quelle.teams.begin(), quelle.teams.end(), t) - quelle.teams.begin());
      // The tables are laid out row by row: fewest and most points with which this team finishes
      // on place q + 1 of its group.
      const std::int32_t wenigste = quelle.lage.teamMin[zeile * groesse + q];
      const std::int32_t meiste = quelle.lage.teamMax[zeile * groesse + q];
      // Others whose team there surely has more points, or may have as
      // many.
      std::int32_t sicherVorn = 0, vielleichtVorn = 0;
      for (std::size_t andere = 0; andere < slots; ++andere) {
        if (andere == s) continue;
        const SEintragLage& dort = lagen_[herkunft[andere]];
        const std::size_t platz = static_cast<std::size_t>(dritte.slots[andere].GetPlatz() - 1);
        // The two tests treat level points differently. If the team has 3 to 4 points there, a
        // rival with at least 4 is not surely ahead, as 4 > 4 fails, but one with at most 3 may
        // be, as 3 >= 3 holds.
        sicherVorn += dort.lage.platzMin[platz] > meiste;
        vielleichtVorn += dort.lage.platzMax[platz] >= wenigste;
      }
      // With 8 of 12 going through, 3 rivals surely ahead and 9 possibly ahead, 3 <= 7 holds and 9
      // <= 7 does not: the team can go through but is not sure to, and gets places 1 to 8 and 9 to
      // 12.
      const bool kannWeiter = sicherVorn <= weiter - 1;
      const bool sicherWeiter = vielleichtVorn <= weiter - 1;
      lage.plaetze[t] |=
          (kannWeiter ? Plaetze(1, weiter) : 0) | (sicherWeiter ? 0 : Plaetze(weiter + 1, n));
      // Going through must hold for every slot the team could come by. gesehen tells the first
      // slot apart from the initial false, which would otherwise keep the result false for good.
      lage.weiterWennDort[t] = (gesehen[t] ? lage.weiterWennDort[t] : true) && sicherWeiter;
      gesehen[t] = true;
    }
    if (sicher[s] != kKeins) lage.drin[sicher[s]] = true;
  }
}

// A ranking across groups whose every team is known, each from a group of
// its own whose matches are all known, by a list of its rules: ranked by
// them on the teams' records, who goes through is certain unless a lot
// decides between the last through and the first out. False, changing
// nothing, when it cannot be decided so.
bool CAnalyse::DritteGespielt(const CGruppe& wertung, const std::vector<std::size_t>& sicher,
                              const std::vector<std::size_t>& herkunft, SEintragLage& lage) const {
  const SDritte& dritte = *wertung.Dritte();
  const std::size_t slots = dritte.slots.size();
  // The documented ranking is left to the bounds by points in Dritte; more than 64 slots would not
  // fit the mask.
  if (wertung.Regeln().dokumentiert || slots == 0 || slots > 64) return false;
  std::vector<const STeam*> teams(slots);
  std::vector<std::int64_t> punkte(slots), differenz(slots), tore(slots), siege(slots);
  std::vector<const SFakten*> fairplay(slots);
  for (std::size_t s = 0; s < slots; ++s) {
    // sicher is also kKeins where a finished group still leaves its place to a lot, so such a
    // ranking is not decided here.
    if (sicher[s] == kKeins || herkunft[s] == kKeins || !lagen_[herkunft[s]].komplett) {
      return false;
    }
    for (std::size_t vorher = 0; vorher < s; ++vorher) {
      if (herkunft[vorher] == herkunft[s]) return false;
    }
    const SEintragLage& quelle = lagen_[herkunft[s]];
    const auto zeile = std::find(quelle.teams.begin(), quelle.teams.end(), sicher[s]);
    if (zeile == quelle.teams.end()) return false;
    // bilanz is stored by row of the source table, so the row is looked up before reading it.
    const auto& bilanz = quelle.bilanz[static_cast<std::size_t>(zeile - quelle.teams.begin())];
    teams[s] = &plan_.Teams()[sicher[s]];
    punkte[s] = bilanz[0];
    differenz[s] = bilanz[1];
    tore[s] = bilanz[2];
    siege[s] = bilanz[3];
    // The fair play facts come from the group the team played in, while the order facts further
    // down are those of the ranking itself.
    fairplay[s] = &eintraege_[herkunft[s]]->Fakten();
  }
  std::vector<int> reihe(slots);
  // reihe starts as the slots in their own order; the ranking rearranges it, so that reihe[0] is
  // the slot of the best team.
  for (std::size_t s = 0; s < slots; ++s) reihe[s] = static_cast<int>(s);
  std::vector<std::int64_t> schluessel(slots);
  SZaehler zaehler;
  bool los = false;
  // w holds bare pointers to the local vectors, so they must stay alive and keep their size until
  // the ranking has run.
  SRegelWertung w;
  w.anzahl = static_cast<int>(slots);
  w.kriterien = &wertung.Regeln().dritte;
  w.team = teams.data();
  w.punkte = punkte.data();
  w.differenz = differenz.data();
  w.tore = tore.data();
  w.siege = siege.data();
  w.reihenfolge = &wertung.Fakten();
  w.fairplay = fairplay.data();
  w.ziehe = ZiehungVon(zaehler);
  // The cut lies behind the last team through, and los reports a lot that reaches across it. Lots
  // on one side of the cut do not change who goes through.
  w.schnitt = dritte.weiter;
  w.losUeberSchnitt = &los;
  w.reihe = reihe.data();
  w.schluessel = schluessel.data();
  NachRegelnWerten(w);
  // Nothing has been written to lage up to here, so Dritte can go on with its own bounds.
  if (los) return false;
  const std::int32_t n = static_cast<std::int32_t>(slots);
  for (std::size_t position = 0; position < slots; ++position) {
    const std::size_t t = sicher[static_cast<std::size_t>(reihe[position])];
    // Positions count from 0: with 8 going through, position 7 is the last through and position 8
    // the first out.
    const bool weiter = static_cast<std::int32_t>(position) < dritte.weiter;
    // The team gets all places of its side, not its exact rank, because a lot may still order the
    // teams within a side.
    lage.plaetze[t] = weiter ? Plaetze(1, dritte.weiter) : Plaetze(dritte.weiter + 1, n);
    lage.weiterWennDort[t] = weiter;
    lage.drin[t] = true;
  }
  return true;
}

}  // namespace wm
