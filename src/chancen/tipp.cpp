#include "chancen/tipp.h"

#include <algorithm>

#include "turnier/spiel.h"

namespace wm {

namespace {

constexpr double kZiehungen = 32768.0;  // draws 0 ... 32767
constexpr int kChancen = 5;
constexpr int kChancenVerlaengerung = 2;
constexpr int kPunkteHoechstens = 1000;

// P(k of n chances converted), k = 0 ... n.
std::array<double, kToreHoechstens + 1> Binomial(int n, double p) {
  std::array<double, kToreHoechstens + 1> wahrscheinlichkeit{};
  for (int k = 0; k <= n; ++k) {
    double wert = 1.0;
    for (int i = 0; i < k; ++i) wert = wert * (n - i) / (i + 1) * p;
    for (int i = k; i < n; ++i) wert *= 1.0 - p;
    wahrscheinlichkeit[k] = wert;
  }
  return wahrscheinlichkeit;
}

// A whole number from 0 to kPunkteHoechstens, digits only.
bool LiesPunkte(const std::string& text, int& punkte) {
  if (text.empty() || text.size() > 4) return false;
  int wert = 0;
  for (char zeichen : text) {
    if (zeichen < '0' || zeichen > '9') return false;
    wert = wert * 10 + (zeichen - '0');
  }
  if (wert > kPunkteHoechstens) return false;
  punkte = wert;
  return true;
}

int Vorzeichen(int zahl) {
  return (zahl > 0) - (zahl < 0);
}

}  // namespace

std::string RegelLesen(const std::string& text, SRegel& regel) {
  const std::string muster = " (erlaubt: E:D:T, drei ganze Zahlen von 0 bis 1000, z.B. 4:3:2).";
  int werte[3] = {0, 0, 0};
  std::size_t anfang = 0;
  for (int i = 0; i < 3; ++i) {
    const std::size_t ende = i < 2 ? text.find(':', anfang) : text.size();
    if (ende == std::string::npos || !LiesPunkte(text.substr(anfang, ende - anfang), werte[i])) {
      return "Ungueltige Tippregel '" + text + "'" + muster;
    }
    anfang = ende + 1;
  }
  if (werte[0] < werte[1] || werte[1] < werte[2] || werte[0] == 0) {
    return "Ungueltige Tippregel '" + text +
           "': ein genauerer Treffer darf nicht weniger Punkte geben (erlaubt: E >= D >= T, "
           "E > 0, z.B. 4:3:2).";
  }
  regel = {werte[0], werte[1], werte[2]};
  return std::string();
}

std::string RegelText(const SRegel& regel) {
  return std::to_string(regel.exakt) + ":" + std::to_string(regel.differenz) + ":" +
         std::to_string(regel.tendenz);
}

SVerteilung VerteilungAusGrenzen(int grenze1, int grenze2, bool nachVerlaengerung) {
  const double p1 = grenze1 / kZiehungen;
  const double p2 = grenze2 / kZiehungen;
  const auto regulaer1 = Binomial(kChancen, p1);
  const auto regulaer2 = Binomial(kChancen, p2);
  const auto verlaengerung1 = Binomial(kChancenVerlaengerung, p1);
  const auto verlaengerung2 = Binomial(kChancenVerlaengerung, p2);
  SVerteilung verteilung;
  verteilung.hoechstens = nachVerlaengerung ? kChancen + kChancenVerlaengerung : kChancen;
  // The scores after 90 minutes first, then what extra time makes of the
  // level ones; the products are formed so that two equal teams get
  // exactly equal chances of a:b and b:a.
  for (int a = 0; a <= kChancen; ++a) {
    for (int b = 0; b <= kChancen; ++b) {
      if (!nachVerlaengerung || a != b) verteilung.chance[a][b] = regulaer1[a] * regulaer2[b];
    }
  }
  if (!nachVerlaengerung) return verteilung;
  for (int a = 0; a <= kChancen; ++a) {
    const double stand = regulaer1[a] * regulaer2[a];
    for (int x = 0; x <= kChancenVerlaengerung; ++x) {
      for (int y = 0; y <= kChancenVerlaengerung; ++y) {
        verteilung.chance[a + x][a + y] += stand * (verlaengerung1[x] * verlaengerung2[y]);
      }
    }
  }
  return verteilung;
}

std::string TippText(const STipp& tipp) {
  return std::to_string(tipp.tore1) + ":" + std::to_string(tipp.tore2);
}

std::vector<STipp> Tipps(const SVerteilung& verteilung, const SRegel& regel) {
  const int n = verteilung.hoechstens;
  // The chance of every goal difference d, at [d + n], each summed along
  // its diagonal from the fewest goals up; and of the three tendencies, each
  // summed from the smallest difference out. Both sides are summed alike,
  // so that two equal teams get exactly equal chances.
  std::array<double, 2 * kToreHoechstens + 1> differenz{};
  for (int d = -n; d <= n; ++d) {
    for (int b = std::max(0, -d); b <= n && b + d <= n; ++b)
      differenz[d + n] += verteilung.chance[b + d][b];
  }
  double tendenz[3] = {0, differenz[n], 0};  // loss, draw, win of side 1
  for (int d = 1; d <= n; ++d) {
    tendenz[0] += differenz[n - d];
    tendenz[2] += differenz[n + d];
  }

  std::vector<STipp> tipps;
  for (int a = 0; a <= n; ++a) {
    for (int b = 0; b <= n; ++b) {
      STipp tipp;
      tipp.tore1 = a;
      tipp.tore2 = b;
      tipp.exakt = verteilung.chance[a][b];
      tipp.differenz = differenz[a - b + n];
      tipp.tendenz = tendenz[Vorzeichen(a - b) + 1];
      tipp.punkte = regel.exakt * tipp.exakt + regel.differenz * (tipp.differenz - tipp.exakt) +
                    regel.tendenz * (tipp.tendenz - tipp.differenz);
      tipps.push_back(tipp);
    }
  }
  std::stable_sort(tipps.begin(), tipps.end(), [](const STipp& x, const STipp& y) {
    if (x.punkte != y.punkte) return x.punkte > y.punkte;
    if (x.tore1 + x.tore2 != y.tore1 + y.tore2) return x.tore1 + x.tore2 < y.tore1 + y.tore2;
    return x.tore1 > y.tore1;
  });
  return tipps;
}

std::vector<STipp> TippsFuer(const SOffenesSpiel& spiel, const SRegel& regel, bool nach120) {
  return Tipps(
      VerteilungAusGrenzen(CSpiel::Grenze(spiel.differenz, spiel.skala),
                           CSpiel::Grenze(-spiel.differenz, spiel.skala), nach120 && spiel.ko),
      regel);
}

}  // namespace wm
