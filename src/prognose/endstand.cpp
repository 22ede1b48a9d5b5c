/*
 * Ranks a fully played table once for every cut between neighbouring places and notes at which
 * cuts a lot was needed. The fixtures are first added up into figures per slot, which all the
 * rankings read through the same pointers. The order from the first ranking and the notes on the
 * cuts then give each team its run of places, returned as one bit mask per slot.
 */
#include "prognose/endstand.h"

#include <cstddef>

#include "prognose/platzmaske.h"
#include "wertung/bilanz.h"
#include "wertung/regeln.h"
#include "wertung/regelwertung.h"

namespace wm {

std::vector<std::uint64_t> PlaetzeGespielt(const CGruppe& gruppe,
                                           const std::vector<const STeam*>& teams,
                                           const std::vector<SPaarung>& spiele) {
  const int n = static_cast<int>(teams.size());
  const std::size_t groesse = teams.size();
  std::vector<std::int64_t> punkte(groesse, 0), differenz(groesse, 0), tore(groesse, 0),
      siege(groesse, 0), auswaerts(groesse, 0);
  std::vector<std::int32_t> paare;
  std::vector<std::int32_t> partien;
  std::vector<std::uint8_t> heimGegen(groesse * groesse, 0);
  // A league's away side scores away goals; a group has none.
  const SBilanzen bilanzen{punkte.data(), differenz.data(), tore.data(), siege.data(),
                           gruppe.IstLiga() ? auswaerts.data() : nullptr};
  // The flag bekannt is not looked at: a fixture without a known result would count as 0-0.
  for (const SPaarung& spiel : spiele) {
    const auto i = static_cast<std::size_t>(spiel.eins);
    const auto j = static_cast<std::size_t>(spiel.zwei);
    bilanzen.Spiel(spiel.eins, spiel.zwei, spiel.tore1, spiel.tore2);
    if (gruppe.IstLiga()) {
      partien.insert(partien.end(), {spiel.eins, spiel.zwei, spiel.tore1, spiel.tore2});
      heimGegen[i * groesse + j] = 1;
    } else {
      // A group hands on bare goals without slots, so only the order of spiele tells which match
      // they belong to.
      paare.push_back(spiel.tore1);
      paare.push_back(spiel.tore2);
    }
  }
  std::vector<const SFakten*> fairplay(groesse, &gruppe.Fakten());
  std::vector<int> reihe(groesse);
  std::vector<std::int64_t> schluessel(groesse);
  std::vector<int> gewertet;
  std::vector<bool> losDavor(groesse + 1, false);  // a lot decides between q - 1 and q
  for (int schnitt = 1; schnitt < n; ++schnitt) {
    // Each pass starts again from slot order and with a fresh counter, so the passes differ only
    // in the cut they ask about.
    for (int s = 0; s < n; ++s) reihe[static_cast<std::size_t>(s)] = s;
    SZaehler zaehler;
    bool los = false;
    SRegelWertung w;
    w.anzahl = n;
    w.kriterien = &gruppe.Regeln().gruppe;
    w.team = teams.data();
    w.punkte = punkte.data();
    w.differenz = differenz.data();
    w.tore = tore.data();
    w.siege = siege.data();
    if (gruppe.IstLiga()) {
      w.partien = partien.data();
      w.anzahlPartien = static_cast<int>(partien.size() / 4);
      w.heimGegen = heimGegen.data();
      w.auswaertstore = auswaerts.data();
    } else {
      w.spiele = paare.data();
    }
    w.reihenfolge = &gruppe.Fakten();
    w.fairplay = fairplay.data();
    w.ziehe = ZiehungVon(zaehler);
    w.schnitt = schnitt;
    w.losUeberSchnitt = &los;
    w.reihe = reihe.data();
    w.schluessel = schluessel.data();
    NachRegelnWerten(w);
    losDavor[static_cast<std::size_t>(schnitt)] = los;
    if (gewertet.empty()) gewertet = reihe;
  }
  // With a single team no cut is ranked; slot 0 then gets place 1.
  if (gewertet.empty()) gewertet.assign(1, 0);
  // Each team's run: from the nearest cut above it that no lot crosses to
  // the nearest below.
  std::vector<std::uint64_t> plaetze(groesse, 0);
  for (int position = 0; position < n; ++position) {
    // With four teams and only losDavor[2] set, positions 1 and 2 both widen to 1...2 and get
    // places 2 and 3, mask 6; positions 0 and 3 keep one place each.
    int von = position, bis = position;
    while (von > 0 && losDavor[static_cast<std::size_t>(von)]) --von;
    while (bis + 1 < n && losDavor[static_cast<std::size_t>(bis + 1)]) ++bis;
    plaetze[static_cast<std::size_t>(gewertet[static_cast<std::size_t>(position)])] =
        Plaetze(von + 1, bis + 1);
  }
  return plaetze;
}

}  // namespace wm
