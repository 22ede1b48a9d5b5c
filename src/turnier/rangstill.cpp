// The silent ranking of a group or tie, the inner loop of every analysis.
//
// It must give exactly the result of the documented ranking (CGruppe::
// Sortiere in rangliste.cpp): the same standing, the same keys in the team
// records and the same draws. tests/gleichheit_test.cpp proves it: it plays
// ties, groups of three, four and eight, one of nine, a team in two slots and
// the example tournament both ways from the same seeds and compares all they
// leave behind. A change to either ranking has to keep that test passing
// unchanged.

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "basis/auswahltafel.h"
#include "basis/team.h"
#include "basis/zufall.h"
#include "turnier/gruppe.h"
#include "turnier/rangliste.h"
#include "turnier/spiel.h"
#include "wertung/regeln.h"

namespace wm {

namespace {

constexpr int kTafelSlots = CGruppe::kStillSlots;
constexpr int kTafelSpiele = kTafelSlots * (kTafelSlots - 1) / 2;

}  // namespace

// The ranking of a silent play, the inner loop of every analysis, done on a
// small table of slot numbers instead of the team records: the same
// criteria, the same selection order, the same runs of equal keys in the
// same order and the same draws for the random criterion, so the same
// standing and the same keys as Sortiere gives. A slot's number is its
// position when ErstelleSpielplan built the fixtures, so fixture j is the
// j-th pair (i, k), i < k, of slot numbers in that order. The table needs a
// different team in every slot; anything else goes the general way.

namespace {

class CTafel {
 public:
  // Everything below is indexed by slot number, except `reihe` and `spiel`.
  int anzahl = 0;
  STeam* team[kTafelSlots];
  // Slot numbers in the current order.
  int reihe[kTafelSlots];
  // The current key of each slot.
  std::int64_t schluessel[kTafelSlots];
  // Sums over all fixtures: points, goal difference, goals.
  std::int64_t punkte[kTafelSlots];
  std::int64_t differenz[kTafelSlots];
  std::int64_t tore[kTafelSlots];
  // The goals of both sides of each fixture, by fixture number.
  std::int64_t spiel[kTafelSpiele][2];
  // Where the random criterion draws from.
  CVorrat* vorrat = nullptr;

  void Sortiere(int erster, int letzter, int kriterium);
  // Ranks every run of level neighbours marked in `gleich` (bit p: positions
  // erster + p and erster + p + 1) by the criteria after `kriterium`.
  void Laeufe(int erster, unsigned gleich, int kriterium);

