// What is already certain and what impossible. The places of a table
// against a complete enumeration of its remaining scores, for many random
// groups of four and small leagues; the statuses of whole examples against
// their own forecast tables and against what their results say; the mode
// --sicher and the marks of the forecast table through the program.

#include "prognose/sicher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "basis/zufall.h"
#include "lesen/ergebnisse.h"
#include "prognose/prognose.h"
#include "prognose/tabellenlage.h"
#include "testhilfe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

// --- A table against the enumeration of its scores ------------------------

// A table with fixtures (i, j), each known with its score or still open.
struct SFall {
  int teams = 0;
  std::vector<std::pair<int, int>> spiele;
  std::vector<std::pair<int, int>> tore;  // of a known fixture
  std::vector<bool> offen;
};

SFall Zufallsfall(std::mt19937& zufall, int teams, bool hinUndRueck, int offen) {
  SFall fall;
  fall.teams = teams;
  for (int i = 0; i < teams; ++i) {
    for (int j = 0; j < teams; ++j) {
      if (i < j || (hinUndRueck && i != j)) fall.spiele.emplace_back(i, j);
    }
  }
  std::vector<int> reihe(fall.spiele.size());
  for (std::size_t k = 0; k < reihe.size(); ++k) reihe[k] = static_cast<int>(k);
  std::shuffle(reihe.begin(), reihe.end(), zufall);
  fall.offen.assign(fall.spiele.size(), false);
  for (int k = 0; k < offen; ++k)
    fall.offen[static_cast<std::size_t>(reihe[static_cast<std::size_t>(k)])] = true;
  std::uniform_int_distribution<int> tore(0, 3);
  for (std::size_t k = 0; k < fall.spiele.size(); ++k)
    fall.tore.emplace_back(tore(zufall), tore(zufall));
  return fall;
}

int Punkte(int tore, int gegentore) {
  return tore > gegentore ? 3 : (tore == gegentore ? 1 : 0);
}

STabellenLage LageVon(const SFall& fall, bool direkt = false) {
  STabellenLage lage;
  lage.direktPunkte = direkt;
  lage.punkte.assign(static_cast<std::size_t>(fall.teams), 0);
  for (std::size_t k = 0; k < fall.spiele.size(); ++k) {
    const auto [i, j] = fall.spiele[k];
    if (fall.offen[k]) {
      lage.offen.emplace_back(i, j);
    } else {
      const int p1 = Punkte(fall.tore[k].first, fall.tore[k].second);
      const int p2 = Punkte(fall.tore[k].second, fall.tore[k].first);
      lage.punkte[static_cast<std::size_t>(i)] += p1;
      lage.punkte[static_cast<std::size_t>(j)] += p2;
      if (direkt) lage.bekannt.push_back({i, j, p1, p2});
    }
  }
  return lage;
}

// The bands of places a forecast table asks about: every place, the first,
// the first two, and of a table of six the first four and the last ones.
std::vector<std::pair<int, int>> Baender(int n) {
  std::vector<std::pair<int, int>> baender;
  for (int p = 1; p <= n; ++p) baender.emplace_back(p, p);
  baender.emplace_back(1, 2);
  if (n >= 4) baender.emplace_back(1, 4);
  if (n >= 6) baender.emplace_back(n - 1, n);
  return baender;
}

std::uint64_t Band(int von, int bis) {
  std::uint64_t maske = 0;
  for (int p = von; p <= bis; ++p) maske |= std::uint64_t{1} << (p - 1);
  return maske;
}

// The status a mask of possible places gives a band.
EStatus StatusAus(std::uint64_t plaetze, int von, int bis) {
  const std::uint64_t band = Band(von, bis);
  if ((plaetze & band) == 0) return EStatus::kUnmoeglich;
  return (plaetze & ~band) == 0 ? EStatus::kSicher : EStatus::kOffen;
}

// What the enumeration of every score up to `grenze` goals a side finds for
// one team and one band: whether a completion puts the team in the band,
// whether one keeps it out (teams level on points, goal difference and
// goals in any order, as a lot would), and whether a completion leaves
// it to a tie-breaker after points.
struct SBefund {
  bool drin = false;
  bool draussen = false;
  bool gleichstand = false;
};

