#ifndef WM_REGELWEG_H
#define WM_REGELWEG_H

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <utility>
#include <vector>

#include "basis/auswahltafel.h"
#include "basis/team.h"
#include "wertung/regeln.h"

namespace wm {

// The short ways of the ranking by a list of criteria (regelwertung.h) for
// the cases a run meets most: a group of four, and a league or a ranking
// across groups whose list begins with figures of the matches. What a rule
// set allows of them depends on its lists alone and is found once, when the
// rules are set, so that a run does not read the list where it need not.
// Each short way gives exactly the standing, keys and draws of the ranking
// criterion by criterion.

// At most this many leading figures go into one packed key.
constexpr int kFuehrendeFelder = 6;

// The criteria a list begins with that are plain figures of a slot's
// record (points, goal difference, goals, wins, away goals where they
// count), up to kFuehrendeFelder of them: the slots can be ordered by them
// at once (NachFigurenOrdnen).
struct SFuehrend {
  int anzahl = 0;
  std::array<EKriterium, kFuehrendeFelder> art{};
};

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
  // The leading figures of the group ranking, away goals among them (for a
  // league), and of the ranking across groups, which has none.
  SFuehrend liga;
  SFuehrend dritte;
  // The list of the ranking across groups reads wins somewhere.
  bool dritteSiege = false;
};

SRegelWeg RegelWeg(const SRegeln& regeln);

// Orders slots 0 ... n - 1 by the figures figur[0], ..., figur[m - 1]
// (each by slot number, the first deciding first), descending, and slots
// alike in all of them by their numbers, into `reihe`. Each slot gets one
// key, every figure in a field of nine bits and its number in the lowest
// bits, and its position is the number of greater keys, counted without a
// branch on the (random) figures; the key is 32 bits wide where it fits.
// False, with `reihe` undefined, when a figure lies outside -256 ... 255;
// else `gleich` has bit p set when positions p and p + 1 are alike in all
// m figures. REQUIRES: 1 <= m <= kFuehrendeFelder, 1 <= n <= 64.
bool NachFigurenOrdnen(const std::int64_t* const* figur, int m, int n, int* reihe,
                       std::uint64_t& gleich);

// GCC's straight-line vectoriser moves the sums of a group of four into
// vector registers and back, which costs more than it saves there: the
// function that builds VierNachRegeln into its code carries this.
#if defined(__GNUC__) && !defined(__clang__)
#define WM_OHNE_SLP __attribute__((optimize("no-tree-slp-vectorize")))
#else
#define WM_OHNE_SLP
#endif

// A group of four slots, numbered 0 ... 3, with its six fixtures between
// slot numbers (0, 1), (0, 2), (0, 3), (1, 2), (1, 3), (2, 3): `tore(j, 0)`
// and `tore(j, 1)` are the goals of the smaller and the larger number in
// fixture j. Ranks it by `kriterien` as NachRegelnWerten does, with the
// teams `team` (by slot number), the entered facts `fakten` and the lot
// drawing six times per slot from `ziehe`. In: `reihe` the slot numbers in
// the current order; out: the standing, and `schluessel` each slot's last
// key. REQUIRES: `weg` is RegelWeg of rules whose group ranking is
// `kriterien`, and weg.vier. A template, so that the caller reads the goals
// where they are, with the ranking built into its own code.
template <class Tore>
requires std::invocable<Tore, int, int>
void VierNachRegeln(const SRegelWeg& weg, const std::vector<SKriterium>& kriterien, Tore tore,
                    const STeam* const* team, const SFakten& fakten, SZiehung ziehe, int* reihe,
                    std::int64_t* schluessel);
// The same with the goals in an array, tore[2 j] and tore[2 j + 1].
void VierNachRegeln(const SRegelWeg& weg, const std::vector<SKriterium>& kriterien,
                    const std::int32_t* tore, const STeam* const* team, const SFakten& fakten,
                    SZiehung ziehe, int* reihe, std::int64_t* schluessel);

