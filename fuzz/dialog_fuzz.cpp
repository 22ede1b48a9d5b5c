// Fuzzes the whole dialogue, from the ranking question to the end, with
// arbitrary bytes as standard input, over the example tournament.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "basis/zufall.h"
#include "modi/treiber.h"
#include "stumm.h"

using namespace wm;

namespace {

// A harness-only bound on the work one input can ask for. Run counts and
// percentages come from the digits of the input: inputs whose numbers add
// up to more than this, or that hold a negative number (whose run count is
// above four thousand million), are skipped.
constexpr std::uint64_t kZahlenSumme = 1000;

bool Zulaessig(const std::uint8_t* daten, std::size_t groesse) {
  std::uint64_t summe = 0;
  std::uint64_t zahl = 0;
  for (std::size_t i = 0; i <= groesse; ++i) {
    const bool ziffer = i < groesse && daten[i] >= '0' && daten[i] <= '9';
    if (ziffer) {
      if (zahl == 0 && i > 0 && daten[i - 1] == '-') return false;
      zahl = zahl * 10 + (daten[i] - '0');
      if (zahl > kZahlenSumme) return false;
    } else {
      summe += zahl;
      zahl = 0;
      if (summe > kZahlenSumme) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AusgabeStumm();
  // The program reads its two files from the working directory.
  namespace fs = std::filesystem;
  std::string muster = (fs::temp_directory_path() / "wm-dialog-fuzz-XXXXXX").string();
  Pruefe(mkdtemp(muster.data()) != nullptr);
  const fs::path beispiel = fs::path(WM_BEISPIELE) / "wm2006";
  fs::copy_file(beispiel / "rangliste.txt", fs::path(muster) / "rangliste.txt");
  fs::copy_file(beispiel / "spielplan.txt", fs::path(muster) / "spielplan.txt");
  fs::current_path(muster);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (!Zulaessig(daten, groesse)) return -1;
  Zufall().Saeen(1);
  std::istringstream eingabe(std::string(reinterpret_cast<const char*>(daten), groesse));
  CMeldungen meldungen = DialogMeldungen();
  Pruefe(Ablauf(eingabe, meldungen) == 0);
  return 0;
}
