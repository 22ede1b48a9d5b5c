// A two-legged tie: who hosts, the two legs, the decision on aggregate and
// its printed lines (members of CGruppe, declared in gruppe.h).

#include <algorithm>
#include <ostream>
#include <string>

#include "basis/team.h"
#include "basis/zufall.h"
#include "turnier/gruppe.h"
#include "turnier/hinrueckdaten.h"
#include "turnier/spiel.h"

namespace wm {

const CLink& CGruppe::DateiSlot(std::int32_t platz) const {
  // A two-legged tie numbers its slots in the order of the file when its
  // fixtures are first built; the standing may have swapped them since.
  if (IstHinRueck() && links_.size() == 2 && links_[0].nummer_ == 1) return links_[2 - platz];
  return links_[platz - 1];
}

std::int32_t CGruppe::Setzplatz(const CLink& slot) {
  const CLink* s = &slot;
  for (;;) {
    const CGruppe* gruppe = s->GetGruppe();
    const std::int32_t platz = s->GetPlatz();
    if (gruppe == nullptr || platz < 1 || platz > gruppe->AnzahlTeams()) return kOhneSetzplatz;
    if (gruppe->MitTabelle()) return platz;
    if (gruppe->IstKoRunde()) {
      // Whoever comes out of a tie carries the better seed of its two slots.
      std::int32_t besser = kOhneSetzplatz;
      for (const CLink& vorher : gruppe->links_) besser = std::min(besser, Setzplatz(vorher));
      return besser;
    }
    s = &gruppe->links_[static_cast<std::size_t>(platz - 1)];
  }
}

const SBekannt* CGruppe::BekanntesHinspiel(const STeam* a, const STeam* b) const {
  for (const SBekannt& bekannt : bekannt_) {
    if ((bekannt.team1 == a && bekannt.team2 == b) || (bekannt.team1 == b && bekannt.team2 == a)) {
      return &bekannt;
    }
  }
  return nullptr;
}

const SBekannt* CGruppe::BekanntesRueckspiel(const SBekannt& hin) const {
  for (const SBekannt& bekannt : bekannt_) {
    if (bekannt.team1 == hin.team2 && bekannt.team2 == hin.team1) return &bekannt;
  }
  return nullptr;
}

int CGruppe::HinspielGastgeber(const CLink& eins, const CLink& zwei, const SBekannt* hin) const {
  // A known first leg was hosted by its home side, whatever the rule says.
  if (hin != nullptr) return hin->team1 == zwei.Aufgeloest() ? 2 : 1;
  switch (hinrueck_.regeln.heimrecht) {
    case EHeimrecht::kLos:
      if (gelost_ != nullptr && gelost_ == eins.Aufgeloest()) return 1;
      if (gelost_ != nullptr && gelost_ == zwei.Aufgeloest()) return 2;
      return 0;
    case EHeimrecht::kSetzplatz:
      // The better seed hosts the second leg.
      return Setzplatz(eins) < Setzplatz(zwei) ? 2 : 1;
    default:
      return 1;
  }
}

void CGruppe::ErstelleHinRueckSpielplan() {
  if (links_.size() != 2) return;
  if (links_[0].nummer_ < 0 || links_[1].nummer_ < 0) {
    links_[0].nummer_ = 0;
    links_[1].nummer_ = 1;
  }
  gebaut_ = true;
  direkt_ = false;
  const CLink& eins = DateiSlot(1);
  const CLink& zwei = DateiSlot(2);
  spiele_.resize(2);
  spiele_[0].SetLinks(eins, zwei, false, heimvorteil_);
  spiele_[1].SetLinks(zwei, eins, false, heimvorteil_);
}

template <class Ziehe>
void CGruppe::HinRueckBegegnungen(Ziehe& ziehe) {
  if (spiele_.size() != 2) return;
  CLink eins = DateiSlot(1);
  CLink zwei = DateiSlot(2);
  const STeam* t1 = eins.GetTeam();
  const STeam* t2 = zwei.GetTeam();
  if (t1 == nullptr || t2 == nullptr) [[unlikely]] {     // the schedule reader fills every slot
    for (CSpiel& spiel : spiele_) spiel.Spielen(ziehe);  // scores 0:0 without a draw
    hinrueck_.zweiterWeiter = false;
    return;
  }
  const SBekannt* erstes = BekanntesHinspiel(t1, t2);
  const int gastgeber = HinspielGastgeber(eins, zwei, erstes);
  const bool gedreht = gastgeber == 0 ? ziehe() >= kLosGrenze : gastgeber == 2;
  hinrueck_.gedreht = gedreht;
  CSpiel& hin = spiele_[gedreht ? 1 : 0];
  CSpiel& rueck = spiele_[gedreht ? 0 : 1];
  std::size_t gesetzt = 0;
  auto spielen = [&](CSpiel& spiel) {
    if (erstes != nullptr && spiel.Setzen(bekannt_, false)) {
      ++gesetzt;
      return true;
    }
    spiel.Spielen(ziehe);
    return false;
  };
  spielen(hin);
  const bool rueckBekannt = spielen(rueck);
  if (gesetzt < bekannt_.size()) verfehlt_ = true;
  const bool auswaerts = hinrueck_.regeln.auswaertstore;
  bool offen = false;
  bool heimWeiter =
      RueckHeimWeiter(hin.Verlauf(), rueck.Verlauf(), auswaerts, hinrueck_.entscheidung, offen);
  if (offen && !rueckBekannt) {
    rueck.Verlaengern(ziehe);
    heimWeiter =
        RueckHeimWeiter(hin.Verlauf(), rueck.Verlauf(), auswaerts, hinrueck_.entscheidung, offen);
    if (offen) {
      rueck.Elfmeter(ziehe);
      heimWeiter =
          RueckHeimWeiter(hin.Verlauf(), rueck.Verlauf(), auswaerts, hinrueck_.entscheidung, offen);
    }
  }
  // A known second leg that leaves the tie open is refused by the reader;
  // should one come all the same, its host goes through.
  if (offen) heimWeiter = true;
  // The second leg's host is slot 2 unless slot 2 hosted the first.
  hinrueck_.zweiterWeiter = heimWeiter != gedreht;
}

void CGruppe::HinRueckSpielen(std::ostream* drucken) {
  if (drucken == nullptr && !Zufall().SkriptAktiv()) {
    HinRueckStill(Zufall().Vorrat());
    return;
  }
  Zufall().Ziehungen([this](auto ziehe) { HinRueckBegegnungen(ziehe); });
  if (drucken != nullptr) HinRueckDrucken(*drucken);
  HinRueckWerten();
}

void CGruppe::HinRueckStill(CVorrat& vorrat) {
  CZieher zieher = vorrat.Zieher();
  auto ziehe = [&zieher] {
    zieher.Bereit();
    return zieher();
  };
  HinRueckBegegnungen(ziehe);
  vorrat.Zurueck(zieher);
  HinRueckWerten();
}

void CGruppe::HinRueckWerten() {
  if (links_.size() != 2 || spiele_.size() != 2) return;
  // Each slot with the team it stood for in the legs; the winner first,
  // as a tie of one match puts it.
  CLink eins = DateiSlot(1);
  CLink zwei = DateiSlot(2);
  STeam* t1 = spiele_[0].Link1().Aufgeloest();
  STeam* t2 = spiele_[0].Link2().Aufgeloest();
  if (t1 == nullptr || t2 == nullptr) return;
  eins.team_ = t1;
  zwei.team_ = t2;
  const bool zweiter = hinrueck_.zweiterWeiter;
  t1->zaehler = zweiter ? 0 : 3;
  t2->zaehler = zweiter ? 3 : 0;
  links_[0] = zweiter ? zwei : eins;
  links_[1] = zweiter ? eins : zwei;
}

void CGruppe::HinRueckDrucken(std::ostream& aus) const {
  if (spiele_.size() != 2) return;
  const bool gedreht = hinrueck_.gedreht;
  const CSpiel& hin = spiele_[gedreht ? 1 : 0];
  const CSpiel& rueck = spiele_[gedreht ? 0 : 1];
  const STeam* heim = rueck.Link1().Aufgeloest();
  const STeam* gast = rueck.Link2().Aufgeloest();
  if (heim == nullptr || gast == nullptr) return;
  const SStand h = hin.Verlauf();
  const SStand r = rueck.Verlauf();
  auto paar = [](std::int32_t a, std::int32_t b) {
    return std::to_string(a) + ":" + std::to_string(b);
  };
  const bool nv = r.verlaengerung;
  std::string zusatz = "; Hinspiel " + paar(h.tore2, h.tore1) + ", gesamt " +
                       paar(h.tore2 + (nv ? r.verlaengert1 : r.regulaer1),
                            h.tore1 + (nv ? r.verlaengert2 : r.regulaer2)) +
                       (nv ? " n.V." : "") + ", ";
  const bool heimWeiter = hinrueck_.zweiterWeiter != gedreht;
  zusatz += (heimWeiter ? heim : gast)->name + " weiter";
  switch (hinrueck_.entscheidung) {
    case EEntscheidung::kAuswaerts:
    case EEntscheidung::kAuswaertsNachV:
      zusatz += " nach Auswaertstoren";
      break;
    case EEntscheidung::kElfmeter:
      zusatz += " im Elfmeterschiessen";
      break;
    default:
      break;
  }
  hin.Drucken(aus);
  rueck.Drucken(aus, zusatz);
}

}  // namespace wm
