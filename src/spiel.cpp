#include "spiel.h"

#include <array>
#include <cmath>
#include <iostream>

#include "zufall.h"

namespace {

constexpr double kExponent = 0.0037;
constexpr double kFaktor = 1.1015;
constexpr double kTeiler = 5.0;
constexpr float kSkala = 32767.0f;
constexpr int kChancen = 5;
constexpr int kChancenVerlaengerung = 2;
constexpr int kElfmeter = 5;
constexpr double kElfmeterSchwelle = 26213.6;

// Beyond these differences the probability no longer changes for the draws:
// at -27692 and below it is 0, from +409 on it exceeds 1.
constexpr int kTabelleMin = -30000;
constexpr int kTabelleMax = 30000;

int GrenzeBerechnen(std::int32_t differenz) {
  // The threshold p * 32767 is formed exactly in double; a draw x scores
  // when x < threshold, which for integers is x < ceil(threshold).
  double schwelle = static_cast<double>(CSpiel::GetP(differenz)) * static_cast<double>(kSkala);
  if (!(schwelle < CZufall::kMaximum + 1.0)) return CZufall::kMaximum + 1;
  return static_cast<int>(std::ceil(schwelle));
}

// The ranking points never change while matches are played, so the
// thresholds of every possible difference are worked out once.
const std::array<int, kTabelleMax - kTabelleMin + 1>& GrenzTabelle() {
  static const auto tabelle = [] {
    std::array<int, kTabelleMax - kTabelleMin + 1> t{};
    for (int d = kTabelleMin; d <= kTabelleMax; ++d) t[d - kTabelleMin] = GrenzeBerechnen(d);
    return t;
  }();
  return tabelle;
}

const auto& kGrenzen = GrenzTabelle();

// A kick scores when the draw is below 26213.6, that is for the integer
// draws below the next integer up.
constexpr int kElfmeterGrenze =
    static_cast<int>(kElfmeterSchwelle) + (kElfmeterSchwelle > static_cast<int>(kElfmeterSchwelle));
static_assert(kElfmeterGrenze == 26214);

// The scores of one match as it goes on.
struct SVerlauf {
  int regulaer1 = 0, regulaer2 = 0;        // after regular time
  int verlaengert1 = 0, verlaengert2 = 0;  // after extra time, if played
  int tore1 = 0, tore2 = 0;                // final, penalties included
  bool verlaengerung = false;
  bool elfmeter = false;
};

// Plays one match with the draws `ziehe` gives, in the order that decides
// every result: regular time side 1, side 2, side 1, ...; then extra time;
// then all ten kicks; then pairs of kicks until the score differs.
template <class Ziehe>
SVerlauf Spielen(Ziehe& ziehe, int grenze1, int grenze2, bool ko) {
  SVerlauf v;
  int a = 0;
  int b = 0;
  for (int i = 0; i < kChancen; ++i) {
    a += ziehe() < grenze1;
    b += ziehe() < grenze2;
  }
  v.regulaer1 = a;
  v.regulaer2 = b;
  if (ko && a == b) {
    for (int i = 0; i < kChancenVerlaengerung; ++i) {
      a += ziehe() < grenze1;
      b += ziehe() < grenze2;
    }
    v.verlaengerung = true;
    v.verlaengert1 = a;
    v.verlaengert2 = b;
    if (a == b) {
      v.elfmeter = true;
      for (int i = 0; i < kElfmeter; ++i) {
        a += ziehe() < kElfmeterGrenze;
        b += ziehe() < kElfmeterGrenze;
      }
      while (a == b) {
        a += ziehe() < kElfmeterGrenze;
        b += ziehe() < kElfmeterGrenze;
      }
    }
  }
  v.tore1 = a;
  v.tore2 = b;
  return v;
}

}  // namespace

void CSpiel::SetLinks(CLink seite1, CLink seite2, bool k) {
  link1 = seite1;
  link2 = seite2;
  ko = k;
}

float CSpiel::GetP(std::int32_t differenz) {
  double p = std::exp(static_cast<double>(differenz) * kExponent) * kFaktor / kTeiler;
  return static_cast<float>(p);
}

int CSpiel::Grenze(std::int64_t differenz) {
  if (differenz < kTabelleMin) differenz = kTabelleMin;
  if (differenz > kTabelleMax) differenz = kTabelleMax;
  return kGrenzen[differenz - kTabelleMin];
}

void CSpiel::Simulieren(bool drucken) {
  STeam* t1 = link1.GetTeam();
  STeam* t2 = link2.GetTeam();
  tore1 = 0;
  tore2 = 0;
  if (t1 == nullptr || t2 == nullptr) return;  // the schedule reader fills every slot
  const std::int64_t differenz = std::int64_t{t1->punkte} - t2->punkte;
  const int grenze1 = Grenze(differenz);
  const int grenze2 = Grenze(-differenz);

  // The whole match is drawn first and printed afterwards; the output is the
  // same as if each part were written as soon as it is decided.
  SVerlauf verlauf;
  Zufall().Ziehungen([&](auto ziehe) { verlauf = Spielen(ziehe, grenze1, grenze2, ko); });
  tore1 = verlauf.tore1;
  tore2 = verlauf.tore2;

  if (!drucken) return;
  std::cout << t1->name << " - " << t2->name << " " << verlauf.regulaer1 << ":"
            << verlauf.regulaer2;
  if (verlauf.verlaengerung) {
    std::cout << " -> " << verlauf.verlaengert1 << ":" << verlauf.verlaengert2 << " n.V.";
  }
  if (verlauf.elfmeter) std::cout << " -> " << tore1 << ":" << tore2 << " n.E.";
  std::cout << std::endl;
}

std::int32_t CSpiel::Punkte(CLink link) {
  link1.GetTeam();
  link2.GetTeam();
  return PunkteVon(link.GetTeam());
}

std::int32_t CSpiel::Tore(CLink link) {
  link1.GetTeam();
  link2.GetTeam();
  return ToreVon(link.GetTeam());
}

std::int32_t CSpiel::GGTore(CLink link) {
  link1.GetTeam();
  link2.GetTeam();
  return GGToreVon(link.GetTeam());
}

bool CSpiel::Dabei(CLink link) {
  link1.GetTeam();
  link2.GetTeam();
  return DabeiVon(link.GetTeam());
}
