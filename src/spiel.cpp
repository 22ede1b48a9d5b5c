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

int Elfmeter() { return Zufall().Ziehe() < kElfmeterSchwelle ? 1 : 0; }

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
  CZufall& zufall = Zufall();

  if (drucken) std::cout << t1->name << " - " << t2->name << " ";
  for (int i = 0; i < kChancen; ++i) {
    tore1 += zufall.Ziehe() < grenze1;
    tore2 += zufall.Ziehe() < grenze2;
  }
  if (drucken) std::cout << tore1 << ":" << tore2;

  if (ko && tore1 == tore2) {
    for (int i = 0; i < kChancenVerlaengerung; ++i) {
      tore1 += zufall.Ziehe() < grenze1;
      tore2 += zufall.Ziehe() < grenze2;
    }
    if (drucken) std::cout << " -> " << tore1 << ":" << tore2 << " n.V.";
    if (tore1 == tore2) {
      for (int i = 0; i < kElfmeter; ++i) {
        tore1 += Elfmeter();
        tore2 += Elfmeter();
      }
      while (tore1 == tore2) {
        tore1 += Elfmeter();
        tore2 += Elfmeter();
      }
      if (drucken) std::cout << " -> " << tore1 << ":" << tore2 << " n.E.";
    }
  }
  if (drucken) std::cout << std::endl;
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
