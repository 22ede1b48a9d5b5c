// What the forecast engine has counted, handed out as plain data
// (prognosedaten.h): the table, a league's table, the groups' places and
// the pairings of the final.

#include <algorithm>

#include "prognose/prognose.h"

namespace wm {

// Reads the totals in gesamt_ and turns them into sorted rows; nothing is counted or changed here,
// and the figures stay whole numbers of runs next to laeufe. The totals are flat arrays with two
// different team indices: anzahl goes by position in the ranking list, while platz, weiter,
// dritter, endspiel and punkte go by row of teams_. Tabelle fills the head of the table and passes
// it on to LigaTabelle for a league or league phase. Gruppen and Endspiele read the same totals
// independently of it.
SPrognoseTabelle CPrognose::Tabelle() const {
  SPrognoseTabelle tabelle;
  tabelle.laeufe = gesamt_.laeufe;
  tabelle.ergebnisse = plan_.AnzahlErgebnisse();
  tabelle.heimvorteil = plan_.Heimvorteil();
  tabelle.skala = plan_.Skala();
  tabelle.spalten = spalten_;
  if (liga_ || ligaphase_.gilt) return LigaTabelle(std::move(tabelle));
  for (std::size_t team : teams_) {
    SPrognoseZeile zeile{plan_.Teams()[team].name, {}};
    for (std::size_t spalte = 0; spalte < spalten_.size(); ++spalte) {
      zeile.anzahl.push_back(gesamt_.anzahl[spalte * anzahlTeams_ + team]);
    }
    tabelle.zeilen.push_back(std::move(zeile));
  }
  std::sort(tabelle.zeilen.begin(), tabelle.zeilen.end(),
            [](const SPrognoseZeile& a, const SPrognoseZeile& b) {
              // Compared from the last column back, so counts {50, 20, 5} stand before {90, 40,
              // 4}: 5 against 4 decides. Testing before the decrement lets the unsigned index end
              // at 0.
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
  tabelle.zonen = ligaphase_.zonen.size();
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
      // Place p is at index p - 1, unchecked, so no column may reach past the last place. With
      // counts 5, 3, 1, 1 the range 1 to 4 gives 10.
      for (std::int32_t platz = von; platz <= bis; ++platz) anzahl += eintrag.platz[platz - 1];
      eintrag.anzahl.push_back(anzahl);
    }
    if (ligaphase_.gilt) {
      // The zones and the stages, each as counted.
      for (std::size_t spalte = 0; spalte < spalten_.size(); ++spalte) {
        // Indexed by teams_[zeile], not by zeile as the places and points above are.
        eintrag.anzahl.push_back(gesamt_.anzahl[spalte * anzahlTeams_ + teams_[zeile]]);
      }
    }
    tabelle.zeilen.push_back(std::move(eintrag));
  }
  // By the mean place, compared as the sum of the places of all runs, which
  // is exact.
  auto summe = [](const SPrognoseZeile& zeile) {
    // Six runs at place 1 and four at place 3 give 6 + 12 = 18, a mean of 1.8. Sums rank as means
    // do only while the rows cover equally many runs.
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
  // Each pass handles one group, the places from erster up to but not including ende. A group
  // whose places were not adjacent would get its rows twice.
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
    // Thirds that may go on through a ranking across groups count too, even if no later entry
    // names a place of this group directly.
    gruppe.mitWeiter |= gruppe.mitDritten;
    for (std::size_t zeile = 0; zeile < zeilen; ++zeile) {
      SGruppenZeile eintrag;
      eintrag.team = plan_.Teams()[teams_[zeile]].name;
      std::uint64_t summe = 0;
      for (std::size_t i = erster; i < ende; ++i) {
        eintrag.platz.push_back(gesamt_.platz[i * zeilen + zeile]);
        summe += eintrag.platz.back();
      }
      // One cell per group and row, whereas the place counts above have one per place and row.
      eintrag.weiter = gesamt_.weiter[nummer * zeilen + zeile];
      eintrag.alsDritter = gesamt_.dritter[nummer * zeilen + zeile];
      // A team named in the group has a row before the first run too.
      bool genannt = false;
      for (std::int32_t platz = 1; platz <= gruppen_[nummer]->AnzahlTeams(); ++platz) {
        const CLink& slot = gruppen_[nummer]->Slot(platz);
        // Only slots that name a team themselves count, not those filled from another entry; the
        // null test has to precede the index lookup.
        genannt |= slot.GetGruppe() == nullptr && slot.Aufgeloest() != nullptr &&
                   plan_.TeamIndex(slot.Aufgeloest()) == teams_[zeile];
      }
      if (summe > 0 || genannt) gruppe.zeilen.push_back(std::move(eintrag));
    }
    std::sort(gruppe.zeilen.begin(), gruppe.zeilen.end(),
              [](const SGruppenZeile& a, const SGruppenZeile& b) {
                if (a.weiter != b.weiter) return a.weiter > b.weiter;
                if (a.platz != b.platz) {
                  // The arguments are swapped to sort descending: places {5, 3} come before {5,
                  // 1}.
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
    // Pairs are stored with the lower row first, so cells below the diagonal are not read. Of four
    // teams, rows 1 and 3 meet at 1 * 4 + 3 = 7.
    for (std::size_t b = a; b < zeilen; ++b) {
      const std::uint64_t anzahl = gesamt_.endspiel[a * zeilen + b];
      if (anzahl > 0) {
        // From here on the pair holds ranking list indices, put in order again because teams_ may
        // be ordered differently.
        paare.push_back({anzahl, std::min(teams_[a], teams_[b]), std::max(teams_[a], teams_[b])});
      }
    }
  }
  std::sort(paare.begin(), paare.end(), [](const SPaar& x, const SPaar& y) {
    if (x.anzahl != y.anzahl) return x.anzahl > y.anzahl;
    return std::make_pair(x.erster, x.zweiter) < std::make_pair(y.erster, y.zweiter);
  });
  std::vector<SEndspiel> endspiele;
  // Fewer pairings than asked for are simply all returned; before the first run the list is empty.
  for (std::size_t i = 0; i < paare.size() && i < hoechstens; ++i) {
    endspiele.push_back({plan_.Teams()[paare[i].erster].name, plan_.Teams()[paare[i].zweiter].name,
                         paare[i].anzahl});
  }
  return endspiele;
}

}  // namespace wm
