#include "lesen/ergebniszeile.h"

#include <algorithm>

#include "lesen/stand.h"
#include "lesen/zeilenworte.h"
#include "turnier/hinrueckdaten.h"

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
  if (ergebnis.gruppe->IstHinRueck()) {
    // "2:1 n.V." says nothing of the 90 minutes of a second leg, which
    // need not have been level.
    const std::vector<std::string> worte = StandWorte(tokens, staendeAb_);
    if (ergebnis.bekannt.stand.verlaengerung && worte.size() >= 2 && worte[1] == "n.V.") {
      ergebnis.bekannt.stand.regulaerUnbekannt = true;
    }
    if (const std::optional<std::string> fehler = PruefeDoppelt(ergebnis)) return fehler;
    return PruefeHinRueck(ergebnis);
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
    if (!gruppe.IstKoRunde())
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
    // A league and a two-legged tie have one match with each side at home.
    if (b < a && !e.gruppe->IstLiga() && !e.gruppe->IstHinRueck()) std::swap(a, b);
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

// A leg of a two-legged tie. The first result of a tie is its first leg,
// the home side first; the second is the second leg, between the same
// teams with the other at home, and with extra time and a shoot-out only
// when the aggregate asks for them.
std::optional<std::string> CErgebnisZeilen::PruefeHinRueck(const SErgebnis& e) {
  const SStand& stand = e.bekannt.stand;
  const std::string wo = Bezeichnung(*e.gruppe);
  if (stand.verlaengerung &&
      (stand.verlaengert1 < stand.regulaer1 || stand.verlaengert2 < stand.regulaer2)) {
    return "Der Stand nach Verlaengerung ist kleiner als nach 90 Minuten; er zaehlt die "
           "Tore der 90 Minuten mit.";
  }
  if (stand.elfmeter && (stand.tore1 < stand.verlaengert1 || stand.tore2 < stand.verlaengert2)) {
    return "Der Stand nach Elfmeterschiessen ist kleiner als nach Verlaengerung; er zaehlt "
           "die Tore davor mit (1:1 n.V., Elfmeter 3:4 ergibt 4:5 n.E.).";
  }
  if (stand.elfmeter) {
    // The kicks alone, as a shoot-out after a level match would end.
    SStand kicks;
    kicks.verlaengerung = true;
    kicks.elfmeter = true;
    kicks.tore1 = stand.tore1 - stand.verlaengert1;
    kicks.tore2 = stand.tore2 - stand.verlaengert2;
    if (const std::optional<std::string> fehler =
            EntscheidungPruefen(kicks, false, e.elfmeterWieAusgegeben)) {
      return fehler;
    }
  }
  const auto erstes = hinspiel_.find(e.gruppe);
  if (erstes == hinspiel_.end()) {
    if (stand.verlaengerung) {
      return "Das erste Ergebnis von " + wo +
             " ist das Hinspiel; es hat keine Verlaengerung und kein Elfmeterschiessen "
             "(die gibt es nur am Ende des Rueckspiels).";
    }
    return std::nullopt;
  }
  const SErgebnis& hin = erstes->second;
  if (!(e.bekannt.team1 == hin.bekannt.team2 && e.bekannt.team2 == hin.bekannt.team1)) {
    return "Das Rueckspiel von " + wo +
           " muss zwischen denselben Mannschaften stattfinden wie "
           "das Hinspiel in Zeile " +
           std::to_string(hin.zeile) + " (" + hin.bekannt.team1->name + " - " +
           hin.bekannt.team2->name + "), mit der anderen Mannschaft zu Hause.";
  }
  const bool auswaerts = e.gruppe->HinRueckRegeln().auswaertstore;
  const SStand& h = hin.bekannt.stand;
  auto gesamt = [&](std::int32_t heim, std::int32_t gast) {
    return std::to_string(h.tore2 + heim) + ":" + std::to_string(h.tore1 + gast);
  };
  EEntscheidung wie = EEntscheidung::kGesamt;
  bool offen = false;
  SStand neunzig = stand;
  neunzig.verlaengerung = false;
  neunzig.elfmeter = false;
  if (stand.verlaengerung && !stand.regulaerUnbekannt) {
    RueckHeimWeiter(h, neunzig, auswaerts, wie, offen);
    if (!offen) {
      return "Verlaengerung im Rueckspiel von " + wo + ", obwohl es nach 90 Minuten gesamt " +
             gesamt(stand.regulaer1, stand.regulaer2) + " steht" +
             (wie == EEntscheidung::kAuswaerts ? " und die Auswaertstore entscheiden" : "") +
             "; sie folgt nur auf ein offenes Gesamtergebnis.";
    }
  }
  if (stand.elfmeter) {
    SStand verlaengert = stand;
    verlaengert.elfmeter = false;
    RueckHeimWeiter(h, verlaengert, auswaerts, wie, offen);
    if (!offen) {
      return "Elfmeterschiessen im Rueckspiel von " + wo +
             ", obwohl es nach Verlaengerung gesamt " +
             gesamt(stand.verlaengert1, stand.verlaengert2) + " steht" +
             (wie == EEntscheidung::kAuswaertsNachV ? " und die Auswaertstore entscheiden" : "") +
             "; es folgt nur auf ein offenes Gesamtergebnis.";
    }
  }
  RueckHeimWeiter(h, stand, auswaerts, wie, offen);
  if (offen) {
    const bool nv = stand.verlaengerung;
    return "Nach dem Rueckspiel von " + wo + " steht es gesamt " +
           (nv ? gesamt(stand.verlaengert1, stand.verlaengert2) + " n.V."
               : gesamt(stand.regulaer1, stand.regulaer2)) +
           "; es fehlt " + (nv ? "das Elfmeterschiessen" : "die Verlaengerung") +
           " (z.B. '1:0, 1:1 n.V., 4:3 i.E.').";
  }
  return std::nullopt;
}

}  // namespace wm
