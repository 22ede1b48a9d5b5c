#ifndef WM_STANDDATEN_H
#define WM_STANDDATEN_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wm {

// A league's table as it stands after its known results, as plain data for
// whoever writes it out (the text table, its CSV, the forecast page).

struct SStandZeile {
  std::int32_t platz = 0;  // 1 ... N, every club its own
  std::string team;
  std::int32_t spiele = 0;
  std::int32_t siege = 0;
  std::int32_t unentschieden = 0;
  std::int32_t niederlagen = 0;
  std::int32_t tore = 0;
  std::int32_t gegentore = 0;
  std::int32_t punkte = 0;
};

struct SLigaStand {
  std::string liga;                 // the league's name
  std::size_t spiele = 0;           // the known results it counts
  std::vector<SStandZeile> zeilen;  // in the order of the table; empty: none to show
};

}  // namespace wm

#endif  // WM_STANDDATEN_H
