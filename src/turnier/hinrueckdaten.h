#ifndef WM_HINRUECKDATEN_H
#define WM_HINRUECKDATEN_H

#include <cstdint>
#include <limits>

#include "turnier/spiel.h"

namespace wm {

// Who hosts the first leg of a two-legged tie ("<heimrecht").
enum class EHeimrecht : std::uint8_t {
  kFest,       // slot 1 (as written) hosts the first leg
  kLos,        // drawn in every run: one draw, below kLosGrenze slot 1 hosts first
  kSetzplatz,  // the slot with the better seed hosts the second leg
};

// The settings of a two-legged tie, taken from the schedule when it is read.
struct SHinRueckRegeln {
  EHeimrecht heimrecht = EHeimrecht::kFest;
  // A level aggregate goes to the side with more away goals, after the
  // second leg's regular time and again after its extra time.
  bool auswaertstore = false;
};

// A draw of 0 ... 32767 below this gives the first leg to slot 1, and
// keeps a drawn pair in the order of the file: either of two, equally likely.
inline constexpr int kLosGrenze = 16384;

// The seed of a slot that fills from no place of a group or league.
inline constexpr std::int32_t kOhneSetzplatz = std::numeric_limits<std::int32_t>::max();

// How a two-legged tie was decided.
enum class EEntscheidung : std::uint8_t {
  kGesamt,          // on aggregate after the second leg's regular time
  kAuswaerts,       // on away goals after regular time
  kVerlaengerung,   // on aggregate after extra time
  kAuswaertsNachV,  // on away goals scored in extra time
  kElfmeter,        // in the shoot-out
};

// A two-legged tie's settings and its latest play.
struct SHinRueck {
  SHinRueckRegeln regeln;
  // Of the latest play: whether slot 2 (as written) hosted the first leg,
  // whether slot 2 went through, and how.
  bool gedreht = false;
  bool zweiterWeiter = false;
  EEntscheidung entscheidung = EEntscheidung::kGesamt;
};

// The decision of a two-legged tie from its legs: `hin` the first leg and
// `rueck` the second, each with its host as side 1 (so the second leg's
// host is the first leg's side 2). Sets `entscheidung` and returns whether
// the second leg's host goes through. When the scores leave the tie level
// (a shoot-out still to come), `offen` is set and the result means nothing.
inline bool RueckHeimWeiter(const SStand& hin, const SStand& rueck, bool auswaertstore,
                            EEntscheidung& entscheidung, bool& offen) {
  // The second leg's host H is the first leg's side 2; its guest G the
  // first leg's side 1. The first leg knows no extra time.
  const std::int32_t h1 = hin.tore2;
  const std::int32_t g1 = hin.tore1;
  offen = false;
  // A second leg known only after extra time was level after 90 minutes.
  if (!(rueck.verlaengerung && rueck.regulaerUnbekannt)) {
    const std::int32_t h = h1 + rueck.regulaer1;
    const std::int32_t g = g1 + rueck.regulaer2;
    if (h != g) {
      entscheidung = EEntscheidung::kGesamt;
      return h > g;
    }
    if (auswaertstore && h1 != rueck.regulaer2) {
      entscheidung = EEntscheidung::kAuswaerts;
      return h1 > rueck.regulaer2;
    }
  }
  if (!rueck.verlaengerung) {
    offen = true;
    return false;
  }
  const std::int32_t h = h1 + rueck.verlaengert1;
  const std::int32_t g = g1 + rueck.verlaengert2;
  if (h != g) {
    entscheidung = EEntscheidung::kVerlaengerung;
    return h > g;
  }
  // Every goal of G in the second leg is an away goal, extra time included.
  if (auswaertstore && h1 != rueck.verlaengert2) {
    entscheidung = EEntscheidung::kAuswaertsNachV;
    return h1 > rueck.verlaengert2;
  }
  if (!rueck.elfmeter) {
    offen = true;
    return false;
  }
  entscheidung = EEntscheidung::kElfmeter;
  return rueck.tore1 - rueck.verlaengert1 > rueck.tore2 - rueck.verlaengert2;
}

}  // namespace wm

#endif  // WM_HINRUECKDATEN_H
