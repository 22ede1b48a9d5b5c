// The short ways of the ranking by a list of criteria.

#include "wertung/regelweg.h"

#include <bit>
#include <cstddef>
#include <utility>

#include "basis/auswahltafel.h"
#include "basis/team.h"
#include "wertung/regelwertung.h"

namespace wm {

namespace {

using K = EKriterium;
using F = SRegelWeg::EFigur;

// The figure a criterion reads for a pair of a group, or kKeine for one
// that needs an entered fact or the lot.
std::uint8_t Figur(EKriterium art) {
  switch (art) {
    case K::kDirektPunkte:
      return F::kDirektPunkte;
    case K::kDirektTordifferenz:
      return F::kDirektTordifferenz;
    case K::kDirektTore:
      return F::kDirektTore;
    case K::kPunkte:
      return F::kPunkte;
    case K::kTordifferenz:
      return F::kTordifferenz;
    case K::kTore:
      return F::kTore;
    case K::kSiege:
      return F::kSiege;
    case K::kRangliste:
      return F::kRangliste;
    default:
      return SRegelWeg::kKeine;
  }
}

// GCC's straight-line vectoriser moves the sums of a group of four into
// vector registers and back, which costs more than it saves there.
#if defined(__GNUC__) && !defined(__clang__)
#define WM_OHNE_SLP __attribute__((optimize("no-tree-slp-vectorize")))
#else
#define WM_OHNE_SLP
#endif

}  // namespace

SRegelWeg RegelWeg(const SRegeln& regeln) {
  SRegelWeg weg;
  const std::vector<SKriterium>& gruppe = regeln.gruppe;
  weg.vier = !gruppe.empty() && gruppe[0].art == K::kPunkte;
  for (const SKriterium& k : gruppe) weg.siege |= k.art == K::kSiege;
  for (unsigned maske = 0; maske < weg.paar.size(); ++maske) {
    std::uint8_t entscheidet = SRegelWeg::kKeine;
    for (std::size_t c = 1; c < gruppe.size(); ++c) {
      const std::uint8_t figur = Figur(gruppe[c].art);
      if (figur == SRegelWeg::kKeine) break;
      if ((maske >> figur) & 1u) {
        entscheidet = figur;
        break;
      }
    }
    weg.paar[maske] = entscheidet;
  }
  return weg;
}

namespace {

// The runs level on points that the pair table left: criterion by
// criterion, as NachRegelnWeiter ranks them. Kept out of the short way, so
// that its frame stays small.
[[gnu::noinline]] void VierWeiter(const std::vector<SKriterium>& kriterien,
                                  const std::int32_t* tore, const STeam* const* team,
                                  const SFakten& fakten, SZiehung ziehe, int* reihe,
                                  std::int64_t* schluessel, const std::int64_t* punkte,
                                  const std::int64_t* differenz, const std::int64_t* summe,
                                  const std::int64_t* siege, unsigned gleich) {
  constexpr int N = 4;
  const SFakten* faktenVon[N] = {&fakten, &fakten, &fakten, &fakten};
  SRegelWertung w;
  w.anzahl = N;
  w.kriterien = &kriterien;
  w.team = team;
  w.punkte = punkte;
  w.differenz = differenz;
  w.tore = summe;
  w.siege = siege;
  w.spiele = tore;
  w.reihenfolge = &fakten;
  w.fairplay = faktenVon;
  w.ziehungenProSlot = N * (N - 1) / 2;
  w.ziehe = ziehe;
  w.reihe = reihe;
  w.schluessel = schluessel;
  NachRegelnWeiter(w, gleich, 1);
}

template <bool kMitSiegen>
WM_OHNE_SLP void Vier(const SRegelWeg& weg, const std::vector<SKriterium>& kriterien,
                      const std::int32_t* tore, const STeam* const* team, const SFakten& fakten,
                      SZiehung ziehe, int* reihe, std::int64_t* schluessel) {
  constexpr int N = 4;
  constexpr int kSpiele = N * (N - 1) / 2;
  static constexpr int kA[kSpiele] = {0, 0, 0, 1, 1, 2};
  static constexpr int kB[kSpiele] = {1, 2, 3, 2, 3, 3};
  // Every slot's record over the six fixtures, summed straight through;
  // wins only when the list reads them.
  std::int64_t punkte[N] = {};
  std::int64_t differenz[N] = {};
  std::int64_t summe[N] = {};
  std::int64_t siege[N] = {};
  [&]<int... J>(std::integer_sequence<int, J...>) {
    ((punkte[kA[J]] += PunkteFuer(tore[2 * J], tore[2 * J + 1]),
      punkte[kB[J]] += PunkteFuer(tore[2 * J + 1], tore[2 * J]),
      differenz[kA[J]] += tore[2 * J] - tore[2 * J + 1],
      differenz[kB[J]] += tore[2 * J + 1] - tore[2 * J], summe[kA[J]] += tore[2 * J],
      summe[kB[J]] += tore[2 * J + 1]),
     ...);
    if constexpr (kMitSiegen) {
      ((siege[kA[J]] += tore[2 * J] > tore[2 * J + 1],
        siege[kB[J]] += tore[2 * J + 1] > tore[2 * J]),
       ...);
    }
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

  // A pair level on points, the most common tie: every figure of both is
  // known at once, and the first criterion after points that tells them
  // apart decides, as ranking criterion by criterion would. Pairs do not
  // share a direct encounter, so each is settled on its own; false, having
  // changed nothing, when only an entered fact or the lot can.
  auto paar = [&](int p) {
    const int x = reihe[p];
    const int y = reihe[p + 1];
    const int a = x < y ? x : y;
    const int b = x ^ y ^ a;
    const int j = SpielNummer(a, b, N);
    const std::int64_t tx = tore[2 * j + (x == a ? 0 : 1)];
    const std::int64_t ty = tore[2 * j + (x == a ? 1 : 0)];
    const std::int64_t wx[F::kFiguren] = {PunkteFuer(tx, ty), tx - ty,  tx,       punkte[x],
                                          differenz[x],       summe[x], siege[x], team[x]->punkte};
    const std::int64_t wy[F::kFiguren] = {PunkteFuer(ty, tx), ty - tx,  ty,       punkte[y],
                                          differenz[y],       summe[y], siege[y], team[y]->punkte};
    unsigned verschieden = 0;
    for (int f = 0; f < F::kFiguren; ++f) verschieden |= unsigned{wx[f] != wy[f]} << f;
    const std::uint8_t figur = weg.paar[verschieden];
    if (figur == SRegelWeg::kKeine) return false;
    schluessel[x] = wx[figur];
    schluessel[y] = wy[figur];
    if (wy[figur] > wx[figur]) {
      reihe[p] = y;
      reihe[p + 1] = x;
    }
    return true;
  };
  // Runs of three or four, and pairs the table leaves, go criterion by
  // criterion, from the top down; a pair settled here draws nothing, so the
  // draws of the others come in the same order.
  unsigned rest = 0;
  for (unsigned offen = gleich; offen != 0;) {
    const int anfang = std::countr_zero(offen);
    const int laenge = std::countr_one(offen >> anfang);
    const unsigned lauf = ((1u << laenge) - 1) << anfang;
    if (laenge != 1 || !paar(anfang)) rest |= lauf;
    offen &= ~lauf;
  }
  if (rest == 0) return;
  VierWeiter(kriterien, tore, team, fakten, ziehe, reihe, schluessel, punkte, differenz, summe,
             siege, rest);
}

}  // namespace

void VierNachRegeln(const SRegelWeg& weg, const std::vector<SKriterium>& kriterien,
                    const std::int32_t* tore, const STeam* const* team, const SFakten& fakten,
                    SZiehung ziehe, int* reihe, std::int64_t* schluessel) {
  if (weg.siege) {
    Vier<true>(weg, kriterien, tore, team, fakten, ziehe, reihe, schluessel);
  } else {
    Vier<false>(weg, kriterien, tore, team, fakten, ziehe, reihe, schluessel);
  }
}

}  // namespace wm
