#ifndef WM_PLATZMASKE_H
#define WM_PLATZMASKE_H

// Places of a table as a bit mask: bit p - 1 stands for place p (1 ... 64),
// as the places still possible are kept (tabellenlage.h, sicherdaten.h).

#include <algorithm>
#include <cstdint>

namespace wm {

// The bit of place `platz`. REQUIRES: 1 <= platz <= 64.
inline std::uint64_t Bit(std::int32_t platz) {
  return std::uint64_t{1} << (platz - 1);
}
// Places von ... bis (none when bis < von).
inline std::uint64_t Plaetze(std::int32_t von, std::int32_t bis) {
  std::uint64_t maske = 0;
  for (std::int32_t platz = std::max(von, 1); platz <= bis && platz <= 64; ++platz) {
    maske |= Bit(platz);
  }
  return maske;
}

}  // namespace wm

#endif  // WM_PLATZMASKE_H