std::vector<SBefund> Aufzaehlen(const SFall& fall, int grenze,
                                const std::vector<std::pair<int, int>>& baender, bool direkt) {
  const int n = fall.teams;
  std::vector<SBefund> befund(static_cast<std::size_t>(n) * baender.size());
  std::vector<std::size_t> offen;
  for (std::size_t k = 0; k < fall.spiele.size(); ++k) {
    if (fall.offen[k]) offen.push_back(k);
  }
  const int je = (grenze + 1) * (grenze + 1);
  std::vector<int> stand(offen.size(), 0);
  for (;;) {
    std::vector<int> punkte(static_cast<std::size_t>(n), 0), differenz(punkte), tore(punkte);
    for (std::size_t k = 0; k < fall.spiele.size(); ++k) {
      auto [a, b] = fall.tore[k];
      const auto stelle = std::find(offen.begin(), offen.end(), k);
      if (stelle != offen.end()) {
        const int s = stand[static_cast<std::size_t>(stelle - offen.begin())];
        a = s / (grenze + 1);
        b = s % (grenze + 1);
      }
      const auto [i, j] = fall.spiele[k];
      punkte[static_cast<std::size_t>(i)] += Punkte(a, b);
      punkte[static_cast<std::size_t>(j)] += Punkte(b, a);
      differenz[static_cast<std::size_t>(i)] += a - b;
      differenz[static_cast<std::size_t>(j)] += b - a;
      tore[static_cast<std::size_t>(i)] += a;
      tore[static_cast<std::size_t>(j)] += b;
    }
    // With `direkt`: the points of the matches among teams level on points.
    std::vector<int> direktPunkte(static_cast<std::size_t>(n), 0);
    if (direkt) {
      for (std::size_t k = 0; k < fall.spiele.size(); ++k) {
        auto [a, b] = fall.tore[k];
        const auto stelle = std::find(offen.begin(), offen.end(), k);
        if (stelle != offen.end()) {
          const int s = stand[static_cast<std::size_t>(stelle - offen.begin())];
          a = s / (grenze + 1);
          b = s % (grenze + 1);
        }
        const auto i = static_cast<std::size_t>(fall.spiele[k].first);
        const auto j = static_cast<std::size_t>(fall.spiele[k].second);
        if (punkte[i] != punkte[j]) continue;
        direktPunkte[i] += Punkte(a, b);
        direktPunkte[j] += Punkte(b, a);
      }
    }
    for (int t = 0; t < n; ++t) {
      const auto wert = [&](int u) {
        const auto x = static_cast<std::size_t>(u);
        return std::make_tuple(punkte[x], direktPunkte[x], differenz[x], tore[x]);
      };
      const auto nachPunkten = [&](int u) {
        const auto x = static_cast<std::size_t>(u);
        return std::make_pair(punkte[x], direktPunkte[x]);
      };
      int besser = 0, gleich = 0, mehrPunkte = 0, gleichPunkte = 0;
      for (int u = 0; u < n; ++u) {
        if (u == t) continue;
        besser += wert(u) > wert(t);
        gleich += wert(u) == wert(t);
        mehrPunkte += nachPunkten(u) > nachPunkten(t);
        gleichPunkte += nachPunkten(u) == nachPunkten(t);
      }
      for (std::size_t b = 0; b < baender.size(); ++b) {
        const auto [von, bis] = baender[b];
        SBefund& f = befund[static_cast<std::size_t>(t) * baender.size() + b];
        const int hoch = besser + 1, tief = besser + gleich + 1;
        if (tief >= von && hoch <= bis) f.drin = true;
        if (hoch < von || tief > bis) f.draussen = true;
        const int hochP = mehrPunkte + 1, tiefP = mehrPunkte + gleichPunkte + 1;
        const bool entschieden = (hochP >= von && tiefP <= bis) || tiefP < von || hochP > bis;
        if (!entschieden) f.gleichstand = true;
      }
    }
    std::size_t m = 0;
    for (; m < stand.size(); ++m) {
      if (++stand[m] < je) break;
      stand[m] = 0;
    }
    if (m == stand.size()) break;
  }
  return befund;
}

// The places by points alone over every completion win, draw, loss, the
// least and most points of each place, and of each team on each place.
struct SNachPunkten {
  std::vector<std::uint64_t> plaetze;
  std::vector<int> platzMin, platzMax, teamMin, teamMax;
};

