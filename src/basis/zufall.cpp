#include "basis/zufall.h"

#include <atomic>
#include <bit>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace wm {

namespace {

constexpr int kAnzahl = CVorrat::kBlock + CZieher::kReserve;

// The draw from a state, as pcg32 computes its output from the state before
// a step (XSH RR: xorshift high, then a random rotation), and its top
// fifteen bits.
std::uint16_t Ziehung(std::uint64_t zustand) {
  const auto x = static_cast<std::uint32_t>(((zustand >> 18u) ^ zustand) >> 27u);
  const auto drehung = static_cast<int>(zustand >> 59u);
  return static_cast<std::uint16_t>(std::rotr(x, drehung) >> 17);
}

// k steps at once: state times `mal` plus `plus`.
struct SSchritte {
  std::uint64_t mal = 1;
  std::uint64_t plus = 0;
};

// Powers of one step, by squaring: a few dozen multiplications for any k.
SSchritte Schritte(std::uint64_t multiplikator, std::uint64_t inkrement, int k) {
  SSchritte ergebnis;
  SSchritte potenz{multiplikator, inkrement};
  for (; k > 0; k /= 2) {
    if (k % 2 == 1)
      ergebnis = {ergebnis.mal * potenz.mal, ergebnis.plus * potenz.mal + potenz.plus};
    potenz = {potenz.mal * potenz.mal, potenz.plus * potenz.mal + potenz.plus};
  }
  return ergebnis;
}

// Four stretches of a quarter each, side by side; returns the state after
// the first kBlock draws.
std::uint64_t FuellenVier(std::uint64_t zustand, std::uint64_t multiplikator,
                          std::uint64_t inkrement, std::uint16_t* puffer) {
  constexpr int kViertel = kAnzahl / 4;
  static_assert(kAnzahl % 4 == 0 && CVorrat::kBlock >= 3 * kViertel);
  const SSchritte viertel = Schritte(multiplikator, inkrement, kViertel);
  std::uint64_t a = zustand;
  std::uint64_t b = a * viertel.mal + viertel.plus;
  std::uint64_t c = b * viertel.mal + viertel.plus;
  std::uint64_t d = c * viertel.mal + viertel.plus;
  for (int i = 0; i < kViertel; ++i) {
    puffer[i] = Ziehung(a);
    puffer[kViertel + i] = Ziehung(b);
    puffer[2 * kViertel + i] = Ziehung(c);
    puffer[3 * kViertel + i] = Ziehung(d);
    a = a * multiplikator + inkrement;
    b = b * multiplikator + inkrement;
    c = c * multiplikator + inkrement;
    d = d * multiplikator + inkrement;
  }
  // The block ends where the reserve begins.
  const SSchritte rest = Schritte(multiplikator, inkrement, CVorrat::kBlock - 3 * kViertel);
  return c * rest.mal + rest.plus;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define WM_VEKTOR 1

#define WM_AVX512 __attribute__((target("avx512f,avx512dq,avx512bw,avx512vl")))

typedef std::uint64_t VZustaende __attribute__((vector_size(64)));

// The draws of eight states in one vector register, as Ziehung computes them
// lane by lane: the rotation is one of each lane's low 32 bits, by the count
// in the same lane's low 32 bits. (The zero-masked intrinsics with every lane
// chosen are the plain instructions; the plain intrinsics trip a false
// warning of GCC 12.)
WM_AVX512 inline __m128i AchtZiehungen(VZustaende s) {
  const VZustaende x = ((s >> 18) ^ s) >> 27;
  const VZustaende drehung = s >> 59;
  const __m512i gedreht = _mm512_maskz_rorv_epi32(0xffff, reinterpret_cast<__m512i>(x),
                                                  reinterpret_cast<__m512i>(drehung));
  return _mm512_maskz_cvtepi64_epi16(0xff, _mm512_maskz_srli_epi32(0xffff, gedreht, 17));
}

// Sixteen neighbouring states in two vector registers, each moving on
// sixteen steps at a time.
WM_AVX512 std::uint64_t FuellenSechzehn(std::uint64_t zustand, std::uint64_t multiplikator,
                                        std::uint64_t inkrement, std::uint16_t* puffer) {
  constexpr int kBreite = 16;
  static_assert(kAnzahl % kBreite == 0 && CVorrat::kBlock % kBreite == 0);
  VZustaende s0;
  VZustaende s1;
  for (int j = 0; j < 8; ++j) {
    s0[j] = zustand;
    zustand = zustand * multiplikator + inkrement;
  }
  for (int j = 0; j < 8; ++j) {
    s1[j] = zustand;
    zustand = zustand * multiplikator + inkrement;
  }
  const SSchritte schritte = Schritte(multiplikator, inkrement, kBreite);
  std::uint64_t naechster = 0;
  for (int i = 0; i < kAnzahl; i += kBreite) {
    if (i == CVorrat::kBlock) naechster = s0[0];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(puffer + i), AchtZiehungen(s0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(puffer + i + 8), AchtZiehungen(s1));
    s0 = s0 * schritte.mal + schritte.plus;
    s1 = s1 * schritte.mal + schritte.plus;
  }
  return naechster;
}

bool ProzessorHatVektor() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
         __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
}
#else
#define WM_VEKTOR 0
bool ProzessorHatVektor() {
  return false;
}
#endif

std::atomic<bool> sVektorErlaubt{true};

}  // namespace

bool CVorrat::VektorMoeglich() {
  static const bool kHat = ProzessorHatVektor();
  return kHat;
}

void CVorrat::VektorErlauben(bool erlaubt) {
  sVektorErlaubt.store(erlaubt);
}

void CVorrat::Setze(const pcg32& rng) {
  // pcg32 writes its multiplier, increment and state as three numbers.
  std::ostringstream text;
  text << rng;
  std::istringstream lesen(text.str());
  if (!(lesen >> multiplikator_ >> inkrement_ >> zustand_)) {
    throw std::logic_error("pcg32 ohne lesbaren Zustand");
  }
  anfang_ = rng;
  Fuellen();
  pos_ = 0;
}

void CVorrat::Fuellen() {
#if WM_VEKTOR
  if (VektorMoeglich() && sVektorErlaubt.load(std::memory_order_relaxed)) {
    zustand_ = FuellenSechzehn(zustand_, multiplikator_, inkrement_, puffer_.data());
    return;
  }
#endif
  zustand_ = FuellenVier(zustand_, multiplikator_, inkrement_, puffer_.data());
}

const std::uint16_t* CVorrat::Weiter(const std::uint16_t* naechste) {
  const std::ptrdiff_t genommen = naechste - (puffer_.data() + kBlock);
  anfang_.advance(kBlock);
  Fuellen();
  pos_ = static_cast<std::uint32_t>(genommen);
  return puffer_.data() + genommen;
}

void CZufall::Saeen(std::uint32_t seed) {
  vorrat_.Setze(pcg32(seed));
  skript_.clear();
  skriptPos_ = 0;
}

void CZufall::Skript(std::vector<int> ziehungen) {
  skript_ = std::move(ziehungen);
  skriptPos_ = 0;
}

}  // namespace wm
