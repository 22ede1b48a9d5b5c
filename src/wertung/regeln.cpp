#include "wertung/regeln.h"

#include <cstddef>

namespace wm {

namespace {

using K = EKriterium;

// The words of a list, each standing for one criterion or for a block of
// the three direct ones.
struct SWort {
  const char* wort;
  K art;
};
constexpr SWort kWorte[] = {
    {"punkte", K::kPunkte},
    {"direkt-punkte", K::kDirektPunkte},
    {"direkt-tordifferenz", K::kDirektTordifferenz},
    {"direkt-tore", K::kDirektTore},
    {"tordifferenz", K::kTordifferenz},
    {"tore", K::kTore},
    {"siege", K::kSiege},
    {"fairplay", K::kFairplay},
    {"strafpunkte", K::kStrafpunkte},
    {"reihenfolge", K::kReihenfolge},
    {"rangliste", K::kRangliste},
    {"los", K::kLos},
    {"direkt-gesamt", K::kDirektGesamt},
    {"direkt-auswaertstore", K::kDirektAuswaertstore},
    {"auswaertstore", K::kAuswaertstore},
    {"auswaertssiege", K::kAuswaertssiege},
    {"gegner-punkte", K::kGegnerPunkte},
    {"gegner-tordifferenz", K::kGegnerTordifferenz},
    {"gegner-tore", K::kGegnerTore},
};
// Points, goal difference and goals of the direct encounters among all
// teams level when the block is reached; "-erneut": then again among those
// still level.
constexpr const char* kDirekt = "direkt";
constexpr const char* kDirektErneut = "direkt-erneut";

std::vector<SKriterium> Liste(std::initializer_list<const char*> worte) {
  std::vector<SKriterium> liste;
  for (const char* wort : worte) KriteriumAnhaengen(wort, liste);
  return liste;
}

SRegeln Vorgabe(const char* name, std::initializer_list<const char*> worte) {
  SRegeln regeln = EigeneRegeln(Liste(worte));
  regeln.name = name;
  return regeln;
}

}  // namespace

SRegeln StandardRegeln() {
  SRegeln regeln;
  regeln.gruppe = Liste(
      {"punkte", "direkt-punkte", "direkt-tordifferenz", "direkt-tore", "tordifferenz", "tore"});
  regeln.dritte = Liste({"punkte", "tordifferenz", "tore", "rangliste"});
  return regeln;
}

std::optional<SRegeln> VorgabeRegeln(const std::string& name) {
  if (name == "standard") return StandardRegeln();
  // FIFA 2006 to 2014: all matches first, then the direct encounters of all
  // teams still level; from 2018 fair play before the lot.
  if (name == "wm2006") return Vorgabe("wm2006", {"punkte", "tordifferenz", "tore", kDirekt});
  if (name == "wm2018") {
    return Vorgabe("wm2018", {"punkte", "tordifferenz", "tore", kDirekt, "fairplay"});
  }
  // FIFA 2026: the direct encounters first, again for a part still level;
  // the world ranking instead of a lot.
  if (name == "wm2026") {
    return Vorgabe("wm2026",
                   {"punkte", kDirektErneut, "tordifferenz", "tore", "fairplay", "rangliste"});
  }
  // UEFA: the direct encounters first, again for a part still level; then
  // what has to be entered (disciplinary points, a shoot-out or lot, the
  // qualifying ranking); from 2020 wins, which only the thirds can differ in.
  if (name == "em2016") {
    return Vorgabe("em2016",
                   {"punkte", kDirektErneut, "tordifferenz", "tore", "strafpunkte", "reihenfolge"});
  }
  if (name == "em2024") {
    return Vorgabe("em2024", {"punkte", kDirektErneut, "tordifferenz", "tore", "siege",
                              "strafpunkte", "reihenfolge"});
  }
  // The Bundesliga: all matches, then the two matches between the clubs
  // level (their aggregate, then away goals in them, once both are played),
  // then all away goals; what decides then has to be entered.
  if (name == "bundesliga") {
    return Vorgabe("bundesliga", {"punkte", "tordifferenz", "tore", "direkt-gesamt",
                                  "direkt-auswaertstore", "auswaertstore", "reihenfolge"});
  }
  // The UEFA Champions League from 2024/25: one table of 36 clubs, each
  // meeting eight of them; no direct encounters, but the record away and
  // the record of the opponents; what decides then has to be entered
  // (disciplinary points, then the club coefficient as an order).
  if (name == "cl2024") {
    return Vorgabe("cl2024", {"punkte", "tordifferenz", "tore", "auswaertstore", "siege",
                              "auswaertssiege", "gegner-punkte", "gegner-tordifferenz",
                              "gegner-tore", "strafpunkte", "reihenfolge"});
  }
  return std::nullopt;
}

std::string RegelNamen() {
  return "standard, wm2006, wm2018, wm2026, em2016, em2024, bundesliga, cl2024";
}

bool KriteriumAnhaengen(const std::string& wort, std::vector<SKriterium>& liste) {
  if (wort == kDirekt || wort == kDirektErneut) {
    liste.push_back({K::kDirektPunkte, true, false});
    liste.push_back({K::kDirektTordifferenz, false, false});
    liste.push_back({K::kDirektTore, false, wort == kDirektErneut});
    return true;
  }
  for (const SWort& w : kWorte) {
    if (wort == w.wort) {
      liste.push_back({w.art, true, false});
      return true;
    }
  }
  return false;
}

std::string KriteriumWorte() {
  std::string worte;
  for (const SWort& w : kWorte) {
    worte += w.wort;
    worte += ", ";
    if (w.art == K::kDirektTore) worte += std::string(kDirekt) + ", " + kDirektErneut + ", ";
  }
  return worte.substr(0, worte.size() - 2);
}

SRegeln EigeneRegeln(std::vector<SKriterium> liste) {
  SRegeln regeln;
  regeln.name = "eigene";
  regeln.dokumentiert = false;
  for (const SKriterium& k : liste) {
    if (!IstDirekt(k.art)) regeln.dritte.push_back(k);
  }
  regeln.gruppe = std::move(liste);
  return regeln;
}

const char* KriteriumText(EKriterium art) {
  switch (art) {
    case K::kPunkte:
      return "Punkte aus allen Spielen";
    case K::kDirektPunkte:
      return "Punkte aus Direktbegegnungen";
    case K::kDirektTordifferenz:
      return "Tordiff. aus Dir.-Beg.";
    case K::kDirektTore:
      return "erz. Tore aus Dir.-Beg.";
    case K::kTordifferenz:
      return "Tordiff. gesamt";
    case K::kTore:
      return "erz. Tore gesamt";
    case K::kSiege:
      return "Siege gesamt";
    case K::kFairplay:
      return "Fairplay-Punkte";
    case K::kStrafpunkte:
      return "Strafpunkte (negativ)";
    case K::kReihenfolge:
      return "eingetragene Reihenfolge";
    case K::kRangliste:
      return "Ranglistenpunkte";
    case K::kDirektGesamt:
      return "Gesamtergebnis aus Dir.-Beg.";
    case K::kDirektAuswaertstore:
      return "Auswaertstore aus Dir.-Beg.";
    case K::kAuswaertstore:
      return "Auswaertstore gesamt";
    case K::kAuswaertssiege:
      return "Auswaertssiege gesamt";
    case K::kGegnerPunkte:
      return "Punkte der Gegner";
    case K::kGegnerTordifferenz:
      return "Tordiff. der Gegner";
    case K::kGegnerTore:
      return "erz. Tore der Gegner";
    case K::kLos:
      break;
  }
  return "Zufall";
}

bool SFakten::Fairplay(const STeam* team, std::int64_t& wert) const {
  for (const auto& [t, w] : fairplay) {
    if (t == team) {
      wert = w;
      return true;
    }
  }
  return false;
}

bool SFakten::Rang(const STeam* team, std::int64_t& wert) const {
  for (std::size_t i = 0; i < reihenfolge.size(); ++i) {
    if (reihenfolge[i] == team) {
      wert = static_cast<std::int64_t>(reihenfolge.size() - i);
      return true;
    }
  }
  return false;
}

}  // namespace wm