SNachPunkten NachPunkten(const STabellenLage& lage) {
  const std::size_t n = lage.punkte.size();
  SNachPunkten e{std::vector<std::uint64_t>(n, 0), std::vector<int>(n, 1000),
                 std::vector<int>(n, -1), std::vector<int>(n * n, 1000),
                 std::vector<int>(n * n, -1)};
  std::size_t anzahl = 1;
  for (std::size_t k = 0; k < lage.offen.size(); ++k) anzahl *= 3;
  for (std::size_t c = 0; c < anzahl; ++c) {
    std::vector<int> punkte(lage.punkte.begin(), lage.punkte.end());
    std::size_t rest = c;
    for (const auto& [i, j] : lage.offen) {
      const int ausgang = static_cast<int>(rest % 3);
      rest /= 3;
      punkte[static_cast<std::size_t>(i)] += ausgang == 0 ? 3 : (ausgang == 1 ? 1 : 0);
      punkte[static_cast<std::size_t>(j)] += ausgang == 2 ? 3 : (ausgang == 1 ? 1 : 0);
    }
    std::vector<int> direkt(n, 0);
    if (lage.direktPunkte) {
      std::size_t c2 = c;
      for (const auto& [i, j] : lage.offen) {
        const int ausgang = static_cast<int>(c2 % 3);
        c2 /= 3;
        if (punkte[static_cast<std::size_t>(i)] != punkte[static_cast<std::size_t>(j)]) continue;
        direkt[static_cast<std::size_t>(i)] += ausgang == 0 ? 3 : (ausgang == 1 ? 1 : 0);
        direkt[static_cast<std::size_t>(j)] += ausgang == 2 ? 3 : (ausgang == 1 ? 1 : 0);
      }
      for (const auto& spiel : lage.bekannt) {
        const auto i = static_cast<std::size_t>(spiel[0]);
        const auto j = static_cast<std::size_t>(spiel[1]);
        if (punkte[i] != punkte[j]) continue;
        direkt[i] += spiel[2];
        direkt[j] += spiel[3];
      }
    }
    std::vector<int> sortiert = punkte;
    std::sort(sortiert.rbegin(), sortiert.rend());
    for (std::size_t p = 0; p < n; ++p) {
      e.platzMin[p] = std::min(e.platzMin[p], sortiert[p]);
      e.platzMax[p] = std::max(e.platzMax[p], sortiert[p]);
    }
    for (std::size_t t = 0; t < n; ++t) {
      int mehr = 0, gleich = 0;
      for (std::size_t u = 0; u < n; ++u) {
        if (u == t) continue;
        const auto a = std::make_pair(punkte[u], direkt[u]);
        const auto b = std::make_pair(punkte[t], direkt[t]);
        mehr += a > b;
        gleich += a == b;
      }
      for (int p = mehr + 1; p <= mehr + gleich + 1; ++p) {
        e.plaetze[t] |= std::uint64_t{1} << (p - 1);
        const std::size_t stelle = t * n + static_cast<std::size_t>(p - 1);
        e.teamMin[stelle] = std::min(e.teamMin[stelle], punkte[t]);
        e.teamMax[stelle] = std::max(e.teamMax[stelle], punkte[t]);
      }
    }
  }
  for (std::size_t i = 0; i < n * n; ++i) {
    if (e.teamMax[i] < 0) e.teamMin[i] = -1;
  }
  return e;
}

struct SZaehlung {
  std::size_t werte = 0;
  std::size_t entschiedenOffen = 0;  // decided by the enumeration, open here
};

// One case: both ways of deciding the places agree with points alone and
// with each other, and no status contradicts the enumeration of scores.
// With `direkt`, teams level on points are ranked next by the points among
// them, in the table and in the enumeration; the search knows only points
// and finds what points alone leave possible.
void Pruefen(const SFall& fall, int grenze, SZaehlung& zaehlung, bool direkt = false) {
  const STabellenLage lage = LageVon(fall, direkt);
  const SNachPunkten erwartet = NachPunkten(lage);
  const SPlatzLage gezaehlt = PlaetzeAufgezaehlt(lage);
  std::uint64_t budget = 1u << 30;
  const SPlatzLage gesucht = PlaetzeGesucht(lage, budget);
  ASSERT_EQ(gezaehlt.plaetze, erwartet.plaetze);
  ASSERT_EQ(gesucht.plaetze, NachPunkten(LageVon(fall)).plaetze);
  ASSERT_EQ(gesucht.offenGelassen, 0u);
  ASSERT_TRUE(gezaehlt.mitPunkten);
  EXPECT_EQ(gezaehlt.platzMin, erwartet.platzMin);
  EXPECT_EQ(gezaehlt.platzMax, erwartet.platzMax);
  EXPECT_EQ(gezaehlt.teamMin, erwartet.teamMin);
  EXPECT_EQ(gezaehlt.teamMax, erwartet.teamMax);

  const std::vector<std::pair<int, int>> baender = Baender(fall.teams);
  const std::vector<SBefund> befund = Aufzaehlen(fall, grenze, baender, direkt);
  for (int t = 0; t < fall.teams; ++t) {
    for (std::size_t b = 0; b < baender.size(); ++b) {
      const auto [von, bis] = baender[b];
      const SBefund& f = befund[static_cast<std::size_t>(t) * baender.size() + b];
      const EStatus status = StatusAus(gezaehlt.plaetze[static_cast<std::size_t>(t)], von, bis);
      SCOPED_TRACE("Mannschaft " + std::to_string(t) + ", Plaetze " + std::to_string(von) + "-" +
                   std::to_string(bis));
      if (status == EStatus::kSicher) {
        EXPECT_FALSE(f.draussen);
      }
      if (status == EStatus::kUnmoeglich) {
        EXPECT_FALSE(f.drin);
      }
      const EStatus aufgezaehlt =
          !f.draussen ? EStatus::kSicher : (!f.drin ? EStatus::kUnmoeglich : EStatus::kOffen);
      if (!f.gleichstand) {
        EXPECT_EQ(status, aufgezaehlt);
      }
      ++zaehlung.werte;
      if (status == EStatus::kOffen && aufgezaehlt != EStatus::kOffen) ++zaehlung.entschiedenOffen;
    }
  }
}

