// The Rechenspiele beside the forecast table: what the next result of every
// team would change, and how many points are enough in a league. Counted in
// the same runs as the table, so that over the runs each team's share of a
// column is exactly the sum over the outcomes of its next match of the
// outcome's share times the column's share among the runs with it.

#include <algorithm>
#include <limits>

#include "basis/zufall.h"
#include "chancen/quoten.h"
#include "lesen/zeilenworte.h"
#include "prognose/ligaspalten.h"
#include "prognose/prognose.h"
#include "wertung/regeln.h"

namespace wm {

namespace {

constexpr std::size_t kAusgangZahl = kAusgaenge.size();  // 1, X, 2
constexpr std::size_t kSeiten = 2;

}  // namespace

void CPrognose::RechenspieleZaehlen() {
  rechenspiele_ = true;
  wennStellen_.clear();
  wennSpiele_.clear();

  // The open matches whose teams are certain, found on a copy that plays
  // every entry once: the plan and the run's generator stay as they are.
  const pcg32 vorher = Zufall().Generator();
  CSpielplan kopie;
  kopie.KopieVon(plan_);
  const std::vector<SOffenesSpiel> offen = QuotenOffenerSpiele(kopie);
  Zufall().SetGenerator(vorher);

  // Each of them by its entry and fixture: they come in the order of the
  // schedule and, within an entry, of its fixtures.
  struct SKandidat {
    SWennStelle stelle;
    const SOffenesSpiel* spiel;
    std::string bezeichnung;
  };
  std::vector<SKandidat> kandidaten;
  std::size_t naechstes = 0;
  std::size_t e = 0;
  for (const CGruppe& gruppe : kopie.Gruppen()) {
    const std::size_t n = gruppe.Spiele().size();
    // Each from the fixture after the one before, and round from the
    // first: the legs of a two-legged tie come first leg first.
    std::size_t ab = 0;
    while (naechstes < offen.size() && gruppe.Name() == offen[naechstes].spiel) {
      const SOffenesSpiel& spiel = offen[naechstes];
      for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = (ab + i) % n;
        CLink seite1 = gruppe.Spiele()[k].Link1();
        CLink seite2 = gruppe.Spiele()[k].Link2();
        const STeam* eins = seite1.GetTeam();
        const STeam* zwei = seite2.GetTeam();
        if (eins == nullptr || zwei == nullptr || eins->name != spiel.mannschaft1 ||
            zwei->name != spiel.mannschaft2) {
          continue;
        }
        kandidaten.push_back({{e, k, kopie.TeamIndex(eins), kopie.TeamIndex(zwei), spiel.ko},
                              &spiel,
                              gruppe.IstLiga() ? gruppe.Name() : Bezeichnung(gruppe)});
        ab = k + 1;
        break;
      }
      ++naechstes;
    }
    ++e;
  }
  // A league's matches in the order of their matchdays, those without one
  // last; every other schedule in its own order.
  if (liga_) {
    auto rang = [](const SKandidat& k) {
      return k.spiel->spieltag > 0 ? k.spiel->spieltag : std::numeric_limits<std::int32_t>::max();
    };
    std::stable_sort(kandidaten.begin(), kandidaten.end(),
                     [&rang](const SKandidat& a, const SKandidat& b) { return rang(a) < rang(b); });
  }
  // The first of them for each team. A group's fixtures are pairs in the
  // order of its slots, not of the days they are played on: there a first
  // pass takes the matches whose teams both have none yet, in order (the
  // next round: 1-2 and 3-4 of four teams), and only a second pass the
  // others. A league goes by its matchdays in one pass.
  std::vector<bool> vergeben(anzahlTeams_, false);
  std::vector<bool> gewaehlt(kandidaten.size(), false);
  for (int durchgang = liga_ ? 1 : 0; durchgang < 2; ++durchgang) {
    for (std::size_t i = 0; i < kandidaten.size(); ++i) {
      const SWennStelle& stelle = kandidaten[i].stelle;
      const bool frei1 = !vergeben[stelle.team1];
      const bool frei2 = !vergeben[stelle.team2];
      if (gewaehlt[i] || !(durchgang == 0 ? frei1 && frei2 : frei1 || frei2)) continue;
      gewaehlt[i] = true;
      vergeben[stelle.team1] = true;
      vergeben[stelle.team2] = true;
    }
  }
  for (std::size_t i = 0; i < kandidaten.size(); ++i) {
    if (!gewaehlt[i]) continue;
    const SKandidat& kandidat = kandidaten[i];
    const SWennStelle& stelle = kandidat.stelle;
    wennStellen_.push_back(stelle);
    SWennSpiel spiel;
    spiel.spiel = kandidat.spiel->spiel;
    spiel.bezeichnung = kandidat.bezeichnung;
    spiel.mannschaft1 = kandidat.spiel->mannschaft1;
    spiel.mannschaft2 = kandidat.spiel->mannschaft2;
    spiel.ko = stelle.ko;
    spiel.spieltag = liga_ ? kandidat.spiel->spieltag : 0;
    wennSpiele_.push_back(std::move(spiel));
  }

