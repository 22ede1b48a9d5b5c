/*
 * Scores match forecasts against results and writes the findings as a text table or as CSV.
 * Bewerten sums the figures per round and over all matches in SSumme, then has BeiSkala forecast
 * the same matches anew over a grid of scales and home advantages, keeping the point with the
 * least log loss. Both writers only read the finished SBewertung and take its last row as the
 * total, so they need at least one row. The Elo sections appear only once a caller has switched
 * elo on.
 */
#include "chancen/bewertung.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "basis/csv.h"
#include "turnier/spiel.h"

namespace wm {

namespace {

constexpr int kSkalaVon = 10;
constexpr int kSkalaBis = 150;
constexpr int kSkalaSchritt = 5;
constexpr int kHeimVon = 0;
constexpr int kHeimBis = 150;
constexpr int kHeimSchritt = 5;

struct SSumme {
  std::size_t spiele = 0;
  SWertung modell;
  SWertung raten;

  void Add(const SWertung& m, const SWertung& r) {
    ++spiele;
    modell.brier += m.brier;
    modell.rps += m.rps;
    modell.logLoss += m.logLoss;
    raten.brier += r.brier;
    raten.rps += r.rps;
    raten.logLoss += r.logLoss;
  }
  // Turns the sums into means without changing them. At least one match must have been added,
  // since dividing by n has no meaning at 0.
  SBewertungsZeile Zeile(const std::string& runde) const {
    SBewertungsZeile zeile;
    zeile.runde = runde;
    zeile.spiele = spiele;
    const double n = static_cast<double>(spiele);
    zeile.modell = {modell.brier / n, modell.rps / n, modell.logLoss / n};
    zeile.raten = {raten.brier / n, raten.rps / n, raten.logLoss / n};
    return zeile;
  }
};

// The figures over all matches at one scale and home advantage.
SWertung BeiSkala(const std::vector<SBewertetesSpiel>& spiele, int prozent, int heimvorteil) {
  SSumme summe;
  for (const SBewertetesSpiel& spiel : spiele) {
    // The factor heim gives the advantage to the right side: with a difference of 40 and an
    // advantage of 60, heim 1 gives 100, heim -1 gives -20 and heim 0 leaves 40.
    const std::int64_t differenz = spiel.differenz + std::int64_t{spiel.heim} * heimvorteil;
    // Side 2 sees the same difference with the opposite sign. The last argument is false because
    // only the result after 90 minutes is scored.
    const SQuote quote = QuoteAusGrenzen(GrenzeBeiSkala(differenz, prozent),
                                         GrenzeBeiSkala(-differenz, prozent), false);
    summe.Add(Werte(quote, spiel.ausgang), SWertung{});
  }
  return summe.Zeile("").modell;
}

using BewertungElo = SBewertung::SElo;

// A K of the scan: whole, or with its decimals.
std::string ZahlKurz(double wert) {
  std::ostringstream text;
  text << wert;
  return text.str();
}

std::string Zahl3(double wert) {
  if (std::isinf(wert)) return "unendl.";
  std::ostringstream text;
  text << std::fixed << std::setprecision(3) << wert;
  return text.str();
}

}  // namespace

EAusgang AusgangNach(std::int32_t a, std::int32_t b) {
  if (a > b) return EAusgang::kSieg1;
  if (a < b) return EAusgang::kSieg2;
  return EAusgang::kUnentschieden;
}

SWertung Werte(const SQuote& quote, EAusgang ausgang) {
  const double p[3] = {quote.sieg1, quote.unentschieden, quote.sieg2};
  // The enumerators count from 0 in the order of p, so the outcome is an index into it; OhneChance
  // relies on the same order.
  const int eingetreten = static_cast<int>(ausgang);
  SWertung wertung;
  double kumuliert = 0;
  double kumuliertEingetreten = 0;
  for (int i = 0; i < 3; ++i) {
    const double y = i == eingetreten ? 1.0 : 0.0;
    wertung.brier += (p[i] - y) * (p[i] - y);
    // The third cumulative pair is left out: both sums are 1 there, so it would add nothing.
    if (i < 2) {
      kumuliert += p[i];
      kumuliertEingetreten += y;
      wertung.rps += (kumuliert - kumuliertEingetreten) * (kumuliert - kumuliertEingetreten);
    }
  }
  wertung.rps /= 2;
  wertung.logLoss = -std::log(std::max(p[eingetreten], kMindestChance));
  return wertung;
}

// Tells a chance of 0 from a tiny one, which logLoss cannot: through the floor in Werte both 0 and
// 0.00005 cost 9.21.
bool OhneChance(const SQuote& quote, EAusgang ausgang) {
  const double p[3] = {quote.sieg1, quote.unentschieden, quote.sieg2};
  return p[static_cast<int>(ausgang)] <= 0;
}

// Worked out per match because rps depends on the outcome: 0.278 for a win or loss, 0.111 for a
// draw. The other two are constant, brier 0.667 and logLoss ln(3) = 1.099.
SWertung Raten(EAusgang ausgang) {
  SQuote drittel;
  drittel.sieg1 = drittel.unentschieden = drittel.sieg2 = 1.0 / 3.0;
  return Werte(drittel, ausgang);
}

int GrenzeBeiSkala(std::int64_t differenz, int prozent) {
  return CSpiel::GrenzeBei(differenz, prozent);
}

SBewertung Bewerten(const std::vector<SBewertetesSpiel>& spiele) {
  SBewertung bewertung;
  std::vector<std::string> runden;
  std::vector<SSumme> summen;
  SSumme gesamt;
  for (const SBewertetesSpiel& spiel : spiele) {
    // The linear search keeps the rounds in order of first appearance. The index r serves both
    // runden and summen, so the two must grow together.
    std::size_t r = 0;
    while (r < runden.size() && runden[r] != spiel.runde) ++r;
    if (r == runden.size()) {
      runden.push_back(spiel.runde);
      summen.emplace_back();
    }
    // The rows use the forecast stored with the match; the scan further down ignores it and works
    // from differenz.
    const SWertung modell = Werte(spiel.quote, spiel.ausgang);
    const SWertung raten = Raten(spiel.ausgang);
    summen[r].Add(modell, raten);
    gesamt.Add(modell, raten);
  }
  for (std::size_t r = 0; r < runden.size(); ++r) {
    bewertung.zeilen.push_back(summen[r].Zeile(runden[r]));
  }
  // This is the mean over matches, not over rounds: a round of three matches weighs three times as
  // much as a round of one. It must stay last, since both writers find it with back().
  bewertung.zeilen.push_back(gesamt.Zeile("Gesamt"));

  for (const SBewertetesSpiel& spiel : spiele)
    bewertung.mitHeim = bewertung.mitHeim || spiel.heim != 0;
  // Home advantage in the outer loop: of equal figures the first found is
  // kept, the smallest home advantage and at it the smallest scale.
  const int heimBis = bewertung.mitHeim ? kHeimBis : kHeimVon;
  // beste starts with a logLoss of 0, which a real figure would not beat, so the first grid point
  // has to be taken without comparing.
  bool erste = true;
  for (int heimvorteil = kHeimVon; heimvorteil <= heimBis; heimvorteil += kHeimSchritt) {
    for (int prozent = kSkalaVon; prozent <= kSkalaBis; prozent += kSkalaSchritt) {
      const SWertung wertung = BeiSkala(spiele, prozent, heimvorteil);
      if (erste || wertung.logLoss < bewertung.beste.wertung.logLoss) {
        bewertung.beste = {prozent, wertung, heimvorteil};
        erste = false;
      }
    }
    // After the first outer pass beste has seen only a home advantage of 0, so this copy must be
    // taken before later passes can replace it.
    if (heimvorteil == kHeimVon) bewertung.ohneHeim = bewertung.beste;
  }
  return bewertung;
}

void BewertungSchreiben(std::ostream& aus, const SBewertung& bewertung) {
  std::size_t breite = 5;
  for (const SBewertungsZeile& zeile : bewertung.zeilen) {
    if (zeile.runde.size() > breite) breite = zeile.runde.size();
  }
  const std::size_t spiele = bewertung.zeilen.back().spiele;
  aus << "Bewertung der Prognosen: " << spiele << (spiele == 1 ? " Ergebnis" : " Ergebnisse")
      << " (Sieg, Unentschieden, Niederlage nach 90 Minuten)\n";
  aus << "(0 ist perfekt; 'Raten' = je ein Drittel)\n";
  if (bewertung.elo.an) {
    aus << "Ranglistenpunkte fortgeschrieben (Elo: " << bewertung.elo.regel
        << "): jedes Ergebnis mit den\nPunkten vor ihm bewertet, in der Reihenfolge der Datei\n";
  }
  aus << '\n';
  // setw holds for the next item only, while left and right stay in force, hence the switch back
  // to right after the first column.
  aus << std::left << std::setw(static_cast<int>(breite)) << "Runde" << std::right << std::setw(8)
      << "Spiele" << std::setw(9) << "Brier" << std::setw(9) << "Raten" << std::setw(9) << "RPS"
      << std::setw(9) << "Raten" << std::setw(9) << "LogLoss" << std::setw(9) << "Raten" << '\n';
  for (const SBewertungsZeile& zeile : bewertung.zeilen) {
    aus << std::left << std::setw(static_cast<int>(breite)) << zeile.runde << std::right
        << std::setw(8) << zeile.spiele << std::setw(9) << Zahl3(zeile.modell.brier) << std::setw(9)
        << Zahl3(zeile.raten.brier) << std::setw(9) << Zahl3(zeile.modell.rps) << std::setw(9)
        << Zahl3(zeile.raten.rps) << std::setw(9) << Zahl3(zeile.modell.logLoss) << std::setw(9)
        << Zahl3(zeile.raten.logLoss) << '\n';
  }
  auto zahlen = [&aus](const SWertung& wertung) {
    aus << " mit Brier " << Zahl3(wertung.brier) << ", RPS " << Zahl3(wertung.rps) << ", LogLoss "
        << Zahl3(wertung.logLoss) << '\n';
  };
  auto werte = [&zahlen](const SSkala& skala) { zahlen(skala.wertung); };
  const SSkala& beste = bewertung.beste;
  if (!bewertung.mitHeim) {
    // The limits and step are spelled out in these two texts and have to follow the kSkala and
    // kHeim constants by hand.
    aus << "\nBeste Skala fuer diese Ergebnisse (geringster LogLoss, 10 bis 150 Prozent in "
           "Schritten von 5):\n"
        << beste.prozent << " Prozent";
    werte(beste);
  } else {
    aus << "\nBeste Skala und bester Heimvorteil fuer diese Ergebnisse (geringster LogLoss;\n"
           "Skala 10 bis 150 Prozent in Schritten von 5, Heimvorteil 0 bis 150 Punkte in\n"
           "Schritten von 5):\n"
        << beste.prozent << " Prozent, Heimvorteil " << beste.heimvorteil << " Punkte";
    werte(beste);
    aus << "Ohne Heimvorteil: " << bewertung.ohneHeim.prozent << " Prozent";
    werte(bewertung.ohneHeim);
  }
  const BewertungElo& elo = bewertung.elo;
  if (elo.an) {
    aus << "\nBestes K fuer diese Ergebnisse (K " << kEloKVon << " bis " << kEloKBis
        << " in Schritten von " << kEloKSchritt << ",\n"
        << (bewertung.mitHeim ? "jeweils mit Skala und Heimvorteil wie oben):\n"
                              : "jeweils mit der Skala wie oben):\n")
        << "K " << ZahlKurz(elo.k) << ", " << elo.beste.prozent << " Prozent";
    if (bewertung.mitHeim) aus << ", Heimvorteil " << elo.beste.heimvorteil << " Punkte";
    werte(elo.beste);
    aus << "\nFortgeschrieben gegen fest (Skala " << elo.skala << " Prozent";
    if (bewertung.mitHeim) aus << ", Heimvorteil " << elo.heimvorteil << " Punkte";
    aus << "):\nfortgeschrieben (" << elo.regel << ")";
    zahlen(bewertung.zeilen.back().modell);
    aus << "fest (Punkte der Rangliste)";
    zahlen(elo.fest);
  }
  aus.flush();
}

void BewertungCsvSchreiben(std::ostream& aus, const SBewertung& bewertung) {
  auto zeile = [&aus](const std::string& runde, std::size_t spiele, const SWertung& w) {
    aus << CsvFeld(runde) << ',' << spiele << ',' << CsvZahl(w.brier) << ',' << CsvZahl(w.rps)
        << ',' << CsvZahl(w.logLoss) << '\n';
  };
  aus << "Runde,Spiele,Brier,RPS,LogLoss\n";
  for (const SBewertungsZeile& z : bewertung.zeilen) zeile(z.runde, z.spiele, z.modell);
  const SBewertungsZeile& gesamt = bewertung.zeilen.back();
  // The extra rows put a label in the Runde column and carry the total count, as their figures are
  // means over all matches.
  zeile("Raten", gesamt.spiele, gesamt.raten);
  const SSkala& beste = bewertung.beste;
  std::string skala = "Skala " + std::to_string(beste.prozent);
  if (bewertung.mitHeim) skala += " Heimvorteil " + std::to_string(beste.heimvorteil);
  zeile(skala, gesamt.spiele, beste.wertung);
  const BewertungElo& elo = bewertung.elo;
  if (elo.an) {
    zeile("Fest", gesamt.spiele, elo.fest);
    std::string mitK = "Skala " + std::to_string(elo.beste.prozent);
    if (bewertung.mitHeim) mitK += " Heimvorteil " + std::to_string(elo.beste.heimvorteil);
    zeile(mitK + " K " + ZahlKurz(elo.k), gesamt.spiele, elo.beste.wertung);
  }
  aus.flush();
}

}  // namespace wm