// What VierNachRegeln leaves to the ranking criterion by criterion: the
// runs of positions level on points marked in `rest` (bit p for positions p
// and p + 1), the records by slot summed already. Kept out of the short
// way, so that its frame stays small.
void VierWeiter(const std::vector<SKriterium>& kriterien, const std::int32_t* tore,
                const STeam* const* team, const SFakten& fakten, SZiehung ziehe, int* reihe,
                std::int64_t* schluessel, const std::int64_t* punkte, const std::int64_t* differenz,
                const std::int64_t* summe, const std::int64_t* siege, unsigned rest);

namespace regelweg_detail {

// The short way, with or without counting wins.
template <bool kMitSiegen, class Tore>
[[gnu::always_inline]] inline void Vier(const SRegelWeg& weg,
                                        const std::vector<SKriterium>& kriterien, Tore torVon,
                                        const STeam* const* team, const SFakten& fakten,
                                        SZiehung ziehe, int* reihe, std::int64_t* schluessel) {
  using F = SRegelWeg::EFigur;
  constexpr int N = 4;
  constexpr int kSpiele = N * (N - 1) / 2;
  static constexpr int kA[kSpiele] = {0, 0, 0, 1, 1, 2};
  static constexpr int kB[kSpiele] = {1, 2, 3, 2, 3, 3};
  // Every slot's points over the six fixtures, summed straight through as
  // the goals are read.
  std::int64_t punkte[N] = {};
  [&]<int... J>(std::integer_sequence<int, J...>) {
    ((punkte[kA[J]] += PunkteFuer(torVon(J, 0), torVon(J, 1)),
      punkte[kB[J]] += PunkteFuer(torVon(J, 1), torVon(J, 0))),
     ...);
  }
  (std::make_integer_sequence<int, kSpiele>{});

  // The first ranking, by points, looked up by the pattern of the
  // comparisons; most groups end here, all four on different points.
  std::int64_t werte[N];
  int alt[N];
  for (int k = 0; k < N; ++k) {
    alt[k] = reihe[k];
    werte[k] = punkte[alt[k]];
    schluessel[k] = punkte[k];
  }
  const std::uint16_t eintrag = AuswahlTafel<N>()[Muster<N>(werte)];
  for (int p = 0; p < N; ++p) reihe[p] = alt[(eintrag >> (2 * p)) & 3];
  const unsigned gleich = eintrag >> 8;
  if (gleich == 0) return;

  // A tie on points: the rest of the records, wins only when the list
  // reads them.
  std::int64_t differenz[N] = {};
  std::int64_t summe[N] = {};
  std::int64_t siege[N];
  [&]<int... J>(std::integer_sequence<int, J...>) {
    ((differenz[kA[J]] += torVon(J, 0) - torVon(J, 1),
      differenz[kB[J]] += torVon(J, 1) - torVon(J, 0), summe[kA[J]] += torVon(J, 0),
      summe[kB[J]] += torVon(J, 1)),
     ...);
    if constexpr (kMitSiegen) {
      for (std::int64_t& s : siege) s = 0;
      ((siege[kA[J]] += torVon(J, 0) > torVon(J, 1), siege[kB[J]] += torVon(J, 1) > torVon(J, 0)),
       ...);
    }
  }
  (std::make_integer_sequence<int, kSpiele>{});
  auto siegeVon = [&](int s) -> std::int64_t {
    if constexpr (kMitSiegen) {
      return siege[s];
    } else {
      return 0;
    }
  };

  // A pair level on points, the most common tie: every figure of both is
  // known at once, and the first criterion after points that tells them
  // apart decides, as ranking criterion by criterion would. Pairs do not
  // share a direct encounter, so each is settled on its own; false, having
  // changed nothing, when only an entered fact or the lot can.
  auto paar = [&](int p) {
    const int x = reihe[p];
    const int y = reihe[p + 1];
    // Their fixture, by both slot numbers; x is side 1 when it is the smaller.
    static constexpr int kSpiel[N][N] = {{0, 0, 1, 2}, {0, 0, 3, 4}, {1, 3, 0, 5}, {2, 4, 5, 0}};
    const int j = kSpiel[x][y];
    // Both goals read, then chosen by masks: which side is x is random.
    const std::int64_t eins = torVon(j, 0);
    const std::int64_t zwei = torVon(j, 1);
    const std::int64_t xZwei = -std::int64_t{x > y};
    const std::int64_t tx = (eins & ~xZwei) | (zwei & xZwei);
    const std::int64_t ty = (zwei & ~xZwei) | (eins & xZwei);
    const std::int64_t wx[F::kFiguren] = {PunkteFuer(tx, ty), tx - ty,        tx,
                                          punkte[x],          differenz[x],   summe[x],
                                          siegeVon(x),        team[x]->punkte};
    const std::int64_t wy[F::kFiguren] = {PunkteFuer(ty, tx), ty - tx,        ty,
                                          punkte[y],          differenz[y],   summe[y],
                                          siegeVon(y),        team[y]->punkte};
    // The three figures of their match differ exactly when its score is
    // not level; their points are level.
    unsigned verschieden = unsigned{tx != ty} * 0b111u;
    for (int f = F::kTordifferenz; f < F::kFiguren; ++f) {
      verschieden |= unsigned{wx[f] != wy[f]} << f;
    }
    const std::uint8_t figur = weg.paar[verschieden];
    if (figur == SRegelWeg::kKeine) return false;
    schluessel[x] = wx[figur];
    schluessel[y] = wy[figur];
    const int tauschen = -int{wy[figur] > wx[figur]};  // all ones or zero
    reihe[p] = x ^ ((x ^ y) & tauschen);
    reihe[p + 1] = y ^ ((x ^ y) & tauschen);
    return true;
  };
  // Runs of three or four, and pairs the table leaves, go criterion by
  // criterion, from the top down; a pair settled here draws nothing, so the
  // draws of the others come in the same order.
  // One pair, the most common of all, is settled without the loop.
  unsigned rest = 0;
  if ((gleich & (gleich - 1)) == 0) {
    if (paar(std::countr_zero(gleich))) return;
    rest = gleich;
  } else {
    for (unsigned offen = gleich; offen != 0;) {
      const int anfang = std::countr_zero(offen);
      const int laenge = std::countr_one(offen >> anfang);
      const unsigned lauf = ((1u << laenge) - 1) << anfang;
      if (laenge != 1 || !paar(anfang)) rest |= lauf;
      offen &= ~lauf;
    }
    if (rest == 0) return;
  }
  std::int32_t tore[2 * kSpiele];
  for (int j = 0; j < kSpiele; ++j) {
    tore[2 * j] = torVon(j, 0);
    tore[2 * j + 1] = torVon(j, 1);
  }
  if constexpr (!kMitSiegen) {
    for (std::int64_t& s : siege) s = 0;
  }
  VierWeiter(kriterien, tore, team, fakten, ziehe, reihe, schluessel, punkte, differenz, summe,
             siege, rest);
}

}  // namespace regelweg_detail

template <class Tore>
requires std::invocable<Tore, int, int>
[[gnu::always_inline]] inline void VierNachRegeln(const SRegelWeg& weg,
                                                  const std::vector<SKriterium>& kriterien,
                                                  Tore tore, const STeam* const* team,
                                                  const SFakten& fakten, SZiehung ziehe, int* reihe,
                                                  std::int64_t* schluessel) {
  if (weg.siege) {
    regelweg_detail::Vier<true>(weg, kriterien, tore, team, fakten, ziehe, reihe, schluessel);
  } else {
    regelweg_detail::Vier<false>(weg, kriterien, tore, team, fakten, ziehe, reihe, schluessel);
  }
}

}  // namespace wm

#endif  // WM_REGELWEG_H
