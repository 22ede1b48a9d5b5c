#ifndef WM_BENCH_SPIELPLANTEXT_H
#define WM_BENCH_SPIELPLANTEXT_H

#include <cstddef>
#include <string>

// The text of an example's schedule ranked by the rule set `regeln` ("<regeln
// NAME" put after the header), or by the documented ranking when `regeln` is
// empty: a "<regeln" line of the file is left out either way, so that an
// example written under its real rules can be measured under both.
inline std::string SpielplanMitRegeln(const std::string& text, const std::string& regeln) {
  std::string ohne;
  for (std::size_t anfang = 0; anfang < text.size();) {
    std::size_t ende = text.find('\n', anfang);
    ende = ende == std::string::npos ? text.size() : ende + 1;
    if (text.compare(anfang, 7, "<regeln") != 0) ohne.append(text, anfang, ende - anfang);
    anfang = ende;
  }
  const std::string kopf = "<spielplan";
  if (!regeln.empty() && ohne.compare(0, kopf.size(), kopf) == 0) {
    ohne.insert(kopf.size(), "\n<regeln " + regeln);
  }
  return ohne;
}

#endif  // WM_BENCH_SPIELPLANTEXT_H
