#ifndef WM_AUSWAHLTAFEL_H
#define WM_AUSWAHLTAFEL_H

#include <array>
#include <cstdint>

#include "basis/auswahl.h"

namespace wm {

// The selection procedure of every ranking (basis/auswahl.h) on a handful
// of keys, for the rankings of the analyses'
// runs, which must give the same order of equal keys.

// The selection procedure (Selektion) on N keys: `ordnung` receives,
// position by position, the index of the key that goes there.
template <int N>
void Selektion(const std::int64_t* werte, int* ordnung) {
  int index[N];
  std::int64_t w[N];
  for (int k = 0; k < N; ++k) {
    index[k] = k;
    w[k] = werte[k];
  }
  Selektion(index, w, N, ordnung);
}

// The selection's result depends on nothing but how the keys compare, pair
// by pair: for three and four keys it is looked up by that pattern, one of
// 3^3 or 3^6. That takes a handful of independent comparisons instead of a
// chain of dependent steps, and ranking is the inner loop of the analyses.
template <int N>
unsigned Muster(const std::int64_t* w) {
  unsigned code = 0;
  unsigned faktor = 1;
  for (int i = 0; i < N; ++i) {
    for (int j = i + 1; j < N; ++j) {
      code += faktor * (unsigned{w[i] <= w[j]} + unsigned{w[i] < w[j]});
      faktor *= 3;
    }
  }
  return code;
}

constexpr unsigned Potenz3(int n) {
  return n == 0 ? 1 : 3 * Potenz3(n - 1);
}

// Entry for a pattern: bits 2p and 2p + 1 the index of the key at position
// p, bit 8 + p set when positions p and p + 1 end up with equal keys.
template <int N>
const std::array<std::uint16_t, Potenz3(N*(N - 1) / 2)>& AuswahlTafel() {
  static const auto tafel = [] {
    std::array<std::uint16_t, Potenz3(N * (N - 1) / 2)> t{};
    // Keys 0 ... N - 1 in every combination show every pattern there is.
    unsigned kombinationen = 1;
    for (int k = 0; k < N; ++k) kombinationen *= N;
    std::int64_t w[N];
    for (unsigned kombination = 0; kombination < kombinationen; ++kombination) {
      unsigned rest = kombination;
      for (int k = 0; k < N; ++k, rest /= N) w[k] = rest % N;
      int ordnung[N];
      Selektion<N>(w, ordnung);
      std::uint16_t eintrag = 0;
      for (int p = 0; p < N; ++p) eintrag |= static_cast<std::uint16_t>(ordnung[p] << (2 * p));
      for (int p = 0; p + 1 < N; ++p) {
        if (w[ordnung[p]] == w[ordnung[p + 1]])
          eintrag |= static_cast<std::uint16_t>(1u << (8 + p));
      }
      t[Muster<N>(w)] = eintrag;
    }
    return t;
  }();
  return tafel;
}

}  // namespace wm

#endif  // WM_AUSWAHLTAFEL_H
