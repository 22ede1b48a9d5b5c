/*
 * Splits a stream into tokens and integers by reading its buffer directly, character by character.
 * Both reading methods skip whitespace through ErstesZeichen, which also counts lines, and leave
 * the character that stopped them in the buffer for the next read. They share the end flag and the
 * line counters, which Merken saves along with the position and Zurueck restores. Zahl applies the
 * same sign, digit and limit rules to a token already in memory.
 */
#include "basis/token.h"

#include <algorithm>
#include <limits>

namespace wm {

namespace {

// Digits are summed up to just past the 32-bit range, then held there.
constexpr std::int64_t kBetragGrenze = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;

// The limits are not symmetric: a held amount of 2147483648 becomes 2147483647 when positive, but
// fits exactly as -2147483648 when negative.
std::int32_t Begrenzt(std::int64_t wert) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      wert, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool IstLeerzeichen(int zeichen) {
  return zeichen == ' ' || zeichen == '\t' || zeichen == '\n' || zeichen == '\r' ||
         zeichen == '\v' || zeichen == '\f';
}

int CTokenLeser::ErstesZeichen() {
  using traits = std::istream::traits_type;
  // Whoever waits for this input sees everything written before it.
  if (ein_.tie()) ein_.tie()->flush();
  // Reading the buffer directly does not set the stream's eofbit, so ende_ is what records the
  // end.
  std::streambuf* puffer = ein_.rdbuf();
  int zeichen = puffer ? puffer->sgetc() : traits::eof();
  while (zeichen != traits::eof() && IstLeerzeichen(zeichen)) {
    // A line feed ends a token or number but stays unread there, so it is counted here when the
    // next read skips it.
    if (zeichen == '\n') ++zeile_;
    zeichen = puffer->snextc();
  }
  if (zeichen == traits::eof()) ende_ = true;
  return zeichen;
}

bool CTokenLeser::Lies() {
  using traits = std::istream::traits_type;
  std::streambuf* puffer = ein_.rdbuf();
  int zeichen = ErstesZeichen();
  if (zeichen == traits::eof()) return false;
  tokenZeile_ = zeile_;
  // Cleared only once a character has been found, so a read that fails keeps the previous token.
  token_.clear();
  while (zeichen != traits::eof() && !IstLeerzeichen(zeichen)) {
    token_.push_back(traits::to_char_type(zeichen));
    zeichen = puffer->snextc();
  }
  if (zeichen == traits::eof()) ende_ = true;
  return true;
}

CTokenLeser::SMarke CTokenLeser::Merken() const {
  SMarke marke;
  if (std::streambuf* puffer = ein_.rdbuf()) {
    // Moving by 0 just asks for the position; a buffer that cannot seek answers -1, which makes
    // the mark invalid.
    marke.stelle = puffer->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
  }
  marke.token = token_;
  marke.ende = ende_;
  marke.zeile = zeile_;
  marke.tokenZeile = tokenZeile_;
  return marke;
}

void CTokenLeser::Zurueck(const SMarke& marke) {
  ein_.rdbuf()->pubseekpos(marke.stelle, std::ios_base::in);
  token_ = marke.token;
  // Reading ahead may have reached the end, so the flag must go back along with the position.
  ende_ = marke.ende;
  zeile_ = marke.zeile;
  tokenZeile_ = marke.tokenZeile;
}

bool CTokenLeser::LiesGanzzahl(std::int32_t& wert) {
  using traits = std::istream::traits_type;
  std::streambuf* puffer = ein_.rdbuf();
  int zeichen = ErstesZeichen();
  if (zeichen == traits::eof()) return false;
  tokenZeile_ = zeile_;
  bool negativ = false;
  if (zeichen == '+' || zeichen == '-') {
    negativ = zeichen == '-';
    zeichen = puffer->snextc();
  }
  bool hatZiffern = false;
  std::int64_t betrag = 0;
  while (zeichen >= '0' && zeichen <= '9') {
    hatZiffern = true;
    // Capping at each digit keeps the next step at no more than 2147483648 * 10 + 9, well within
    // 64 bits, while surplus digits are still consumed.
    betrag = std::min<std::int64_t>(betrag * 10 + (zeichen - '0'), kBetragGrenze);
    zeichen = puffer->snextc();
  }
  // "abc 5" gives 0 and then 5, whereas "12abc" gives 12 and leaves "abc" for the next read.
  if (!hatZiffern) {
    while (zeichen != traits::eof() && !IstLeerzeichen(zeichen)) zeichen = puffer->snextc();
  }
  if (zeichen == traits::eof()) ende_ = true;
  wert = Begrenzt(negativ ? -betrag : betrag);
  return true;
}

std::int32_t Zahl(const std::string& token) {
  std::size_t pos = 0;
  bool negativ = false;
  // A sign alone is accepted and gives 0, as does an empty token.
  if (pos < token.size() && (token[pos] == '+' || token[pos] == '-')) {
    negativ = token[pos] == '-';
    ++pos;
  }
  std::int64_t betrag = 0;
  for (; pos < token.size() && token[pos] >= '0' && token[pos] <= '9'; ++pos) {
    betrag = std::min<std::int64_t>(betrag * 10 + (token[pos] - '0'), kBetragGrenze);
  }
  return Begrenzt(negativ ? -betrag : betrag);
}

}  // namespace wm
