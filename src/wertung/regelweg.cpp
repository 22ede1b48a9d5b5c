// The short ways of the ranking by a list of criteria.

#include "wertung/regelweg.h"

#include <cstddef>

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

[[gnu::noinline]] void VierWeiter(const std::vector<SKriterium>& kriterien,
                                  const std::int32_t* tore, const STeam* const* team,
                                  const SFakten& fakten, SZiehung ziehe, int* reihe,
                                  std::int64_t* schluessel, const std::int64_t* punkte,
                                  const std::int64_t* differenz, const std::int64_t* summe,
                                  const std::int64_t* siege, unsigned rest) {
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
  NachRegelnWeiter(w, rest, 1);
}

WM_OHNE_SLP void VierNachRegeln(const SRegelWeg& weg, const std::vector<SKriterium>& kriterien,
                                const std::int32_t* tore, const STeam* const* team,
                                const SFakten& fakten, SZiehung ziehe, int* reihe,
                                std::int64_t* schluessel) {
  VierNachRegeln(
      weg, kriterien, [tore](int j, int seite) { return tore[2 * j + seite]; }, team, fakten, ziehe,
      reihe, schluessel);
}

}  // namespace wm
