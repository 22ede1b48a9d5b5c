#ifndef WM_AUSWAHL_H
#define WM_AUSWAHL_H

#include <cstddef>
#include <vector>

namespace wm {

// Orders [anfang, ende) by descending key with the selection procedure used
// for every ranking and tally list of the program: for each position, take
// the first element with the greatest key from a working copy, then move the
// copy's last element into the place it leaves. The procedure is not stable,
// and its order of equal keys is part of the program's results (a list
// A 5, B 5, C 5 comes out A, C, B). `arbeit` is reused working memory.
template <class T, class Schluessel>
void AuswahlAbsteigend(T* anfang, T* ende, std::vector<T>& arbeit, Schluessel schluessel) {
  arbeit.assign(anfang, ende);
  for (T* ziel = anfang; ziel != ende; ++ziel) {
    std::size_t wahl = 0;
    for (std::size_t k = 1; k < arbeit.size(); ++k) {
      if (schluessel(arbeit[k]) > schluessel(arbeit[wahl])) wahl = k;
    }
    *ziel = arbeit[wahl];
    arbeit[wahl] = arbeit.back();
    arbeit.pop_back();
  }
}

}  // namespace wm

#endif  // WM_AUSWAHL_H