 private:
  void Schluessel(int erster, int letzter, int kriterium);
  // Orders positions erster..letzter by descending key; returns bit p set
  // when positions erster + p and erster + p + 1 then have equal keys.
  unsigned Auswahl(int erster, int letzter);
  template <int N>
  unsigned Auswahl(int erster);
  bool Paar(int erster, int kriterium);
};

// What a side with `eigene` goals against `gegner` gets under criterion 1
// (points), 2 (goal difference) or 3 (goals).
std::int64_t Wert(std::int64_t eigene, std::int64_t gegner, int kriterium) {
  switch (kriterium) {
    case 1:
      return PunkteFuer(eigene, gegner);
    case 2:
      return eigene - gegner;
    default:
      return eigene;
  }
}

void CTafel::Schluessel(int erster, int letzter, int kriterium) {
  if (kriterium == 0 || kriterium >= 4) {
    const std::int64_t* summe = kriterium == 0 ? punkte : kriterium == 4 ? differenz : tore;
    for (int k = erster; k <= letzter; ++k) schluessel[reihe[k]] = summe[reihe[k]];
    return;
  }
  // Criteria 1 to 3 count only the fixtures between two slots of the range.
  unsigned bereich = 0;
  for (int k = erster; k <= letzter; ++k) {
    bereich |= 1u << reihe[k];
    schluessel[reihe[k]] = 0;
  }
  int j = 0;
  for (int a = 0; a < anzahl; ++a) {
    for (int b = a + 1; b < anzahl; ++b, ++j) {
      const bool direkt = (bereich >> a) & (bereich >> b) & 1u;
      const std::int64_t wa = Wert(spiel[j][0], spiel[j][1], kriterium);
      const std::int64_t wb = Wert(spiel[j][1], spiel[j][0], kriterium);
      schluessel[a] += direkt ? wa : 0;
      schluessel[b] += direkt ? wb : 0;
    }
  }
}

template <int N>
unsigned CTafel::Auswahl(int erster) {
  int alt[N];
  std::int64_t werte[N];
  for (int k = 0; k < N; ++k) {
    alt[k] = reihe[erster + k];
    werte[k] = schluessel[alt[k]];
  }
  if constexpr (N == 3 || N == 4) {
    const std::uint16_t eintrag = AuswahlTafel<N>()[Muster<N>(werte)];
    for (int p = 0; p < N; ++p) reihe[erster + p] = alt[(eintrag >> (2 * p)) & 3];
    return eintrag >> 8;
  } else {
    int ordnung[N];
    Selektion<N>(werte, ordnung);
    unsigned gleich = 0;
    for (int p = 0; p < N; ++p) reihe[erster + p] = alt[ordnung[p]];
    for (int p = 0; p + 1 < N; ++p) {
      gleich |= unsigned{werte[ordnung[p]] == werte[ordnung[p + 1]]} << p;
    }
    return gleich;
  }
}

unsigned CTafel::Auswahl(int erster, int letzter) {
  switch (letzter - erster + 1) {
    case 2:
      return Auswahl<2>(erster);
    case 3:
      return Auswahl<3>(erster);
    case 4:
      return Auswahl<4>(erster);
    case 5:
      return Auswahl<5>(erster);
    case 6:
      return Auswahl<6>(erster);
    case 7:
      return Auswahl<7>(erster);
    case 8:
      return Auswahl<8>(erster);
    default:
      return 0;  // a single slot stays where it is
  }
}

bool CTafel::Paar(int erster, int kriterium) {
  // Two slots keep the same range from one criterion to the next, and their
  // only direct encounter is the fixture between them; so all keys are
  // known at once. The first criterion from `kriterium` on that tells them
  // apart decides, as ranking level by level would: on every level before,
  // the keys are equal and the selection keeps the order. Which slot comes
  // first and who won are random, so nothing here branches on them.
  const int x = reihe[erster];
  const int y = reihe[erster + 1];
  const int xVorn = x < y;  // x is side 1 of the fixture
  const int klein = y ^ ((x ^ y) & -xVorn);
  const int gross = x ^ y ^ klein;
  const std::int64_t* s = spiel[SpielNummer(klein, gross, anzahl)];
  const std::int64_t tx = s[1 - xVorn];
  const std::int64_t ty = s[xVorn];
  const std::int64_t wx[kZufallKriterium] = {punkte[x], PunkteFuer(tx, ty), tx - ty,
                                             tx,        differenz[x],       tore[x]};
  const std::int64_t wy[kZufallKriterium] = {punkte[y], PunkteFuer(ty, tx), ty - tx,
                                             ty,        differenz[y],       tore[y]};
  unsigned verschieden = 0;
  for (int c = 0; c < kZufallKriterium; ++c) verschieden |= unsigned{wx[c] != wy[c]} << c;
  verschieden &= ~0u << kriterium;
  // The deciding criterion, or the last one when none decides.
  const int stufe = std::countr_zero(verschieden | (1u << (kZufallKriterium - 1)));
  schluessel[x] = wx[stufe];
  schluessel[y] = wy[stufe];
  const int tauschen = -static_cast<int>(wy[stufe] > wx[stufe]);  // all ones or zero
  reihe[erster] = x ^ ((x ^ y) & tauschen);
  reihe[erster + 1] = y ^ ((x ^ y) & tauschen);
  return verschieden != 0;
}

void CTafel::Sortiere(int erster, int letzter, int kriterium) {
  if (letzter == erster + 1 && kriterium < kZufallKriterium) {
    if (!Paar(erster, kriterium)) Sortiere(erster, letzter, kZufallKriterium);
    return;
  }
  if (kriterium >= kZufallKriterium) {
    // The teams differ and there are fixtures, so the random criterion can
    // tell them apart. One draw per slot and fixture, slot by slot; the
    // last one stands.
    const int spiele = anzahl * (anzahl - 1) / 2;
    for (int k = erster; k <= letzter; ++k) {
      for (int j = 0; j < spiele; ++j) {
        schluessel[reihe[k]] = vorrat->Ziehe() * 3 / CZufall::kMaximum;
      }
    }
  } else {
    Schluessel(erster, letzter, kriterium);
  }
  Laeufe(erster, Auswahl(erster, letzter), kriterium);
}

void CTafel::Laeufe(int erster, unsigned gleich, int kriterium) {
  // Every run of equal keys is ranked by the next criterion, from the top
  // of the table downward. Runs do not overlap, so ranking one leaves the
  // keys of the others as they are.
  while (gleich != 0) {
    const int anfang = std::countr_zero(gleich);
    const int laenge = std::countr_one(gleich >> anfang);  // level neighbours in the run
    Sortiere(erster + anfang, erster + anfang + laenge, kriterium + 1);
    gleich &= ~(((1u << laenge) - 1) << anfang);
  }
}

}  // namespace

// GCC's straight-line vectoriser moves the sums of RangStillVier into vector
// registers and back, which costs more than it saves there.
#if defined(__GNUC__) && !defined(__clang__)
#define WM_OHNE_SLP __attribute__((optimize("no-tree-slp-vectorize")))
#else
#define WM_OHNE_SLP
#endif

void CGruppe::RangiereStill(CVorrat& vorrat) {
  if (nachRegeln_ && MitTabelle()) [[unlikely]] {
    auto ziehe = [&vorrat] { return vorrat.Ziehe(); };
    if (RegelnRangieren(false, ZiehungVon(ziehe))) return;
  }
  if (stillBereit_) {
    const int anzahl = AnzahlTeams();
    if (anzahl == 4 && stillDirekt_) {
      RangStillVier(vorrat);
      return;
    }
    if (IstKoSpiel() ? RangStillZwei() : RangStillTafel(vorrat)) return;
  }
  if (IstLiga() && LigaStill()) return;
  // The general way, through the generator object, whose supply `vorrat` is.
  if (SlotsAufloesen()) Sortiere(0, AnzahlTeams() - 1, 0, false);
}

bool CGruppe::RangStillZwei() {
  // A tie: its one match never ends level between two different teams,
  // so the winner has 3 points, the loser 0, and the winner stands first.
  // A match that found no team was not played and stands 0:0, so a level
  // score also covers that.
  const CSpiel& spiel = spiele_[0];
  STeam* eins = spiel.Link1().team_;
  STeam* zwei = spiel.Link2().team_;
  if (spiel.tore1 == spiel.tore2 || eins == zwei) return false;
  // Written without branches: who wins is random.
  const int zweiGewinnt = spiel.tore2 > spiel.tore1;
  eins->zaehler = 3 - 3 * zweiGewinnt;
  zwei->zaehler = 3 * zweiGewinnt;
  // Fixture side 1 is slot number 0; the winner's slot goes first.
  const CLink alt[2] = {links_[0], links_[1]};
  const int vorn = (alt[0].nummer_ == zweiGewinnt) ? 0 : 1;
  STeam* const teams[2] = {eins, zwei};
  links_[0] = alt[vorn];
  links_[1] = alt[1 - vorn];
  links_[0].team_ = teams[zweiGewinnt];
  links_[1].team_ = teams[1 - zweiGewinnt];
  return true;
}

bool CGruppe::RangStillTafel(CVorrat& vorrat) {
  const int anzahl = AnzahlTeams();
  CTafel tafel;
  tafel.anzahl = anzahl;
  for (int k = 0; k < anzahl; ++k) {
    tafel.reihe[k] = links_[k].nummer_;
    tafel.punkte[k] = 0;
    tafel.differenz[k] = 0;
    tafel.tore[k] = 0;
  }
  // The teams as the matches just resolved them: slot a is side 1 of its
  // fixtures against later slots, the last slot side 2 of its last one.
  // Slots of named teams always stand for the same, different teams
  // (checked when the fixtures were built).
  if (stillDirekt_) {
    for (int k = 0; k < anzahl; ++k) tafel.team[links_[k].nummer_] = links_[k].team_;
  } else {
    bool fehlt = false;
    for (int a = 0; a < anzahl; ++a) {
      const CSpiel& spiel = a + 1 < anzahl ? spiele_[SpielNummer(a, a + 1, anzahl)]
                                           : spiele_[SpielNummer(a - 1, a, anzahl)];
      tafel.team[a] = a + 1 < anzahl ? spiel.Link1().team_ : spiel.Link2().team_;
      fehlt |= tafel.team[a] == nullptr;
    }
    if (fehlt) return false;
    // Every slot a different team: each record takes its slot number for a
    // moment (the keys written at the end replace it).
    bool gleich = false;
    for (int i = 0; i < anzahl; ++i) tafel.team[i]->zaehler = i;
    for (int i = 0; i < anzahl; ++i) gleich |= tafel.team[i]->zaehler != i;
    if (gleich) return false;
  }

  int j = 0;
  for (int a = 0; a < anzahl; ++a) {
    for (int b = a + 1; b < anzahl; ++b, ++j) {
      const std::int64_t ta = spiele_[j].tore1;
      const std::int64_t tb = spiele_[j].tore2;
      tafel.spiel[j][0] = ta;
      tafel.spiel[j][1] = tb;
      tafel.punkte[a] += PunkteFuer(ta, tb);
      tafel.punkte[b] += PunkteFuer(tb, ta);
      tafel.differenz[a] += ta - tb;
      tafel.differenz[b] += tb - ta;
      tafel.tore[a] += ta;
      tafel.tore[b] += tb;
    }
  }

  tafel.vorrat = &vorrat;
  tafel.Sortiere(0, anzahl - 1, 0);

  // The standing, with every slot resolved as its fixtures were, and each
  // team's last key.
  CLink alt[kTafelSlots];
  for (int k = 0; k < anzahl; ++k) alt[links_[k].nummer_] = links_[k];
  for (int k = 0; k < anzahl; ++k) {
    const int n = tafel.reihe[k];
    links_[k] = alt[n];
    links_[k].team_ = tafel.team[n];
  }
  for (int i = 0; i < anzahl; ++i) tafel.team[i]->zaehler = tafel.schluessel[i];
  return true;
}

WM_OHNE_SLP void CGruppe::RangStillVier(CVorrat& vorrat) {
  // The usual group: four named teams, six fixtures. Every slot's points,
  // goal difference and goals over all fixtures are summed first, straight
  // through; the first ranking by points is looked up from them; a table is
  // only filled when more than one pair of teams is level on points.
  constexpr int N = 4;
  constexpr int kSpiele = N * (N - 1) / 2;
  // Fixture j is between slot numbers a < b, in the order ErstelleSpielplan
  // builds them: (0, 1), (0, 2), (0, 3), (1, 2), (1, 3), (2, 3).
  static constexpr int kA[] = {0, 0, 0, 1, 1, 2};
  static constexpr int kB[] = {1, 2, 3, 2, 3, 3};
  int reihe[N];
  STeam* team[N];
  for (int k = 0; k < N; ++k) {
    reihe[k] = links_[k].nummer_;
    team[reihe[k]] = links_[k].team_;
  }
  std::int64_t tore[kSpiele][2];
  std::int64_t punkte[N] = {};
  std::int64_t differenz[N] = {};
  std::int64_t toreSumme[N] = {};
  [&]<int... J>(std::integer_sequence<int, J...>) {
    ((tore[J][0] = spiele_[J].tore1, tore[J][1] = spiele_[J].tore2,
      punkte[kA[J]] += PunkteFuer(tore[J][0], tore[J][1]),
      punkte[kB[J]] += PunkteFuer(tore[J][1], tore[J][0]),
      differenz[kA[J]] += tore[J][0] - tore[J][1], differenz[kB[J]] += tore[J][1] - tore[J][0],
      toreSumme[kA[J]] += tore[J][0], toreSumme[kB[J]] += tore[J][1]),
     ...);
  }
  (std::make_integer_sequence<int, kSpiele>{});
  std::int64_t werte[N];
  for (int k = 0; k < N; ++k) werte[k] = punkte[reihe[k]];
  const std::uint16_t eintrag = AuswahlTafel<N>()[Muster<N>(werte)];
  int von[N];  // the old position of the slot now at each position
  for (int p = 0; p < N; ++p) von[p] = (eintrag >> (2 * p)) & 3;
  std::int64_t schluessel[N];
  for (int i = 0; i < N; ++i) schluessel[i] = punkte[i];

  // One pair level on points at positions p, p + 1, the most common tie:
  // settled here as CTafel::Paar would settle it, unless no criterion
  // before the random one tells the two apart.
  auto paar = [&](int p) {
    const int x = reihe[von[p]];
    const int y = reihe[von[p + 1]];
    const int xVorn = x < y;  // x is side 1 of the fixture between them
    const int klein = y ^ ((x ^ y) & -xVorn);
    const int gross = x ^ y ^ klein;
    const std::int64_t* spiel = tore[SpielNummer(klein, gross, N)];
    const std::int64_t tx = spiel[1 - xVorn];
    const std::int64_t ty = spiel[xVorn];
    const std::int64_t wx[kZufallKriterium] = {punkte[x], PunkteFuer(tx, ty), tx - ty,
                                               tx,        differenz[x],       toreSumme[x]};
    const std::int64_t wy[kZufallKriterium] = {punkte[y], PunkteFuer(ty, tx), ty - tx,
                                               ty,        differenz[y],       toreSumme[y]};
    unsigned verschieden = 0;
    for (int c = 1; c < kZufallKriterium; ++c) verschieden |= unsigned{wx[c] != wy[c]} << c;
    if (verschieden == 0) return false;
    const int stufe = std::countr_zero(verschieden);
    schluessel[x] = wx[stufe];
    schluessel[y] = wy[stufe];
    const int tauschen = -static_cast<int>(wy[stufe] > wx[stufe]);  // all ones or zero
    const int a = von[p];
    const int b = von[p + 1];
    von[p] = a ^ ((a ^ b) & tauschen);
    von[p + 1] = b ^ ((a ^ b) & tauschen);
    return true;
  };

  const unsigned gleich = eintrag >> 8;
  if (gleich == 0) {
    // All points differ: that is the standing.
  } else if ((gleich & (gleich - 1)) == 0 && paar(std::countr_zero(gleich))) {
    // One pair was level on points; a later criterion told it apart.
  } else {
    CTafel tafel;
    tafel.anzahl = N;
    for (int i = 0; i < N; ++i) {
      tafel.team[i] = team[i];
      tafel.punkte[i] = punkte[i];
      tafel.differenz[i] = differenz[i];
      tafel.tore[i] = toreSumme[i];
      tafel.schluessel[i] = punkte[i];
    }
    for (int j = 0; j < kSpiele; ++j) {
      tafel.spiel[j][0] = tore[j][0];
      tafel.spiel[j][1] = tore[j][1];
    }
    for (int p = 0; p < N; ++p) tafel.reihe[p] = reihe[von[p]];
    tafel.vorrat = &vorrat;
    tafel.Laeufe(0, gleich, 0);
    int position[N];  // old position of each slot number
    for (int k = 0; k < N; ++k) position[reihe[k]] = k;
    for (int p = 0; p < N; ++p) von[p] = position[tafel.reihe[p]];
    for (int i = 0; i < N; ++i) schluessel[i] = tafel.schluessel[i];
  }
  for (int i = 0; i < N; ++i) team[i]->zaehler = schluessel[i];
  // The named teams stay in their slots, which differ in nothing but their
  // number and team (checked when the fixtures were built); only the order
  // changes.
  for (int p = 0; p < N; ++p) {
    const int nummer = reihe[von[p]];
    links_[p].nummer_ = nummer;
    links_[p].team_ = team[nummer];
  }
}

}  // namespace wm
