/*
 * Converts between a written date and one sortable number. DatumLesen splits the text at its first
 * two points, checks lengths, digits and calendar in that order, and sets the result only on
 * success; DatumText takes the number apart again.
 */
#include "lesen/datum.h"

#include <cstdio>
#include <vector>

namespace wm {

namespace {

// The digits of `text` from `von` to before `bis` as a number; false when
// one is no digit or there are none.
bool Zahl(const std::string& text, std::size_t von, std::size_t bis, int& wert) {
  if (von >= bis) return false;
  wert = 0;
  for (std::size_t i = von; i < bis; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    wert = wert * 10 + (text[i] - '0');
  }
  return true;
}

int TageIm(int monat, int jahr) {
  static const int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
  return monat == 2 && schalt ? 29 : kTage[monat - 1];
}

}  // namespace

bool DatumLesen(const std::string& text, std::int32_t& tag) {
  const std::size_t punkt1 = text.find('.');
  if (punkt1 == std::string::npos) return false;
  const std::size_t punkt2 = text.find('.', punkt1 + 1);
  if (punkt2 == std::string::npos) return false;
  int t = 0;
  int m = 0;
  int j = 0;
  // The length limits keep the sums in Zahl small; an empty day or month passes here and fails
  // there.
  if (punkt1 > 2 || punkt2 - punkt1 - 1 > 2 || text.size() - punkt2 - 1 != 4) return false;
  if (!Zahl(text, 0, punkt1, t) || !Zahl(text, punkt1 + 1, punkt2, m) ||
      !Zahl(text, punkt2 + 1, text.size(), j)) {
    return false;
  }
  // The month is checked before TageIm, which uses it as an index.
  if (m < 1 || m > 12 || t < 1 || t > TageIm(m, j) || j < 1) return false;
  // 9.5.2026 gives 20260000 + 500 + 9 = 20260509.
  tag = j * 10000 + m * 100 + t;
  return true;
}

std::string DatumText(std::int32_t tag) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", tag % 100, tag / 100 % 100, tag / 10000);
  return text;
}

}  // namespace wm
