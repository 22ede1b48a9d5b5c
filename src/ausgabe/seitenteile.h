#ifndef WM_SEITENTEILE_H
#define WM_SEITENTEILE_H

#include <cstdint>
#include <ostream>
#include <string>

#include "prognose/sicherdaten.h"

namespace wm {

// The pieces every table of the forecast page is made of: shares in
// percent by the page's rule, the heat-map colours, escaped text and the
// cells built from them.

// A share (0 to 1) in percent with `stellen` decimals and a decimal comma.
// Exactly 0 and 1 are "0" and "100"; any other share never shows as 0 or
// 100 but as "<1" or ">99" ("<0,1", ">99,9" with one decimal). Halves round
// up.
std::string ProzentText(double anteil, int stellen = 0);
// The same for `anzahl` of `laeufe` runs, rounded exactly: 0 only for none
// of the runs, 100 only for all of them.
std::string LaufProzent(std::uint64_t anzahl, std::uint64_t laeufe, int stellen = 0);

// The share of `anzahl` in `laeufe` runs, 0 when there were none; exactly 0
// and 1 only for none and all of the runs.
double LaufAnteil(std::uint64_t anzahl, std::uint64_t laeufe);

struct SFarbe {
  int rot = 0;
  int gruen = 0;
  int blau = 0;
};
// The heat-map background for a share: white at 0, the scale's strong
// colour at 1, in between in a straight line.
SFarbe HeatFarbe(double anteil);
// Black or white, whichever contrasts more with `hintergrund`.
SFarbe TextFarbe(SFarbe hintergrund);
// "#rrggbb"
std::string FarbText(SFarbe farbe);

// The text for HTML, as content or inside a quoted attribute value.
std::string HtmlText(const std::string& text);

// 1234567 -> "1.234.567"
std::string Tausender(std::uint64_t zahl);
// A number with `stellen` decimals and a decimal comma.
std::string Komma(double wert, int stellen);

// A heat-map cell (<td>) for a share, its background by HeatFarbe, its
// text `text` (already HTML).
void Zelle(std::ostream& aus, double anteil, const std::string& text);
// The same for `anzahl` of `laeufe` runs, as LaufProzent writes it.
void ZahlZelle(std::ostream& aus, std::uint64_t anzahl, std::uint64_t laeufe);
// The same with the mark of what is decided (sicher.h): a tick after a
// certain value, a cross after an impossible one, nothing after an open
// one.
void ZahlZelle(std::ostream& aus, std::uint64_t anzahl, std::uint64_t laeufe, EStatus status);
// The key to these marks, a paragraph of its own.
void MarkenLegende(std::ostream& aus);
// A column heading (<th scope="col">) with the text escaped, right-aligned
// for a column of numbers.
void Kopfzelle(std::ostream& aus, const std::string& text, bool zahl = true);
// The key to the heat-map colours: a row of cells from 0 to 100 %.
void FarbskalaSchreiben(std::ostream& aus);

}  // namespace wm

#endif  // WM_SEITENTEILE_H
