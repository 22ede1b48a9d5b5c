// A group, and a ranking across groups, ranked by its rule set: the
// CGruppe members that hand their records to the ranking by a list of
// criteria (regelwertung.cpp) and write its standing back.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <vector>

#include "basis/team.h"
#include "turnier/gruppe.h"
#include "turnier/spiel.h"
#include "wertung/regeln.h"
#include "wertung/regelweg.h"
#include "wertung/regelwertung.h"

namespace wm {

namespace {

// --- A group ranked by its rule set ------------------------------------------

// The figures of a group's ranking by slot number, and the goals of its
// fixtures.
struct SGruppenZahlen {
  std::int64_t* punkte;
  std::int64_t* differenz;
  std::int64_t* tore;
  std::int64_t* siege;
  std::int32_t* ergebnisse;
  const SFakten** fakten;
};

// The ranking of a group of `anzahl` slots; with N == 4 every loop has a
// known length, four slots being the usual group.
template <int N>
void GruppeWerten(const CSpiel* spiele, int anzahl, const SGruppenZahlen& z, int* reihe,
                  STeam** team, std::int64_t* schluessel, const SRegeln& regeln,
                  const SFakten& fakten, bool drucken, SZiehung ziehe) {
  const int n = N == 4 ? 4 : anzahl;
  for (int k = 0; k < n; ++k) {
    z.punkte[k] = z.differenz[k] = z.tore[k] = z.siege[k] = 0;
  }
  int j = 0;
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b, ++j) {
      const std::int32_t ta = spiele[j].tore1;
      const std::int32_t tb = spiele[j].tore2;
      z.ergebnisse[2 * j] = ta;
      z.ergebnisse[2 * j + 1] = tb;
      z.punkte[a] += PunkteFuer(ta, tb);
      z.punkte[b] += PunkteFuer(tb, ta);
      z.differenz[a] += ta - tb;
      z.differenz[b] += tb - ta;
      z.tore[a] += ta;
      z.tore[b] += tb;
      z.siege[a] += ta > tb;
      z.siege[b] += tb > ta;
    }
  }
  for (int k = 0; k < n; ++k) z.fakten[k] = &fakten;
  SRegelWertung w;
  w.anzahl = n;
  w.kriterien = &regeln.gruppe;
  w.team = team;
  w.punkte = z.punkte;
  w.differenz = z.differenz;
  w.tore = z.tore;
  w.siege = z.siege;
  w.spiele = z.ergebnisse;
  w.reihenfolge = &fakten;
  w.fairplay = z.fakten;
  w.ziehungenProSlot = j;
  w.ziehe = ziehe;
  w.drucken = drucken ? &std::cout : nullptr;
  w.reihe = reihe;
  w.schluessel = schluessel;
  NachRegelnWerten(w);
}

// The same on arrays of N slots: a group of four needs no more than a few
// cache lines.
template <int N>
void GruppeRangieren(const CSpiel* spiele, int anzahl, int* reihe, STeam** team,
                     std::int64_t* schluessel, const SRegeln& regeln, const SFakten& fakten,
                     bool drucken, SZiehung ziehe) {
  std::int64_t punkte[N];
  std::int64_t differenz[N];
  std::int64_t tore[N];
  std::int64_t siege[N];
  std::int32_t ergebnisse[N * (N - 1)];
  const SFakten* faktenVon[N];
  const SGruppenZahlen z{punkte, differenz, tore, siege, ergebnisse, faktenVon};
  GruppeWerten<N>(spiele, anzahl, z, reihe, team, schluessel, regeln, fakten, drucken, ziehe);
}

// The working memory of larger groups and rankings across groups, by slot
// number. It only grows, so that a run allocates nothing once the largest
// entry of its thread has been ranked.
struct SGrossArbeit {
  std::vector<std::int64_t> zahlen;  // points, difference, goals, wins, key
  std::vector<std::int32_t> ergebnisse;
  std::vector<const SFakten*> fakten;
  std::vector<int> reihe;
  std::vector<STeam*> team;

  void Groesse(int anzahl) {
    const auto n = static_cast<std::size_t>(anzahl);
    if (reihe.size() >= n) return;
    zahlen.resize(5 * n);
    ergebnisse.resize(n * (n - 1));
    fakten.resize(n);
    reihe.resize(n);
    team.resize(n);
  }
};

SGrossArbeit& GrossArbeit(int anzahl) {
  thread_local SGrossArbeit arbeit;
  arbeit.Groesse(anzahl);
  return arbeit;
}

}  // namespace

