#ifndef WM_PROGNOSEHILFE_H
#define WM_PROGNOSEHILFE_H

// What the tests of the forecast engine share: loading from texts, the
// counts and the order of a forecast table, and a small tournament of
// equal teams whose matches a script decides.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "prognose/prognosedaten.h"
#include "testhilfe.h"
#include "turnier/spielplan.h"

namespace prognosehilfe {

using namespace wm;

// Reads a ranking list and a schedule from texts, keeping the readers'
// announcements out of the test's output.
inline void Laden(CSpielplan& plan, const std::string& rangliste, const std::string& spielplan) {
  ASSERT_EQ(PlanLesen(plan, rangliste, spielplan), "");
}

inline std::map<std::string, std::vector<std::uint64_t>> NachTeam(const SPrognoseTabelle& tabelle) {
  std::map<std::string, std::vector<std::uint64_t>> zeilen;
  for (const SPrognoseZeile& zeile : tabelle.zeilen) zeilen[zeile.team] = zeile.anzahl;
  return zeilen;
}

inline std::vector<std::string> Reihenfolge(const SPrognoseTabelle& tabelle) {
  std::vector<std::string> namen;
  for (const SPrognoseZeile& zeile : tabelle.zeilen) namen.push_back(zeile.team);
  return namen;
}

// --- A small tournament with scripted matches ------------------------------

// Seven teams of equal strength: a side scores a chance exactly when its
// draw is below p(0) * 32767 = 0.2203 * 32767 = 7218.6, so draw 0 scores and
// 32767 misses. Two groups, two semi-finals, the match for third place and
// the final.
inline const char* const kGleichStark =
    "1 Alpha 500\n2 Beta 500\n3 Gamma 500\n4 Delta 500\n5 Epsilon 500\n6 Zeta 500\n7 Eta 500\n";
inline const char* const kKleinerPlan =
    "<spielplan\n"
    "<gruppen 1\n"
    "<gruppe A\nAlpha Beta Gamma\n"
    "<gruppe B\nDelta Epsilon Zeta Eta\n"
    "<ko 2\n"
    "<spiel 1 <gp A 1 <gp B 2\n"
    "<spiel 2 <gp B 1 <gp A 2\n"
    "<finale 3\n"
    "<spiel 3 <se 1 2 <se 2 2\n"
    "<finale 1\n"
    "<spiel 4 <se 1 1 <se 2 1\n";

}  // namespace prognosehilfe

#endif  // WM_PROGNOSEHILFE_H
