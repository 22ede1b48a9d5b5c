#include "prognose/prognose.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "basis/fortschritt.h"
#include "basis/zufall.h"
#include "lesen/optionen.h"
#include "wertung/regeln.h"

namespace wm {

namespace {

constexpr std::int32_t kPlatzDrei = 3;  // phase of the match for third place

// A ranking across groups (the best third-placed teams) is neither: it gets
// no column and its first place is no group win.
bool IstGruppe(const CGruppe& gruppe) {
  return (gruppe.AnzahlTeams() > 2 || gruppe.IstLiga()) && !gruppe.IstDritte();
}
bool IstSpiel(const CGruppe& gruppe) {
  return gruppe.AnzahlTeams() == 2 && !gruppe.IstDritte() && !gruppe.IstLiga();
}

}  // namespace

bool EineLiga(const CSpielplan& plan) {
  if (plan.Gruppen().size() != 1) return false;
  const CGruppe& eintrag = plan.Gruppen().front();
  return IstGruppe(eintrag) && eintrag.IstLiga();
}

std::vector<SLigaSpalte> LigaSpalten(std::int32_t n) {
  std::vector<SLigaSpalte> spalten{{"Meister", 1, 1}};
  if (n >= 6) {
    spalten.push_back({"Platz 1-4", 1, 4});
    spalten.push_back({"Platz " + std::to_string(n - 2), n - 2, n - 2});
    spalten.push_back({"Platz " + std::to_string(n - 1) + "-" + std::to_string(n), n - 1, n});
  }
  return spalten;
}

CPrognose::CPrognose(CSpielplan& plan)
    : plan_(plan), anzahlTeams_(plan.Teams().size()), liga_(EineLiga(plan)) {
  const CGruppe* ersteGruppe = nullptr;
  for (CGruppe& gruppe : plan.Gruppen()) {
    if (ersteGruppe == nullptr && IstGruppe(gruppe)) ersteGruppe = &gruppe;
    if (IstSpiel(gruppe) && gruppe.GetPhase() != kPlatzDrei) {
      finale_ = eintraege_.size();
      mitFinale_ = true;
    }
    eintraege_.push_back(&gruppe);
  }

  if (liga_) {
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
      if (IstGruppe(*gruppe) && gruppe->GetPhase() == ersteGruppe->GetPhase()) {
        stellen_.push_back({e, 1, 0});
      }
    }
  }

