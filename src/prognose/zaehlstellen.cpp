// The forecast engine's layout of what it counts: the columns and the
// places counted in them, worked out once from the loaded schedule, and the
// counting of one run.

#include <algorithm>

#include "prognose/ligaspalten.h"
#include "prognose/prognose.h"
#include "wertung/regeln.h"

namespace wm {

namespace {

constexpr std::int32_t kPlatzDrei = 3;  // phase of the match for third place

}  // namespace

CPrognose::CPrognose(CSpielplan& plan)
    : plan_(plan),
      anzahlTeams_(plan.Teams().size()),
      liga_(EineLiga(plan)),
      ligaphase_(LigaphaseSpalten(plan)) {
  const CGruppe* ersteGruppe = nullptr;
  for (CGruppe& gruppe : plan.Gruppen()) {
    if (ersteGruppe == nullptr && gruppe.MitTabelle()) ersteGruppe = &gruppe;
    if (gruppe.IstKoRunde() && gruppe.GetPhase() != kPlatzDrei) {
      finale_ = eintraege_.size();
      mitFinale_ = true;
    }
    eintraege_.push_back(&gruppe);
  }

  if (ligaphase_.gilt) {
    // The zones are counted from the league's places, like a league's
    // columns; every stage after them from both sides of each of its ties.
    finale_ = ligaphase_.finale;
    mitFinale_ = true;
    for (const SLigaphaseZone& zone : ligaphase_.zonen) spalten_.push_back(zone.name);
    for (const SLigaphaseStufe& stufe : ligaphase_.stufen) {
      for (std::size_t e : stufe.eintraege) {
        stellen_.push_back({e, 1, spalten_.size()});
        stellen_.push_back({e, 2, spalten_.size()});
      }
      spalten_.push_back(stufe.name);
    }
    stellen_.push_back({finale_, 1, spalten_.size()});
    spalten_.push_back("Titel");
    // The points table's cut lines: a place is within each from its zone's
    // on.
    punkteGrenzen_ = ligaphase_.grenzen;
    const std::size_t grenzen = punkteGrenzen_.size();
    for (std::size_t zone : ligaphase_.zoneVonPlatz) {
      for (std::size_t g = 0; g < grenzen; ++g) innerhalb_.push_back(g >= zone);
    }
    punkteMax_ = 3 * eintraege_.front()->AnzahlSpiele();
  } else if (liga_) {
    // The places of the league's columns; the teams at each place are
    // counted with the places of every group, below.
    for (const SLigaSpalte& spalte : LigaSpalten(eintraege_.front()->AnzahlTeams())) {
      ligaSpalten_.emplace_back(spalte.von, spalte.bis);
      spalten_.push_back(spalte.name);
    }
  } else if (ersteGruppe != nullptr) {
    spalten_.push_back("Gruppensieg");
    for (std::size_t e = 0; e < eintraege_.size(); ++e) {
      const CGruppe* gruppe = eintraege_[e];
      if (gruppe->MitTabelle() && gruppe->GetPhase() == ersteGruppe->GetPhase()) {
        stellen_.push_back({e, 1, 0});
      }
    }
  }

  if (mitFinale_ && !ligaphase_.gilt) {
    // One column per knockout stage (its phase and its own name, if it has
    // one), in the order in which the stages first appear; both sides of
    // each of its ties are counted, of one match or of two legs alike.
    std::vector<std::pair<const CGruppe*, std::size_t>> stufen;
    for (std::size_t e = 0; e < eintraege_.size(); ++e) {
      const CGruppe* spiel = eintraege_[e];
      if (!spiel->IstKoRunde() || spiel->GetPhase() == kPlatzDrei) continue;
      auto stufe = std::find_if(stufen.begin(), stufen.end(),
                                [spiel](const auto& s) { return s.first->GleicheStufe(*spiel); });
      if (stufe == stufen.end()) {
        stufen.emplace_back(spiel, spalten_.size());
        spalten_.push_back(CSpielplan::StufenName(*spiel));
        stufe = stufen.end() - 1;
      }
      stellen_.push_back({e, 1, stufe->second});
      stellen_.push_back({e, 2, stufe->second});
    }
    stellen_.push_back({finale_, 1, spalten_.size()});
    spalten_.push_back("Titel");
  }

  // The rows: every team named in a slot, in order of first appearance.
  std::vector<bool> gesehen(anzahlTeams_, false);
  for (const CGruppe* gruppe : eintraege_) {
    for (std::int32_t platz = 1; platz <= gruppe->AnzahlTeams(); ++platz) {
      CLink slot = gruppe->GetLink(platz);
      if (slot.GetGruppe() != nullptr || slot.GetTeam() == nullptr) continue;
      const std::size_t index = plan.TeamIndex(slot.GetTeam());
      if (!gesehen[index]) teams_.push_back(index);
      gesehen[index] = true;
    }
  }

  // For the forecast page: every place of every group, and whether a later
  // entry refers to it.
  zeileVonTeam_.assign(anzahlTeams_, 0);
  for (std::size_t zeile = 0; zeile < teams_.size(); ++zeile) zeileVonTeam_[teams_[zeile]] = zeile;
  for (std::size_t i = 0; i < eintraege_.size(); ++i) {
    const CGruppe* gruppe = eintraege_[i];
    if (!gruppe->MitTabelle()) continue;
    for (std::int32_t platz = 1; platz <= gruppe->AnzahlTeams(); ++platz) {
      bool weiter = false;
      for (std::size_t spaeter = i + 1; spaeter < eintraege_.size() && !weiter; ++spaeter) {
        const CGruppe* eintrag = eintraege_[spaeter];
        // A ranking of thirds takes only some of those it names; its own
        // places are counted below.
        if (eintrag->IstDritte()) continue;
        for (std::int32_t slot = 1; slot <= eintrag->AnzahlTeams(); ++slot) {
          const CLink& verweis = eintrag->Slot(slot);
          if (verweis.GetGruppe() == gruppe && verweis.GetPlatz() == platz) weiter = true;
        }
      }
      gruppenPlaetze_.push_back({i, gruppen_.size(), platz, weiter});
    }
    gruppen_.push_back(gruppe);
  }
  // Every ranking of third-placed teams, with the group places it names.
  for (std::size_t i = 0; i < eintraege_.size(); ++i) {
    const SDritte* dritte = eintraege_[i]->Dritte();
    if (dritte == nullptr) continue;
    SDrittenWertung wertung{i, dritte->weiter, {}};
    for (const CLink& slot : dritte->slots) {
      const auto gruppe = std::find(gruppen_.begin(), gruppen_.end(), slot.GetGruppe());
      if (gruppe == gruppen_.end()) continue;  // a place of a tie or of another ranking
      const auto position = std::find(eintraege_.begin(), eintraege_.end(), *gruppe);
      wertung.herkunft.push_back({static_cast<std::size_t>(position - eintraege_.begin()),
                                  static_cast<std::size_t>(gruppe - gruppen_.begin()),
                                  slot.GetPlatz()});
    }
    dritten_.push_back(std::move(wertung));
  }
  gesamt_ = LeereZaehlung();
  for (CGruppe* gruppe : eintraege_) gruppe->ErstelleSpielplan();
}

CPrognose::SZaehlung CPrognose::LeereZaehlung() const {
  const std::size_t zeilen = teams_.size();
  SZaehlung z;
  z.anzahl.assign(spalten_.size() * anzahlTeams_, 0);
  z.zuletzt.assign(spalten_.size() * anzahlTeams_, 0);
  z.platz.assign(gruppenPlaetze_.size() * zeilen, 0);
  z.weiter.assign(gruppen_.size() * zeilen, 0);
  z.dritter.assign(gruppen_.size() * zeilen, 0);
  z.endspiel.assign(zeilen * zeilen, 0);
  if (liga_ || ligaphase_.gilt) z.punkte.assign(zeilen, 0);
  if (MitPunkteTabelle()) {
    z.punkteAnzahl.assign(punkteMax_ + 1, 0);
    z.punkteErreicht.assign((punkteMax_ + 1) * punkteGrenzen_.size(), 0);
    z.laufPunkte.assign(zeilen, 0);
  }
  if (rechenspiele_) WennLeer(z);
  return z;
}

void CPrognose::Zaehlen(const std::vector<CGruppe*>& eintraege, const CSpielplan& plan,
                        SZaehlung& z) const {
  for (const SZaehlstelle& stelle : stellen_) {
    const STeam* team = eintraege[stelle.eintrag]->GetLink(stelle.platz).GetTeam();
    if (team == nullptr) continue;
    const std::size_t i = stelle.spalte * anzahlTeams_ + plan.TeamIndex(team);
    if (z.zuletzt[i] == z.laeufe) continue;
    z.zuletzt[i] = z.laeufe;
    ++z.anzahl[i];
  }

  // A team's row in the counts for the page.
  auto zeileVon = [&](const STeam* team) { return zeileVonTeam_[plan.TeamIndex(team)]; };
  const std::size_t zeilen = teams_.size();
  for (std::size_t i = 0; i < gruppenPlaetze_.size(); ++i) {
    const SGruppenPlatz& stelle = gruppenPlaetze_[i];
    const STeam* team = eintraege[stelle.eintrag]->GetLink(stelle.platz).GetTeam();
    if (team == nullptr) continue;
    const std::size_t zeile = zeileVon(team);
    ++z.platz[i * zeilen + zeile];
    if (stelle.weiter) ++z.weiter[stelle.nummer * zeilen + zeile];
  }
  // The qualifiers of a ranking of thirds go on from the group where they
  // stood at the place the ranking names.
  for (const SDrittenWertung& wertung : dritten_) {
    for (std::int32_t platz = 1; platz <= wertung.weiter; ++platz) {
      const STeam* team = eintraege[wertung.eintrag]->GetLink(platz).GetTeam();
      if (team == nullptr) continue;
      for (const SDrittenHerkunft& herkunft : wertung.herkunft) {
        if (eintraege[herkunft.eintrag]->GetLink(herkunft.platz).GetTeam() != team) continue;
        const std::size_t i = herkunft.nummer * zeilen + zeileVon(team);
        ++z.weiter[i];
        ++z.dritter[i];
        break;
      }
    }
  }
  if (liga_) {
    // Both sides of every fixture of the league.
    for (const CSpiel& spiel : eintraege.front()->Spiele()) {
      const STeam* eins = spiel.Link1().Aufgeloest();
      const STeam* zwei = spiel.Link2().Aufgeloest();
      if (eins == nullptr || zwei == nullptr) continue;
      z.punkte[zeileVon(eins)] += static_cast<std::uint64_t>(PunkteFuer(spiel.tore1, spiel.tore2));
      z.punkte[zeileVon(zwei)] += static_cast<std::uint64_t>(PunkteFuer(spiel.tore2, spiel.tore1));
    }
  }
  if (ligaphase_.gilt) ZonenZaehlen(eintraege, plan, z);
  if (mitFinale_) {
    const STeam* eins = eintraege[finale_]->GetLink(1).GetTeam();
    const STeam* zwei = eintraege[finale_]->GetLink(2).GetTeam();
    if (eins != nullptr && zwei != nullptr) {
      const std::size_t a = zeileVon(eins);
      const std::size_t b = zeileVon(zwei);
      ++z.endspiel[std::min(a, b) * zeilen + std::max(a, b)];
    }
  }
  if (rechenspiele_) WennZaehlen(eintraege, plan, z);
}

void CPrognose::ZonenZaehlen(const std::vector<CGruppe*>& eintraege, const CSpielplan& plan,
                             SZaehlung& z) const {
  const CGruppe& liga = *eintraege.front();
  PunkteZaehlen(liga, plan, z);
  for (std::size_t zeile = 0; zeile < z.laufPunkte.size(); ++zeile) {
    z.punkte[zeile] += static_cast<std::uint64_t>(z.laufPunkte[zeile]);
  }
  // Each place's club in its zone's column, marked with this run as every
  // column is.
  for (std::int32_t platz = 1; platz <= liga.AnzahlTeams(); ++platz) {
    const STeam* team = liga.GetLink(platz).GetTeam();
    if (team == nullptr) continue;
    const std::size_t zone = ligaphase_.zoneVonPlatz[static_cast<std::size_t>(platz - 1)];
    const std::size_t i = zone * anzahlTeams_ + plan.TeamIndex(team);
    z.zuletzt[i] = z.laeufe;
    ++z.anzahl[i];
  }
}

}  // namespace wm