bool CGruppe::RegelnRangieren(bool drucken, SZiehung ziehe) {
  // The fixtures are every pair of the slots, numbered when they were
  // built; the teams are those the matches just resolved.
  if (IstLiga()) return LigaRangieren(drucken, ziehe);
  if (stillDirekt_ && weg_.vier && !drucken && links_.size() == 4 && !IstLiga()) {
    // The usual group: four named teams, which the slots differ in, beside
    // their numbers (checked when the fixtures were built), and six
    // fixtures; ranked the short way, only the order changes.
    int reihe[4];
    STeam* team[4];
    std::int32_t tore[12];
    std::int64_t schluessel[4];
    for (int k = 0; k < 4; ++k) {
      reihe[k] = links_[k].nummer_;
      team[reihe[k]] = links_[k].team_;
    }
    for (int j = 0; j < 6; ++j) {
      tore[2 * j] = spiele_[static_cast<std::size_t>(j)].tore1;
      tore[2 * j + 1] = spiele_[static_cast<std::size_t>(j)].tore2;
    }
    VierNachRegeln(weg_, regeln_.gruppe, tore, team, fakten_, ziehe, reihe, schluessel);
    for (int p = 0; p < 4; ++p) {
      links_[p].nummer_ = reihe[p];
      links_[p].team_ = team[reihe[p]];
    }
    for (int s = 0; s < 4; ++s) team[s]->zaehler = schluessel[s];
    return true;
  }
  const int n = AnzahlTeams();
  if (n < 2 || spiele_.size() != static_cast<std::size_t>(n * (n - 1) / 2)) return false;
  // Up to kStillSlots slots on the stack, more in the working memory.
  int reiheKlein[kStillSlots];
  STeam* teamKlein[kStillSlots];
  std::int64_t schluesselKlein[kStillSlots];
  SGrossArbeit* gross = n > kStillSlots ? &GrossArbeit(n) : nullptr;
  int* reihe = gross != nullptr ? gross->reihe.data() : reiheKlein;
  STeam** team = gross != nullptr ? gross->team.data() : teamKlein;
  std::int64_t* schluessel = gross != nullptr ? gross->zahlen.data() + 4 * n : schluesselKlein;
  for (int k = 0; k < n; ++k) {
    reihe[k] = links_[k].nummer_;
    if (reihe[k] < 0) return false;
  }
  if (stillDirekt_ && n == 4) {
    // The usual group: four named teams, which the slots differ in, beside
    // their numbers (checked when the fixtures were built).
    for (int k = 0; k < n; ++k) team[reihe[k]] = links_[k].team_;
    GruppeRangieren<4>(spiele_.data(), 4, reihe, team, schluessel, regeln_, fakten_, drucken,
                       ziehe);
    for (int p = 0; p < n; ++p) {
      links_[p].nummer_ = reihe[p];
      links_[p].team_ = team[reihe[p]];
    }
    for (int s = 0; s < n; ++s) team[s]->zaehler = schluessel[s];
    return true;
  }
  // The teams as the matches just resolved them: slot a is side 1 of its
  // fixtures against later slots, the last slot side 2 of its last one.
  for (int a = 0; a < n; ++a) {
    const CSpiel& spiel =
        a + 1 < n ? spiele_[static_cast<std::size_t>(SpielNummer(a, a + 1, n))] : spiele_.back();
    team[a] = a + 1 < n ? spiel.Link1().Aufgeloest() : spiel.Link2().Aufgeloest();
    if (team[a] == nullptr) return false;
  }
  if (n <= kStillSlots) {
    GruppeRangieren<kStillSlots>(spiele_.data(), n, reihe, team, schluessel, regeln_, fakten_,
                                 drucken, ziehe);
  } else {
    const auto m = static_cast<std::size_t>(n);
    const SGruppenZahlen z{gross->zahlen.data(),         gross->zahlen.data() + m,
                           gross->zahlen.data() + 2 * m, gross->zahlen.data() + 3 * m,
                           gross->ergebnisse.data(),     gross->fakten.data()};
    GruppeWerten<0>(spiele_.data(), n, z, reihe, team, schluessel, regeln_, fakten_, drucken,
                    ziehe);
  }

  // The standing, with every slot resolved as its fixtures were, and each
  // team's last key. The working list holds the slots by number.
  if (arbeit_.size() < static_cast<std::size_t>(n)) arbeit_.resize(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) arbeit_[static_cast<std::size_t>(links_[k].nummer_)] = links_[k];
  for (int k = 0; k < n; ++k) {
    links_[k] = arbeit_[static_cast<std::size_t>(reihe[k])];
    links_[k].team_ = team[reihe[k]];
  }
  for (int s = 0; s < n; ++s) team[s]->zaehler = schluessel[s];
  return true;
}

// --- A ranking across groups ranked by its rule set --------------------------