// Groups of four with 0 to 6 open matches, scores up to three goals a side
// with up to three open matches, up to two with more: enough for any order
// of goal differences among four teams. Each ranked by points, goal
// difference and goals, and again with the points among teams level on
// points before the goals.
TEST(SicherAufgezaehlt, VierergruppenWieJedeVervollstaendigung) {
  std::mt19937 zufall(2026);
  SZaehlung zaehlung;
  for (int offen = 0; offen <= 6; ++offen) {
    const int faelle = offen == 6 ? 6 : 40;
    for (int fall = 0; fall < faelle; ++fall) {
      SCOPED_TRACE("offen " + std::to_string(offen) + ", Fall " + std::to_string(fall));
      const SFall zufallsfall = Zufallsfall(zufall, 4, false, offen);
      for (bool direkt : {false, true}) {
        Pruefen(zufallsfall, offen <= 3 ? 3 : 2, zaehlung, direkt);
        if (HasFatalFailure()) return;
      }
    }
  }
  std::cout << "Vierergruppen: " << zaehlung.entschiedenOffen << " von " << zaehlung.werte
            << " Werten offen, die erst die Tore entscheiden\n";
}

// Leagues of 4 to 6 clubs, home and away, with 1 to 6 open matches.
TEST(SicherAufgezaehlt, KleineLigenWieJedeVervollstaendigung) {
  std::mt19937 zufall(2025);
  SZaehlung zaehlung;
  for (int teams = 4; teams <= 6; ++teams) {
    for (int offen = 1; offen <= 6; ++offen) {
      const int faelle = offen == 6 ? 4 : (offen == 5 ? 10 : 25);
      for (int fall = 0; fall < faelle; ++fall) {
        SCOPED_TRACE(std::to_string(teams) + " Vereine, offen " + std::to_string(offen) +
                     ", Fall " + std::to_string(fall));
        const SFall zufallsfall = Zufallsfall(zufall, teams, true, offen);
        for (bool direkt : {false, true}) {
          Pruefen(zufallsfall, offen <= 3 ? 3 : 2, zaehlung, direkt);
          if (HasFatalFailure()) return;
        }
      }
    }
  }
  std::cout << "Kleine Ligen: " << zaehlung.entschiedenOffen << " von " << zaehlung.werte
            << " Werten offen, die erst die Tore entscheiden\n";
}

// The search stops at its bound and then calls the place possible.
TEST(SicherAufgezaehlt, DieSucheHoertAnIhrerGrenzeAufUndLaesstOffen) {
  std::mt19937 zufall(7);
  const STabellenLage lage = LageVon(Zufallsfall(zufall, 6, true, 12));
  std::uint64_t budget = 0;
  const SPlatzLage gesucht = PlaetzeGesucht(lage, budget);
  EXPECT_EQ(gesucht.offenGelassen, 36u);
  for (std::uint64_t plaetze : gesucht.plaetze) EXPECT_EQ(plaetze, Band(1, 6));
}

// --- Whole examples -------------------------------------------------------

std::string Beispiel(const std::string& name) {
  return std::string(WM_BEISPIELE) + "/" + name;
}

void MitErgebnissen(CSpielplan& plan, const std::string& beispiel, const std::string& datei) {
  ASSERT_EQ(OrdnerLesen(plan, Beispiel(beispiel)), "");
  CAusgabeFang fang;
  std::istringstream text(LiesDatei(Beispiel(beispiel) + "/" + datei));
  const SErgebnisListe liste = ErgebnisseLesen(plan, text, datei);
  ASSERT_EQ(liste.meldungen, std::vector<std::string>{});
  ErgebnisseEintragen(plan, liste);
}

