/*
 * Holds the usage texts and reads the command line into SOptionen. OptionenLesen goes through the
 * arguments from left to right and stops at the first fault, leaving what it has set until then;
 * LiesSeed checks the number.
 */
#include "optionen.h"

#include <cstddef>

const char* const kAufruf = "wm-prognose [--seed N] [--help]";

const char* const kHilfe =
    "Aufruf: wm-prognose [--seed N] [--help]\n"
    "\n"
    "Prognose einer Fussball-Weltmeisterschaft durch Simulation. Das Programm liest\n"
    "'rangliste.txt' und 'spielplan.txt' aus dem aktuellen Verzeichnis und fragt dann\n"
    "im Dialog nach Staerke-Faktoren und nach den gewuenschten Berechnungen.\n"
    "\n"
    "  --seed N    Startwert des Zufallsgenerators (0 bis 4294967295). Gleicher Startwert,\n"
    "              gleiche Dateien und gleiche Eingaben ergeben dieselbe Ausgabe.\n"
    "              Ohne --seed wird die aktuelle Uhrzeit genommen. Auch: --seed=N\n"
    "  --help      Diese Hilfe.\n";

namespace {

// A seed is a decimal number from 0 to 2^32 - 1, digits only.
bool LiesSeed(const std::string& text, std::uint32_t& seed) {
  // Ten digits are enough for 4294967295 and keep the sum far below the 64-bit limit, so it cannot
  // overflow. 4294967296 passes here and fails at the range check below; eleven digits fail even
  // with leading zeros.
  if (text.empty() || text.size() > 10) return false;
  std::uint64_t wert = 0;
  for (char zeichen : text) {
    if (zeichen < '0' || zeichen > '9') return false;
    wert = wert * 10 + static_cast<std::uint64_t>(zeichen - '0');
  }
  if (wert > 0xFFFFFFFFu) return false;
  seed = static_cast<std::uint32_t>(wert);
  return true;
}

}  // namespace

std::string OptionenLesen(int argc, const char* const* argv, SOptionen& optionen) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      optionen.hilfe = true;
    } else if (argument == "--seed" || argument.rfind("--seed=", 0) == 0) {
      std::string wert;
      if (argument == "--seed") {
        if (i + 1 >= argc) return "Bei --seed fehlt die Zahl.";
        // Steps over the number, or the loop would take it for an unknown argument.
        wert = argv[++i];
      } else {
        // "--seed=" has seven characters: "--seed=42" leaves "42", and "--seed=" alone leaves an
        // empty text, which LiesSeed rejects.
        wert = argument.substr(7);
      }
      if (!LiesSeed(wert, optionen.seed)) {
        return "Ungueltiger Startwert '" + wert + "' (erlaubt: 0 bis 4294967295).";
      }
      optionen.mitSeed = true;
    } else {
      return "Unbekanntes Argument '" + argument + "'.";
    }
  }
  return std::string();
}