void CGruppe::DritteNachRegeln(SZiehung ziehe, unsigned gleich, std::size_t ab) {
  const SDritte& d = *dritte_;
  const int n = static_cast<int>(d.slots.size());
  const auto m = static_cast<std::size_t>(n);
  SGrossArbeit& arbeit = GrossArbeit(n);
  STeam** team = arbeit.team.data();
  std::int64_t* punkte = arbeit.zahlen.data();
  std::int64_t* differenz = punkte + m;
  std::int64_t* tore = punkte + 2 * m;
  std::int64_t* siege = punkte + 3 * m;
  std::int64_t* schluessel = punkte + 4 * m;
  const SFakten** fakten = arbeit.fakten.data();
  for (int i = 0; i < n; ++i) schluessel[i] = 0;
  int* reihe = rangfolge_.data();
  bool mitSiegen = false;
  for (const SKriterium& k : regeln_.dritte) mitSiegen |= k.art == EKriterium::kSiege;
  static const std::vector<CSpiel> keine;
  for (int i = 0; i < n; ++i) {
    team[i] = d.slots[static_cast<std::size_t>(i)].Aufgeloest();
    std::int32_t platz = 0;
    const CGruppe* quelle = Herkunft(d.slots[static_cast<std::size_t>(i)], platz);
    const SBilanz& b = bilanzen_[static_cast<std::size_t>(i)];
    punkte[i] = b.punkte;
    differenz[i] = b.differenz;
    tore[i] = b.tore;
    siege[i] = 0;
    for (const CSpiel& spiel : mitSiegen ? quelle->Spiele() : keine) {
      siege[i] += (spiel.Link1().Aufgeloest() == team[i] && spiel.tore1 > spiel.tore2) ||
                  (spiel.Link2().Aufgeloest() == team[i] && spiel.tore2 > spiel.tore1);
    }
    fakten[i] = &quelle->Fakten();
  }
  SRegelWertung w;
  w.anzahl = n;
  w.kriterien = &regeln_.dritte;
  w.team = team;
  w.punkte = punkte;
  w.differenz = differenz;
  w.tore = tore;
  w.siege = siege;
  w.reihenfolge = &fakten_;
  w.fairplay = fakten;
  w.ziehe = ziehe;
  w.reihe = reihe;
  w.schluessel = schluessel;
  w.schnitt = d.weiter;
  w.losUeberSchnitt = &losUeberSchnitt_;
  if (ab > 0) {
    NachRegelnWeiter(w, gleich, ab);
    return;
  }
  for (int i = 0; i < n; ++i) reihe[i] = i;

  // The leading criteria that are figures of the matches, packed into one
  // key where each figure fits its field; the slots ranked by it at once
  // (each placed after the greater keys and the equal ones before it in the
  // file), and only runs level on all of them ranked criterion by
  // criterion from there.
  bool passt = true;
  for (int i = 0; i < n; ++i) schluessel[i] = 0;
  for (; ab < regeln_.dritte.size() && passt; ++ab) {
    const EKriterium art = regeln_.dritte[ab].art;
    const std::int64_t* wert = art == EKriterium::kPunkte         ? punkte
                               : art == EKriterium::kTordifferenz ? differenz
                               : art == EKriterium::kTore         ? tore
                               : art == EKriterium::kSiege        ? siege
                                                                  : nullptr;
    if (wert == nullptr) break;
    const std::int64_t versatz = art == EKriterium::kTordifferenz ? 512 : 0;
    for (int i = 0; i < n; ++i) {
      passt &= wert[i] + versatz >= 0 && wert[i] + versatz < 1024;
      schluessel[i] = schluessel[i] * 1024 + wert[i] + versatz;
    }
  }
  // Runs level are marked by bits, for at most 32 slots.
  if (!passt || ab == 0 || ab > 6 || n > 32) {
    for (int i = 0; i < n; ++i) reihe[i] = i;
    NachRegelnWerten(w);
    return;
  }
  for (int i = 0; i < n; ++i) {
    int position = 0;
    for (int j = 0; j < n; ++j) {
      position += (schluessel[j] > schluessel[i]) | ((schluessel[j] == schluessel[i]) & (j < i));
    }
    reihe[position] = i;
  }
  gleich = 0;
  for (int p = 0; p + 1 < n; ++p) {
    gleich |= unsigned{schluessel[reihe[p]] == schluessel[reihe[p + 1]]} << p;
  }
  if (gleich != 0) NachRegelnWeiter(w, gleich, ab);
}

void CGruppe::AddFakten(const SFakten& fakten) {
  if (fakten.fairplayZeile != 0) {
    fakten_.fairplay = fakten.fairplay;
    fakten_.fairplayZeile = fakten.fairplayZeile;
  }
  if (fakten.reihenfolgeZeile != 0) {
    fakten_.reihenfolge = fakten.reihenfolge;
    fakten_.reihenfolgeZeile = fakten.reihenfolgeZeile;
  }
}

}  // namespace wm