  if (mitFinale_) {
    // One column per knockout stage, in the order in which the stages first
    // appear; both sides of each of its ties are counted.
    std::vector<std::pair<std::int32_t, std::size_t>> stufen;
    for (std::size_t e = 0; e < eintraege_.size(); ++e) {
      const CGruppe* spiel = eintraege_[e];
      if (!IstSpiel(*spiel) || spiel->GetPhase() == kPlatzDrei) continue;
      auto stufe = std::find_if(stufen.begin(), stufen.end(),
                                [spiel](const auto& s) { return s.first == spiel->GetPhase(); });
      if (stufe == stufen.end()) {
        stufen.emplace_back(spiel->GetPhase(), spalten_.size());
        spalten_.push_back(CSpielplan::GetWortVonGrad(spiel->GetPhase()));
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
    if (!IstGruppe(*gruppe)) continue;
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
  if (liga_) z.punkte.assign(zeilen, 0);
  return z;
}

void CPrognose::Laufen(std::uint32_t laeufe) {
  CFortschritt fortschritt(laeufe);
  for (std::uint32_t lauf = 0; lauf < laeufe; ++lauf) {
    fortschritt.Schritt();
    for (CGruppe* gruppe : eintraege_) gruppe->Simulieren(false);
    plan_.LaufEnde();
    ++gesamt_.laeufe;
    Zaehlen(eintraege_, plan_, gesamt_);
  }
  fortschritt.Ende();
}

void CPrognose::LaufenInBloecken(std::uint64_t laeufe, std::uint32_t seed, unsigned threads,
                                 bool (*halt)()) {
  const std::uint64_t bloecke = (laeufe + kBlock - 1) / kBlock;
  threads = std::clamp<unsigned>(threads, 1, kThreadsMax);
  if (bloecke < threads) threads = static_cast<unsigned>(std::max<std::uint64_t>(bloecke, 1));

  // Blocks are handed out one at a time to whichever thread is free; the
  // runs done are added up per block for the progress line.
  std::atomic<std::uint64_t> naechster{0};
  std::atomic<std::uint64_t> erledigt{0};
  std::mutex sperre;
  std::condition_variable fertig;
  unsigned fertigeThreads = 0;

  // One thread: a copy of the plan with its fixtures, the standing every
  // block starts from, and counts of its own.
  auto arbeiten = [&](SZaehlung& ergebnis) {
    CSpielplan plan;
    plan.KopieVon(plan_);
    std::vector<CGruppe*> eintraege;
    for (CGruppe& gruppe : plan.Gruppen()) {
      gruppe.ErstelleSpielplan();
      eintraege.push_back(&gruppe);
    }
    const std::vector<CGruppe> anfang(plan.Gruppen().begin(), plan.Gruppen().end());
    // Counted here, on this thread's own stack and heap, and handed over at
    // the end: no cache line is shared with another thread while it runs.
    SZaehlung z = LeereZaehlung();
    // A block once taken is played to its end: the blocks counted are always
    // the first ones.
    for (std::uint64_t block;
         (halt == nullptr || !halt()) && (block = naechster.fetch_add(1)) < bloecke;) {
      // Same size as before: the copies reuse the entries' memory.
      for (std::size_t e = 0; e < eintraege.size(); ++e) *eintraege[e] = anfang[e];
      // This thread's generator object is the block's, so that a ranking
      // that goes the general way draws from the block's generator too.
      Zufall().SetGenerator(pcg32(seed, block));
      CVorrat& vorrat = Zufall().Vorrat();
      const std::uint64_t laenge = std::min<std::uint64_t>(kBlock, laeufe - block * kBlock);
      for (std::uint64_t lauf = 0; lauf < laenge; ++lauf) {
        for (CGruppe* gruppe : eintraege) gruppe->SpieleStill(vorrat);
        plan.LaufEnde();
        ++z.laeufe;
        Zaehlen(eintraege, plan, z);
      }
      erledigt.fetch_add(laenge, std::memory_order_relaxed);
    }
    ergebnis = std::move(z);
    const CSpielplan::SVerfehlt verfehlt = plan.VerfehlteLaeufe();
    std::lock_guard<std::mutex> lock(sperre);
    plan_.VerfehlteAddieren(verfehlt);
    ++fertigeThreads;
    fertig.notify_one();
  };

  std::vector<SZaehlung> zaehlungen(threads);
  std::vector<std::thread> arbeiter;
  arbeiter.reserve(threads);
  CFortschritt fortschritt(laeufe);
  for (unsigned t = 0; t < threads; ++t) arbeiter.emplace_back(arbeiten, std::ref(zaehlungen[t]));
  if (fortschritt.AufTerminal()) {
    // This thread only looks at the total now and then, ten times a second.
    std::unique_lock<std::mutex> lock(sperre);
    while (!fertig.wait_for(lock, std::chrono::milliseconds(100),
                            [&] { return fertigeThreads == threads; })) {
      fortschritt.Stand(erledigt.load(std::memory_order_relaxed));
    }
  }
  for (std::thread& thread : arbeiter) thread.join();
  fortschritt.Ende();

  // Whole numbers: the sums are the same in any order and with any split of
  // the blocks among the threads.
  auto addiere = [](std::vector<std::uint64_t>& summe, const std::vector<std::uint64_t>& teil) {
    for (std::size_t i = 0; i < summe.size(); ++i) summe[i] += teil[i];
  };
  for (const SZaehlung& z : zaehlungen) {
    addiere(gesamt_.anzahl, z.anzahl);
    addiere(gesamt_.platz, z.platz);
    addiere(gesamt_.weiter, z.weiter);
    addiere(gesamt_.dritter, z.dritter);
    addiere(gesamt_.endspiel, z.endspiel);
    addiere(gesamt_.punkte, z.punkte);
    gesamt_.laeufe += z.laeufe;
  }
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
  if (mitFinale_) {
    const STeam* eins = eintraege[finale_]->GetLink(1).GetTeam();
    const STeam* zwei = eintraege[finale_]->GetLink(2).GetTeam();
    if (eins != nullptr && zwei != nullptr) {
      const std::size_t a = zeileVon(eins);
      const std::size_t b = zeileVon(zwei);
      ++z.endspiel[std::min(a, b) * zeilen + std::max(a, b)];
    }
  }
}

SPrognoseTabelle CPrognose::Tabelle() const {
  SPrognoseTabelle tabelle;
  tabelle.laeufe = gesamt_.laeufe;
  tabelle.ergebnisse = plan_.AnzahlErgebnisse();
  tabelle.heimvorteil = plan_.Heimvorteil();
  tabelle.skala = plan_.Skala();
  tabelle.spalten = spalten_;
  if (liga_) return LigaTabelle(std::move(tabelle));
  for (std::size_t team : teams_) {
    SPrognoseZeile zeile{plan_.Teams()[team].name, {}};
    for (std::size_t spalte = 0; spalte < spalten_.size(); ++spalte) {
      zeile.anzahl.push_back(gesamt_.anzahl[spalte * anzahlTeams_ + team]);
    }
    tabelle.zeilen.push_back(std::move(zeile));
  }
  std::sort(tabelle.zeilen.begin(), tabelle.zeilen.end(),
            [](const SPrognoseZeile& a, const SPrognoseZeile& b) {
              for (std::size_t spalte = a.anzahl.size(); spalte-- > 0;) {
                if (a.anzahl[spalte] != b.anzahl[spalte]) {
                  return a.anzahl[spalte] > b.anzahl[spalte];
                }
              }
              return a.team < b.team;
            });
  return tabelle;
}

SPrognoseTabelle CPrognose::LigaTabelle(SPrognoseTabelle tabelle) const {
  tabelle.liga = true;
  // The league is the one group: its places stand first to last in
  // gruppenPlaetze_.
  const std::size_t zeilen = teams_.size();
  const std::size_t plaetze = gruppenPlaetze_.size();
  for (std::size_t zeile = 0; zeile < zeilen; ++zeile) {
    SPrognoseZeile eintrag{plan_.Teams()[teams_[zeile]].name, {}, {}, gesamt_.punkte[zeile]};
    for (std::size_t i = 0; i < plaetze; ++i)
      eintrag.platz.push_back(gesamt_.platz[i * zeilen + zeile]);
    for (const auto& [von, bis] : ligaSpalten_) {
      std::uint64_t anzahl = 0;
      for (std::int32_t platz = von; platz <= bis; ++platz) anzahl += eintrag.platz[platz - 1];
      eintrag.anzahl.push_back(anzahl);
    }
    tabelle.zeilen.push_back(std::move(eintrag));
  }
  // By the mean place, compared as the sum of the places of all runs, which
  // is exact.
  auto summe = [](const SPrognoseZeile& zeile) {
    std::uint64_t wert = 0;
    for (std::size_t i = 0; i < zeile.platz.size(); ++i) wert += (i + 1) * zeile.platz[i];
    return wert;
  };
  std::sort(tabelle.zeilen.begin(), tabelle.zeilen.end(),
            [&](const SPrognoseZeile& a, const SPrognoseZeile& b) {
              const std::uint64_t platzA = summe(a);
              const std::uint64_t platzB = summe(b);
              if (platzA != platzB) return platzA < platzB;
              if (a.punkte != b.punkte) return a.punkte > b.punkte;
              return a.team < b.team;
            });
  return tabelle;
}

std::vector<SGruppenPrognose> CPrognose::Gruppen() const {
  const std::size_t zeilen = teams_.size();
  std::vector<SGruppenPrognose> gruppen(gruppen_.size());
  for (std::size_t nummer = 0; nummer < gruppen_.size(); ++nummer) {
    gruppen[nummer].name = gruppen_[nummer]->Name();
  }
  // The places of a group stand one after the other in gruppenPlaetze_.
  std::size_t erster = 0;
  while (erster < gruppenPlaetze_.size()) {
    const std::size_t nummer = gruppenPlaetze_[erster].nummer;
    std::size_t ende = erster;
    while (ende < gruppenPlaetze_.size() && gruppenPlaetze_[ende].nummer == nummer) ++ende;
    SGruppenPrognose& gruppe = gruppen[nummer];
    for (std::size_t i = erster; i < ende; ++i) gruppe.mitWeiter |= gruppenPlaetze_[i].weiter;
    for (const SDrittenWertung& wertung : dritten_) {
      for (const SDrittenHerkunft& herkunft : wertung.herkunft) {
        gruppe.mitDritten |= herkunft.nummer == nummer;
      }
    }
    gruppe.mitWeiter |= gruppe.mitDritten;
    for (std::size_t zeile = 0; zeile < zeilen; ++zeile) {
      SGruppenZeile eintrag;
      eintrag.team = plan_.Teams()[teams_[zeile]].name;
      std::uint64_t summe = 0;
      for (std::size_t i = erster; i < ende; ++i) {
        eintrag.platz.push_back(gesamt_.platz[i * zeilen + zeile]);
        summe += eintrag.platz.back();
      }
      eintrag.weiter = gesamt_.weiter[nummer * zeilen + zeile];
      eintrag.alsDritter = gesamt_.dritter[nummer * zeilen + zeile];
      // A team named in the group has a row before the first run too.
      bool genannt = false;
      for (std::int32_t platz = 1; platz <= gruppen_[nummer]->AnzahlTeams(); ++platz) {
        const CLink& slot = gruppen_[nummer]->Slot(platz);
        genannt |= slot.GetGruppe() == nullptr && slot.Aufgeloest() != nullptr &&
                   plan_.TeamIndex(slot.Aufgeloest()) == teams_[zeile];
      }
      if (summe > 0 || genannt) gruppe.zeilen.push_back(std::move(eintrag));
    }
    std::sort(gruppe.zeilen.begin(), gruppe.zeilen.end(),
              [](const SGruppenZeile& a, const SGruppenZeile& b) {
                if (a.weiter != b.weiter) return a.weiter > b.weiter;
                if (a.platz != b.platz) {
                  return std::lexicographical_compare(b.platz.begin(), b.platz.end(),
                                                      a.platz.begin(), a.platz.end());
                }
                return a.team < b.team;
              });
    erster = ende;
  }
  return gruppen;
}

std::vector<SEndspiel> CPrognose::Endspiele(std::size_t hoechstens) const {
  // Every pairing that occurred, as the two teams' indices in the ranking
  // list, the lower first.
  struct SPaar {
    std::uint64_t anzahl;
    std::size_t erster;
    std::size_t zweiter;
  };
  const std::size_t zeilen = teams_.size();
  std::vector<SPaar> paare;
  for (std::size_t a = 0; a < zeilen; ++a) {
    for (std::size_t b = a; b < zeilen; ++b) {
      const std::uint64_t anzahl = gesamt_.endspiel[a * zeilen + b];
      if (anzahl > 0) {
        paare.push_back({anzahl, std::min(teams_[a], teams_[b]), std::max(teams_[a], teams_[b])});
      }
    }
  }
  std::sort(paare.begin(), paare.end(), [](const SPaar& x, const SPaar& y) {
    if (x.anzahl != y.anzahl) return x.anzahl > y.anzahl;
    return std::make_pair(x.erster, x.zweiter) < std::make_pair(y.erster, y.zweiter);
  });
  std::vector<SEndspiel> endspiele;
  for (std::size_t i = 0; i < paare.size() && i < hoechstens; ++i) {
    endspiele.push_back({plan_.Teams()[paare[i].erster].name, plan_.Teams()[paare[i].zweiter].name,
                         paare[i].anzahl});
  }
  return endspiele;
}

}  // namespace wm
