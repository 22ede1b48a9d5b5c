#include "lesen/ergebniszeile.h"

#include <algorithm>

#include "lesen/stand.h"
#include "lesen/zeilenworte.h"

namespace wm {

CErgebnisZeilen::CErgebnisZeilen(CSpielplan& plan, CMoeglicheTeams& moeglich)
    : plan_(plan), moeglich_(moeglich) {
  for (const STeam& team : plan.Teams()) {
    laengsterName_ = std::max(laengsterName_, team.name.size());
  }
}

std::optional<std::string> CErgebnisZeilen::Lies(std::vector<std::string> tokens,
                                                 SErgebnis& ergebnis) {
  // The name ends at the first ':' of the first token; what follows it
  // there already belongs to the first team.
  const std::size_t doppelpunkt = tokens[0].find(':');
  if (doppelpunkt == std::string::npos || doppelpunkt == 0) {
    return "Am Zeilenanfang fehlt der Name der Gruppe oder des Spiels mit ':' "
           "(z.B. 'A: Mexiko - Suedafrika 2:0').";
  }
  const std::string name = tokens[0].substr(0, doppelpunkt);
  const std::string rest = tokens[0].substr(doppelpunkt + 1);
  tokens[0] = name;
  if (!rest.empty()) tokens.insert(tokens.begin() + 1, rest);

  CGruppe* gruppe = plan_.GetGruppe(name);
  if (gruppe == nullptr) return "Eine Gruppe oder ein Spiel '" + name + "' gibt es nicht.";
  if (gruppe->IstDritte()) {
    return "'" + name + "' ist eine Wertung ueber Gruppen und hat keine Spiele.";
  }
  if (gruppe->IstLos()) {
    return "'" + name + "' ist ein Los und hat keine Spiele; ein bekanntes Los steht als '<los " +
           name + ": MANNSCHAFT'.";
  }
  if (gruppe->AnzahlTeams() < 2) return Bezeichnung(*gruppe) + " hat keine Spiele.";
  ergebnis.gruppe = gruppe;

  if (const std::optional<std::string> fehler = LiesTeams(tokens, ergebnis)) return fehler;
  if (const std::optional<std::string> fehler = PruefeBegegnung(ergebnis)) return fehler;
  if (const std::optional<std::string> fehler =
          StandLesen(StandWorte(tokens, staendeAb_), Verbinde(tokens, staendeAb_, tokens.size()),
                     ergebnis.bekannt.stand, ergebnis.elfmeterWieAusgegeben)) {
    return fehler;
  }
  if (const std::optional<std::string> fehler = EntscheidungPruefen(
          ergebnis.bekannt.stand, !ergebnis.gruppe->IstKoSpiel(), ergebnis.elfmeterWieAusgegeben)) {
    return fehler;
  }
  return PruefeDoppelt(ergebnis);
}

// tokens[0] is the entry's name; the teams stand from index 1 to the
// first score, separated by a token "-". Names may contain blanks and a
// hyphen, even a " - ": every "-" is tried as the separator, and the first
// that leaves two teams of the ranking list on its sides is taken.
std::optional<std::string> CErgebnisZeilen::LiesTeams(const std::vector<std::string>& tokens,
                                                      SErgebnis& ergebnis) {
  std::size_t stand = 1;
  while (stand < tokens.size() && !IstStand(tokens[stand])) {
    if (IstZuGrosserStand(tokens[stand])) return ZuGrosserStandText(tokens[stand]);
    ++stand;
  }
  if (stand == tokens.size()) {
    return "Der Stand fehlt oder ist nicht lesbar (erwartet z.B. '2:0').";
  }
  staendeAb_ = stand;
  // The length of tokens[von, bis) joined by blanks, from running sums of
  // their sizes: a side longer than every name of the ranking list names
  // no team and is passed without being joined, which keeps a line of
  // many " - " linear.
  std::vector<std::size_t> summe(stand + 1, 0);
  for (std::size_t i = 1; i < stand; ++i) summe[i + 1] = summe[i] + tokens[i].size();
  auto zuLang = [&](std::size_t von, std::size_t bis) {
    return summe[bis] - summe[von] + (bis - von - 1) > laengsterName_;
  };
  std::optional<std::string> erstesUnbekanntes;
  for (std::size_t trenner = 2; trenner + 1 < stand; ++trenner) {
    if (tokens[trenner] != "-") continue;
    // The first separator's names are joined in any case: the message
    // names them.
    if (erstesUnbekanntes && (zuLang(1, trenner) || zuLang(trenner + 1, stand))) continue;
    const std::string name1 = Verbinde(tokens, 1, trenner);
    const std::string name2 = Verbinde(tokens, trenner + 1, stand);
    const STeam* team1 = plan_.GetTeam(name1);
    const STeam* team2 = plan_.GetTeam(name2);
    if (team1 != nullptr && team2 != nullptr) {
      ergebnis.bekannt.team1 = team1;
      ergebnis.bekannt.team2 = team2;
      return std::nullopt;
    }
    if (!erstesUnbekanntes) erstesUnbekanntes = team1 == nullptr ? name1 : name2;
  }
  if (erstesUnbekanntes) {
    return "Eine Mannschaft '" + *erstesUnbekanntes + "' gibt es in der Rangliste nicht.";
  }
  return "Zwischen den beiden Mannschaften fehlt ' - '.";
}

std::optional<std::string> CErgebnisZeilen::PruefeBegegnung(const SErgebnis& ergebnis) {
  const CGruppe& gruppe = *ergebnis.gruppe;
  if (ergebnis.bekannt.team1 == ergebnis.bekannt.team2) {
    return "Zweimal dieselbe Mannschaft '" + ergebnis.bekannt.team1->name + "'.";
  }
  // In a group every two slots meet; a tie has its one match.
  bool begegnung = false;
  bool dabei1 = false;
  bool dabei2 = false;
  const std::int32_t anzahl = gruppe.AnzahlTeams();
  for (std::int32_t i = 1; i <= anzahl; ++i) {
    const bool kann1 = moeglich_.Kann(gruppe.Slot(i), ergebnis.bekannt.team1);
    const bool kann2 = moeglich_.Kann(gruppe.Slot(i), ergebnis.bekannt.team2);
    dabei1 = dabei1 || kann1;
    dabei2 = dabei2 || kann2;
    if (!kann1 && !kann2) continue;
    for (std::int32_t j = 1; j <= anzahl; ++j) {
      if (j == i) continue;
      if ((kann1 && moeglich_.Kann(gruppe.Slot(j), ergebnis.bekannt.team2)) ||
          (kann2 && moeglich_.Kann(gruppe.Slot(j), ergebnis.bekannt.team1))) {
        begegnung = true;
      }
    }
  }
  if (!dabei1 || !dabei2) {
    const STeam* fehlt = dabei1 ? ergebnis.bekannt.team2 : ergebnis.bekannt.team1;
    if (!gruppe.IstKoSpiel())
      return "'" + fehlt->name + "' spielt nicht in " + Bezeichnung(gruppe) + ".";
    return "'" + fehlt->name + "' kann " + Bezeichnung(gruppe) + " nicht erreichen.";
  }
  if (!begegnung) {
    return "'" + ergebnis.bekannt.team1->name + "' und '" + ergebnis.bekannt.team2->name +
           "' treffen in " + Bezeichnung(gruppe) + " nicht aufeinander.";
  }
  if (gruppe.IstLiga()) return PruefeHeim(ergebnis);
  return std::nullopt;
}

// A league's result names the home side first: there must be a fixture
// with the first team at home against the second.
std::optional<std::string> CErgebnisZeilen::PruefeHeim(const SErgebnis& ergebnis) {
  const CGruppe& gruppe = *ergebnis.gruppe;
  const std::vector<CLink>& slots = gruppe.LigaSlots();
  for (std::size_t h = 0; h < slots.size(); ++h) {
    if (!moeglich_.Kann(slots[h], ergebnis.bekannt.team1)) continue;
    for (std::size_t g = 0; g < slots.size(); ++g) {
      if (moeglich_.Kann(slots[g], ergebnis.bekannt.team2) &&
          gruppe.HatPartie(static_cast<int>(h), static_cast<int>(g))) {
        return std::nullopt;
      }
    }
  }
  return "In " + Bezeichnung(gruppe) + " hat '" + ergebnis.bekannt.team1->name +
         "' kein Heimspiel gegen '" + ergebnis.bekannt.team2->name +
         "' (in einer Liga steht die Heimmannschaft vorn).";
}

// The line of the match accepted before: a tie has one match, a group one
// for every two of its teams (the lower index first), a league one for
// every two with the first at home.
int& CErgebnisZeilen::FruehereZeile(const SErgebnis& e) {
  std::size_t a = 0;
  std::size_t b = 0;
  if (!e.gruppe->IstKoSpiel()) {
    a = plan_.TeamIndex(e.bekannt.team1);
    b = plan_.TeamIndex(e.bekannt.team2);
    if (b < a && !e.gruppe->IstLiga()) std::swap(a, b);
  }
  return zeileVon_[e.gruppe][{a, b}];
}

std::optional<std::string> CErgebnisZeilen::PruefeDoppelt(const SErgebnis& e) {
  const int frueher = FruehereZeile(e);
  if (frueher == 0) return std::nullopt;
  return (e.gruppe->IstKoSpiel() ? Bezeichnung(*e.gruppe)
                                 : "Das Spiel " + e.bekannt.team1->name + " - " +
                                       e.bekannt.team2->name + " in " + Bezeichnung(*e.gruppe)) +
         " ist schon in Zeile " + std::to_string(frueher) + " eingetragen.";
}

}  // namespace wm
