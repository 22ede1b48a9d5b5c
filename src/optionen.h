#ifndef WM_OPTIONEN_H
#define WM_OPTIONEN_H

#include <cstdint>
#include <string>

// The command line. Without options the program starts its dialogue with a
// seed taken from the clock; every option it does not know is an error, so
// that a mistyped option cannot silently cost the user reproducibility.
struct SOptionen {
  bool hilfe = false;
  bool mitSeed = false;
  std::uint32_t seed = 0;
};

// Fills `optionen` from the arguments. Returns an empty text on success,
// otherwise a German description of the first fault.
std::string OptionenLesen(int argc, const char* const* argv, SOptionen& optionen);

// The one-line usage, and the full help text.
extern const char* const kAufruf;
extern const char* const kHilfe;

#endif  // WM_OPTIONEN_H
