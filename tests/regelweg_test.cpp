// The short ways of the ranking by a list of criteria: what a rule set
// allows of them, worked out by hand from its list; the group of four on
// the short way against the ranking criterion by criterion, on many random
// groups under every rule set and lists of one's own; the ranking across
// groups by its packed key against the same list packed one field longer;
// a pair level up to the lot, and the ordering by leading figures, both
// against results worked out by hand.

#include "wertung/regelweg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "basis/team.h"
#include "basis/zufall.h"
#include "testhilfe.h"
#include "turnier/gruppe.h"
#include "turnier/spielplan.h"
#include "wertung/regeln.h"
#include "wertung/regelwertung.h"

using namespace wm;

namespace {

using F = SRegelWeg::EFigur;

const char* const kVorgaben[] = {"standard", "wm2006", "wm2018", "wm2026", "em2016", "em2024"};

SRegeln Eigene(const std::vector<std::string>& worte) {
  std::vector<SKriterium> liste;
  for (const std::string& wort : worte) EXPECT_TRUE(KriteriumAnhaengen(wort, liste)) << wort;
  return EigeneRegeln(liste);
}

unsigned Bit(F figur) {
  return 1u << figur;
}

// --- What a rule set allows ----------------------------------------------------

struct SPaarFall {
  const char* regeln;
  unsigned verschieden;  // the figures the pair differs in
  std::uint8_t entscheidet;
};

TEST(RegelWeg, PaarEntscheidetDasErsteUnterscheidendeKriteriumVorFaktUndLos) {
  const SPaarFall faelle[] = {
      // wm2026: the direct block, goal difference, goals, then fair play.
      {"wm2026", Bit(F::kTordifferenz) | Bit(F::kDirektPunkte), F::kDirektPunkte},
      {"wm2026", Bit(F::kTore) | Bit(F::kTordifferenz), F::kTordifferenz},
      {"wm2026", Bit(F::kDirektTore) | Bit(F::kTore), F::kDirektTore},
      // Wins and ranking points come after fair play, or not at all.
      {"wm2026", Bit(F::kSiege) | Bit(F::kRangliste), SRegelWeg::kKeine},
      {"wm2026", 0, SRegelWeg::kKeine},
      // wm2006: all matches before the direct encounters, then the lot.
      {"wm2006", Bit(F::kDirektPunkte) | Bit(F::kTore), F::kTore},
      {"wm2006", Bit(F::kDirektTordifferenz), F::kDirektTordifferenz},
      {"wm2006", Bit(F::kRangliste), SRegelWeg::kKeine},
      // em2024: wins after goals, before the disciplinary points.
      {"em2024", Bit(F::kSiege) | Bit(F::kRangliste), F::kSiege},
      {"standard", Bit(F::kSiege), SRegelWeg::kKeine},
  };
  for (const SPaarFall& fall : faelle) {
    const SRegelWeg weg = RegelWeg(*VorgabeRegeln(fall.regeln));
    EXPECT_TRUE(weg.vier) << fall.regeln;
    EXPECT_EQ(weg.paar[fall.verschieden], fall.entscheidet)
        << fall.regeln << ", Maske " << fall.verschieden;
  }
  // A list of one's own: ranking points before goals; a lot in between
  // ends the short way for what follows it.
  const SRegelWeg eigene = RegelWeg(Eigene({"punkte", "rangliste", "los", "tore"}));
  EXPECT_EQ(eigene.paar[Bit(F::kRangliste) | Bit(F::kTore)], F::kRangliste);
  EXPECT_EQ(eigene.paar[Bit(F::kTore)], SRegelWeg::kKeine);
  // Not beginning with points: no short way for the group.
  EXPECT_FALSE(RegelWeg(Eigene({"tore", "punkte"})).vier);
}

// --- The group of four ---------------------------------------------------------

// Lot draws from a fixed random sequence, counted.
struct SSkript {
  std::vector<int> ziehungen;
  std::size_t gezogen = 0;
  int operator()() { return ziehungen[gezogen++ % ziehungen.size()]; }
};

TEST(VierNachRegeln, WieKriteriumFuerKriteriumAufZufaelligenGruppen) {
  std::vector<SRegeln> listen;
  for (const char* name : kVorgaben) listen.push_back(*VorgabeRegeln(name));
  listen.push_back(Eigene({"punkte", "siege", "direkt-erneut", "tore", "rangliste"}));
  listen.push_back(Eigene({"punkte", "tore", "direkt-tore", "tordifferenz", "siege", "los"}));
  listen.push_back(Eigene({"punkte", "reihenfolge", "direkt", "tordifferenz"}));
  listen.push_back(Eigene({"punkte", "punkte", "strafpunkte", "rangliste", "tore"}));
  listen.push_back(Eigene({"punkte"}));

  std::mt19937 zufall(2026);
  SSkript skript;
  for (int i = 0; i < 4096; ++i) skript.ziehungen.push_back(static_cast<int>(zufall() % 32768));
  std::array<STeam, 4> teams;
  for (const SRegeln& regeln : listen) {
    const SRegelWeg weg = RegelWeg(regeln);
    ASSERT_TRUE(weg.vier);
    int gelost = 0;
    for (int lauf = 0; lauf < 20000; ++lauf) {
      // Few goals and few distinct ranking points: many ties, some only
      // the lot breaks.
      std::int32_t tore[12];
      for (std::int32_t& t : tore) t = static_cast<std::int32_t>(zufall() % 3);
      for (STeam& team : teams) team.punkte = 700 + static_cast<std::int32_t>(zufall() % 2);
      const STeam* team[4] = {&teams[0], &teams[1], &teams[2], &teams[3]};
      // Fair-play figures for some teams or all, an order for some.
      SFakten fakten;
      const unsigned mitFairplay = zufall() % 16;
      for (int k = 0; k < 4; ++k) {
        if ((mitFairplay >> k) & 1u) {
          fakten.fairplay.emplace_back(team[k], static_cast<std::int32_t>(zufall() % 2));
        }
        if (zufall() % 4 != 0) fakten.reihenfolge.push_back(team[k]);
      }
      int reihe[2][4] = {{0, 1, 2, 3}, {}};
      std::shuffle(reihe[0], reihe[0] + 4, zufall);
      for (int k = 0; k < 4; ++k) reihe[1][k] = reihe[0][k];
      std::int64_t schluessel[2][4] = {};
      const std::size_t anfang = skript.gezogen;

      VierNachRegeln(weg, regeln.gruppe, tore, team, fakten, ZiehungVon(skript), reihe[0],
                     schluessel[0]);
      const std::size_t kurz = skript.gezogen - anfang;

      skript.gezogen = anfang;
      std::int64_t punkte[4] = {};
      std::int64_t differenz[4] = {};
      std::int64_t summe[4] = {};
      std::int64_t siege[4] = {};
      for (int a = 0, j = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b, ++j) {
          const std::int32_t ta = tore[2 * j];
          const std::int32_t tb = tore[2 * j + 1];
          punkte[a] += ta > tb ? 3 : ta == tb;
          punkte[b] += tb > ta ? 3 : ta == tb;
          differenz[a] += ta - tb;
          differenz[b] += tb - ta;
          summe[a] += ta;
          summe[b] += tb;
          siege[a] += ta > tb;
          siege[b] += tb > ta;
        }
      }
      const SFakten* faktenVon[4] = {&fakten, &fakten, &fakten, &fakten};
      SRegelWertung w;
      w.anzahl = 4;
      w.kriterien = &regeln.gruppe;
      w.team = team;
      w.punkte = punkte;
      w.differenz = differenz;
      w.tore = summe;
      w.siege = siege;
      w.spiele = tore;
      w.reihenfolge = &fakten;
      w.fairplay = faktenVon;
      w.ziehungenProSlot = 6;
      w.ziehe = ZiehungVon(skript);
      w.reihe = reihe[1];
      w.schluessel = schluessel[1];
      NachRegelnWerten(w);
      const std::size_t lang = skript.gezogen - anfang;

      gelost += lang > 0;
      ASSERT_EQ(kurz, lang) << regeln.name << ", Lauf " << lauf;
      for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(reihe[0][k], reihe[1][k]) << regeln.name << ", Lauf " << lauf << ", Platz " << k;
        ASSERT_EQ(schluessel[0][k], schluessel[1][k]) << regeln.name << ", Lauf " << lauf;
      }
    }
    // The random groups reach the lot, wherever the list has one.
    EXPECT_GT(gelost, 0) << regeln.name;
  }
}

