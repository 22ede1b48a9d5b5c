#ifndef WM_TOKEN_H
#define WM_TOKEN_H

#include <cstdint>
#include <istream>
#include <string>

namespace wm {

// Reads a text token by token, the way every input of the program is read:
// whitespace (blank, tab, CR, LF, VT, FF) separates tokens, line breaks mean
// nothing of their own.
//
// The reader keeps one current token. A read that finds no further token
// leaves the current token as it was and returns false. Ende() tells whether
// a read has run into the end of the input: it found no token, or the token
// it read ended with the last byte of the input.
class CTokenLeser {
 public:
  explicit CTokenLeser(std::istream& ein) : ein_(ein) {}

  bool Lies();
  // Reads an integer straight from the input: whitespace is skipped, then an
  // optional sign and decimal digits are taken; the first other character
  // stays in the input. Without digits the value is 0 and the rest of the
  // offending token is dropped, so the next read starts afresh. Returns false
  // only when the input has ended before anything was found.
  bool LiesGanzzahl(std::int32_t& wert);
  const std::string& Token() const { return token_; }
  bool Ende() const { return ende_; }
  // The line (from 1) on which the current token, or the latest integer,
  // began (0 before the first read that found one); a line ends with LF.
  std::int32_t Zeile() const { return tokenZeile_; }

  // A place in the input to come back to, for reading ahead. Only an input
  // that can seek (a text in memory, a file) has one; Gueltig() is false
  // for any other.
  struct SMarke {
    std::streampos stelle = -1;
    std::string token;
    bool ende = false;
    std::int32_t zeile = 1;
    std::int32_t tokenZeile = 0;
    bool Gueltig() const { return stelle != std::streampos(-1); }
  };
  SMarke Merken() const;
  // Returns to `marke`, which must be valid and come from this reader: the
  // current token, its line and the rest of the input are as they were.
  void Zurueck(const SMarke& marke);

 private:
  // Skips whitespace; the first other character, or EOF (then Ende() holds).
  int ErstesZeichen();

  std::istream& ein_;
  std::string token_;
  bool ende_ = false;
  std::int32_t zeile_ = 1;  // the line of the next character
  std::int32_t tokenZeile_ = 0;
};

bool IstLeerzeichen(int zeichen);

// The number a token stands for: an optional sign and the decimal digits
// after it, up to the first other character; 0 when the token does not begin
// that way. Values beyond the 32-bit range are held at its limits.
std::int32_t Zahl(const std::string& token);

}  // namespace wm

#endif  // WM_TOKEN_H
