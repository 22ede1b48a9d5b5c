/*
 * Turns a difference in ranking points into a whole-number threshold for random draws, and plays,
 * records and prints matches. The normal-scale thresholds are worked out once at program start
 * into a table that the inline lookups of CSpiel read. A score comes either from drawing in
 * Simulieren or from a known result in Setzen; both fill the same fields, so printing and the
 * per-team figures treat them alike. Those figures resolve both sides again, while Drucken uses
 * the teams as last resolved.
 */
#include "turnier/spiel.h"

#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "basis/zufall.h"

namespace wm {

namespace {

constexpr double kExponent = 0.0037;
constexpr double kFaktor = 1.1015;
constexpr double kTeiler = 5.0;
constexpr float kSkala = 32767.0f;
int GrenzeBerechnen(std::int32_t differenz) {
  // The threshold p * 32767 is formed exactly in double; a draw x scores
  // when x < threshold, which for integers is x < ceil(threshold).
  double schwelle = static_cast<double>(CSpiel::GetP(differenz)) * static_cast<double>(kSkala);
  // Large differences give products far beyond int, so the cap comes before the conversion; one
  // above the largest draw, it lets every draw score.
  if (!(schwelle < CZufall::kMaximum + 1.0)) return CZufall::kMaximum + 1;
  // At difference 0, p is 0.2203 and the product about 7218.57, so the threshold is 7219 and draws
  // 0 to 7218 score.
  return static_cast<int>(std::ceil(schwelle));
}

const std::array<int, CSpiel::kTabelleMax - CSpiel::kTabelleMin + 1> kTabelle = [] {
  std::array<int, CSpiel::kTabelleMax - CSpiel::kTabelleMin + 1> t{};
  for (int d = CSpiel::kTabelleMin; d <= CSpiel::kTabelleMax; ++d)
    t[d - CSpiel::kTabelleMin] = CSpiel::GrenzeBei(d, CSpiel::kSkalaNormal);
  return t;
}();

}  // namespace

const int* const CSpiel::kGrenzen = kTabelle.data();

int CSpiel::GrenzeBei(std::int64_t differenz, std::int32_t prozent) {
  // Beyond the table's range the threshold stays as at its ends.
  std::int64_t d = Skaliert(differenz, prozent);
  // Clamped after scaling: 20000 at 200 percent becomes 40000, then 30000, which also fits the
  // 32-bit conversion below.
  d = d < kTabelleMin ? kTabelleMin : d > kTabelleMax ? kTabelleMax : d;
  return GrenzeBerechnen(static_cast<std::int32_t>(d));
}

std::vector<int> CSpiel::Grenzen(std::int32_t prozent) {
  std::vector<int> grenzen(kTabelleMax - kTabelleMin + 1);
  for (int d = kTabelleMin; d <= kTabelleMax; ++d) grenzen[d - kTabelleMin] = GrenzeBei(d, prozent);
  return grenzen;
}

void CSpiel::SetLinks(CLink seite1, CLink seite2, bool k, std::int32_t heimvorteil) {
  link1 = seite1;
  link2 = seite2;
  ko = k;
  heimvorteil_ = heimvorteil;
}

float CSpiel::GetP(std::int32_t differenz) {
  double p = std::exp(static_cast<double>(differenz) * kExponent) * kFaktor / kTeiler;
  return static_cast<float>(p);
}

void CSpiel::Simulieren(std::ostream* drucken) {
  Zufall().Ziehungen([this](auto ziehe) { Spielen(ziehe); });
  if (drucken != nullptr) Drucken(*drucken);
}

void CSpiel::Drucken(std::ostream& aus, const std::string& zusatz) const {
  const STeam* t1 = team1();
  const STeam* t2 = team2();
  if (t1 == nullptr || t2 == nullptr) return;
  aus << t1->name << " - " << t2->name << " " << StandText(Verlauf());
  if (eingetragen_) aus << " (Ergebnis)";
  aus << zusatz << std::endl;
}

std::string StandText(const SStand& stand) {
  auto paar = [](std::int32_t a, std::int32_t b) {
    return std::to_string(a) + ":" + std::to_string(b);
  };
  std::string text;
  if (!stand.regulaerUnbekannt) text = paar(stand.regulaer1, stand.regulaer2);
  if (stand.verlaengerung) {
    // The text is empty here only when the 90-minute score is unknown; the extra-time score then
    // comes first, without an arrow.
    if (!text.empty()) text += " -> ";
    text += paar(stand.verlaengert1, stand.verlaengert2) + " n.V.";
  }
  if (stand.elfmeter) text += " -> " + paar(stand.tore1, stand.tore2) + " n.E.";
  return text;
}

bool CSpiel::Setzen(const std::vector<SBekannt>& bekannt, bool beideRichtungen) {
  const STeam* t1 = link1.GetTeam();
  const STeam* t2 = link2.GetTeam();
  for (const SBekannt& b : bekannt) {
    if (b.team1 == t1 && b.team2 == t2) return Setzen(b.stand);
    // The entry names the teams the other way round, so its 2:1 is stored as 1:2 for this match.
    if (beideRichtungen && b.team1 == t2 && b.team2 == t1) return Setzen(b.stand.Vertauscht());
  }
  return false;
}

bool CSpiel::Setzen(const SStand& stand) {
  regulaer1_ = stand.regulaer1;
  regulaer2_ = stand.regulaer2;
  verlaengerung_ = stand.verlaengerung;
  verlaengert1_ = stand.verlaengert1;
  verlaengert2_ = stand.verlaengert2;
  elfmeter_ = stand.elfmeter;
  tore1 = stand.tore1;
  tore2 = stand.tore2;
  eingetragen_ = true;
  // Anpfiff clears eingetragen_ but not this flag, so Verlauf reads it only together with
  // eingetragen_.
  regulaerUnbekannt_ = stand.regulaerUnbekannt;
  return true;
}

// Resolves both sides afresh, then the given reference.
const STeam* CSpiel::SeitenUnd(CLink& link) {
  // The figures compare the team with the sides as last resolved, so both are refreshed first.
  link1.GetTeam();
  link2.GetTeam();
  return link.GetTeam();
}

std::int32_t CSpiel::Punkte(CLink link) {
  return PunkteVon(SeitenUnd(link));
}

std::int32_t CSpiel::Tore(CLink link) {
  return ToreVon(SeitenUnd(link));
}

std::int32_t CSpiel::GGTore(CLink link) {
  return GGToreVon(SeitenUnd(link));
}

// Tells a team that lost or scored nothing from one that did not play, as the figures above give 0
// for both.
bool CSpiel::Dabei(CLink link) {
  return DabeiVon(SeitenUnd(link));
}

}  // namespace wm