// --- A pair level up to the lot ------------------------------------------------

struct SPaarLosFall {
  const char* liste;
  bool einTeam;  // both slots stand for the same team: no lot can part them
  std::int32_t rangliste[2];
  std::vector<int> reihe;
  std::vector<std::int64_t> schluessel;
  std::size_t ziehungen;
};

// Two slots after one 1:1, level on points, goal difference and goals:
// the silent ranking settles a pair at once, or goes straight to the lot;
// the printed one goes criterion by criterion. Both as worked out by hand.
// The lot draws once per slot here, 0 and 30000 of 32767: keys 0 and 2.
TEST(PaarBisZumLos, WieKriteriumFuerKriterium) {
  const SPaarLosFall faelle[] = {
      {"punkte tore los", false, {700, 700}, {1, 0}, {0, 2}, 2},
      // No lot for one team: the keys of the last criterion before it.
      {"punkte tore los", true, {700, 700}, {0, 1}, {1, 1}, 0},
      {"punkte tordifferenz", true, {700, 700}, {0, 1}, {0, 0}, 0},
      // The end of the list is a lot.
      {"punkte direkt-punkte tordifferenz rangliste", false, {700, 700}, {1, 0}, {0, 2}, 2},
      {"punkte tordifferenz rangliste tore", false, {700, 701}, {1, 0}, {700, 701}, 0},
      // Fair play counts only when both have it: then the goals, the lot.
      {"punkte fairplay tore", false, {700, 700}, {1, 0}, {0, 2}, 2},
      // The order entered puts slot 1's team first.
      {"punkte reihenfolge los", false, {700, 700}, {1, 0}, {1, 2}, 0},
  };
  for (const SPaarLosFall& fall : faelle) {
    std::vector<std::string> worte;
    std::istringstream text(fall.liste);
    for (std::string wort; text >> wort;) worte.push_back(wort);
    const SRegeln regeln = Eigene(worte);
    STeam teams[2] = {{"X", fall.rangliste[0]}, {"Y", fall.rangliste[1]}};
    const STeam* team[2] = {&teams[0], fall.einTeam ? &teams[0] : &teams[1]};
    SFakten fakten;
    fakten.fairplay.emplace_back(team[0], 3);
    fakten.reihenfolge = {team[1], team[0]};
    const std::int32_t tore[2] = {1, 1};
    const std::int64_t punkte[2] = {1, 1};
    const std::int64_t null[2] = {0, 0};
    const std::int64_t summe[2] = {1, 1};
    const SFakten* faktenVon[2] = {&fakten, &fakten};
    for (const bool gedruckt : {false, true}) {
      SSkript skript{{0, 30000}};
      int reihe[2] = {0, 1};
      std::int64_t schluessel[2] = {-1, -1};
      std::ostringstream druck;
      SRegelWertung w;
      w.anzahl = 2;
      w.kriterien = &regeln.gruppe;
      w.team = team;
      w.punkte = punkte;
      w.differenz = null;
      w.tore = summe;
      w.siege = null;
      w.spiele = tore;
      w.reihenfolge = &fakten;
      w.fairplay = faktenVon;
      w.ziehungenProSlot = 1;
      w.ziehe = ZiehungVon(skript);
      w.drucken = gedruckt ? &druck : nullptr;
      w.reihe = reihe;
      w.schluessel = schluessel;
      NachRegelnWerten(w);
      const std::string name = std::string(fall.liste) + (gedruckt ? ", gedruckt" : ", still");
      EXPECT_EQ(std::vector<int>(reihe, reihe + 2), fall.reihe) << name;
      EXPECT_EQ(std::vector<std::int64_t>(schluessel, schluessel + 2), fall.schluessel) << name;
      EXPECT_EQ(skript.gezogen, fall.ziehungen) << name;
    }
  }
}