// Every certain value was reached in every run of the forecast, every
// impossible one in none; of a league every place too.
void WieDieTabelle(CSpielplan& plan, const SSicherTabelle& sicher, std::uint32_t laeufe) {
  CPrognose prognose(plan);
  prognose.LaufenInBloecken(laeufe, 11, 2);
  SPrognoseTabelle tabelle = prognose.Tabelle();
  ASSERT_EQ(tabelle.spalten, sicher.spalten);
  StatusEintragen(tabelle, sicher);
  std::size_t entschieden = 0;
  for (const SPrognoseZeile& zeile : tabelle.zeilen) {
    ASSERT_EQ(zeile.status.size(), tabelle.spalten.size()) << zeile.team;
    for (std::size_t s = 0; s < tabelle.spalten.size(); ++s) {
      SCOPED_TRACE(zeile.team + ", " + tabelle.spalten[s]);
      if (zeile.status[s] == EStatus::kSicher) {
        EXPECT_EQ(zeile.anzahl[s], laeufe);
      }
      if (zeile.status[s] == EStatus::kUnmoeglich) {
        EXPECT_EQ(zeile.anzahl[s], 0u);
      }
      entschieden += zeile.status[s] != EStatus::kOffen;
    }
    for (std::size_t p = 0; p < zeile.platzStatus.size(); ++p) {
      SCOPED_TRACE(zeile.team + ", Platz " + std::to_string(p + 1));
      if (zeile.platzStatus[p] == EStatus::kSicher) {
        EXPECT_EQ(zeile.platz[p], laeufe);
      }
      if (zeile.platzStatus[p] == EStatus::kUnmoeglich) {
        EXPECT_EQ(zeile.platz[p], 0u);
      }
    }
  }
  EXPECT_GT(entschieden, 0u);
}

const SSicherZeile& ZeileVon(const SSicherTabelle& tabelle, const std::string& team) {
  for (const SSicherZeile& zeile : tabelle.zeilen) {
    if (zeile.team == team) return zeile;
  }
  ADD_FAILURE() << team;
  return tabelle.zeilen.front();
}

EStatus StatusVon(const SSicherTabelle& tabelle, const std::string& team,
                  const std::string& spalte) {
  const auto stelle = std::find(tabelle.spalten.begin(), tabelle.spalten.end(), spalte);
  EXPECT_NE(stelle, tabelle.spalten.end()) << spalte;
  return ZeileVon(tabelle, team)
      .status.at(static_cast<std::size_t>(stelle - tabelle.spalten.begin()));
}

// The points of every club from the results file itself, "Liga: Heim -
// Gast H:G" a line.
std::map<std::string, int> PunkteAusDatei(const std::string& text) {
  std::map<std::string, int> punkte;
  std::istringstream zeilen(text);
  for (std::string zeile; std::getline(zeilen, zeile);) {
    if (zeile.empty() || zeile[0] == '#') continue;
    const std::size_t doppelpunkt = zeile.find(": ");
    const std::size_t strich = zeile.find(" - ");
    const std::size_t leer = zeile.rfind(' ');
    const std::string heim = zeile.substr(doppelpunkt + 2, strich - doppelpunkt - 2);
    const std::string gast = zeile.substr(strich + 3, leer - strich - 3);
    const std::size_t trenner = zeile.find(':', leer);
    const int h = std::stoi(zeile.substr(leer + 1, trenner - leer - 1));
    const int g = std::stoi(zeile.substr(trenner + 1));
    punkte[heim] += Punkte(h, g);
    punkte[gast] += Punkte(g, h);
  }
  return punkte;
}

