/*
 * Escapes text for display and writes messages to the error stream so that each starts on a line
 * of its own. Melden and Hinweisen share one writing path, which escapes the text and first closes
 * a line left open; FesterText writes its text raw and notes whether it ended inside a line. Lines
 * given to Unpassend are printed at once or wait in a list until Nachtragen turns them into
 * counted messages. A failed output is reported as such a message too.
 */
#include "basis/meldung.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>

#include "basis/kodierung.h"

namespace wm {

namespace {

// Characters of two or three bytes that show as a blank or as nothing.
bool IstUnsichtbar(std::uint32_t zeichen) {
  return (zeichen >= 0x80 && zeichen <= 0xA0) || zeichen == 0xAD ||
         (zeichen >= 0x200B && zeichen <= 0x200F) || (zeichen >= 0x2028 && zeichen <= 0x202F) ||
         (zeichen >= 0x2060 && zeichen <= 0x2064) || zeichen == 0xFEFF;
}

// Expects a sequence that Utf8Laenge has accepted, since the lead and continuation marks are
// masked off unchecked. C2 A0 gives 2 << 6 | 0x20 = 0xA0, the no-break space.
std::uint32_t Codepunkt(const std::string& text, std::size_t pos, std::size_t laenge) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  if (laenge == 2) return (std::uint32_t{byte(0)} & 0x1F) << 6 | (byte(1) & 0x3F);
  if (laenge == 3) {
    return (std::uint32_t{byte(0)} & 0x0F) << 12 | (std::uint32_t{byte(1)} & 0x3F) << 6 |
           (byte(2) & 0x3F);
  }
  // This value lies in none of the ranges of IstUnsichtbar, so characters of four bytes are shown
  // as they are.
  return 0x10000;  // beyond the characters looked at
}

}  // namespace

std::string Sichtbar(const std::string& text) {
  static const char kZiffern[] = "0123456789ABCDEF";
  std::string sichtbar;
  sichtbar.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    std::size_t laenge = Utf8Laenge(text, pos);
    const bool zeigen = laenge == 1 ? byte >= 0x20 && byte != 0x7F
                                    : laenge > 1 && !IstUnsichtbar(Codepunkt(text, pos, laenge));
    if (zeigen) {
      sichtbar.append(text, pos, laenge);
    } else {
      // A byte that begins no character is escaped alone; without this step pos would not move and
      // the loop would not end.
      if (laenge == 0) laenge = 1;
      for (std::size_t i = pos; i < pos + laenge; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        sichtbar += "\\x";
        // High half first: a line feed, 0x0A, becomes \x0A.
        sichtbar += kZiffern[b >> 4];
        sichtbar += kZiffern[b & 0x0F];
      }
    }
    pos += laenge;
  }
  return sichtbar;
}

void CMeldungen::Schreibe(const std::string& zeile) {
  if (!zeilenanfang_) *fehler_ << '\n';
  *fehler_ << Sichtbar(zeile) << std::endl;
  zeilenanfang_ = true;
}

void CMeldungen::Melden(const std::string& zeile) {
  ++abweichungen_;
  Schreibe(zeile);
}

void CMeldungen::Hinweisen(const std::string& zeile) {
  Schreibe(zeile);
}

void CMeldungen::FesterText(const std::string& text) {
  // back() below needs at least one byte, and an empty text leaves the stream's line position as
  // it was.
  if (text.empty()) return;
  *fehler_ << text << std::flush;
  zeilenanfang_ = text.back() == '\n';
}

void CMeldungen::Unpassend(const std::string& zeile) {
  if (ausgabe_ != nullptr) {
    *ausgabe_ << zeile << std::endl;
  } else {
    zurueck_.push_back(zeile);
  }
}

void CMeldungen::Nachtragen() {
  for (const std::string& zeile : zurueck_) Melden(zeile);
  // The lines are counted only when they pass through Melden above; emptying the list keeps a
  // second call from reporting and counting them again.
  zurueck_.clear();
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
    case ENXIO:
      return "niemand liest daraus";
    case EPIPE:
      return "niemand liest mehr daraus";
    default:
      // The result is copied into a std::string here, so a later strerror call cannot change it.
      return std::strerror(nummer);
  }
}

bool CMeldungen::AusgabeGeschrieben(std::ostream& aus) {
  // When an earlier write failed, errno may still tell why; it is trusted
  // only with a number that a failing write gives.
  int nummer = errno;
  if (aus) {
    // Cleared so that a number left by some earlier call is not taken for the reason this flush
    // failed.
    errno = 0;
    aus.flush();
    if (aus) return true;
    nummer = errno;
  }
  // Later calls still return false, but the message is written and counted once.
  if (ausgabeGemeldet_) return false;
  ausgabeGemeldet_ = true;
  std::string zeile = "wm-prognose: Die Ausgabe konnte nicht geschrieben werden";
  // Other numbers, 0 among them, may have nothing to do with the output, so the message then gives
  // no reason.
  const bool schreibfehler = nummer == ENOSPC || nummer == EDQUOT || nummer == EFBIG ||
                             nummer == EIO || nummer == EBADF || nummer == EROFS;
  if (schreibfehler) zeile += " (" + Fehlertext(nummer) + ")";
  Melden(zeile + ".");
  return false;
}

}  // namespace wm
