#include "link.h"

#include <iostream>

#include "auswahl.h"
#include "spiel.h"
#include "spielplan.h"
#include "zufall.h"

// --- CLink -------------------------------------------------------------

void CLink::Init(CGruppe* gruppe, std::int32_t platz) {
  gruppe_ = gruppe;
  platz_ = platz;
  team_ = nullptr;
}

void CLink::Init(STeam* team) {
  team_ = team;
  gruppe_ = nullptr;
}

STeam* CLink::GetTeam() {
  if (gruppe_ == nullptr) return team_;
  // Follow the chain of places through the current standings; every chain
  // ends at a team named directly, since references only point backwards.
  const CGruppe* gruppe = gruppe_;
  std::int32_t platz = platz_;
  for (;;) {
    if (platz < 1 || platz > gruppe->AnzahlTeams()) {
      team_ = nullptr;
      break;
    }
    const CLink& slot = gruppe->Slot(platz);
    if (slot.gruppe_ == nullptr) {
      team_ = slot.team_;
      break;
    }
    gruppe = slot.gruppe_;
    platz = slot.platz_;
  }
  return team_;
}

namespace {

const char* PlatzWort(std::int32_t platz) {
  static const char* const kWorte[] = {"Erster ",  "Zweiter ", "Dritter ", "Vierter ", "Fuenfter ",
                                       "Sechster ", "Siebter ", "Achter ", "Neunter ", "Zehnter "};
  if (platz >= 1 && platz <= 10) return kWorte[platz - 1];
  return "sonst. Platzierung ";
}

}  // namespace

std::string CLink::Beschreibung() const {
  if (gruppe_ != nullptr) return PlatzWort(platz_) + gruppe_->GetName();
  if (team_ != nullptr) return team_->name;
  return std::string();
}

// --- CGruppe -----------------------------------------------------------

CGruppe::CGruppe() = default;
CGruppe::CGruppe(const CGruppe&) = default;
CGruppe& CGruppe::operator=(const CGruppe&) = default;
CGruppe::~CGruppe() = default;

void CGruppe::SetName(std::string name, std::int32_t phase) {
  name_ = std::move(name);
  phase_ = phase;
}

void CGruppe::ErstelleSpielplan() {
  spiele_.clear();
  const int n = AnzahlTeams();
  const bool ko = n == 2;
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      spiele_.emplace_back();
      spiele_.back().SetLinks(links_[i], links_[j], ko);
    }
  }
}

void CGruppe::Simulieren(bool drucken) {
  for (CSpiel& spiel : spiele_) spiel.Simulieren(drucken);
  if (links_.empty()) return;
  // Resolve every slot once; nothing the ranking does changes whom a slot of
  // this entry stands for, since references only point to earlier entries.
  for (CLink& link : links_) {
    if (link.GetTeam() == nullptr) return;  // the schedule reader fills every slot
  }
  Sortiere(0, AnzahlTeams() - 1, 0, drucken);
}

namespace {

const char* KriteriumName(int kriterium) {
  static const char* const kNamen[] = {"Punkte aus allen Spielen", "Punkte aus Direktbegegnungen",
                                       "Tordiff. aus Dir.-Beg.",   "erz. Tore aus Dir.-Beg.",
                                       "Tordiff. gesamt",          "erz. Tore gesamt"};
  return kriterium < 6 ? kNamen[kriterium] : "Zufall";
}

constexpr int kZufallKriterium = 6;

}  // namespace

void CGruppe::Sortiere(int erster, int letzter, int kriterium, bool drucken) {
  auto team = [this](int pos) { return links_[pos].Aufgeloest(); };

  if (kriterium >= kZufallKriterium) {
    // Slots that stand for one and the same team (a team that reached this
    // entry twice) can never be told apart, and without fixtures there is
    // nothing to draw for; the order stays as it is.
    bool einTeam = true;
    for (int i = erster + 1; i <= letzter && einTeam; ++i) einTeam = team(i) == team(erster);
    if (einTeam || spiele_.empty()) return;
  }

  for (int i = erster; i <= letzter; ++i) team(i)->zaehler = 0;

  const std::size_t anzahlSpiele = spiele_.size();
  if (kriterium >= 1 && kriterium <= 3) {
    // A direct encounter is a fixture between two slots of the range.
    direkt_.assign(anzahlSpiele, 0);
    for (std::size_t j = 0; j < anzahlSpiele; ++j) {
      int beteiligt = 0;
      for (int k = erster; k <= letzter; ++k) beteiligt += spiele_[j].DabeiVon(team(k));
      direkt_[j] = beteiligt >= 2;
    }
  }

  CZufall& zufall = Zufall();
  for (int i = erster; i <= letzter; ++i) {
    STeam* t = team(i);
    for (std::size_t j = 0; j < anzahlSpiele; ++j) {
      const CSpiel& spiel = spiele_[j];
      switch (kriterium) {
        case 0:
          t->zaehler += spiel.PunkteVon(t);
          break;
        case 1:
          if (direkt_[j]) t->zaehler += spiel.PunkteVon(t);
          break;
        case 2:
          if (direkt_[j] && spiel.DabeiVon(t)) t->zaehler += spiel.ToreVon(t) - spiel.GGToreVon(t);
          break;
        case 3:
          if (direkt_[j] && spiel.DabeiVon(t)) t->zaehler += spiel.ToreVon(t);
          break;
        case 4:
          t->zaehler += spiel.ToreVon(t) - spiel.GGToreVon(t);
          break;
        case 5:
          t->zaehler += spiel.ToreVon(t);
          break;
        default:
          t->zaehler = zufall.Ziehe() * 3 / CZufall::kMaximum;
          break;
      }
    }
  }

  isort(erster, letzter);
  if (drucken && AnzahlTeams() > 2) DruckeZwischenstand(kriterium);

  // Every run of equal keys is ranked by the next criterion as soon as its
  // end is found, from the top of the table downward.
  int anfang = erster;
  for (int k = erster; k < letzter; ++k) {
    if (team(k)->zaehler != team(k + 1)->zaehler) {
      if (k > anfang) Sortiere(anfang, k, kriterium + 1, drucken);
      anfang = k + 1;
    }
  }
  if (letzter > anfang) Sortiere(anfang, letzter, kriterium + 1, drucken);
}

void CGruppe::isort(int erster, int letzter) {
  AuswahlAbsteigend(links_.data() + erster, links_.data() + letzter + 1, arbeit_,
                    [](const CLink& link) { return link.Aufgeloest()->zaehler; });
}

void CGruppe::DruckeZwischenstand(int kriterium) const {
  std::cout << std::endl << "Rangliste nach " << KriteriumName(kriterium) << ":" << std::endl;
  for (const CLink& link : links_) {
    std::cout << link.Aufgeloest()->name << " " << link.Aufgeloest()->zaehler << std::endl;
  }
}
