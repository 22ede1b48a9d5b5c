#ifndef WM_RANGLISTE_H
#define WM_RANGLISTE_H

namespace wm {

// The criteria of the ranking of a group or tie, in the order they are
// applied. The first ranks all slots; each later one ranks only a run of
// slots still level by the ones before it, and the direct encounters are the
// fixtures between two slots of that run:
//   0  points from all matches (3 for a win, 1 for a draw)
//   1  points from the direct encounters
//   2  goal difference from the direct encounters
//   3  goals scored in the direct encounters
//   4  goal difference from all matches
//   5  goals scored in all matches
//   6  a draw per slot: teams level by everything else are ordered by chance
// The ranking itself is CGruppe::Sortiere (rangliste.cpp), and the silent
// ranking of the analyses' runs gives the same result (rangstill.cpp).
constexpr int kZufallKriterium = 6;

// The criterion's name as printed over an intermediate ranking.
const char* KriteriumName(int kriterium);

}  // namespace wm

#endif  // WM_RANGLISTE_H
