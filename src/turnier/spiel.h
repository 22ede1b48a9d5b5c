#ifndef WM_SPIEL_H
#define WM_SPIEL_H

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "basis/team.h"
#include "basis/zufall.h"
#include "turnier/link.h"

namespace wm {

// The score of a match known beforehand, as the match prints it: after 90
// minutes, after extra time (regular time included) and, when the match went
// to penalties, after the shoot-out (everything before included). A match
// after extra time may be known without its 90-minute score
// (`regulaerUnbekannt`); regular time then counts as a draw, held as 0:0.
struct SStand {
  std::int32_t regulaer1 = 0;
  std::int32_t regulaer2 = 0;
  bool verlaengerung = false;
  std::int32_t verlaengert1 = 0;
  std::int32_t verlaengert2 = 0;
  bool elfmeter = false;
  std::int32_t tore1 = 0;  // the final score
  std::int32_t tore2 = 0;
  bool regulaerUnbekannt = false;

  // The same score seen from the other side.
  SStand Vertauscht() const {
    return {regulaer2, regulaer1, verlaengerung, verlaengert2,     verlaengert1,
            elfmeter,  tore2,     tore1,         regulaerUnbekannt};
  }
};

// A score as the printed tournament shows it: "2:0", "0:0 -> 1:0 n.V.",
// "1:1 -> 1:1 n.V. -> 4:5 n.E."; without an unknown 90-minute score
// "2:1 n.V." and "1:1 n.V. -> 4:5 n.E.".
std::string StandText(const SStand& stand);

// A known result: the score of the match between two teams.
struct SBekannt {
  const STeam* team1 = nullptr;
  const STeam* team2 = nullptr;
  SStand stand;
};

// One match between the teams behind two slot references. A side's chance
// is converted with a probability that depends only on the difference of the
// two teams' ranking points; a knockout match that is level after regular
// time goes to extra time and then to penalties, so it never ends level.
class CSpiel {
 public:
  CSpiel() = default;

  // `heimvorteil`: ranking points added to side 1's difference, which is
  // then at home; 0 for a match without a home side.
  void SetLinks(CLink seite1, CLink seite2, bool ko, std::int32_t heimvorteil = 0);
  std::int32_t Heimvorteil() const { return heimvorteil_; }

  // Probability that one chance is converted by a side that is `differenz`
  // ranking points stronger than its opponent (negative for the weaker one).
  static float GetP(std::int32_t differenz);

  // The point scale of a ranking list ("<skala P"), in percent: every
  // difference of ranking points enters the model multiplied by P / 100 and
  // rounded to a whole number, halves away from zero. 100 (the default)
  // leaves every difference as it is. It belongs to the plan that read the
  // list (CSpielplan::Skala), which hands it to its teams (STeam::skala); a
  // match plays at the scale of its teams.
  static constexpr std::int32_t kSkalaNormal = 100;
  static constexpr std::int32_t kSkalaMin = 1;
  static constexpr std::int32_t kSkalaMax = 1000;
  // `differenz` at `prozent` percent, rounded to the nearest whole number,
  // halves away from zero: 3 at 50 percent gives 2, -3 gives -2.
  static std::int64_t Skaliert(std::int64_t differenz, std::int32_t prozent) {
    const std::int64_t betrag = differenz < 0 ? -differenz : differenz;
    const std::int64_t skaliert = (betrag * prozent + 50) / 100;
    return differenz < 0 ? -skaliert : skaliert;
  }

  // Beyond these (scaled) differences the threshold no longer changes: at
  // -27692 and below the probability is 0, from +409 on it exceeds 1.
  static constexpr int kTabelleMin = -30000;
  static constexpr int kTabelleMax = 30000;
  // The number of draws (0 ... 32767) below which a chance is converted by a
  // side `differenz` ranking points stronger than its opponent, at the scale
  // `prozent`: a draw scores exactly when it is below this. Looked up in one
  // table of the unscaled thresholds, so a scale costs a multiplication.
  static int Grenze(std::int64_t differenz, std::int32_t prozent = kSkalaNormal) {
    if (prozent != kSkalaNormal) differenz = Skaliert(differenz, prozent);
    if (differenz < kTabelleMin || differenz > kTabelleMax) [[unlikely]]
      differenz = differenz < kTabelleMin ? kTabelleMin : kTabelleMax;
    return kGrenzen[differenz - kTabelleMin];
  }
  // The same worked out afresh (no table).
  static int GrenzeBei(std::int64_t differenz, std::int32_t prozent);
  // The thresholds at `prozent` of every difference from kTabelleMin to
  // kTabelleMax, in this order, for a plan to hand to its teams
  // (STeam::grenzen): a match then looks its thresholds up as fast at any
  // scale. Works them out afresh (a few milliseconds).
  static std::vector<int> Grenzen(std::int32_t prozent);
  // The same at 100 percent, worked out once for every plan.
  static const int* NormaleGrenzen() { return kGrenzen; }