// After its 31st matchday: Bayern are champions; three matchdays, nine
// points, are left, so a club more than nine points behind the fourth can
// no longer reach the first four, and one more than nine points ahead of
// the fifth is certain of them; one more than nine points ahead of the
// sixteenth can no longer end on 16 to 18.
TEST(SicherBeispiele, Bundesliga2025NachDem31Spieltag) {
  CSpielplan plan;
  MitErgebnissen(plan, "bundesliga2025", "ergebnisse/spieltag31.txt");
  const SSicherTabelle sicher = SicherAnalyse(plan);
  EXPECT_EQ(sicher.offenGelassen, 0u);
  EXPECT_EQ(sicher.offen, 27u);
  ASSERT_EQ(sicher.zeilen.size(), 18u);
  const std::map<std::string, int> punkte =
      PunkteAusDatei(LiesDatei(Beispiel("bundesliga2025/ergebnisse/spieltag31.txt")));
  std::vector<int> reihe;
  for (const auto& [verein, p] : punkte) reihe.push_back(p);
  std::sort(reihe.rbegin(), reihe.rend());
  const int vierter = reihe[3], fuenfter = reihe[4], sechzehnter = reihe[15];
  EXPECT_EQ(StatusVon(sicher, "Bayern", "Meister"), EStatus::kSicher);
  std::size_t ohneChampionsLeague = 0;
  for (const auto& [verein, p] : punkte) {
    SCOPED_TRACE(verein);
    if (verein != "Bayern") {
      EXPECT_EQ(StatusVon(sicher, verein, "Meister"), EStatus::kUnmoeglich);
    }
    if (vierter - p > 9) {
      EXPECT_EQ(StatusVon(sicher, verein, "Platz 1-4"), EStatus::kUnmoeglich);
      ++ohneChampionsLeague;
    }
    if (p - fuenfter > 9) {
      EXPECT_EQ(StatusVon(sicher, verein, "Platz 1-4"), EStatus::kSicher);
    }
    if (p - sechzehnter > 9) {
      EXPECT_EQ(StatusVon(sicher, verein, "Platz 16"), EStatus::kUnmoeglich);
      EXPECT_EQ(StatusVon(sicher, verein, "Platz 17-18"), EStatus::kUnmoeglich);
    }
    // The places possible lie between what the club can lose and win.
    const std::uint64_t plaetze = ZeileVon(sicher, verein).plaetze;
    int hoechstens = 1, wenigstens = 1;
    for (const auto& [anderer, q] : punkte) {
      if (anderer == verein) continue;
      hoechstens += q > p + 9;
      wenigstens += q + 9 >= p;
    }
    EXPECT_EQ(plaetze & ~Band(hoechstens, wenigstens), 0u);
  }
  EXPECT_GT(ohneChampionsLeague, 0u);
  WieDieTabelle(plan, sicher, 4000);
}

// After two of three group matchdays: every status as its forecast table
// has it, and the group winner of each group possible for whoever can
// still reach the points of the leader.
TEST(SicherBeispiele, Wm2026NachDemZweitenSpieltag) {
  CSpielplan plan;
  MitErgebnissen(plan, "wm2026", "ergebnisse/spieltag2.txt");
  const SSicherTabelle sicher = SicherAnalyse(plan);
  EXPECT_EQ(sicher.offenGelassen, 0u);
  EXPECT_EQ(sicher.offen, 24u);
  ASSERT_EQ(sicher.zeilen.size(), 48u);
  // Nobody plays a knockout match yet, so everyone who can still reach the
  // round of 32 can still win the title; nobody has the title for sure.
  for (const SSicherZeile& zeile : sicher.zeilen) {
    EXPECT_EQ(zeile.status.back() == EStatus::kUnmoeglich, zeile.status[1] == EStatus::kUnmoeglich)
        << zeile.team;
    EXPECT_NE(zeile.status.back(), EStatus::kSicher) << zeile.team;
  }
  // Group E: Deutschland 6 (7:1 against Curacao, 2:1 against
  // Elfenbeinkueste), Elfenbeinkueste 3, Ecuador and Curacao 1 each. Only
  // Elfenbeinkueste can still reach 6, and then the points between the two
  // put Deutschland first: certain group winner. Group A (Mexiko 6 after
  // beating Suedkorea, the only one who can reach 6) and group J
  // (Argentinien 6 after beating both who can reach 6) alike. Group I:
  // Frankreich and Norwegen 6 each, Senegal and Irak 0; the two meet last,
  // so either can win the group (a draw leaves it to the goals), both are
  // in the round of 32, and the other two can no longer win the group.
  for (const char* team : {"Deutschland", "Mexiko", "Argentinien"}) {
    EXPECT_EQ(StatusVon(sicher, team, "Gruppensieg"), EStatus::kSicher) << team;
    EXPECT_EQ(ZeileVon(sicher, team).plaetze, Band(1, 1)) << team;
  }
  for (const char* team : {"Frankreich", "Norwegen"}) {
    EXPECT_EQ(StatusVon(sicher, team, "Gruppensieg"), EStatus::kOffen) << team;
    EXPECT_EQ(StatusVon(sicher, team, "Sechzehntelfinale"), EStatus::kSicher) << team;
    EXPECT_EQ(ZeileVon(sicher, team).plaetze, Band(1, 2)) << team;
  }
  for (const char* team : {"Senegal", "Irak"}) {
    EXPECT_EQ(StatusVon(sicher, team, "Gruppensieg"), EStatus::kUnmoeglich) << team;
    EXPECT_EQ(ZeileVon(sicher, team).plaetze, Band(3, 4)) << team;
  }
  WieDieTabelle(plan, sicher, 20000);
}

