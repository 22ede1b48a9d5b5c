#include "turnier/gruppe.h"

#include <ostream>
#include <string>
#include <utility>

#include "basis/auswahl.h"
#include "basis/team.h"
#include "basis/zufall.h"
#include "turnier/spiel.h"

namespace wm {

// --- A place of an entry --------------------------------------------------

namespace {

const char* PlatzWort(std::int32_t platz) {
  static const char* const kWorte[] = {"Erster ",   "Zweiter ", "Dritter ", "Vierter ", "Fuenfter ",
                                       "Sechster ", "Siebter ", "Achter ",  "Neunter ", "Zehnter "};
  if (platz >= 1 && platz <= 10) return kWorte[platz - 1];
  return "sonst. Platzierung ";
}

}  // namespace

std::string Beschreibung(const CLink& slot) {
  if (const CGruppe* eintrag = slot.GetGruppe(); eintrag != nullptr) {
    const std::int32_t platz = slot.GetPlatz();
    if (eintrag->IstLiga() && platz > 10 && platz <= eintrag->AnzahlTeams()) {
      return std::to_string(platz) + ". " + eintrag->GetName();
    }
    return PlatzWort(platz) + eintrag->GetName();
  }
  if (slot.Aufgeloest() != nullptr) return slot.Aufgeloest()->name;
  return std::string();
}

// --- The group or tie --------------------------------------------------------

CGruppe::CGruppe(EArt art) : art_(art) {}
CGruppe::CGruppe(const CGruppe&) = default;
CGruppe& CGruppe::operator=(const CGruppe&) = default;
CGruppe::~CGruppe() = default;

void CGruppe::SetName(std::string name, std::int32_t phase) {
  name_ = std::move(name);
  phase_ = phase;
}

void CGruppe::LigaSetzen(std::vector<SPartie> partien) {
  partien_ = std::move(partien);
  ligaSlots_ = links_;
}

void CGruppe::ErstelleSpielplan() {
  spiele_.clear();
  if (IstDritte() || IstLos()) return;  // plays no match
  if (IstLiga()) {
    ErstelleLigaSpielplan();
    return;
  }
  if (IstHinRueck()) {
    ErstelleHinRueckSpielplan();
    return;
  }
  const int n = AnzahlTeams();
  const bool ko = IstKoSpiel();
  for (int i = 0; i < n; ++i) links_[i].nummer_ = i;
  gebaut_ = true;
  // Named teams never change; a team named twice rules the short way out.
  // Such slots differ in their team and number only.
  direkt_ = n >= 2;
  for (int i = 0; i < n && direkt_; ++i) {
    direkt_ = links_[i].gruppe_ == nullptr && links_[i].team_ != nullptr &&
              links_[i].platz_ == links_[0].platz_;
    for (int k = 0; k < i && direkt_; ++k) direkt_ = links_[k].team_ != links_[i].team_;
  }
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      spiele_.emplace_back();
      spiele_.back().SetLinks(links_[i], links_[j], ko);
    }
  }
}

void CGruppe::ErstelleLigaSpielplan() {
  // Home and away are fixed by the file, whatever the latest standing was.
  links_ = ligaSlots_;
  const int n = AnzahlTeams();
  for (int i = 0; i < n; ++i) links_[i].nummer_ = i;
  gebaut_ = true;
  direkt_ = false;
  auto partie = [this](int heim, int gast) {
    spiele_.emplace_back();
    spiele_.back().SetLinks(links_[heim], links_[gast], false, heimvorteil_);
  };
  if (!partien_.empty()) {
    for (const SPartie& p : partien_) partie(p.heim, p.gast);
  } else {
    for (int runde = 0; runde < 2; ++runde) {
      for (int i = 0; i + 1 < n; ++i) {
        for (int j = i + 1; j < n; ++j) runde == 0 ? partie(i, j) : partie(j, i);
      }
    }
  }
  // The ranking's view of the fixtures, made once here so that a run
  // allocates nothing.
  ligaDaten_.assign(4 * spiele_.size(), 0);
  heimGegen_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0);
  for (std::size_t f = 0; f < spiele_.size(); ++f) {
    const int heim = spiele_[f].Link1().nummer_;
    const int gast = spiele_[f].Link2().nummer_;
    ligaDaten_[4 * f] = heim;
    ligaDaten_[4 * f + 1] = gast;
    heimGegen_[static_cast<std::size_t>(heim) * static_cast<std::size_t>(n) +
               static_cast<std::size_t>(gast)] = 1;
  }
}