  // Plays the match from 0:0 and, when `drucken` is set, prints its line
  // there.
  void Simulieren(std::ostream* drucken);

  // Plays the match from 0:0 with the draws `ziehe` gives (a batch of
  // CZufall::Ziehungen), without printing. A group plays all its fixtures in
  // one batch this way.
  template <class Ziehe>
  void Spielen(Ziehe& ziehe);
  // The same with draws worked out ahead.
  void Spielen(CZieher& ziehe);
  // Resolves both sides and, when one of `bekannt` names these two teams
  // (in either order; with `beideRichtungen` false, side 1 as its team1),
  // takes its score without a draw and returns true. Returns false and
  // changes no score otherwise.
  bool Setzen(const std::vector<SBekannt>& bekannt, bool beideRichtungen = true);
  // Prints the line of the latest play: both names, the score after regular
  // time, and the scores after extra time and after penalties when they were
  // played (StandText); " (Ergebnis)" after a score taken by Setzen; then
  // `zusatz`. Prints nothing when a side resolved to no team.
  void Drucken(std::ostream& aus, const std::string& zusatz = std::string()) const;

  // The second leg of a two-legged tie, after its regular time was played
  // (Spielen, not a knockout match): extra time, two chances per side in
  // turn as a knockout match plays it (4 draws), added to the score; and a
  // shoot-out from the score as it stands, five kicks each and then pairs
  // until they differ, added likewise.
  template <class Ziehe>
  void Verlaengern(Ziehe& ziehe);
  template <class Ziehe>
  void Elfmeter(Ziehe& ziehe);
  // The course of the latest play (or the score taken by Setzen).
  SStand Verlauf() const {
    return {regulaer1_,    regulaer2_,    verlaengerung_,
            verlaengert1_, verlaengert2_, elfmeter_,
            tore1,         tore2,         eingetragen_ && regulaerUnbekannt_};
  }

  // Per-team results; the given reference is resolved, as are the sides.
  std::int32_t Punkte(CLink link);
  std::int32_t Tore(CLink link);
  std::int32_t GGTore(CLink link);
  bool Dabei(CLink link);

  // The same for a team known already, against the sides as resolved by the
  // latest Simulieren. Teams are the same exactly when they are the same
  // record: lookups by name always give the first record of a name, so equal
  // names never reach a match through two records.
  std::int32_t PunkteVon(const STeam* team) const {
    if (team == team1()) {
      if (tore1 > tore2) return 3;
      if (tore1 == tore2) return 1;
    }
    if (team == team2()) {
      if (tore2 > tore1) return 3;
      if (tore2 == tore1) return 1;
    }
    return 0;
  }
  std::int32_t ToreVon(const STeam* team) const {
    if (team == team1()) return tore1;
    if (team == team2()) return tore2;
    return 0;
  }
  std::int32_t GGToreVon(const STeam* team) const {
    if (team == team1()) return tore2;
    if (team == team2()) return tore1;
    return 0;
  }
  bool DabeiVon(const STeam* team) const { return team == team1() || team == team2(); }

  const CLink& Link1() const { return link1; }
  const CLink& Link2() const { return link2; }
  bool IstKo() const { return ko; }

  std::int32_t tore1 = 0;
  std::int32_t tore2 = 0;

 private:
  const STeam* SeitenUnd(CLink& link);
  // Resolves both sides and clears the marks of the latest play; gives the
  // thresholds of both sides, or scores 0:0 and returns false when a side
  // found no team.
  bool Anpfiff(unsigned& grenze1, unsigned& grenze2);
  // The thresholds of both sides, the teams `t1` and `t2` (side 1 with the
  // home advantage).
  void Grenzen(const STeam* t1, const STeam* t2, unsigned& grenze1, unsigned& grenze2) const;
  bool Setzen(const SStand& stand);

  static constexpr int kChancen = 5;                    // per side in regular time
  static constexpr int kChancenVerlaengerung = 2;       // per side in extra time
  static constexpr int kElfmeter = 5;                   // kicks per side before sudden death
  static constexpr double kElfmeterSchwelle = 26213.6;  // 0.8 * 32767
  // A kick scores when the draw is below 26213.6, that is for the integer
  // draws below the next integer up.
  static constexpr unsigned kElfmeterGrenze =
      static_cast<unsigned>(kElfmeterSchwelle) +
      (kElfmeterSchwelle > static_cast<unsigned>(kElfmeterSchwelle) ? 1 : 0);
  static_assert(kElfmeterGrenze == 26214);

