/*
 * Measures and checks UTF-8 characters, and turns Windows-1252 text into UTF-8. The check walks
 * the text from character to character, moving on by the length found at each position, and stops
 * where that length is 0. The conversion takes each byte as one character, finds its code point
 * and appends it through the shared encoder. Nothing is kept between calls.
 */
#include "basis/kodierung.h"

#include <cstdint>

namespace wm {

namespace {

bool IstFolgebyte(unsigned char byte) {
  // The top two bits must be 10, so exactly 0x80 to 0xBF pass.
  return (byte & 0xC0) == 0x80;
}

// The characters of 0x80 to 0x9F in Windows-1252; the undefined ones keep
// their number.
constexpr std::uint16_t kObereZeichen[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

void Utf8Anhaengen(std::string& text, std::uint32_t zeichen) {
  if (zeichen < 0x80) {
    text += static_cast<char>(zeichen);
  } else if (zeichen < 0x800) {
    text += static_cast<char>(0xC0 | (zeichen >> 6));
    text += static_cast<char>(0x80 | (zeichen & 0x3F));
  } else {
    // U+20AC becomes E2 82 AC: the top four bits are 2, the middle six 0x02, the low six 0x2C.
    text += static_cast<char>(0xE0 | (zeichen >> 12));
    text += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (zeichen & 0x3F));
  }
}

std::size_t Utf8Laenge(const std::string& text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char erstes = byte(0);
  if (erstes < 0x80) return 1;
  std::size_t laenge = 0;
  // The range the second byte must lie in rules out overlong forms,
  // surrogates and code points beyond U+10FFFF.
  unsigned char von = 0x80;
  unsigned char bis = 0xBF;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII characters.
  if (erstes >= 0xC2 && erstes <= 0xDF) {
    laenge = 2;
  } else if (erstes >= 0xE0 && erstes <= 0xEF) {
    laenge = 3;
    if (erstes == 0xE0) von = 0xA0;
    if (erstes == 0xED) bis = 0x9F;
  } else if (erstes >= 0xF0 && erstes <= 0xF4) {
    laenge = 4;
    if (erstes == 0xF0) von = 0x90;
    if (erstes == 0xF4) bis = 0x8F;
  } else {
    return 0;
  }
  // This comes before any later byte is read, so a sequence cut off by the end of the text is
  // never read past it.
  if (text.size() - pos < laenge) return 0;
  if (byte(1) < von || byte(1) > bis) return 0;
  for (std::size_t i = 2; i < laenge; ++i) {
    if (!IstFolgebyte(byte(i))) return 0;
  }
  return laenge;
}

std::size_t ErstesFremdesByte(const std::string& text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t laenge = Utf8Laenge(text, pos);
    if (laenge == 0) return pos;
    pos += laenge;
  }
  return std::string::npos;
}

std::string AusWindows1252(const std::string& text) {
  std::string utf8;
  utf8.reserve(text.size() + text.size() / 8);
  for (char zeichen : text) {
    const auto byte = static_cast<unsigned char>(zeichen);
    if (byte >= 0x80 && byte < 0xA0) {
      Utf8Anhaengen(utf8, kObereZeichen[byte - 0x80]);
    } else {
      // ASCII and the bytes from 0xA0 on have the same number in Windows-1252 as in Unicode, so
      // they need no table.
      Utf8Anhaengen(utf8, byte);
    }
  }
  return utf8;
}

bool BomEntfernen(std::string& text) {
  // With fewer than three bytes, compare sees a shorter string and reports a difference, so short
  // and empty texts are left alone.
  if (text.compare(0, 3, "\xEF\xBB\xBF") != 0) return false;
  text.erase(0, 3);
  return true;
}

}  // namespace wm
