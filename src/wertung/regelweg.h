#ifndef WM_REGELWEG_H
#define WM_REGELWEG_H

#include <array>
#include <cstdint>
#include <vector>

#include "wertung/regeln.h"

namespace wm {

struct STeam;

// The short way of the ranking by a list of criteria (regelwertung.h) for
// the case a run meets most: a group of four. What a rule set
// allows of them depends on its lists alone and is found once, when the
// rules are set, so that a run does not read the list where it need not.
// Each short way gives exactly the standing, keys and draws of the ranking
// criterion by criterion.

struct SRegelWeg {
  // The group ranking begins with points: a group of four is ranked by
  // VierNachRegeln.
  bool vier = false;
  // The list reads wins somewhere: only then does a group of four count
  // them.
  bool siege = false;
  // The figures a pair of a group of four level on points can be told
  // apart by, without an entered fact or the lot; bit f of a mask stands
  // for figure f.
  enum EFigur : std::uint8_t {
    kDirektPunkte,
    kDirektTordifferenz,
    kDirektTore,
    kPunkte,
    kTordifferenz,
    kTore,
    kSiege,
    kRangliste,
    kFiguren,
  };
  static constexpr std::uint8_t kKeine = 0xff;
  // By the mask of the figures the pair differs in: the figure whose
  // criterion tells it apart first, going down the list after points; kKeine
  // when a criterion that is no such figure (or the end of the list) comes
  // first.
  std::array<std::uint8_t, 1u << kFiguren> paar{};
};

SRegelWeg RegelWeg(const SRegeln& regeln);

// A group of four slots, numbered 0 ... 3, with its six fixtures between
// slot numbers (0, 1), (0, 2), (0, 3), (1, 2), (1, 3), (2, 3): `tore[2 j]`
// and `tore[2 j + 1]` are the goals of the smaller and the larger number in
// fixture j. Ranks it by `kriterien` as NachRegelnWerten does, with the
// teams `team` (by slot number), the entered facts `fakten` and the lot
// drawing six times per slot from `ziehe`. In: `reihe` the slot numbers in
// the current order; out: the standing, and `schluessel` each slot's last
// key. REQUIRES: `weg` is RegelWeg of rules whose group ranking is
// `kriterien`, and weg.vier.
void VierNachRegeln(const SRegelWeg& weg, const std::vector<SKriterium>& kriterien,
                    const std::int32_t* tore, const STeam* const* team, const SFakten& fakten,
                    SZiehung ziehe, int* reihe, std::int64_t* schluessel);

}  // namespace wm

#endif  // WM_REGELWEG_H
