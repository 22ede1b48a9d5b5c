/*
 * Turns counts and shares of simulated runs into percent texts, heat-map colours and escaped HTML,
 * and builds table cells from them. For a counted cell, LaufAnteil gives the share that picks the
 * background, LaufProzent gives the text, and Zelle joins the two with the text colour chosen by
 * TextFarbe. Both percent functions settle 0 and 1 first and leave the values between to Begrenzt.
 * Kopfzelle escapes its text itself, while Zelle writes its text unchanged. Nothing is kept
 * between calls; the cell functions write straight to the caller's stream.
 */
#include "ausgabe/seitenteile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "basis/kodierung.h"

namespace wm {

namespace {

// The strong end of the heat-map scale, a deep blue.
constexpr SFarbe kStark{8, 81, 156};

// Gives 1 for zero or negative `stellen`, because the loop then never runs. 10^19 is the largest
// power that fits in 64 bits, and callers multiply the result by 100 again, so `stellen` must stay
// at 17 or below.
std::uint64_t Zehnerpotenz(int stellen) {
  std::uint64_t wert = 1;
  for (int i = 0; i < stellen; ++i) wert *= 10;
  return wert;
}

// A whole number with the decimal comma placed `stellen` digits from the right.
std::string MitKomma(std::uint64_t einheiten, int stellen) {
  const std::uint64_t teiler = Zehnerpotenz(stellen);
  std::string text = std::to_string(einheiten / teiler);
  if (stellen <= 0) return text;
  // The remainder loses its leading zeros as text, so they are put back: 1005 with 2 digits gives
  // 10 and 5, and one zero is added for "10,05".
  const std::string rest = std::to_string(einheiten % teiler);
  text += ',';
  for (std::size_t i = rest.size(); i < static_cast<std::size_t>(stellen); ++i) text += '0';
  text += rest;
  return text;
}

// The rule for what is neither none nor all: never shown as 0 or 100.
std::string Begrenzt(std::uint64_t gerundet, int stellen) {
  // `gerundet` counts units of the last decimal, so 100 % is 1000 units with one decimal. There, 0
  // units become "<0,1" and 1000 units ">99,9". Callers must have handled the exact 0 and 1
  // before, or those would get a sign too.
  const std::uint64_t ganz = 100 * Zehnerpotenz(stellen);
  std::string text;
  if (gerundet < 1) {
    text += '<';
    gerundet = 1;
  } else if (gerundet >= ganz) {
    text += '>';
    gerundet = ganz - 1;
  }
  text += MitKomma(gerundet, stellen);
  return text;
}

// Undoes the sRGB gamma curve: a channel from 0 to 255 becomes linear light from 0 to 1. Only
// linear values may be weighted and added in Leuchtdichte.
double Linear(double kanal) {
  const double c = kanal / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance; the three weights add up to 1, so black gives 0 and white gives 1.
double Leuchtdichte(SFarbe farbe) {
  return 0.2126 * Linear(farbe.rot) + 0.7152 * Linear(farbe.gruen) + 0.0722 * Linear(farbe.blau);
}

// The length of a well-formed UTF-8 sequence at `i` that is no C1 control
// character, or 0.
std::size_t Utf8LaengeOhneC1(const std::string& text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char erstes = byte(i);
  std::size_t laenge = 0;
  std::uint32_t punkt = 0;
  // The bounds already shut out some bad forms: 0xC0 and 0xC1 could only start overlong two-byte
  // sequences, and from 0xF5 on the code point would lie beyond U+10FFFF.
  if (erstes >= 0xC2 && erstes <= 0xDF) {
    laenge = 2;
    punkt = erstes & 0x1F;
  } else if (erstes >= 0xE0 && erstes <= 0xEF) {
    laenge = 3;
    punkt = erstes & 0x0F;
  } else if (erstes >= 0xF0 && erstes <= 0xF4) {
    laenge = 4;
    punkt = erstes & 0x07;
  } else {
    return 0;
  }
  // Must come before the loop, which reads up to laenge - 1 bytes further on; a sequence cut off
  // by the end of the text counts as malformed.
  if (i + laenge > text.size()) return 0;
  for (std::size_t k = 1; k < laenge; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: 0xC3 0xBC starts with 3 and becomes 3 * 64 + 0x3C =
    // 0xFC, the letter ü.
    punkt = (punkt << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates, beyond U+10FFFF, C1 controls.
  if ((laenge == 3 && punkt < 0x800) || (laenge == 4 && punkt < 0x10000)) return 0;
  if ((punkt >= 0xD800 && punkt <= 0xDFFF) || punkt > 0x10FFFF) return 0;
  if (punkt >= 0x80 && punkt <= 0x9F) return 0;
  return laenge;
}

}  // namespace

std::string ProzentText(double anteil, int stellen) {
  // Written as a negation so that NaN, for which every comparison is false, also ends here and
  // never reaches the cast to an integer.
  if (!(anteil > 0)) return "0";
  if (anteil >= 1) return "100";
  const double ganz = 100.0 * static_cast<double>(Zehnerpotenz(stellen));
  // With no decimals, 0.004 gives floor(0.9) = 0 and so "<1", and 0.996 gives floor(100.1) = 100
  // and so ">99".
  return Begrenzt(static_cast<std::uint64_t>(std::floor(anteil * ganz + 0.5)), stellen);
}

std::string LaufProzent(std::uint64_t anzahl, std::uint64_t laeufe, int stellen) {
  if (anzahl == 0 || laeufe == 0) return "0";
  if (anzahl >= laeufe) return "100";
  const std::uint64_t ganz = 100 * Zehnerpotenz(stellen);
  // Exact rounding of anzahl * ganz / laeufe while the products fit.
  if (anzahl <= (std::numeric_limits<std::uint64_t>::max() - laeufe) / (2 * ganz)) {
    // Adding half the divisor before the division rounds halves up: 1 of 8 runs gives (200 + 8) /
    // 16 = 13, and with one decimal (2000 + 8) / 16 = 125, shown as "12,5".
    return Begrenzt((2 * anzahl * ganz + laeufe) / (2 * laeufe), stellen);
  }
  return ProzentText(LaufAnteil(anzahl, laeufe), stellen);
}

double LaufAnteil(std::uint64_t anzahl, std::uint64_t laeufe) {
  if (laeufe == 0 || anzahl == 0) return 0.0;
  if (anzahl >= laeufe) return 1.0;
  return static_cast<double>(anzahl) / static_cast<double>(laeufe);
}

SFarbe HeatFarbe(double anteil) {
  // NaN is replaced first because std::clamp would hand it through, and lround has no meaningful
  // result for it.
  const double a = std::clamp(std::isnan(anteil) ? 0.0 : anteil, 0.0, 1.0);
  const auto kanal = [a](int stark) {
    // At a share of 0.5, red is 255 - 247 * 0.5 = 131.5, rounded to 132; green becomes 168 and
    // blue 206, which FarbText writes as "#84a8ce".
    return static_cast<int>(std::lround(255.0 + (stark - 255.0) * a));
  };
  return {kanal(kStark.rot), kanal(kStark.gruen), kanal(kStark.blau)};
}

SFarbe TextFarbe(SFarbe hintergrund) {
  const double l = Leuchtdichte(hintergrund);
  // Contrast ratio as WCAG defines it, (lighter + 0.05) / (darker + 0.05). The two ratios meet at
  // a luminance of about 0.18; lighter backgrounds get black, darker ones such as kStark (about
  // 0.08) get white, and a tie goes to black.
  const double gegenSchwarz = (l + 0.05) / 0.05;
  const double gegenWeiss = 1.05 / (l + 0.05);
  return gegenSchwarz >= gegenWeiss ? SFarbe{0, 0, 0} : SFarbe{255, 255, 255};
}

std::string FarbText(SFarbe farbe) {
  static const char* const kZiffern = "0123456789abcdef";
  std::string text = "#";
  for (int kanal : {farbe.rot, farbe.gruen, farbe.blau}) {
    // Keeps both digit indexes within 0 to 15 whatever the caller put into the colour.
    const int wert = std::clamp(kanal, 0, 255);
    text += kZiffern[wert / 16];
    text += kZiffern[wert % 16];
  }
  return text;
}

// Not to be applied twice: the '&' of an entity would be escaped again.
std::string HtmlText(const std::string& text) {
  std::string html;
  html.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char zeichen = static_cast<unsigned char>(text[i]);
    if (zeichen < 0x80) {
      switch (zeichen) {
        case '&':
          html += "&amp;";
          break;
        case '<':
          html += "&lt;";
          break;
        case '>':
          html += "&gt;";
          break;
        case '"':
          html += "&quot;";
          break;
        case '\'':
          html += "&#39;";
          break;
        case '\t':
        case '\n':
          html += static_cast<char>(zeichen);
          break;
        default:
          // Control characters other than tab and newline, carriage return included, become the
          // replacement character U+FFFD.
          if (zeichen < 0x20 || zeichen == 0x7F) {
            Utf8Anhaengen(html, 0xFFFD);
          } else {
            html += static_cast<char>(zeichen);
          }
      }
      ++i;
      continue;
    }
    const std::size_t laenge = Utf8LaengeOhneC1(text, i);
    if (laenge > 0) {
      html.append(text, i, laenge);
      i += laenge;
    } else {
      // Not UTF-8: a Latin-1 byte, unless it is one of the C1 controls.
      Utf8Anhaengen(html, zeichen >= 0xA0 ? zeichen : 0xFFFD);
      // Only one byte is consumed, so a valid sequence starting right after a bad byte is still
      // recognised.
      ++i;
    }
  }
  return html;
}

std::string Tausender(std::uint64_t zahl) {
  const std::string ziffern = std::to_string(zahl);
  std::string text;
  for (std::size_t i = 0; i < ziffern.size(); ++i) {
    // A dot goes where the digits left are a multiple of three; i > 0 keeps "123" from becoming
    // ".123".
    if (i > 0 && (ziffern.size() - i) % 3 == 0) text += '.';
    text += ziffern[i];
  }
  return text;
}

void Zelle(std::ostream& aus, double anteil, const std::string& text) {
  const SFarbe hinten = HeatFarbe(anteil);
  aus << "<td style=\"background:" << FarbText(hinten) << ";color:" << FarbText(TextFarbe(hinten))
      << "\">" << text << "</td>";
}

void ZahlZelle(std::ostream& aus, std::uint64_t anzahl, std::uint64_t laeufe) {
  Zelle(aus, LaufAnteil(anzahl, laeufe), LaufProzent(anzahl, laeufe));
}

void ZahlZelle(std::ostream& aus, std::uint64_t anzahl, std::uint64_t laeufe, EStatus status) {
  std::string text = LaufProzent(anzahl, laeufe);
  if (status == EStatus::kSicher) {
    // The narrow no-break space (U+202F) keeps the mark on the same line as its number. The
    // background still follows the simulated share, not the status.
    text += "&#8239;<span class=\"marke\" title=\"sicher\">\u2713</span>";
  } else if (status == EStatus::kUnmoeglich) {
    text += "&#8239;<span class=\"marke\" title=\"unm\u00f6glich\">\u2717</span>";
  }
  Zelle(aus, LaufAnteil(anzahl, laeufe), text);
}

void MarkenLegende(std::ostream& aus) {
  aus << "<p class=\"hinweis\">\u2713 sicher: so kommt es, wie auch immer die offenen Spiele "
         "ausgehen; \u2717 unm\u00f6glich: so kommt es in keinem ihrer Ausg\u00e4nge, "
         "gerechnet aus den bekannten Ergebnissen, nicht simuliert. Ohne Zeichen sind auch 0 und "
         "100 nur simuliert; was erst Tore entscheiden k\u00f6nnen, bleibt ohne Zeichen.</p>\n";
}

std::string Komma(double wert, int stellen) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", stellen, wert);
  std::string ergebnis = text;
  for (char& zeichen : ergebnis) {
    if (zeichen == '.') zeichen = ',';
  }
  return ergebnis;
}

void Kopfzelle(std::ostream& aus, const std::string& text, bool zahl) {
  aus << "<th scope=\"col\"" << (zahl ? " class=\"zahl\"" : "") << ">" << HtmlText(text) << "</th>";
}

void FarbskalaSchreiben(std::ostream& aus) {
  aus << "<div class=\"rolle\"><table class=\"skala\"><tr><th scope=\"row\">Farbskala</th>";
  // Counting in whole percent hits 100 exactly, giving six cells; Zelle colours them by the same
  // rule as the tables.
  for (int prozent = 0; prozent <= 100; prozent += 20) {
    Zelle(aus, prozent / 100.0, std::to_string(prozent) + " %");
  }
  aus << "</tr></table></div>\n";
}

}  // namespace wm