// --- Ordering by leading figures ---------------------------------------------------

struct SFigurenFall {
  const char* name;
  std::vector<std::vector<std::int64_t>> figuren;  // by criterion, then slot
  bool passt;
  std::vector<int> reihe;
  std::uint64_t gleich;
};

// Figure f of slot s for slots 0 ... n - 1.
std::vector<std::int64_t> Folge(int n, std::int64_t (*wert)(int)) {
  std::vector<std::int64_t> folge;
  for (int s = 0; s < n; ++s) folge.push_back(wert(s));
  return folge;
}

TEST(NachFigurenOrdnen, AbsteigendGleicheInDerReihenfolgeDerNummern) {
  auto null = [](int) -> std::int64_t { return 0; };
  std::vector<int> bisSechzehn;
  for (int s = 0; s < 17; ++s) bisSechzehn.push_back(s);
  const SFigurenFall faelle[] = {
      {"zweite Zahl trennt", {{3, 6, 3, 1}, {2, 5, 4, 2}}, true, {1, 2, 0, 3}, 0},
      {"gleichauf", {{4, 4, 4, 0}, {1, 1, 3, 0}}, true, {2, 0, 1, 3}, 0b10},
      {"Grenzen des Feldes", {{-3, 0, -256, 255}}, true, {3, 1, 0, 2}, 0},
      {"zu gross", {{256, 0}}, false, {}, 0},
      {"zu klein", {{0, -257}}, false, {}, 0},
      // More than 16 slots, all level: the order of the numbers.
      {"17 gleiche", {Folge(17, null)}, true, bisSechzehn, 0xffff},
      // 3 fields and 18 numbers fill 32 bits: figures of both signs.
      {"32 Bit",
       {Folge(18, [](int s) -> std::int64_t { return s % 2 == 0 ? 200 : -200; }), Folge(18, null),
        Folge(18, null)},
       true,
       {0, 2, 4, 6, 8, 10, 12, 14, 16, 1, 3, 5, 7, 9, 11, 13, 15, 17},
       0x1feff},
      // 4 fields: 64 bits; odd before even, then by the last figure.
      {"64 Bit",
       {Folge(18, [](int s) -> std::int64_t { return s % 2; }), Folge(18, null), Folge(18, null),
        Folge(18, [](int s) -> std::int64_t { return (s / 2) % 2; })},
       true,
       {3, 7, 11, 15, 1, 5, 9, 13, 17, 2, 6, 10, 14, 0, 4, 8, 12, 16},
       0x1eef7},
  };
  for (const SFigurenFall& fall : faelle) {
    std::vector<const std::int64_t*> figur;
    for (const std::vector<std::int64_t>& f : fall.figuren) figur.push_back(f.data());
    const int n = static_cast<int>(fall.figuren[0].size());
    std::vector<int> reihe(static_cast<std::size_t>(n), -1);
    std::uint64_t gleich = 12345;
    const bool passt =
        NachFigurenOrdnen(figur.data(), static_cast<int>(figur.size()), n, reihe.data(), gleich);
    ASSERT_EQ(passt, fall.passt) << fall.name;
    if (!passt) continue;
    EXPECT_EQ(reihe, fall.reihe) << fall.name;
    EXPECT_EQ(gleich, fall.gleich) << fall.name;
  }
}

