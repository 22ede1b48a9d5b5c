#include "meldung.h"

#include <cerrno>
#include <cstring>
#include <iostream>

namespace {

// Whether the last byte written to standard error was a line break (or
// nothing has been written yet).
bool zeilenanfang = true;

std::uint64_t abweichungen = 0;

}  // namespace

void Melden(const std::string& zeile) {
  ++abweichungen;
  if (!zeilenanfang) std::cerr << '\n';
  std::cerr << zeile << std::endl;
  zeilenanfang = true;
}

void Hinweisen(const std::string& zeile) {
  if (!zeilenanfang) std::cerr << '\n';
  std::cerr << zeile << std::endl;
  zeilenanfang = true;
}

std::uint64_t Abweichungen() {
  return abweichungen;
}

void FesterText(const std::string& text) {
  if (text.empty()) return;
  std::cerr << text << std::flush;
  zeilenanfang = text.back() == '\n';
}

void MeldungenNeuBeginnen() {
  zeilenanfang = true;
}

std::string Fehlertext(int nummer) {
  switch (nummer) {
    case EISDIR:
      return "ist ein Verzeichnis";
    case ENOENT:
      return "nicht vorhanden";
    case EACCES:
    case EPERM:
      return "keine Berechtigung";
    case EIO:
      return "Ein-/Ausgabefehler";
    case ENOSPC:
      return "kein Platz mehr auf dem Geraet";
    case EDQUOT:
      return "Kontingent ueberschritten";
    case EFBIG:
      return "Datei zu gross";
    case EBADF:
      return "nicht zum Schreiben geoeffnet";
    case EROFS:
      return "nur lesbares Dateisystem";
    default:
      return std::strerror(nummer);
  }
}

bool AusgabeGeschrieben() {
  static bool gemeldet = false;
  // When an earlier write failed, errno may still tell why; it is trusted
  // only with a number that a failing write gives.
  int nummer = errno;
  if (std::cout) {
    errno = 0;
    std::cout.flush();
    if (std::cout) return true;
    nummer = errno;
  }
  if (gemeldet) return false;
  gemeldet = true;
  std::string zeile = "wm-prognose: Die Ausgabe konnte nicht geschrieben werden";
  const bool schreibfehler = nummer == ENOSPC || nummer == EDQUOT || nummer == EFBIG ||
                             nummer == EIO || nummer == EBADF || nummer == EROFS;
  if (schreibfehler) zeile += " (" + Fehlertext(nummer) + ")";
  Melden(zeile + ".");
  return false;
}
