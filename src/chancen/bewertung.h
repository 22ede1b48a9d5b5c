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
//   logLoss: -ln(probability of what happened), the probability taken as
//            at least kMindestChance: a forecast that gave what happened no
//            chance at all (the model's chance of a win is 0 beyond a scaled
//            difference of about 409 points) costs -ln(0.0001) = 9.21
struct SWertung {
  double brier = 0;
  double rps = 0;
  double logLoss = 0;
};

inline constexpr double kMindestChance = 0.0001;

SWertung Werte(const SQuote& quote, EAusgang ausgang);
// Whether the forecast gave what happened no chance at all.
bool OhneChance(const SQuote& quote, EAusgang ausgang);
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
  std::string spiel = {};  // "GRUPPE: MANNSCHAFT1 - MANNSCHAFT2 STAND", for messages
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

  // With ratings that learn from results ("<elo", chancen/elo.h) the rows
  // score each result with the ratings as they stood before it; filled by
  // the caller.
  struct SElo {
    bool an = false;
    std::string regel;  // "K 20, Heimvorteil 60"
    std::int32_t skala = 100;
    std::int32_t heimvorteil = 0;
    SWertung fest;  // the same results with the points of the ranking list
    // Of K = 0, 5, ..., 60 with every scale and home advantage of the scan
    // the one with the least log loss (K 0: the points of the list).
    double k = 0;
    SSkala beste;
  } elo;
};

// REQUIRES: at least one match.
SBewertung Bewerten(const std::vector<SBewertetesSpiel>& spiele);

// The threshold of a side whose points exceed its opponent's by
// `differenz`, the difference scaled to `prozent` percent first and rounded
// to the nearest whole number, halves away from zero.
int GrenzeBeiSkala(std::int64_t differenz, int prozent);

// The K of the scan of updating ratings.
inline constexpr int kEloKVon = 0;
inline constexpr int kEloKBis = 60;
inline constexpr int kEloKSchritt = 5;

// A table for the reader, the figures with three decimals.
void BewertungSchreiben(std::ostream& aus, const SBewertung& bewertung);
// CSV "Runde,Spiele,Brier,RPS,LogLoss": the rows of the table, then a row
// "Raten" (guessing, over all matches) and a row "Skala P" (the best scale,
// over all matches); figures unrounded. With updating ratings two rows
// more: "Fest" (the points of the ranking list, at the loaded scale) and
// "Skala P Heimvorteil H K k" (the best of the scan with K).
void BewertungCsvSchreiben(std::ostream& aus, const SBewertung& bewertung);

}  // namespace wm

#endif  // WM_BEWERTUNG_H
