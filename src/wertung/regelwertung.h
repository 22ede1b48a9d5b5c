#ifndef WM_REGELWERTUNG_H
#define WM_REGELWERTUNG_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "wertung/regeln.h"

namespace wm {

struct STeam;

// The ranking by a list of criteria (SRegeln), for a group and for a
// ranking across groups alike. It works on slot numbers 0 ... anzahl - 1
// and their records; the caller reads the records, and writes the standing
// and the keys back. Each criterion ranks a run of slots still level, with
// the selection order of AuswahlAbsteigend among equal keys (or, for the
// documented ranking across groups, keeping their order), and the runs from
// the top of the table downward. Every ranking of the program goes through
// here: the documented one is the list of StandardRegeln, and the short
// ways (regelweg.h, the packed keys of leagues and thirds) are derived from
// the list and give exactly its standing, keys and draws.

struct SRegelWertung {
  // Slots are numbered 0 ... anzahl - 1, as many as there are.
  int anzahl = 0;
  const std::vector<SKriterium>* kriterien = nullptr;
  // By slot number: its team and its record over all matches.
  const STeam* const* team = nullptr;
  const std::int64_t* punkte = nullptr;
  const std::int64_t* differenz = nullptr;
  const std::int64_t* tore = nullptr;
  const std::int64_t* siege = nullptr;
  // The goals of both sides of fixture j, the j-th pair (a, b), a < b, of
  // slot numbers: spiele[2 j] for a, spiele[2 j + 1] for b. Null without
  // fixtures (a ranking across groups); the direct criteria then give 0.
  const std::int32_t* spiele = nullptr;
  // Instead, for a league: its fixtures as they are, fixture f between
  // slot partien[4 f] at home and slot partien[4 f + 1], who scored
  // partien[4 f + 2] and partien[4 f + 3] goals. When set, `spiele` is not
  // read. `heimGegen[a * anzahl + b]` is not 0 when slot a has a home match
  // against slot b.
  const std::int32_t* partien = nullptr;
  int anzahlPartien = 0;
  const std::uint8_t* heimGegen = nullptr;
  // Goals scored away over all matches; null gives 0.
  const std::int64_t* auswaertstore = nullptr;
  // The entered order that counts, and for each slot the entered fair-play
  // figures that count for it (those of the group its team played in).
  const SFakten* reihenfolge = nullptr;
  const SFakten* const* fairplay = nullptr;
  // The lot draws this many times per slot, the last draw standing (a group
  // draws once per slot and fixture). With 0 (an entry without fixtures)
  // the lot leaves a run as it is, and so it does for a run whose slots
  // all stand for one and the same team, which no lot can tell apart.
  int ziehungenProSlot = 1;
  SZiehung ziehe;
  // Equal keys keep their order instead of the selection's: the documented
  // ranking across groups keeps the order of the file among equals.
  bool stabil = false;
  // When set, every intermediate ranking is printed to it:
  // "Rangliste nach <criterion>:" and a line "<team> <key>" per slot.
  std::ostream* drucken = nullptr;
  // Out, when set: made true when a lot ranks a run of positions that holds
  // both position schnitt - 1 and position schnitt (0-based), i.e. decides
  // between the first `schnitt` and the rest.
  int schnitt = 0;
  bool* losUeberSchnitt = nullptr;
  // In: the slot numbers in the current order. Out: the standing.
  int* reihe = nullptr;
  // Out: the key each slot had under the last criterion that ranked it.
  std::int64_t* schluessel = nullptr;
};

// REQUIRES: anzahl >= 1, every pointer above set (spiele may be null). The
// length of the list does not matter: a run level on many criteria in a row
// goes through them in a loop.
void NachRegelnWerten(const SRegelWertung& wertung);
// The same when the criteria before number `ab` have ranked all slots
// already (wertung.reihe and wertung.schluessel as they left them) and bit
// p of `gleich` marks positions p and p + 1 still level: ranks those runs
// by the criteria from `ab` on. REQUIRES: no criterion before `ab` is a
// direct one; anzahl <= 32.
void NachRegelnWeiter(const SRegelWertung& wertung, unsigned gleich, std::size_t ab);

}  // namespace wm

#endif  // WM_REGELWERTUNG_H
