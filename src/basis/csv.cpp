/*
 * Formats single CSV values: numbers as short text that reads back exactly, strings quoted only
 * where needed.
 */
#include "basis/csv.h"

#include <charconv>

namespace wm {

std::string CsvZahl(double wert) {
  char text[32];
  const auto ergebnis = std::to_chars(text, text + sizeof text, wert);
  // to_chars writes no terminating zero; its end pointer gives the length.
  return std::string(text, ergebnis.ptr);
}

std::string CsvFeld(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string feld = "\"";
  for (char zeichen : text) {
    if (zeichen == '"') feld += '"';
    feld += zeichen;
  }
  return feld + "\"";
}

}  // namespace wm
