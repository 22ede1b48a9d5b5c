/*
 * Moves Elo ratings by match results and words the outcome for lists and messages.
 * EloFortschreiben goes through the matches in order, keeping a fractional rating per team;
 * EloAenderung derives each change from the result given by EloAusgang and the expectation given
 * by EloErwartung. No team is written to here.
 */
#include "chancen/elo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <unordered_map>

namespace wm {

// Equal ratings give 0.5, a lead of 400 gives 1 / 1.1 = 0.909 and a deficit of 400 gives 0.091;
// the two sides' values add up to 1.
double EloErwartung(double differenz) {
  return 1.0 / (1.0 + std::pow(10.0, -differenz / 400.0));
}

SEloAusgang EloAusgang(const SStand& stand) {
  if (stand.elfmeter) return {0.5, 0};
  const std::int32_t tore1 = stand.verlaengerung ? stand.verlaengert1 : stand.regulaer1;
  const std::int32_t tore2 = stand.verlaengerung ? stand.verlaengert2 : stand.regulaer2;
  const double s = tore1 > tore2 ? 1.0 : tore1 < tore2 ? 0.0 : 0.5;
  return {s, tore1 > tore2 ? tore1 - tore2 : tore2 - tore1};
}

// With k 20, equal ratings and a 3:1 win for side 1 the change is 20 * sqrt(2) * (1 - 0.5) =
// 14.14.
double EloAenderung(double k, double differenz, const SStand& stand) {
  const SEloAusgang ausgang = EloAusgang(stand);
  const double f =
      ausgang.tordifferenz > 0 ? std::sqrt(static_cast<double>(ausgang.tordifferenz)) : 1.0;
  return k * f * (ausgang.s - EloErwartung(differenz));
}

std::int32_t EloPunkte(double wertung) {
  const double gerundet = std::round(wertung);
  // The limits are tested before the cast, because converting a double outside the target range is
  // undefined.
  if (gerundet >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (gerundet <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(gerundet);
}

std::vector<SEloSchritt> EloFortschreiben(const SEloRegel& regel,
                                          const std::vector<SEloSpiel>& spiele) {
  // Keyed by address: a team must come with the same pointer in each of its matches, or its rating
  // would start afresh.
  std::unordered_map<const STeam*, double> wertung;
  auto von = [&wertung](const STeam* team) -> double& {
    auto [eintrag, neu] = wertung.try_emplace(team, static_cast<double>(team->punkte));
    return eintrag->second;
  };
  std::vector<SEloSchritt> schritte;
  schritte.reserve(spiele.size());
  for (const SEloSpiel& spiel : spiele) {
    // w1 stays valid even if the second lookup inserts, as unordered_map does not move its
    // elements when it grows.
    double& w1 = von(spiel.team1);
    double& w2 = von(spiel.team2);
    SEloSchritt schritt;
    schritt.vor1 = w1;
    schritt.vor2 = w2;
    const double differenz = w1 + (spiel.heim ? regel.h : 0.0) - w2;
    const double aenderung = EloAenderung(regel.k, differenz, spiel.stand);
    w1 += aenderung;
    w2 -= aenderung;
    schritt.nach1 = w1;
    schritt.nach2 = w2;
    schritte.push_back(schritt);
  }
  return schritte;
}

std::vector<SRanglistenZeile> Rangliste(const CSpielplan& plan) {
  const std::vector<STeam>& teams = plan.Teams();
  const std::vector<std::int32_t>& vorher = plan.Elo().vorher;
  std::vector<SRanglistenZeile> zeilen;
  for (std::size_t i = 0; i < teams.size(); ++i) {
    // vorher may be shorter than the team list, even empty; the present points then fill both
    // columns.
    zeilen.push_back(
        {teams[i].name, i < vorher.size() ? vorher[i] : teams[i].punkte, teams[i].punkte});
  }
  std::stable_sort(zeilen.begin(), zeilen.end(),
                   [](const SRanglistenZeile& a, const SRanglistenZeile& b) {
                     if (a.nachher != b.nachher) return a.nachher > b.nachher;
                     return a.vorher > b.vorher;
                   });
  return zeilen;
}

namespace {

std::string Zahltext(double wert) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", wert);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

std::string EloRegelText(const SEloRegel& regel) {
  return "K " + Zahltext(regel.k) + ", Heimvorteil " + Zahltext(regel.h);
}

std::string EloZeile(const SEloRegel& regel, std::size_t ergebnisse) {
  return "Ranglistenpunkte durch " + std::to_string(ergebnisse) +
         (ergebnisse == 1 ? " Ergebnis" : " Ergebnisse") +
         " fortgeschrieben (Elo: " + EloRegelText(regel) + ")";
}

std::string EloText(const CSpielplan& plan) {
  return plan.Elo().an ? EloZeile(plan.Elo(), plan.Elo().ergebnisse) : std::string();
}

}  // namespace wm