  // The thresholds of every unscaled difference from kTabelleMin to
  // kTabelleMax, worked out once when the program starts.
  static const int* const kGrenzen;

  const STeam* team1() const { return link1.Aufgeloest(); }
  const STeam* team2() const { return link2.Aufgeloest(); }

  CLink link1;
  CLink link2;
  bool ko = false;
  std::int32_t heimvorteil_ = 0;
  // The course of the latest play, for its printed line.
  std::int32_t regulaer1_ = 0;
  std::int32_t regulaer2_ = 0;
  std::int32_t verlaengert1_ = 0;
  std::int32_t verlaengert2_ = 0;
  bool verlaengerung_ = false;
  bool elfmeter_ = false;
  bool eingetragen_ = false;        // the score came from Setzen
  bool regulaerUnbekannt_ = false;  // with eingetragen_: no 90-minute score
};

// The goals of `paare` pairs of chances from the draws in a row, side 1
// first: draw 2i scores for side 1 when below grenze1, draw 2i + 1 for side
// 2 when below grenze2.
inline void TorePaare(const std::uint16_t* z, int paare, unsigned grenze1, unsigned grenze2,
                      unsigned& a, unsigned& b) {
  a = 0;
  b = 0;
  for (int i = 0; i < paare; ++i) {
    a += z[2 * i] < grenze1;
    b += z[2 * i + 1] < grenze2;
  }
}

template <class Ziehe>
inline void CSpiel::Verlaengern(Ziehe& ziehe) {
  const STeam* t1 = team1();
  const STeam* t2 = team2();
  if (t1 == nullptr || t2 == nullptr) return;
  unsigned grenze1 = 0;
  unsigned grenze2 = 0;
  Grenzen(t1, t2, grenze1, grenze2);
  std::int32_t a = tore1;
  std::int32_t b = tore2;
  for (int i = 0; i < kChancenVerlaengerung; ++i) {
    a += static_cast<unsigned>(ziehe()) < grenze1;
    b += static_cast<unsigned>(ziehe()) < grenze2;
  }
  verlaengerung_ = true;
  verlaengert1_ = a;
  verlaengert2_ = b;
  tore1 = a;
  tore2 = b;
}

template <class Ziehe>
inline void CSpiel::Elfmeter(Ziehe& ziehe) {
  std::int32_t a = tore1;
  std::int32_t b = tore2;
  const std::int32_t vorher = a - b;
  for (int i = 0; i < kElfmeter; ++i) {
    a += static_cast<unsigned>(ziehe()) < kElfmeterGrenze;
    b += static_cast<unsigned>(ziehe()) < kElfmeterGrenze;
  }
  while (a - b == vorher) {
    a += static_cast<unsigned>(ziehe()) < kElfmeterGrenze;
    b += static_cast<unsigned>(ziehe()) < kElfmeterGrenze;
  }
  elfmeter_ = true;
  tore1 = a;
  tore2 = b;
}

inline bool CSpiel::Anpfiff(unsigned& grenze1, unsigned& grenze2) {
  const STeam* t1 = link1.GetTeam();
  const STeam* t2 = link2.GetTeam();
  verlaengerung_ = false;
  elfmeter_ = false;
  eingetragen_ = false;
  if (t1 == nullptr || t2 == nullptr) [[unlikely]] {  // the schedule reader fills every slot
    tore1 = 0;
    tore2 = 0;
    return false;
  }
  Grenzen(t1, t2, grenze1, grenze2);
  return true;
}

inline void CSpiel::Grenzen(const STeam* t1, const STeam* t2, unsigned& grenze1,
                            unsigned& grenze2) const {
  // Both teams come from the ranking list of one plan, so they share its
  // scale and its thresholds. A team of no plan has none: it plays at its
  // scale the slow way, as does a difference beyond the table.
  const std::int64_t differenz = std::int64_t{t1->punkte} - t2->punkte + heimvorteil_;
  const int* grenzen = t1->grenzen;
  if (grenzen == nullptr || differenz < kTabelleMin || differenz > kTabelleMax) [[unlikely]] {
    grenze1 = static_cast<unsigned>(Grenze(differenz, t1->skala));
    grenze2 = static_cast<unsigned>(Grenze(-differenz, t1->skala));
    return;
  }
  grenze1 = static_cast<unsigned>(grenzen[differenz - kTabelleMin]);
  grenze2 = static_cast<unsigned>(grenzen[-differenz - kTabelleMin]);
}

// The order of the draws decides every result: regular time side 1, side 2,
// side 1, ...; then, in a knockout match that is level, extra time in the
// same way; then, if still level, all ten kicks; then pairs of kicks until
// the score differs. Scores are counted branch-free: a draw decides a goal.
template <class Ziehe>
inline void CSpiel::Spielen(Ziehe& ziehe) {
  unsigned grenze1 = 0;
  unsigned grenze2 = 0;
  if (!Anpfiff(grenze1, grenze2)) return;
  // Draws and thresholds are never negative; compared as unsigned numbers a
  // goal costs a compare and an add with carry.
  auto tor = [&ziehe](unsigned grenze) { return static_cast<unsigned>(ziehe()) < grenze; };

  unsigned a = 0;
  unsigned b = 0;
  for (int i = 0; i < kChancen; ++i) {
    a += tor(grenze1);
    b += tor(grenze2);
  }
  regulaer1_ = static_cast<std::int32_t>(a);
  regulaer2_ = static_cast<std::int32_t>(b);
  if (ko && a == b) [[unlikely]] {
    for (int i = 0; i < kChancenVerlaengerung; ++i) {
      a += tor(grenze1);
      b += tor(grenze2);
    }
    verlaengerung_ = true;
    verlaengert1_ = static_cast<std::int32_t>(a);
    verlaengert2_ = static_cast<std::int32_t>(b);
    if (a == b) {
      elfmeter_ = true;
      for (int i = 0; i < kElfmeter; ++i) {
        a += tor(kElfmeterGrenze);
        b += tor(kElfmeterGrenze);
      }
      while (a == b) {
        a += tor(kElfmeterGrenze);
        b += tor(kElfmeterGrenze);
      }
    }
  }
  tore1 = static_cast<std::int32_t>(a);
  tore2 = static_cast<std::int32_t>(b);
}

// The same play from draws worked out ahead: the same draws, the same
// result. In a knockout match, extra time and the ten kicks are counted from
// the draws that would follow whether or not they are played, and count
// only when they are: whether a match is level is random, and a branch on
// it would often go the wrong way.
inline void CSpiel::Spielen(CZieher& ziehe) {
  unsigned grenze1 = 0;
  unsigned grenze2 = 0;
  if (!Anpfiff(grenze1, grenze2)) return;
  static_assert(2 * (kChancen + kChancenVerlaengerung + kElfmeter) <= CZieher::kReserve);
  ziehe.Bereit();
  const std::uint16_t* z = ziehe.Vorschau();
  unsigned a = 0;
  unsigned b = 0;
  TorePaare(z, kChancen, grenze1, grenze2, a, b);
  regulaer1_ = static_cast<std::int32_t>(a);
  regulaer2_ = static_cast<std::int32_t>(b);
  if (!ko) {
    ziehe.Nimm(2 * kChancen);
  } else {
    unsigned va = 0;
    unsigned vb = 0;
    TorePaare(z + 2 * kChancen, kChancenVerlaengerung, grenze1, grenze2, va, vb);
    const unsigned verlaengerung = a == b;
    a += va & (0u - verlaengerung);
    b += vb & (0u - verlaengerung);
    verlaengert1_ = static_cast<std::int32_t>(a);
    verlaengert2_ = static_cast<std::int32_t>(b);
    unsigned ea = 0;
    unsigned eb = 0;
    TorePaare(z + 2 * (kChancen + kChancenVerlaengerung), kElfmeter, kElfmeterGrenze,
              kElfmeterGrenze, ea, eb);
    const unsigned elfmeter = verlaengerung & unsigned{a == b};
    a += ea & (0u - elfmeter);
    b += eb & (0u - elfmeter);
    verlaengerung_ = verlaengerung != 0;
    elfmeter_ = elfmeter != 0;
    ziehe.Nimm(static_cast<int>(2 * kChancen + 2 * kChancenVerlaengerung * verlaengerung +
                                2 * kElfmeter * elfmeter));
    while (a == b) {  // sudden death, rare
      ziehe.Bereit();
      a += static_cast<unsigned>(ziehe()) < kElfmeterGrenze;
      b += static_cast<unsigned>(ziehe()) < kElfmeterGrenze;
    }
  }
  tore1 = static_cast<std::int32_t>(a);
  tore2 = static_cast<std::int32_t>(b);
}

}  // namespace wm

#endif  // WM_SPIEL_H
