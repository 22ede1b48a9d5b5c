#ifndef WM_TIPP_H
#define WM_TIPP_H

#include <array>
#include <string>
#include <vector>

#include "chancen/quoten.h"

namespace wm {

// The prediction pool (Tippspiel): the tip a:b for one match that earns the
// most points on average under the model, worked out from the exact
// distribution of the match's scores.

// The pool's rule: points for the exact score, for the right goal
// difference (a draw tipped as another draw has the right difference), for
// the right tendency (win, draw or loss). Only the best of the three counts.
struct SRegel {
  int exakt = 4;
  int differenz = 3;
  int tendenz = 2;
};

// Reads a rule "E:D:T": three whole numbers from 0 to 1000, digits only,
// with E >= D >= T and E > 0, so that a closer hit never earns less.
// Returns an empty text on success, otherwise a German description of the
// fault; `regel` is then unchanged.
std::string RegelLesen(const std::string& text, SRegel& regel);

// "4:3:2"
std::string RegelText(const SRegel& regel);

// The most goals a side can score: 5 chances in regular time, 2 more in
// extra time.
inline constexpr int kToreHoechstens = 7;

// The chances of every score of one match: chance[a][b] for a goals of
// side 1 and b of side 2, a and b from 0 to `hoechstens`; they add up to 1.
struct SVerteilung {
  int hoechstens = 0;  // 5 after 90 minutes, 7 after extra time
  std::array<std::array<double, kToreHoechstens + 1>, kToreHoechstens + 1> chance{};
};

// The score of a match whose sides convert a chance with grenze1 / 32768
// and grenze2 / 32768: after 90 minutes, or, with `nachVerlaengerung`, after
// the extra time that a match level after 90 minutes gets (a knockout
// match; the shoot-out does not count).
// REQUIRES: 0 <= grenze1, grenze2 <= 32768.
SVerteilung VerteilungAusGrenzen(int grenze1, int grenze2, bool nachVerlaengerung);

// One tip and what it earns under a rule: the chances that it is exact, has
// the right difference, has the right tendency (each includes the one
// before), and its expected points,
//   E * exakt + D * (differenz - exakt) + T * (tendenz - differenz).
struct STipp {
  int tore1 = 0;
  int tore2 = 0;
  double punkte = 0;
  double exakt = 0;
  double differenz = 0;
  double tendenz = 0;
};

// "2:1"
std::string TippText(const STipp& tipp);

// Every tip a:b the model can produce (a, b from 0 to verteilung.hoechstens;
// no other tip earns more than the best of these), the most expected points
// first; of equal ones the tip with fewer goals, then the one with more
// goals for side 1.
std::vector<STipp> Tipps(const SVerteilung& verteilung, const SRegel& regel);

// The tips for an open match, best first, with the points the model plays
// its teams with: counted after 90 minutes, or, with `nach120`, a knockout
// match after extra time.
std::vector<STipp> TippsFuer(const SOffenesSpiel& spiel, const SRegel& regel, bool nach120);

}  // namespace wm

#endif  // WM_TIPP_H
