#ifndef WM_FUZZ_STUMM_H
#define WM_FUZZ_STUMM_H

#include <cstdlib>
#include <iostream>
#include <streambuf>

#include "basis/meldung.h"

// Everything the program writes to std::cout and std::cerr is thrown away
// while fuzzing, so that the fuzzer's own report stays readable and the
// output costs no time. Set WM_FUZZ_AUSGABE=1 to see it when replaying an
// input by hand.
class CNullPuffer : public std::streambuf {
 protected:
  int overflow(int zeichen) override { return traits_type::not_eof(zeichen); }
  std::streamsize xsputn(const char*, std::streamsize anzahl) override { return anzahl; }
};

inline void AusgabeStumm() {
  if (std::getenv("WM_FUZZ_AUSGABE") != nullptr) return;
  static CNullPuffer puffer;
  std::cout.rdbuf(&puffer);
  std::cerr.rdbuf(&puffer);
}

// The messages of the dialogue, on the silenced streams.
inline wm::CMeldungen DialogMeldungen() {
  return wm::CMeldungen(std::cerr, &std::cout);
}

// An invariant of the program does not hold: crash, so that the fuzzer
// keeps the input.
inline void Pruefe(bool bedingung) {
  if (!bedingung) __builtin_trap();
}

#endif  // WM_FUZZ_STUMM_H