// --- The ranking across groups ---------------------------------------------------

// Six groups of four teams of equal strength, their thirds ranked across
// the groups: the list as given, which begins with points, goal difference
// and goals, and the same list with points put twice in front, which packs
// one field more into the key. Both must give the same standing and leave
// the generator in the same state.
TEST(DritteNachRegelnKurz, WieDieselbeListeOhneKurzenWeg) {
  std::string rangliste;
  std::string gruppen;
  std::string verweise;
  for (const char g : std::string("ABCDEF")) {
    gruppen += std::string("<gruppe ") + g;
    for (int k = 1; k <= 4; ++k) {
      const std::string name = std::string(1, g) + std::to_string(k);
      // Two ranking points among all: ties on them too.
      rangliste += std::to_string(k) + " " + name + " " + (k % 2 == 0 ? "700" : "701") + "\n";
      gruppen += " " + name;
    }
    gruppen += "\n";
    verweise += std::string(" <gp ") + g + " 3";
  }
  const std::vector<std::vector<std::string>> listen = {
      {"tordifferenz", "tore", "rangliste"},
      {"tordifferenz", "tore", "fairplay", "los"},
      {"tordifferenz", "tore"},
  };
  for (const std::vector<std::string>& liste : listen) {
    std::string stand[2];
    std::uint32_t ziehung[2] = {};
    int gleichauf = 0;
    std::string worte = "eigene punkte";
    for (const std::string& wort : liste) worte += " " + wort;
    for (int doppelt = 0; doppelt < 2; ++doppelt) {
      CSpielplan plan;
      ASSERT_EQ(PlanLesen(plan, rangliste,
                          "<spielplan\n<regeln " + worte + "\n<gruppen 1\n" + gruppen +
                              "<dritte D3 4" + verweise + "\n"),
                "");
      CGruppe& dritte = plan.Gruppen().back();
      ASSERT_EQ(dritte.Name(), "D3");
      if (doppelt == 1) {
        SRegeln regeln = dritte.Regeln();
        regeln.dritte.insert(regeln.dritte.begin(), SKriterium{EKriterium::kPunkte});
        dritte.SetRegeln(regeln);
      }
      for (CGruppe& gruppe : plan.Gruppen()) gruppe.ErstelleSpielplan();
      Zufall().Saeen(7);
      for (int lauf = 0; lauf < 3000; ++lauf) {
        for (CGruppe& gruppe : plan.Gruppen()) gruppe.Simulieren(nullptr);
        for (int platz = 1; platz <= dritte.AnzahlTeams(); ++platz) {
          stand[doppelt] += dritte.GetLink(platz).GetTeam()->name + " ";
        }
        stand[doppelt] += "\n";
        // Thirds level on points, goal difference and goals: the criteria
        // after the packed key are reached.
        std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> bilanzen;
        for (std::size_t g = 0; g < 6; ++g) {
          const CGruppe& gruppe = plan.Gruppen()[g];
          const SBilanz b = CGruppe::BilanzIn(gruppe, gruppe.GetLink(3).GetTeam());
          bilanzen.emplace_back(b.punkte, b.differenz, b.tore);
        }
        std::sort(bilanzen.begin(), bilanzen.end());
        gleichauf += std::adjacent_find(bilanzen.begin(), bilanzen.end()) != bilanzen.end();
      }
      ziehung[doppelt] = static_cast<std::uint32_t>(Zufall().Ziehe());
    }
    EXPECT_EQ(stand[0], stand[1]) << worte;
    EXPECT_EQ(ziehung[0], ziehung[1]) << worte;
    EXPECT_GT(gleichauf, 100) << worte;
  }
}

}  // namespace