// A finished tournament: every match known, so the rules of each group
// decide what points leave level (France before Australia in group D on
// goal difference), and each tie's result its winner. Argentinien won the
// final against Frankreich; nothing is open any more.
TEST(SicherBeispiele, Wm2022NachDemFinale) {
  CSpielplan plan;
  MitErgebnissen(plan, "wm2022", "ergebnisse.txt");
  const SSicherTabelle sicher = SicherAnalyse(plan);
  EXPECT_EQ(sicher.offen, 0u);
  ASSERT_EQ(sicher.zeilen.size(), 32u);
  for (const SSicherZeile& zeile : sicher.zeilen) {
    SCOPED_TRACE(zeile.team);
    EXPECT_EQ(StatusVon(sicher, zeile.team, "Titel"),
              zeile.team == "Argentinien" ? EStatus::kSicher : EStatus::kUnmoeglich);
    EXPECT_EQ(StatusVon(sicher, zeile.team, "Finale"),
              zeile.team == "Argentinien" || zeile.team == "Frankreich" ? EStatus::kSicher
                                                                        : EStatus::kUnmoeglich);
    for (EStatus status : zeile.status) EXPECT_NE(status, EStatus::kOffen);
    // One place of its group each.
    EXPECT_EQ(zeile.plaetze & (zeile.plaetze - 1), 0u);
  }
  EXPECT_EQ(StatusVon(sicher, "Frankreich", "Gruppensieg"), EStatus::kSicher);
  EXPECT_EQ(StatusVon(sicher, "Australien", "Gruppensieg"), EStatus::kUnmoeglich);
  EXPECT_EQ(StatusVon(sicher, "Australien", "Achtelfinale"), EStatus::kSicher);
  WieDieTabelle(plan, sicher, 2000);
}

// After the group stage of 2026: the eight best thirds, ranked by the
// rules of 2026 on their records, came from the groups B, D, E, F, I, J, K
// and L; the thirds of A, C, G and H are out.
TEST(SicherBeispiele, Wm2026NachDerGruppenphase) {
  CSpielplan plan;
  MitErgebnissen(plan, "wm2026", "ergebnisse/gruppenphase.txt");
  const SSicherTabelle sicher = SicherAnalyse(plan);
  const std::string weiter = "BDEFIJKL";
  std::size_t dritte = 0;
  for (const CGruppe& gruppe : plan.Gruppen()) {
    if (!gruppe.MitTabelle() || gruppe.Name().size() != 1) continue;
    for (const SSicherZeile& zeile : sicher.zeilen) {
      if (zeile.plaetze != Band(3, 3)) continue;
      bool drin = false;
      for (std::int32_t platz = 1; platz <= gruppe.AnzahlTeams(); ++platz) {
        drin = drin || gruppe.Slot(platz).Aufgeloest()->name == zeile.team;
      }
      if (!drin) continue;
      ++dritte;
      EXPECT_EQ(
          StatusVon(sicher, zeile.team, "Sechzehntelfinale"),
          weiter.find(gruppe.Name()) != std::string::npos ? EStatus::kSicher : EStatus::kUnmoeglich)
          << zeile.team;
    }
  }
  EXPECT_EQ(dritte, 12u);
  WieDieTabelle(plan, sicher, 4000);
}

// Without a known result nothing is decided.
TEST(SicherBeispiele, OhneErgebnisNichtsEntschieden) {
  CSpielplan plan;
  ASSERT_EQ(OrdnerLesen(plan, Beispiel("wm2006")), "");
  const SSicherTabelle sicher = SicherAnalyse(plan);
  for (const SSicherZeile& zeile : sicher.zeilen) {
    for (EStatus status : zeile.status) EXPECT_EQ(status, EStatus::kOffen) << zeile.team;
    EXPECT_EQ(zeile.plaetze, Band(1, 4)) << zeile.team;
  }
}

// --- Through the program --------------------------------------------------

// Four teams of one group and a final of its first two. Alpha 6 points,
// Delta 4, Gamma 1, Beta 0; open: Alpha - Delta and Beta - Gamma.
// Alpha ends first or (Delta winning, 7) second; Delta can reach 7, 5 or
// stay at 4, where Gamma may join it; Gamma can reach 4 at most and is
// below Alpha always; Beta reaches 3 at most, below Alpha and Delta.
const char* const kRangliste = "1 Alpha 500\n2 Beta 500\n3 Gamma 500\n4 Delta 500\n";
const char* const kSpielplan =
    "<spielplan\n<gruppen 1\n<gruppe A\nAlpha Beta Gamma Delta\n<finale 1\n<spiel 1 <gp A 1 <gp A "
    "2\n";
const char* const kVierErgebnisse =
    "A: Alpha - Beta 2:0\nA: Gamma - Delta 1:1\nA: Alpha - Gamma 1:0\nA: Beta - Delta 0:1\n";