  if (liga_) {
    // The points table's cut lines, each with its last place.
    const std::int32_t n = eintraege_.front()->AnzahlTeams();
    std::vector<std::pair<std::string, std::int32_t>> grenzen = {{"Meister", 1}};
    if (n >= 6) {
      grenzen.emplace_back("Platz 1-4", 4);
      grenzen.emplace_back("Platz 1-" + std::to_string(n - 3), n - 3);
    }
    punkteGrenzen_.clear();
    innerhalb_.clear();
    for (const auto& grenze : grenzen) punkteGrenzen_.push_back(grenze.first);
    for (std::int32_t platz = 1; platz <= n; ++platz) {
      for (const auto& grenze : grenzen) innerhalb_.push_back(platz <= grenze.second);
    }
    punkteMax_ = 3 * eintraege_.front()->AnzahlSpiele();
  }
  gesamt_ = LeereZaehlung();
}

void CPrognose::WennLeer(SZaehlung& z) const {
  const std::size_t spiele = wennStellen_.size();
  z.wennLaeufe.assign(spiele * kAusgangZahl, 0);
  z.wennAnzahl.assign(spiele * kAusgangZahl * kSeiten * spalten_.size(), 0);
  if (!liga_) return;
  z.wennPunkte.assign(spiele * kAusgangZahl * kSeiten, 0);
  z.wennPlatz.assign(spiele * kAusgangZahl * kSeiten, 0);
  z.laufPlatz.assign(teams_.size(), 0);
}

void CPrognose::WennZaehlen(const std::vector<CGruppe*>& eintraege, const CSpielplan& plan,
                            SZaehlung& z) const {
  if (liga_) {
    // Every club's points and place in this run.
    const CGruppe& liga = *eintraege.front();
    PunkteZaehlen(liga, plan, z);
    std::fill(z.laufPlatz.begin(), z.laufPlatz.end(), 0);
    for (std::int32_t platz = 1; platz <= liga.AnzahlTeams(); ++platz) {
      const STeam* team = liga.GetLink(platz).GetTeam();
      if (team != nullptr) z.laufPlatz[zeileVonTeam_[plan.TeamIndex(team)]] = platz;
    }
  }

  const std::size_t spalten = spalten_.size();
  for (std::size_t m = 0; m < wennStellen_.size(); ++m) {
    const SWennStelle& stelle = wennStellen_[m];
    const CGruppe& eintrag = *eintraege[stelle.eintrag];
    const CSpiel& spiel = eintrag.Spiele()[stelle.spiel];
    const STeam* eins = spiel.Link1().Aufgeloest();
    const STeam* zwei = spiel.Link2().Aufgeloest();
    // Its teams are certain; a match that did not take place between them
    // is not counted.
    if (eins == nullptr || zwei == nullptr || plan.TeamIndex(eins) != stelle.team1 ||
        plan.TeamIndex(zwei) != stelle.team2) {
      continue;
    }
    std::size_t ausgang;
    if (stelle.ko) {
      // The side that goes on stands first.
      ausgang = eintrag.GetLink(1).GetTeam() == eins ? 0 : 2;
    } else {
      ausgang = spiel.tore1 > spiel.tore2 ? 0 : (spiel.tore1 == spiel.tore2 ? 1 : 2);
    }
    const std::size_t basis = m * kAusgangZahl + ausgang;
    ++z.wennLaeufe[basis];
    const std::size_t teams[kSeiten] = {stelle.team1, stelle.team2};
    for (std::size_t seite = 0; seite < kSeiten; ++seite) {
      const std::size_t team = teams[seite];
      std::uint64_t* anzahl = &z.wennAnzahl[(basis * kSeiten + seite) * spalten];
      if (liga_) {
        const std::size_t zeile = zeileVonTeam_[team];
        const std::int32_t platz = z.laufPlatz[zeile];
        for (std::size_t s = 0; s < spalten; ++s) {
          anzahl[s] += platz >= ligaSpalten_[s].first && platz <= ligaSpalten_[s].second;
        }
        z.wennPunkte[basis * kSeiten + seite] += static_cast<std::uint64_t>(z.laufPunkte[zeile]);
        z.wennPlatz[basis * kSeiten + seite] += static_cast<std::uint64_t>(platz);
      } else {
        // Counted in this run exactly when Zaehlen marked it with this run.
        for (std::size_t s = 0; s < spalten; ++s) {
          anzahl[s] += z.zuletzt[s * anzahlTeams_ + team] == z.laeufe;
        }
      }
    }
  }
}

