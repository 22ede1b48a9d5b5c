#include "prognose/ligaphase.h"

#include <algorithm>

namespace wm {

namespace {

constexpr std::int32_t kPlatzDrei = 3;  // phase of the match for third place

// The slots of an entry in the order of the file where it has one.
const CLink& SlotVon(const CGruppe& eintrag, std::size_t i) {
  return eintrag.IstLos() ? eintrag.LosSlots()[i] : eintrag.Slot(static_cast<std::int32_t>(i + 1));
}

struct SBaum {
  std::vector<const CGruppe*> eintraege;

  std::size_t Index(const CGruppe* eintrag) const {
    return static_cast<std::size_t>(std::find(eintraege.begin(), eintraege.end(), eintrag) -
                                    eintraege.begin());
  }
  // The knockout ties that take place `platz` of entry `e`, directly or
  // through drawn pairs.
  void Abnehmer(std::size_t e, std::int32_t platz, std::vector<std::size_t>& ties) const {
    for (std::size_t j = e + 1; j < eintraege.size(); ++j) {
      const CGruppe& spaeter = *eintraege[j];
      for (std::size_t s = 0; s < static_cast<std::size_t>(spaeter.AnzahlTeams()); ++s) {
        const CLink& slot = SlotVon(spaeter, s);
        if (slot.GetGruppe() != eintraege[e] || slot.GetPlatz() != platz) continue;
        if (spaeter.IstLos()) {
          Abnehmer(j, 1, ties);
          Abnehmer(j, 2, ties);
        } else if (spaeter.IstKoRunde()) {
          ties.push_back(j);
        }
      }
    }
  }
  // Whether a slot is filled from league places only, through drawn pairs.
  bool AusDerLiga(const CLink& slot) const {
    if (slot.GetGruppe() == nullptr) return false;
    const std::size_t e = Index(slot.GetGruppe());
    if (e == 0) return true;
    if (e >= eintraege.size() || !eintraege[e]->IstLos()) return false;
    return AusDerLiga(SlotVon(*eintraege[e], 0)) && AusDerLiga(SlotVon(*eintraege[e], 1));
  }
};

std::string PlatzName(std::int32_t von, std::int32_t bis) {
  std::string name = "Platz ";
  name += std::to_string(von);
  if (von != bis) {
    name += '-';
    name += std::to_string(bis);
  }
  return name;
}

}  // namespace

SLigaphase LigaphaseSpalten(const CSpielplan& plan) {
  SLigaphase ergebnis;
  SBaum baum;
  for (const CGruppe& eintrag : plan.Gruppen()) baum.eintraege.push_back(&eintrag);
  const std::vector<const CGruppe*>& e = baum.eintraege;
  // A league with knockout ties but no draw keeps the columns of a
  // tournament, as it always had (EineSaison asks for a draw).
  if (e.size() < 2 || !plan.EineSaison()) return ergebnis;
  bool mitFinale = false;
  for (std::size_t i = 1; i < e.size(); ++i) {
    const bool los = e[i]->IstLos();
    if (los ? e[i]->LosSlots().size() != 2 : e[i]->AnzahlTeams() != 2) return ergebnis;
    if (!los && e[i]->GetPhase() != kPlatzDrei) {
      ergebnis.finale = i;
      mitFinale = true;
    }
  }
  if (!mitFinale) return ergebnis;

  // Each tie's distance from the final, through the tie its winner goes to.
  std::vector<std::int32_t> tiefe(e.size(), -1);
  tiefe[ergebnis.finale] = 0;
  for (std::size_t i = ergebnis.finale; i-- > 1;) {
    if (!e[i]->IstKoRunde() || e[i]->GetPhase() == kPlatzDrei) continue;
    std::vector<std::size_t> weiter;
    baum.Abnehmer(i, 1, weiter);
    for (std::size_t j : weiter) {
      if (tiefe[j] >= 0 && (tiefe[i] < 0 || tiefe[j] + 1 < tiefe[i])) tiefe[i] = tiefe[j] + 1;
    }
  }

  // The first stage each league place feeds: the farthest from the final.
  const std::int32_t n = e.front()->AnzahlTeams();
  std::vector<std::int32_t> stufeVonPlatz(static_cast<std::size_t>(n), -1);
  for (std::int32_t platz = 1; platz <= n; ++platz) {
    std::vector<std::size_t> ties;
    baum.Abnehmer(0, platz, ties);
    for (std::size_t j : ties) {
      stufeVonPlatz[static_cast<std::size_t>(platz - 1)] =
          std::max(stufeVonPlatz[static_cast<std::size_t>(platz - 1)], tiefe[j]);
    }
  }
  // Zones in the order of their first place, "Ausgeschieden" last.
  std::vector<std::int32_t> schluessel;
  std::vector<std::pair<std::int32_t, std::int32_t>> bereich;
  for (std::int32_t platz = 1; platz <= n; ++platz) {
    const std::int32_t s = stufeVonPlatz[static_cast<std::size_t>(platz - 1)];
    if (s < 0) continue;
    const auto z = std::find(schluessel.begin(), schluessel.end(), s);
    if (z == schluessel.end()) {
      schluessel.push_back(s);
      bereich.emplace_back(platz, platz);
    } else {
      bereich[static_cast<std::size_t>(z - schluessel.begin())].second = platz;
    }
  }
  std::int32_t bis = 0;
  for (const auto& [von, letzter] : bereich) {
    ergebnis.zonen.push_back({PlatzName(von, letzter), true});
    bis = std::max(bis, letzter);
    ergebnis.grenzen.push_back(PlatzName(1, bis));
  }
  const bool ausgeschieden =
      std::find(stufeVonPlatz.begin(), stufeVonPlatz.end(), -1) != stufeVonPlatz.end();
  if (ausgeschieden) ergebnis.zonen.push_back({"Ausgeschieden", false});
  for (std::int32_t platz = 1; platz <= n; ++platz) {
    const std::int32_t s = stufeVonPlatz[static_cast<std::size_t>(platz - 1)];
    const auto z = std::find(schluessel.begin(), schluessel.end(), s);
    ergebnis.zoneVonPlatz.push_back(s < 0 ? ergebnis.zonen.size() - 1
                                          : static_cast<std::size_t>(z - schluessel.begin()));
  }

  // The stages, farthest from the final first; one fed by league places
  // alone has no column.
  const std::int32_t tiefste = *std::max_element(tiefe.begin(), tiefe.end());
  for (std::int32_t t = tiefste; t >= 0; --t) {
    SLigaphaseStufe stufe;
    bool spaeter = false;
    for (std::size_t i = 1; i < e.size(); ++i) {
      if (tiefe[i] != t) continue;
      stufe.eintraege.push_back(i);
      for (std::int32_t s = 1; s <= e[i]->AnzahlTeams(); ++s) {
        spaeter |= !baum.AusDerLiga(e[i]->Slot(s));
      }
    }
    if (stufe.eintraege.empty() || !spaeter) continue;
    stufe.name = CSpielplan::StufenName(*e[stufe.eintraege.front()]);
    ergebnis.stufen.push_back(std::move(stufe));
  }
  ergebnis.gilt = true;
  return ergebnis;
}

}  // namespace wm
