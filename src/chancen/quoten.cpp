#include "chancen/quoten.h"

#include <array>
#include <map>

#include "basis/zufall.h"
#include "turnier/gruppe.h"
#include "turnier/hinrueckdaten.h"
#include "turnier/spiel.h"

namespace wm {

namespace {

constexpr double kZiehungen = 32768.0;  // draws 0 ... 32767
constexpr int kChancen = 5;
constexpr int kChancenVerlaengerung = 2;
constexpr int kElfmeter = 5;
constexpr int kElfmeterGrenze = 26214;  // draws below 26213.6

// P(k of n chances converted), k = 0 ... n.
template <int N>
std::array<double, N + 1> Binomial(double p) {
  std::array<double, N + 1> wahrscheinlichkeit{};
  for (int k = 0; k <= N; ++k) {
    double wert = 1.0;
    for (int i = 0; i < k; ++i) wert = wert * (N - i) / (i + 1) * p;
    for (int i = k; i < N; ++i) wert *= 1.0 - p;
    wahrscheinlichkeit[k] = wert;
  }
  return wahrscheinlichkeit;
}

struct SVergleich {
  double mehr1 = 0;  // side 1 scores more
  double gleich = 0;
  double mehr2 = 0;
};

template <int N>
SVergleich Vergleiche(double p1, double p2) {
  const std::array<double, N + 1> a = Binomial<N>(p1);
  const std::array<double, N + 1> b = Binomial<N>(p2);
  SVergleich v;
  for (int i = 0; i <= N; ++i) {
    for (int j = 0; j <= N; ++j) {
      const double beide = a[i] * b[j];
      if (i > j) v.mehr1 += beide;
      if (i == j) v.gleich += beide;
      if (i < j) v.mehr2 += beide;
    }
  }
  return v;
}

const std::vector<SPartie> kKeinePartien;

// In a league and in a two-legged tie, a result names the home side first.
bool IstBekannt(const CGruppe& gruppe, const STeam* a, const STeam* b) {
  const bool mitHeim = gruppe.IstLiga() || gruppe.IstHinRueck();
  for (const SBekannt& bekannt : gruppe.Bekannt()) {
    if ((bekannt.team1 == a && bekannt.team2 == b) ||
        (!mitHeim && bekannt.team1 == b && bekannt.team2 == a)) {
      return true;
    }
  }
  return false;
}

// The chance that side 1, kicking first, wins a shoot-out.
double ElfmeterSieg1() {
  const double q = kElfmeterGrenze / kZiehungen;
  const SVergleich elfmeter = Vergleiche<kElfmeter>(q, q);
  // Sudden death: a pair of kicks decides for side 1 with q (1 - q), for
  // side 2 with (1 - q) q, and is repeated otherwise.
  const double nachSchuss1 = q * (1.0 - q);
  const double nachSchuss2 = (1.0 - q) * q;
  return elfmeter.mehr1 + elfmeter.gleich * (nachSchuss1 / (nachSchuss1 + nachSchuss2));
}

}  // namespace

double HinRueckHeimWeiter(int hinHeim, int hinGast, int rueckHeim, int rueckGast,
                          bool auswaertstore, const SStand* hin) {
  const auto g1 = Binomial<kChancen>(hinHeim / kZiehungen);  // G's goals in the first leg
  const auto h1 = Binomial<kChancen>(hinGast / kZiehungen);
  const auto h2 = Binomial<kChancen>(rueckHeim / kZiehungen);
  const auto g2 = Binomial<kChancen>(rueckGast / kZiehungen);
  const auto hv = Binomial<kChancenVerlaengerung>(rueckHeim / kZiehungen);
  const auto gv = Binomial<kChancenVerlaengerung>(rueckGast / kZiehungen);
  const double elfmeter = ElfmeterSieg1();
  double weiter = 0;
  auto zweitesSpiel = [&](int gHin, int hHin, double gewicht) {
    for (int h = 0; h <= kChancen; ++h) {
      for (int g = 0; g <= kChancen; ++g) {
        const double w = gewicht * h2[h] * g2[g];
        const int heim = hHin + h;
        const int gast = gHin + g;
        if (heim != gast) {
          weiter += heim > gast ? w : 0.0;
          continue;
        }
        if (auswaertstore && hHin != g) {
          weiter += hHin > g ? w : 0.0;
          continue;
        }
        for (int a = 0; a <= kChancenVerlaengerung; ++a) {
          for (int b = 0; b <= kChancenVerlaengerung; ++b) {
            const double wv = w * hv[a] * gv[b];
            if (a != b) {
              weiter += a > b ? wv : 0.0;
            } else if (!(auswaertstore && b > 0)) {  // G's goals in extra time are away goals
              weiter += wv * elfmeter;
            }
          }
        }
      }
    }
  };
  if (hin != nullptr) {
    zweitesSpiel(hin->tore1, hin->tore2, 1.0);
    return weiter;
  }
  for (int g = 0; g <= kChancen; ++g) {
    for (int h = 0; h <= kChancen; ++h) zweitesSpiel(g, h, g1[g] * h1[h]);
  }
  return weiter;
}

std::string SpielBezeichnung(const SOffenesSpiel& spiel) {
  switch (spiel.bein) {
    case EBein::kHinspiel:
      return spiel.spiel + " Hinspiel";
    case EBein::kRueckspiel:
      return spiel.spiel + " Rueckspiel";
    case EBein::kOffen:
      return spiel.spiel + " Hin/Rueck";
    default:
      return spiel.spiel;
  }
}

SQuote QuoteAusGrenzen(int grenze1, int grenze2, bool ko) {
  const double p1 = grenze1 / kZiehungen;
  const double p2 = grenze2 / kZiehungen;
  const SVergleich regulaer = Vergleiche<kChancen>(p1, p2);
  SQuote quote;
  quote.sieg1 = regulaer.mehr1;
  quote.unentschieden = regulaer.gleich;
  quote.sieg2 = regulaer.mehr2;
  quote.tore1 = kChancen * p1;
  quote.tore2 = kChancen * p2;
  if (!ko) return quote;

  const SVergleich verlaengerung = Vergleiche<kChancenVerlaengerung>(p1, p2);
  const double q = kElfmeterGrenze / kZiehungen;
  const SVergleich elfmeter = Vergleiche<kElfmeter>(q, q);
  // Sudden death: a pair of kicks decides for side 1 with q (1 - q), for
  // side 2 with (1 - q) q, and is repeated otherwise; the geometric series
  // gives each side half, since both kick alike.
  const double nachSchuss1 = q * (1.0 - q);
  const double nachSchuss2 = (1.0 - q) * q;
  const double stechen1 = nachSchuss1 / (nachSchuss1 + nachSchuss2);
  const double elfmeter1 = elfmeter.mehr1 + elfmeter.gleich * stechen1;
  const double elfmeter2 = elfmeter.mehr2 + elfmeter.gleich * (1.0 - stechen1);
  quote.weiter1 =
      regulaer.mehr1 + regulaer.gleich * (verlaengerung.mehr1 + verlaengerung.gleich * elfmeter1);
  quote.weiter2 =
      regulaer.mehr2 + regulaer.gleich * (verlaengerung.mehr2 + verlaengerung.gleich * elfmeter2);
  return quote;
}

SQuote QuoteZwischen(const STeam& team1, const STeam& team2, bool ko, std::int32_t heimvorteil) {
  const std::int64_t differenz = std::int64_t{team1.punkte} - team2.punkte + heimvorteil;
  return QuoteAusGrenzen(CSpiel::Grenze(differenz, team1.skala),
                         CSpiel::Grenze(-differenz, team1.skala), ko);
}

namespace {

// The open legs of a two-legged tie whose two teams are certain, the first
// leg first when it is known which one that is.
void HinRueckOffen(CGruppe& gruppe, std::vector<SOffenesSpiel>& spiele) {
  CLink slot1 = gruppe.DateiSlot(1);
  CLink slot2 = gruppe.DateiSlot(2);
  const STeam* t1 = slot1.GetTeam();
  const STeam* t2 = slot2.GetTeam();
  if (t1 == nullptr || t2 == nullptr || t1 == t2 || gruppe.Spiele().size() != 2) return;
  // Who hosts first, as the play decides it; -1 while it is to be drawn.
  const SBekannt* hin = gruppe.BekanntesHinspiel(t1, t2);
  const SHinRueckRegeln& regeln = gruppe.HinRueckRegeln();
  const int zweiterZuerst = gruppe.HinspielGastgeber(slot1, slot2, hin) - 1;
  const std::int32_t vorteil = gruppe.Heimvorteil();
  const STeam* teams[2] = {t1, t2};
  // grenze[k][s]: in the leg with slot k at home, the threshold of slot s.
  int grenze[2][2];
  for (int k = 0; k < 2; ++k) {
    const std::int64_t d =
        std::int64_t{teams[k]->punkte} - teams[1 - k]->punkte + vorteil;  // host minus guest
    grenze[k][k] = CSpiel::Grenze(d, t1->skala);
    grenze[k][1 - k] = CSpiel::Grenze(-d, t1->skala);
  }
  // The chance of slot s to go through when slot `erster` hosts first.
  auto weiter = [&](int erster, int s) {
    const int zweiter = 1 - erster;
    const double heim = HinRueckHeimWeiter(
        grenze[erster][erster], grenze[erster][zweiter], grenze[zweiter][zweiter],
        grenze[zweiter][erster], regeln.auswaertstore, hin != nullptr ? &hin->stand : nullptr);
    return s == zweiter ? heim : 1.0 - heim;
  };
  auto chance = [&](int s) {
    if (zweiterZuerst < 0) return 0.5 * weiter(0, s) + 0.5 * weiter(1, s);
    return weiter(zweiterZuerst, s);
  };
  const double weiter1 = chance(0);
  const double weiter2 = chance(1);
  const int reihe[2] = {zweiterZuerst == 1 ? 1 : 0, zweiterZuerst == 1 ? 0 : 1};
  for (int i = 0; i < 2; ++i) {
    const int k = reihe[i];  // the leg with slot k at home
    const STeam* heim = teams[k];
    const STeam* gast = teams[1 - k];
    if (IstBekannt(gruppe, heim, gast)) continue;
    SOffenesSpiel spiel;
    spiel.spiel = gruppe.Name();
    spiel.mannschaft1 = heim->name;
    spiel.mannschaft2 = gast->name;
    spiel.quote = QuoteAusGrenzen(grenze[k][k], grenze[k][1 - k], false);
    spiel.quote.weiter1 = k == 0 ? weiter1 : weiter2;
    spiel.quote.weiter2 = k == 0 ? weiter2 : weiter1;
    spiel.differenz = std::int64_t{heim->punkte} - gast->punkte + vorteil;
    spiel.skala = heim->skala;
    spiel.bein = zweiterZuerst < 0 ? EBein::kOffen : i == 0 ? EBein::kHinspiel : EBein::kRueckspiel;
    spiele.push_back(spiel);
  }
}

}  // namespace

std::vector<SOffenesSpiel> QuotenOffenerSpiele(CSpielplan& plan) {
  std::vector<SOffenesSpiel> spiele;
  // Per entry, how many of its leading places are certain.
  std::map<const CGruppe*, std::int32_t> sicher;
  auto istSicher = [&sicher](const CLink& link) {
    if (link.GetGruppe() == nullptr) return true;
    const auto it = sicher.find(link.GetGruppe());
    return it != sicher.end() && link.GetPlatz() <= it->second;
  };
  for (CGruppe& gruppe : plan.Gruppen()) {
    gruppe.ErstelleSpielplan();
    bool alleSicher = true;
    for (std::int32_t platz = 1; platz <= gruppe.AnzahlTeams(); ++platz) {
      alleSicher = alleSicher && istSicher(gruppe.Slot(platz));
    }
    if (gruppe.IstHinRueck()) {
      if (alleSicher) HinRueckOffen(gruppe, spiele);
    } else {
      // A league's fixtures from "<partie" lines are built in their order,
      // each with its matchday.
      const std::vector<SPartie>& partien = gruppe.IstLiga() ? gruppe.Partien() : kKeinePartien;
      std::size_t nummer = 0;
      for (const CSpiel& spiel : gruppe.Spiele()) {
        const std::int32_t spieltag = nummer < partien.size() ? partien[nummer].spieltag : 0;
        ++nummer;
        CLink seite1 = spiel.Link1();
        CLink seite2 = spiel.Link2();
        if (!istSicher(seite1) || !istSicher(seite2)) continue;
        const STeam* team1 = seite1.GetTeam();
        const STeam* team2 = seite2.GetTeam();
        if (team1 == nullptr || team2 == nullptr || IstBekannt(gruppe, team1, team2)) continue;
        spiele.push_back({gruppe.Name(), team1->name, team2->name, spiel.IstKo(),
                          QuoteZwischen(*team1, *team2, spiel.IstKo(), spiel.Heimvorteil()),
                          std::int64_t{team1->punkte} - team2->punkte + spiel.Heimvorteil(),
                          spieltag, team1->skala});
      }
    }
    // Played once, so that later entries read its standing; certain when
    // nothing in it was left to chance. A ranking across groups whose
    // allocation table placed the teams that go through is certain in those
    // places when no lot decided who goes through: the table places them by
    // the set of their groups, whatever their order.
    const pcg32 vorher = Zufall().Generator();
    gruppe.Simulieren(nullptr);
    if (!alleSicher) continue;
    if (Zufall().Generator() == vorher) {
      sicher[&gruppe] = gruppe.AnzahlTeams();
    } else if (gruppe.IstDritte() && gruppe.ZeileZuletzt() > 0 && !gruppe.LosUeberSchnitt()) {
      sicher[&gruppe] = gruppe.Dritte()->weiter;
    }
  }
  // A single play is no run: its marks are cleared and not counted.
  plan.LaufEnde();
  plan.VerfehlteLaeufe();
  return spiele;
}

}  // namespace wm