SWennTabelle CPrognose::Wenn() const {
  SWennTabelle tabelle;
  tabelle.laeufe = gesamt_.laeufe;
  tabelle.spalten = spalten_;
  tabelle.liga = liga_;
  tabelle.saison = liga_ || ligaphase_.gilt;
  if (!rechenspiele_) return tabelle;
  const std::size_t spalten = spalten_.size();
  for (std::size_t m = 0; m < wennSpiele_.size(); ++m) {
    SWennSpiel spiel = wennSpiele_[m];
    for (std::size_t a = 0; a < kAusgangZahl; ++a) {
      const std::size_t basis = m * kAusgangZahl + a;
      SWennAusgang& ausgang = spiel.ausgang[a];
      ausgang.laeufe = gesamt_.wennLaeufe[basis];
      for (std::size_t seite = 0; seite < kSeiten; ++seite) {
        const std::size_t i = basis * kSeiten + seite;
        const auto anfang = gesamt_.wennAnzahl.begin() + static_cast<std::ptrdiff_t>(i * spalten);
        ausgang.seite[seite].anzahl.assign(anfang, anfang + static_cast<std::ptrdiff_t>(spalten));
        if (liga_) {
          ausgang.seite[seite].punkte = gesamt_.wennPunkte[i];
          ausgang.seite[seite].platz = gesamt_.wennPlatz[i];
        }
      }
    }
    tabelle.spiele.push_back(std::move(spiel));
  }
  return tabelle;
}

void CPrognose::PunkteZaehlen(const CGruppe& liga, const CSpielplan& plan, SZaehlung& z) const {
  std::fill(z.laufPunkte.begin(), z.laufPunkte.end(), 0);
  for (const CSpiel& spiel : liga.Spiele()) {
    const STeam* eins = spiel.Link1().Aufgeloest();
    const STeam* zwei = spiel.Link2().Aufgeloest();
    if (eins == nullptr || zwei == nullptr) continue;
    z.laufPunkte[zeileVonTeam_[plan.TeamIndex(eins)]] += PunkteFuer(spiel.tore1, spiel.tore2);
    z.laufPunkte[zeileVonTeam_[plan.TeamIndex(zwei)]] += PunkteFuer(spiel.tore2, spiel.tore1);
  }
  // Each place's club: its points total, and the cut lines its place is
  // within.
  const std::size_t grenzen = punkteGrenzen_.size();
  for (std::int32_t platz = 1; platz <= liga.AnzahlTeams(); ++platz) {
    const STeam* team = liga.GetLink(platz).GetTeam();
    if (team == nullptr) continue;
    const std::size_t zeile = zeileVonTeam_[plan.TeamIndex(team)];
    const std::size_t punkte =
        std::min<std::size_t>(static_cast<std::size_t>(z.laufPunkte[zeile]), punkteMax_);
    ++z.punkteAnzahl[punkte];
    const std::uint8_t* drin = &innerhalb_[static_cast<std::size_t>(platz - 1) * grenzen];
    std::uint64_t* erreicht = &z.punkteErreicht[punkte * grenzen];
    for (std::size_t g = 0; g < grenzen; ++g) erreicht[g] += drin[g];
  }
}

SPunkteTabelle CPrognose::Punkte() const {
  SPunkteTabelle tabelle;
  tabelle.laeufe = gesamt_.laeufe;
  if (!MitPunkteTabelle()) return tabelle;
  tabelle.spalten = punkteGrenzen_;
  tabelle.ligaphase = ligaphase_.gilt;
  const std::size_t grenzen = punkteGrenzen_.size();
  for (std::size_t punkte = punkteMax_ + 1; punkte-- > 0;) {
    if (gesamt_.punkteAnzahl[punkte] == 0) continue;
    SPunkteZeile zeile;
    zeile.punkte = static_cast<std::int32_t>(punkte);
    zeile.anzahl = gesamt_.punkteAnzahl[punkte];
    const auto anfang =
        gesamt_.punkteErreicht.begin() + static_cast<std::ptrdiff_t>(punkte * grenzen);
    zeile.erreicht.assign(anfang, anfang + static_cast<std::ptrdiff_t>(grenzen));
    tabelle.zeilen.push_back(std::move(zeile));
  }
  return tabelle;
}

}  // namespace wm
