// How an entry ranks its slots after a play. A tie puts its winner first.
// A group or a league ranks by the list of criteria of its rules, the
// documented ranking being the list of StandardRegeln: these members gather
// each slot's record from the fixtures, hand it to the ranking by a list
// (wertung/regelwertung.h) and write the standing back. The short ways, a
// group of four (wertung/regelweg.h) and a league whose leading figures
// tell every club apart, are derived from the list and give exactly its
// standing, keys and draws.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

#include "basis/team.h"
#include "turnier/gruppe.h"
#include "turnier/spiel.h"
#include "wertung/bilanz.h"
#include "wertung/regeln.h"
#include "wertung/regelweg.h"
#include "wertung/regelwertung.h"

namespace wm {

namespace {

using K = EKriterium;

// The working memory of a ranking, by slot number. It only grows, so that a
// run allocates nothing once the largest entry of its thread has been
// ranked.
struct SArbeit {
  std::vector<std::int64_t> zahlen;  // six figures per slot, see Bilanzen
  std::vector<std::int32_t> tore;    // a group's goals by fixture
  std::vector<const SFakten*> fakten;
  std::vector<int> reihe;
  std::vector<STeam*> team;
  int n = 0;

  void Groesse(int anzahl, std::size_t spiele) {
    const auto m = static_cast<std::size_t>(anzahl);
    if (reihe.size() < m) {
      zahlen.resize(6 * m);
      fakten.resize(m);
      reihe.resize(m);
      team.resize(m);
    }
    if (tore.size() < 2 * spiele) tore.resize(2 * spiele);
    n = anzahl;
  }
  std::int64_t* Zahl(int i) { return zahlen.data() + static_cast<std::size_t>(i * n); }
  SBilanzen Bilanzen() { return {Zahl(0), Zahl(1), Zahl(2), Zahl(3), Zahl(4)}; }
  std::int64_t* Schluessel() { return Zahl(5); }
  const std::int64_t* Von(EKriterium art) {
    switch (art) {
      case K::kPunkte:
        return Zahl(0);
      case K::kTordifferenz:
        return Zahl(1);
      case K::kTore:
        return Zahl(2);
      case K::kSiege:
        return Zahl(3);
      case K::kAuswaertstore:
        return Zahl(4);
      default:
        return nullptr;
    }
  }
};

SArbeit& Arbeit(int anzahl, std::size_t spiele) {
  thread_local SArbeit arbeit;
  arbeit.Groesse(anzahl, spiele);
  return arbeit;
}

// The list a tie is ranked by when its match found no winner: it has no
// rules of its own.
const std::vector<SKriterium>& Dokumentiert() {
  static const std::vector<SKriterium> liste = StandardRegeln().gruppe;
  return liste;
}

// The standing by the leading criteria that are figures of the matches,
// when they tell every slot apart: then criterion by criterion would give
// the same order whatever the order before, and each slot's key is its
// figure under the last criterion whose run it was in. False, having
// changed nothing but working memory, when they do not (two slots alike in
// all of them, or a figure beyond what a packed key holds).
bool InEinemZug(const SFuehrend& fuehrend, SArbeit& z, int n) {
  const int m = fuehrend.anzahl;
  if (m == 0 || n > 64) return false;
  const std::int64_t* wert[kFuehrendeFelder];
  for (int c = 0; c < m; ++c) wert[c] = z.Von(fuehrend.art[static_cast<std::size_t>(c)]);
  int* reihe = z.reihe.data();
  std::uint64_t gleich = 0;
  if (!NachFigurenOrdnen(wert, m, n, reihe, gleich) || gleich != 0) return false;
  // The criteria two neighbours share decide which run each was in last.
  auto gemeinsam = [&](int a, int b) {
    int c = 0;
    while (c + 1 < m && wert[c][a] == wert[c][b]) ++c;
    return c;
  };
  std::int64_t* schluessel = z.Schluessel();
  for (int p = 0; p < n; ++p) {
    int c = 0;
    if (p > 0) c = gemeinsam(reihe[p - 1], reihe[p]);
    if (p + 1 < n) {
      const int rechts = gemeinsam(reihe[p], reihe[p + 1]);
      c = rechts > c ? rechts : c;
    }
    schluessel[reihe[p]] = wert[c][reihe[p]];
  }
  return true;
}

}  // namespace

inline void CGruppe::StandDirektSetzen(const int* reihe, STeam* const* team,
                                       const std::int64_t* schluessel) {
  // Slots that name different teams directly differ in nothing but their
  // number and team.
  const int n = AnzahlTeams();
  for (int k = 0; k < n; ++k) {
    links_[k].nummer_ = reihe[k];
    links_[k].team_ = team[reihe[k]];
  }
  for (int s = 0; s < n; ++s) team[s]->zaehler = schluessel[s];
}

void CGruppe::Rangieren(std::ostream* drucken, SZiehung ziehe) {
  // The group of four named teams under a list that begins with points,
  // the entry a run ranks most, before anything else. Named slots mean the
  // fixtures were built for them.
  if (direkt_ && weg_.vier && drucken == nullptr && links_.size() == 4 && spiele_.size() == 6 &&
      !IstLiga()) {
    VierRangieren(ziehe);
    return;
  }
  // Everything else out of line, so that the way above needs no frame.
  RangierenNachListe(drucken, ziehe);
}

void CGruppe::RangierenNachListe(std::ostream* drucken, SZiehung ziehe) {
  if (IstDritte() || IstLos()) return;  // ranked by their own play
  if (IstKoSpiel() && SiegerVorn()) return;
  const int n = AnzahlTeams();
  // A team that reached both sides of a tie has won it either way.
  if (IstKoSpiel() && n == 2 && links_[0].Aufgeloest() == links_[1].Aufgeloest()) return;
  // A group or tie whose fixtures are not those of its slots (they were
  // never built) ranks without any: every figure is 0.
  const bool mitSpielen = gebaut_ && spiele_.size() == AnzahlSpiele();
  if (!MitTabelle()) drucken = nullptr;  // a tie prints no ranking

  SArbeit& z = Arbeit(n, spiele_.size());
  int* reihe = z.reihe.data();
  STeam** team = z.team.data();
  for (int k = 0; k < n; ++k) {
    if (!mitSpielen) links_[k].nummer_ = k;
    reihe[k] = links_[k].nummer_;
    team[reihe[k]] = links_[k].Aufgeloest();
  }
  const SBilanzen bilanzen = z.Bilanzen();
  bilanzen.Leeren(n);
  std::int32_t* tore = z.tore.data();
  if (mitSpielen && IstLiga()) {
    // Fixture f between slot ligaDaten_[4 f] at home and ligaDaten_[4 f + 1];
    // their goals go beside them for the direct criteria.
    std::int32_t* d = ligaDaten_.data();
    for (const CSpiel& spiel : spiele_) {
      d[2] = spiel.tore1;
      d[3] = spiel.tore2;
      bilanzen.Spiel(d[0], d[1], d[2], d[3]);
      d += 4;
    }
  } else if (mitSpielen) {
    // Fixture j between slot numbers a < b, in the order they were built.
    int j = 0;
    for (int a = 0; a < n; ++a) {
      for (int b = a + 1; b < n; ++b, ++j) {
        tore[2 * j] = spiele_[static_cast<std::size_t>(j)].tore1;
        tore[2 * j + 1] = spiele_[static_cast<std::size_t>(j)].tore2;
        bilanzen.Spiel(a, b, tore[2 * j], tore[2 * j + 1]);
      }
    }
  }
  const std::vector<SKriterium>& kriterien = IstKoSpiel() ? Dokumentiert() : regeln_.gruppe;
  std::int64_t* schluessel = z.Schluessel();
  if (drucken != nullptr || !IstLiga() || !InEinemZug(weg_.liga, z, n)) {
    for (int k = 0; k < n; ++k) reihe[k] = links_[k].nummer_;
    const SFakten** faktenVon = z.fakten.data();
    for (int k = 0; k < n; ++k) faktenVon[k] = &fakten_;
    SRegelWertung w;
    w.anzahl = n;
    w.kriterien = &kriterien;
    w.team = team;
    w.punkte = bilanzen.punkte;
    w.differenz = bilanzen.differenz;
    w.tore = bilanzen.tore;
    w.siege = bilanzen.siege;
    if (IstLiga()) {
      w.auswaertstore = bilanzen.auswaerts;
      w.partien = ligaDaten_.data();
      w.anzahlPartien = static_cast<int>(spiele_.size());
      w.heimGegen = heimGegen_.data();
    } else {
      w.spiele = mitSpielen ? tore : nullptr;
    }
    w.reihenfolge = &fakten_;
    w.fairplay = faktenVon;
    w.ziehungenProSlot = mitSpielen ? static_cast<int>(spiele_.size()) : 0;
    w.ziehe = ziehe;
    w.drucken = drucken;
    w.reihe = reihe;
    w.schluessel = schluessel;
    NachRegelnWerten(w);
  }
  StandSetzen(reihe, team, schluessel);
}

WM_OHNE_SLP void CGruppe::VierRangieren(SZiehung ziehe) {
  // Four named teams, which the slots differ in beside their numbers
  // (checked when the fixtures were built), and six fixtures, whose goals
  // are read where they are.
  int reihe[4];
  STeam* team[4];
  std::int64_t schluessel[4];
  for (int k = 0; k < 4; ++k) {
    reihe[k] = links_[k].nummer_;
    team[reihe[k]] = links_[k].team_;
  }
  const CSpiel* spiele = spiele_.data();
  auto tore = [spiele](int j, int seite) { return seite == 0 ? spiele[j].tore1 : spiele[j].tore2; };
  VierNachRegeln(weg_, regeln_.gruppe, tore, team, fakten_, ziehe, reihe, schluessel);
  // As StandDirektSetzen writes it, for four slots.
  CLink* links = links_.data();
  for (int k = 0; k < 4; ++k) {
    links[k].nummer_ = reihe[k];
    links[k].team_ = team[reihe[k]];
  }
  for (int s = 0; s < 4; ++s) team[s]->zaehler = schluessel[s];
}

bool CGruppe::SiegerVorn() {
  // A tie's one match never ends level between two different teams, so
  // the winner has 3 points, the loser 0, and the winner stands first, as
  // any list that begins with points would put them. A match that found no
  // team was not played and stands 0:0, so a level score also covers that.
  if (!gebaut_ || spiele_.size() != 1) return false;
  const CSpiel& spiel = spiele_[0];
  STeam* eins = spiel.Link1().team_;
  STeam* zwei = spiel.Link2().team_;
  if (spiel.tore1 == spiel.tore2 || eins == zwei) return false;
  // Written without branches: who wins is random. Fixture side 1 is slot
  // number 0.
  const int zweiGewinnt = spiel.tore2 > spiel.tore1;
  eins->zaehler = 3 - 3 * zweiGewinnt;
  zwei->zaehler = 3 * zweiGewinnt;
  // The standing: at most a swap of the two slots, each with the team it
  // stood for in the match (as StandSetzen writes it, for two slots).
  const CLink alt[2] = {links_[0], links_[1]};
  const int vorn = alt[0].nummer_ == zweiGewinnt ? 0 : 1;
  STeam* const team[2] = {eins, zwei};
  links_[0] = alt[vorn];
  links_[1] = alt[1 - vorn];
  links_[0].team_ = team[zweiGewinnt];
  links_[1].team_ = team[1 - zweiGewinnt];
  return true;
}

void CGruppe::StandSetzen(const int* reihe, STeam* const* team, const std::int64_t* schluessel) {
  // The working list holds the slots by number; each takes its place in
  // the standing with the team it stood for in the fixtures.
  const int n = AnzahlTeams();
  if (direkt_) {
    StandDirektSetzen(reihe, team, schluessel);
    return;
  }
  if (arbeit_.size() < static_cast<std::size_t>(n)) arbeit_.resize(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) arbeit_[static_cast<std::size_t>(links_[k].nummer_)] = links_[k];
  for (int k = 0; k < n; ++k) {
    links_[k] = arbeit_[static_cast<std::size_t>(reihe[k])];
    links_[k].team_ = team[reihe[k]];
  }
  for (int s = 0; s < n; ++s) team[s]->zaehler = schluessel[s];
}

}  // namespace wm
