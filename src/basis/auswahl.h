#ifndef WM_AUSWAHL_H
#define WM_AUSWAHL_H

#include <cstdint>
#include <vector>

namespace wm {

// The selection procedure used for every ranking and tally list of the
// program, on `anzahl` entries and their keys, given as working copies
// `eintrag` and `wert` (both overwritten): for each position, take the
// first entry with the greatest key, then move the last working entry into
// the place it leaves. Writes the entries in that order to `ziel`. The
// procedure is not stable, and its order of equal keys is part of the
// program's results (keys 5, 5, 5 of A, B, C come out A, C, B). The choice
// is written without branches: keys are random.
template <class T>
void Selektion(T* eintrag, std::int64_t* wert, int anzahl, T* ziel) {
  for (int rest = anzahl; rest > 0; --rest, ++ziel) {
    int wahl = 0;
    std::int64_t bester = wert[0];
    for (int k = 1; k < rest; ++k) {
      const bool groesser = wert[k] > bester;
      wahl = groesser ? k : wahl;
      bester = groesser ? wert[k] : bester;
    }
    *ziel = eintrag[wahl];
    eintrag[wahl] = eintrag[rest - 1];
    wert[wahl] = wert[rest - 1];
  }
}

// Orders [anfang, ende) by descending key with the selection procedure.
// `arbeit` is reused working memory.
template <class T, class Schluessel>
void AuswahlAbsteigend(T* anfang, T* ende, std::vector<T>& arbeit, Schluessel schluessel) {
  arbeit.assign(anfang, ende);
  std::vector<std::int64_t> werte;
  werte.reserve(arbeit.size());
  for (const T& t : arbeit) werte.push_back(schluessel(t));
  Selektion(arbeit.data(), werte.data(), static_cast<int>(arbeit.size()), anfang);
}

}  // namespace wm

#endif  // WM_AUSWAHL_H
