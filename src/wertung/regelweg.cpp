// The short ways of the ranking by a list of criteria.

#include "wertung/regelweg.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <type_traits>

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

// The leading criteria of `liste` that are figures of a record: away
// goals only `mitAuswaerts`.
SFuehrend Fuehrend(const std::vector<SKriterium>& liste, bool mitAuswaerts) {
  SFuehrend fuehrend;
  for (const SKriterium& k : liste) {
    const bool figur = k.art == K::kPunkte || k.art == K::kTordifferenz || k.art == K::kTore ||
                       k.art == K::kSiege || (mitAuswaerts && k.art == K::kAuswaertstore);
    if (!figur || fuehrend.anzahl == kFuehrendeFelder) break;
    fuehrend.art[static_cast<std::size_t>(fuehrend.anzahl++)] = k.art;
  }
  return fuehrend;
}

constexpr int kFeldBits = 9;
constexpr std::int64_t kFeld = std::int64_t{1} << kFeldBits;

// Four keys of 32 bits in one vector register.
typedef std::int32_t VVier __attribute__((vector_size(16)));

// Each slot's position, the number of greater keys, into `reihe`. With W
// at least n, every key is held against W of them at once, those beyond n
// the least key there is: loops of fixed length, whose counts are one row
// of vector registers (written out for 16 keys of 32 bits, the ranking
// across twelve groups).
template <int W, class T>
void Zaehlen(T* schluessel, int n, int* reihe) {
  for (int s = n; s < W; ++s) schluessel[s] = std::numeric_limits<T>::min();
  int position[W] = {};
  if constexpr (W == 16 && std::is_same_v<T, std::int32_t>) {
    VVier k[4];
    std::memcpy(k, schluessel, sizeof(k));
    VVier zahl[4] = {};
    for (int t = 0; t < n; ++t) {
      const VVier kt = VVier{} + schluessel[t];
      // A comparison of vectors gives -1 where it holds.
      for (int i = 0; i < 4; ++i) zahl[i] -= kt > k[i];
    }
    std::memcpy(position, zahl, sizeof(zahl));
  } else {
    for (int t = 0; t < n; ++t) {
      const T k = schluessel[t];
      for (int s = 0; s < W; ++s) position[s] += k > schluessel[s];
    }
  }
  for (int s = 0; s < n; ++s) reihe[position[s]] = s;
}

// NachFigurenOrdnen with keys of type T (signed, holding the unsigned key
// with its top bit flipped, which keeps the order) and M figures,
// `nummerBits` wide for the slot number.
template <class T, int M>
bool Ordnen(const std::int64_t* const* figur, int n, int nummerBits, int* reihe,
            std::uint64_t& gleich) {
  using U = std::make_unsigned_t<T>;
  constexpr U kOben = U{1} << (8 * sizeof(U) - 1);
  T schluessel[64];
  // Bits above the field of any figure: it does not fit (and the key made
  // of it is not used).
  std::uint64_t ueber = 0;
  for (int s = 0; s < n; ++s) {
    U k = 0;
    for (int c = 0; c < M; ++c) {
      const auto feld = static_cast<std::uint64_t>(figur[c][s] + kFeld / 2);
      ueber |= feld >> kFeldBits;
      k = static_cast<U>((k << kFeldBits) | static_cast<U>(feld));
    }
    // A smaller number ranks first among equal figures.
    k = static_cast<U>((k << nummerBits) | static_cast<U>(n - 1 - s));
    schluessel[s] = static_cast<T>(k ^ kOben);
  }
  if (ueber != 0) return false;
  if (n <= 16) {
    Zaehlen<16>(schluessel, n, reihe);
  } else if (n <= 32) {
    Zaehlen<32>(schluessel, n, reihe);
  } else {
    Zaehlen<64>(schluessel, n, reihe);
  }
  gleich = 0;
  const U nummern = static_cast<U>((U{1} << nummerBits) - 1);
  for (int p = 0; p + 1 < n; ++p) {
    const U anders = static_cast<U>(schluessel[reihe[p]] ^ schluessel[reihe[p + 1]]);
    gleich |= std::uint64_t{anders <= nummern} << p;
  }
  return true;
}

template <class T>
bool Ordnen(const std::int64_t* const* figur, int m, int n, int nummerBits, int* reihe,
            std::uint64_t& gleich) {
  switch (m) {
    case 1:
      return Ordnen<T, 1>(figur, n, nummerBits, reihe, gleich);
    case 2:
      return Ordnen<T, 2>(figur, n, nummerBits, reihe, gleich);
    case 3:
      return Ordnen<T, 3>(figur, n, nummerBits, reihe, gleich);
    case 4:
      return Ordnen<T, 4>(figur, n, nummerBits, reihe, gleich);
    case 5:
      return Ordnen<T, 5>(figur, n, nummerBits, reihe, gleich);
    default:
      return Ordnen<T, 6>(figur, n, nummerBits, reihe, gleich);
  }
}

}  // namespace

bool NachFigurenOrdnen(const std::int64_t* const* figur, int m, int n, int* reihe,
                       std::uint64_t& gleich) {
  const int nummerBits = n > 1 ? std::bit_width(static_cast<unsigned>(n - 1)) : 0;
  if (m * kFeldBits + nummerBits <= 32) {
    return Ordnen<std::int32_t>(figur, m, n, nummerBits, reihe, gleich);
  }
  return Ordnen<std::int64_t>(figur, m, n, nummerBits, reihe, gleich);
}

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
  weg.liga = Fuehrend(gruppe, true);
  weg.dritte = Fuehrend(regeln.dritte, false);
  for (const SKriterium& k : regeln.dritte) weg.dritteSiege |= k.art == K::kSiege;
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