TEST(SicherProgramm, TextUndCsv) {
  CTempVerzeichnis ordner;
  ordner.Schreibe("rangliste.txt", kRangliste);
  ordner.Schreibe("spielplan.txt", kSpielplan);
  ordner.Schreibe("ergebnisse.txt", kVierErgebnisse);
  const SLauf text = StarteProgramm(ordner.Pfad(), {"--sicher"}, "");
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.fehler, "");
  EXPECT_EQ(text.aus,
            "Was feststeht, nach 4 Ergebnissen; 2 Gruppenspiele offen\n"
            "\n"
            "Mannschaft  Gruppensieg  Finale      Titel       Plaetze\n"
            "Alpha       offen        sicher      offen       1-2\n"
            "Beta        unmoeglich   unmoeglich  unmoeglich  3-4\n"
            "Gamma       unmoeglich   offen       offen       2-4\n"
            "Delta       offen        offen       offen       1-3\n"
            "\n"
            "sicher: so kommt es, wie auch immer die offenen Spiele ausgehen; unmoeglich: so "
            "kommt es in keinem ihrer Ausgaenge; offen: sonst, auch wo nur Tore entscheiden "
            "koennen, wer bei gleichen Punkten vorn steht. Plaetze: die Plaetze in der Gruppe, "
            "die noch moeglich sind.\n");
  const SLauf csv = StarteProgramm(ordner.Pfad(), {"--sicher", "--csv"}, "");
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.fehler, "");
  EXPECT_EQ(csv.aus,
            "Mannschaft,Spalte,Status\n"
            "Alpha,Gruppensieg,offen\nAlpha,Finale,sicher\nAlpha,Titel,offen\n"
            "Beta,Gruppensieg,unmoeglich\nBeta,Finale,unmoeglich\nBeta,Titel,unmoeglich\n"
            "Gamma,Gruppensieg,unmoeglich\nGamma,Finale,offen\nGamma,Titel,offen\n"
            "Delta,Gruppensieg,offen\nDelta,Finale,offen\nDelta,Titel,offen\n");
}

// All six group matches and the final known (Alpha 9, Delta 4, Gamma 2,
// Beta 1; Alpha wins the final): every value is certain or impossible, and
// the table marks each; the CSV with --sicher has the statuses as a
// second block.
TEST(SicherProgramm, PrognoseMitMarken) {
  CTempVerzeichnis ordner;
  ordner.Schreibe("rangliste.txt", kRangliste);
  ordner.Schreibe("spielplan.txt", kSpielplan);
  ordner.Schreibe("ergebnisse.txt", std::string(kVierErgebnisse) +
                                        "A: Alpha - Delta 1:0\nA: Beta - Gamma 0:0\n"
                                        "1: Alpha - Delta 2:1\n");
  const SLauf text = StarteProgramm(ordner.Pfad(), {"--prognose", "100", "--seed", "1"}, "");
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.fehler, "");
  EXPECT_EQ(text.aus,
            "Prognose aus 100 simulierten Turnieren, Startwert 1, 7 Ergebnisse eingetragen "
            "(Anteile in Prozent)\n"
            "\n"
            "Mannschaft  Gruppensieg   Finale   Titel\n"
            "Alpha             100.0*   100.0*  100.0*\n"
            "Delta               0.0x   100.0*    0.0x\n"
            "Beta                0.0x     0.0x    0.0x\n"
            "Gamma               0.0x     0.0x    0.0x\n"
            "\n"
            "* sicher: so kommt es, wie auch immer die offenen Spiele ausgehen; x unmoeglich: so "
            "kommt es in keinem ihrer Ausgaenge.\n");
  const SLauf csv =
      StarteProgramm(ordner.Pfad(), {"--prognose", "100", "--seed", "1", "--csv", "--sicher"}, "");
  EXPECT_EQ(csv.status, 0);
  EXPECT_EQ(csv.fehler, "");
  EXPECT_EQ(csv.aus,
            "Mannschaft,Gruppensieg,Finale,Titel\n"
            "Alpha,1,1,1\nDelta,0,1,0\nBeta,0,0,0\nGamma,0,0,0\n"
            "\n"
            "Mannschaft,Spalte,Status\n"
            "Alpha,Gruppensieg,sicher\nAlpha,Finale,sicher\nAlpha,Titel,sicher\n"
            "Beta,Gruppensieg,unmoeglich\nBeta,Finale,unmoeglich\nBeta,Titel,unmoeglich\n"
            "Gamma,Gruppensieg,unmoeglich\nGamma,Finale,unmoeglich\nGamma,Titel,unmoeglich\n"
            "Delta,Gruppensieg,unmoeglich\nDelta,Finale,sicher\nDelta,Titel,unmoeglich\n");
}

}  // namespace
