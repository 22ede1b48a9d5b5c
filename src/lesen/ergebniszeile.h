#ifndef WM_ERGEBNISZEILE_H
#define WM_ERGEBNISZEILE_H

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lesen/ergebnisdaten.h"
#include "turnier/moeglicheteams.h"
#include "turnier/spielplan.h"

namespace wm {

// The result lines of a results file ("NAME: MANNSCHAFT1 - MANNSCHAFT2
// STAND", see ergebnisse.h), one at a time, checked against the plan and
// against the lines accepted before.
class CErgebnisZeilen {
 public:
  CErgebnisZeilen(CSpielplan& plan, CMoeglicheTeams& moeglich);

  // Reads the words of one line into `ergebnis`; the reason in German when
  // the line cannot be used.
  std::optional<std::string> Lies(std::vector<std::string> tokens, SErgebnis& ergebnis);
  // Notes a line accepted, so that a second line for its match is refused.
  void Merken(const SErgebnis& ergebnis) {
    FruehereZeile(ergebnis) = ergebnis.zeile;
    if (ergebnis.gruppe->IstHinRueck()) hinspiel_.emplace(ergebnis.gruppe, ergebnis);
  }

 private:
  std::optional<std::string> LiesTeams(const std::vector<std::string>& tokens, SErgebnis& ergebnis);
  std::optional<std::string> PruefeBegegnung(const SErgebnis& ergebnis);
  std::optional<std::string> PruefeHeim(const SErgebnis& ergebnis);
  int& FruehereZeile(const SErgebnis& e);
  std::optional<std::string> PruefeDoppelt(const SErgebnis& e);
  std::optional<std::string> PruefeHinRueck(const SErgebnis& e);

  CSpielplan& plan_;
  CMoeglicheTeams& moeglich_;
  std::size_t laengsterName_ = 0;  // of the ranking list
  // The line of each match accepted, 0 for none.
  std::map<const CGruppe*, std::map<std::pair<std::size_t, std::size_t>, int>> zeileVon_;
  std::size_t staendeAb_ = 0;
  // Of each two-legged tie, its first leg accepted.
  std::map<const CGruppe*, SErgebnis> hinspiel_;
};

}  // namespace wm

#endif  // WM_ERGEBNISZEILE_H