template <class Ziehe>
void CGruppe::SpieleBegegnungen(Ziehe& ziehe) {
  // One call of Spielen only, so that the compiler builds it in here and
  // the generator stays in registers across the whole group.
  const bool mitBekannten = !bekannt_.empty();
  std::size_t gesetzt = 0;
  for (CSpiel& spiel : spiele_) {
    if (mitBekannten && spiel.Setzen(bekannt_, !IstLiga())) [[unlikely]] {
      ++gesetzt;
      continue;
    }
    spiel.Spielen(ziehe);
  }
  if (gesetzt < bekannt_.size()) verfehlt_ = true;
}

template <class Ziehe>
void CGruppe::LosSpielen(Ziehe&& ziehe) {
  if (links_.size() != 2 || ligaSlots_.size() != 2) return;  // the reader makes two
  links_[0] = ligaSlots_[0];
  links_[1] = ligaSlots_[1];
  const STeam* eins = links_[0].GetTeam();
  const STeam* zwei = links_[1].GetTeam();
  if (eins == nullptr || zwei == nullptr) return;
  if (gelost_ != nullptr && (gelost_ == eins || gelost_ == zwei)) {
    if (gelost_ == zwei) std::swap(links_[0], links_[1]);
    return;
  }
  if (ziehe() >= kLosGrenze) std::swap(links_[0], links_[1]);
}

void CGruppe::Simulieren(std::ostream* drucken) {
  if (IstDritte()) {
    DritteSpielen(drucken);
    return;
  }
  if (IstLos()) {
    LosSpielen([] { return Zufall().Ziehe(); });
    if (drucken != nullptr && links_.size() == 2 && links_[0].Aufgeloest() != nullptr &&
        links_[1].Aufgeloest() != nullptr) {
      const bool bekannt = gelost_ != nullptr && links_[0].Aufgeloest() == gelost_;
      *drucken << "Los " << name_ << ": " << links_[0].Aufgeloest()->name
               << " zuerst gezogen, danach " << links_[1].Aufgeloest()->name
               << (bekannt ? " (bekannt)" : "") << std::endl;
    }
    return;
  }
  if (IstHinRueck()) {
    HinRueckSpielen(drucken);
    return;
  }
  if (drucken == nullptr && !Zufall().SkriptAktiv()) {
    SpieleStill(Zufall().Vorrat());
    return;
  }
  // Printed, or with scripted draws: every draw through the generator
  // object. All fixtures in one batch of draws; the lines are printed
  // afterwards, in the same order and with the same text as match by match.
  Zufall().Ziehungen([this](auto ziehe) { SpieleBegegnungen(ziehe); });
  if (drucken != nullptr) {
    for (const CSpiel& spiel : spiele_) spiel.Drucken(*drucken);
  }
  if (!SlotsAufloesen()) return;
  Zufall().Ziehungen([&](auto ziehe) { Rangieren(drucken, ZiehungVon(ziehe)); });
}

void CGruppe::SpieleStill(CVorrat& vorrat) {
  if (art_ >= EArt::kDritte) [[unlikely]] {  // kinds that play in a way of their own
    if (IstDritte()) {
      DritteStill(vorrat);
      return;
    }
    if (IstHinRueck()) {
      HinRueckStill(vorrat);
      return;
    }
    if (IstLos()) {
      LosSpielen([&vorrat] { return vorrat.Ziehe(); });
      return;
    }
  }
  CZieher ziehe = vorrat.Zieher();
  SpieleBegegnungen(ziehe);
  vorrat.Zurueck(ziehe);
  // A tie's winner goes first by the teams its match found; named teams
  // need no resolving either.
  if (IstKoSpiel() && SiegerVorn()) return;
  auto los = [&vorrat] { return vorrat.Ziehe(); };
  if (direkt_ || SlotsAufloesen()) Rangieren(nullptr, ZiehungVon(los));
}

bool CGruppe::SlotsAufloesen() {
  // Resolve every slot once; nothing the ranking does changes whom a slot of
  // this entry stands for, since references only point to earlier entries.
  if (links_.empty()) return false;
  for (CLink& link : links_) {
    if (link.GetTeam() == nullptr) return false;  // the schedule reader fills every slot
  }
  return true;
}

void CGruppe::isort(int erster, int letzter) {
  if (letzter < erster) return;
  AuswahlAbsteigend(links_.data() + erster, links_.data() + letzter + 1, arbeit_,
                    [](const CLink& link) { return link.Aufgeloest()->zaehler; });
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
