#ifndef WM_BILANZ_H
#define WM_BILANZ_H

#include <cstdint>

#include "wertung/regeln.h"

namespace wm {

// Every slot's record over the matches of an entry, by slot number: the
// figures every ranking reads first. The arrays belong to the caller and
// hold one value per slot; `auswaerts` may be null (an entry without home
// sides).
struct SBilanzen {
  std::int64_t* punkte = nullptr;
  std::int64_t* differenz = nullptr;  // goals scored minus goals conceded
  std::int64_t* tore = nullptr;
  std::int64_t* siege = nullptr;
  std::int64_t* auswaerts = nullptr;  // goals scored away

  void Leeren(int anzahl) const {
    for (int s = 0; s < anzahl; ++s) {
      punkte[s] = differenz[s] = tore[s] = siege[s] = 0;
      if (auswaerts != nullptr) auswaerts[s] = 0;
    }
  }

  // One match in which slot a scored `ta` goals and slot b scored `tb`; b
  // was the away side where the entry has home sides. Written without
  // branches on the score: results are random.
  void Spiel(int a, int b, std::int64_t ta, std::int64_t tb) const {
    punkte[a] += PunkteFuer(ta, tb);
    punkte[b] += PunkteFuer(tb, ta);
    differenz[a] += ta - tb;
    differenz[b] += tb - ta;
    tore[a] += ta;
    tore[b] += tb;
    siege[a] += ta > tb;
    siege[b] += tb > ta;
    if (auswaerts != nullptr) auswaerts[b] += tb;
  }
};

}  // namespace wm

#endif  // WM_BILANZ_H
