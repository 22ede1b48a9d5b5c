#ifndef WM_BEWERTUNG_H
#define WM_BEWERTUNG_H

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "chancen/quoten.h"

namespace wm {

// How good the forecasts of matches were: the model's probabilities of win,
// draw and loss after 90 minutes against what happened.

enum class EAusgang { kSieg1, kUnentschieden, kSieg2 };

// The outcome after 90 minutes of a match that stood a:b then.
EAusgang AusgangNach(std::int32_t a, std::int32_t b);

// Scores of a forecast, averaged over matches; 0 is perfect for each.
//   brier:   sum over win, draw and loss of (probability - outcome)^2
//   rps:     half the sum of the squared differences of the cumulative
//            probabilities of win and of win-or-draw
//   logLoss: -ln(probability of what happened); infinite for a forecast
//            that gave it no chance at all
struct SWertung {
  double brier = 0;
  double rps = 0;
  double logLoss = 0;
};

SWertung Werte(const SQuote& quote, EAusgang ausgang);
// The figures of guessing one third each.
SWertung Raten(EAusgang ausgang);

// One match with a known result.
struct SBewertetesSpiel {
  std::string runde;  // the row it counts in
  SQuote quote;       // as the model forecast it
  // The teams' ranking points, side 1 minus side 2, for the scale scan;
  // without the home advantage, which the scan adds for the side at home.
  std::int64_t differenz = 0;
  EAusgang ausgang = EAusgang::kUnentschieden;
  // The side at home: 1 side 1, -1 side 2, 0 neither (a neutral ground).
  int heim = 0;
};

struct SBewertungsZeile {
  std::string runde;
  std::size_t spiele = 0;
  SWertung modell;
  SWertung raten;
};

// The scale scan: points differences multiplied by prozent / 100; the home
// side's difference with heimvorteil points more before that.
struct SSkala {
  int prozent = 0;
  SWertung wertung;  // over all matches
  int heimvorteil = 0;
};

struct SBewertung {
  // One row per round in the order of its first match, then "Gesamt".
  std::vector<SBewertungsZeile> zeilen;
  // Whether a match had a side at home; only then is home advantage scanned.
  bool mitHeim = false;
  // Of the scales 10, 15, ..., 150 percent (with a side at home: of the
  // pairs of such a scale and a home advantage of 0, 5, ..., 150 points)
  // the one with the least log loss over all matches; of equal ones the
  // smallest home advantage, then the smallest scale.
  SSkala beste;
  // With a side at home: the best scale with no home advantage.
  SSkala ohneHeim;
};

// REQUIRES: at least one match.
SBewertung Bewerten(const std::vector<SBewertetesSpiel>& spiele);

// The threshold of a side whose points exceed its opponent's by
// `differenz`, the difference scaled to `prozent` percent first and rounded
// to the nearest whole number, halves away from zero.
int GrenzeBeiSkala(std::int64_t differenz, int prozent);

// A table for the reader, the figures with three decimals.
void BewertungSchreiben(std::ostream& aus, const SBewertung& bewertung);
// CSV "Runde,Spiele,Brier,RPS,LogLoss": the rows of the table, then a row
// "Raten" (guessing, over all matches) and a row "Skala P" (the best scale,
// over all matches); figures unrounded.
void BewertungCsvSchreiben(std::ostream& aus, const SBewertung& bewertung);

}  // namespace wm

#endif  // WM_BEWERTUNG_H
