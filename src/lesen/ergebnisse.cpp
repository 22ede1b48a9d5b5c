#include "lesen/ergebnisse.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "basis/meldung.h"
#include "basis/token.h"
#include "lesen/einlesen.h"
#include "lesen/stand.h"

namespace wm {

namespace {

// "Gruppe A" for a group, "Spiel 49" for a tie, "Liga X" for a league.
std::string Bezeichnung(const CGruppe& gruppe) {
  if (gruppe.IstLiga()) return "Liga " + gruppe.Name();
  return (gruppe.AnzahlTeams() > 2 ? "Gruppe " : "Spiel ") + gruppe.Name();
}

std::vector<std::string> Zerlege(const std::string& zeile) {
  std::vector<std::string> tokens;
  std::string token;
  for (char zeichen : zeile) {
    if (IstLeerzeichen(static_cast<unsigned char>(zeichen))) {
      if (!token.empty()) tokens.push_back(std::move(token));
      token.clear();
    } else {
      token += zeichen;
    }
  }
  if (!token.empty()) tokens.push_back(std::move(token));
  return tokens;
}

std::string Verbinde(const std::vector<std::string>& tokens, std::size_t von, std::size_t bis) {
  std::string text;
  for (std::size_t i = von; i < bis; ++i) {
    if (i > von) text += ' ';
    text += tokens[i];
  }
  return text;
}

// Which teams can fill the slots of an entry: the teams named in it and,
// for a place of an earlier entry, every team that can fill any slot there.
class CMoeglicheTeams {
 public:
  explicit CMoeglicheTeams(CSpielplan& plan) : plan_(plan) {}

  bool Kann(const CLink& slot, const STeam* team) {
    if (slot.GetGruppe() == nullptr) {
      CLink kopie = slot;
      return kopie.GetTeam() == team;
    }
    return Von(slot.GetGruppe())[plan_.TeamIndex(team)] != 0;
  }

 private:
  const std::vector<char>& Von(const CGruppe* gruppe) {
    auto gefunden = bekannt_.find(gruppe);
    if (gefunden != bekannt_.end()) return gefunden->second;
    std::vector<char> teams(plan_.Teams().size(), 0);
    for (std::int32_t platz = 1; platz <= gruppe->AnzahlTeams(); ++platz) {
      const CLink& slot = gruppe->Slot(platz);
      if (slot.GetGruppe() == nullptr) {
        CLink kopie = slot;
        if (const STeam* team = kopie.GetTeam()) teams[plan_.TeamIndex(team)] = 1;
      } else if (slot.GetGruppe() != gruppe) {
        const std::vector<char>& davor = Von(slot.GetGruppe());
        for (std::size_t i = 0; i < teams.size(); ++i) teams[i] |= davor[i];
      }
    }
    return bekannt_.emplace(gruppe, std::move(teams)).first->second;
  }

  CSpielplan& plan_;
  std::map<const CGruppe*, std::vector<char>> bekannt_;
};

class CLeser {
 public:
  CLeser(CSpielplan& plan, const std::string& datei, SErgebnisListe& liste)
      : plan_(plan), moeglich_(plan), datei_(datei), liste_(liste) {
    for (const STeam& team : plan.Teams()) {
      laengsterName_ = std::max(laengsterName_, team.name.size());
    }
  }

  void Zeile(const std::string& text, int nummer) {
    const std::vector<std::string> tokens = Zerlege(text);
    if (tokens.empty() || tokens[0][0] == '#') return;
    if (tokens[0] == "<fairplay" || tokens[0] == "<reihenfolge") {
      Fakt(text, tokens[0] == "<fairplay", nummer);
      return;
    }
    SErgebnis ergebnis;
    ergebnis.zeile = nummer;
    if (const std::optional<std::string> fehler = Lies(tokens, ergebnis)) {
      liste_.meldungen.push_back(datei_ + ":" + std::to_string(nummer) + ": " + *fehler);
      return;
    }
    liste_.ergebnisse.push_back(ergebnis);
    FruehereZeile(ergebnis) = nummer;
  }

 private:
  std::optional<std::string> Lies(std::vector<std::string> tokens, SErgebnis& ergebnis) {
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
    if (gruppe->AnzahlTeams() < 2) return Bezeichnung(*gruppe) + " hat keine Spiele.";
    ergebnis.gruppe = gruppe;

    if (const std::optional<std::string> fehler = LiesTeams(tokens, ergebnis)) return fehler;
    if (const std::optional<std::string> fehler = PruefeBegegnung(ergebnis)) return fehler;
    if (const std::optional<std::string> fehler =
            StandLesen(StandWorte(tokens, staendeAb_), Verbinde(tokens, staendeAb_, tokens.size()),
                       ergebnis.bekannt.stand, ergebnis.elfmeterWieAusgegeben)) {
      return fehler;
    }
    if (const std::optional<std::string> fehler =
            EntscheidungPruefen(ergebnis.bekannt.stand,
                                ergebnis.gruppe->AnzahlTeams() > 2 || ergebnis.gruppe->IstLiga(),
                                ergebnis.elfmeterWieAusgegeben)) {
      return fehler;
    }
    return PruefeDoppelt(ergebnis);
  }

  // tokens[0] is the entry's name; the teams stand from index 1 to the
  // first score, separated by a token "-". Names may contain blanks and a
  // hyphen, even a " - ": every "-" is tried as the separator, and the first
  // that leaves two teams of the ranking list on its sides is taken.
  std::optional<std::string> LiesTeams(const std::vector<std::string>& tokens,
                                       SErgebnis& ergebnis) {
    std::size_t stand = 1;
    while (stand < tokens.size() && !IstStand(tokens[stand])) ++stand;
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

  std::optional<std::string> PruefeBegegnung(const SErgebnis& ergebnis) {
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
      if (anzahl > 2) return "'" + fehlt->name + "' spielt nicht in " + Bezeichnung(gruppe) + ".";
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
  std::optional<std::string> PruefeHeim(const SErgebnis& ergebnis) {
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
  int& FruehereZeile(const SErgebnis& e) {
    std::size_t a = 0;
    std::size_t b = 0;
    if (e.gruppe->AnzahlTeams() > 2 || e.gruppe->IstLiga()) {
      a = plan_.TeamIndex(e.bekannt.team1);
      b = plan_.TeamIndex(e.bekannt.team2);
      if (b < a && !e.gruppe->IstLiga()) std::swap(a, b);
    }
    return zeileVon_[e.gruppe][{a, b}];
  }

  std::optional<std::string> PruefeDoppelt(const SErgebnis& e) {
    const int frueher = FruehereZeile(e);
    if (frueher == 0) return std::nullopt;
    return (e.gruppe->AnzahlTeams() == 2 && !e.gruppe->IstLiga()
                ? Bezeichnung(*e.gruppe)
                : "Das Spiel " + e.bekannt.team1->name + " - " + e.bekannt.team2->name + " in " +
                      Bezeichnung(*e.gruppe)) +
           " ist schon in Zeile " + std::to_string(frueher) + " eingetragen.";
  }

  void Fakt(const std::string& text, bool fairplay, int nummer) {
    SFaktEintrag eintrag;
    if (const std::optional<std::string> fehler = LiesFakt(text, fairplay, nummer, eintrag)) {
      liste_.meldungen.push_back(datei_ + ":" + std::to_string(nummer) + ": " + *fehler);
      return;
    }
    liste_.fakten.push_back(std::move(eintrag));
  }

  // "<fairplay NAME: MANNSCHAFT ZAHL, ..." or "<reihenfolge NAME: MANNSCHAFT, ...".
  std::optional<std::string> LiesFakt(const std::string& text, bool fairplay, int nummer,
                                      SFaktEintrag& eintrag) {
    const std::string tag = fairplay ? "<fairplay" : "<reihenfolge";
    const std::string beispiel = fairplay ? "z.B. '<fairplay H: Japan -4, Senegal -6'"
                                          : "z.B. '<reihenfolge C: Daenemark, Slowenien'";
    const std::size_t doppelpunkt = text.find(':');
    const std::vector<std::string> kopf =
        Zerlege(text.substr(0, doppelpunkt == std::string::npos ? 0 : doppelpunkt));
    if (doppelpunkt == std::string::npos || kopf.size() != 2) {
      return "Nach '" + tag + "' fehlt der Name der Gruppe mit ':' (" + beispiel + ").";
    }
    const std::string& name = kopf[1];
    CGruppe* gruppe = plan_.GetGruppe(name);
    if (gruppe == nullptr) return "Eine Gruppe oder Wertung '" + name + "' gibt es nicht.";
    const std::string wo = gruppe->IstDritte() ? "Wertung " + name : Bezeichnung(*gruppe);
    if ((!gruppe->IstDritte() && gruppe->AnzahlTeams() < 3 && !gruppe->IstLiga()) ||
        (fairplay && gruppe->IstDritte())) {
      return wo + (fairplay ? " ist keine Gruppe; Fairplay-Punkte gehoeren zu einer Gruppe."
                            : " ist weder Gruppe noch Wertung ueber Gruppen.");
    }
    const std::vector<SFakten>& schon = fairplay ? fairplayVon_[gruppe] : reihenfolgeVon_[gruppe];
    if (!schon.empty()) {
      return (fairplay ? "Fairplay-Punkte fuer " + wo + " stehen"
                       : "Eine Reihenfolge fuer " + wo + " steht") +
             " schon in Zeile " +
             std::to_string(fairplay ? schon[0].fairplayZeile : schon[0].reihenfolgeZeile) + ".";
    }
    eintrag.gruppe = gruppe;
    std::vector<const STeam*> teams;
    std::string rest = text.substr(doppelpunkt + 1);
    for (std::size_t anfang = 0; anfang <= rest.size();) {
      std::size_t komma = rest.find(',', anfang);
      if (komma == std::string::npos) komma = rest.size();
      std::vector<std::string> worte = Zerlege(rest.substr(anfang, komma - anfang));
      anfang = komma + 1;
      if (worte.empty()) return "Eine leere Angabe zwischen zwei Kommas (" + beispiel + ").";
      std::int32_t wert = 0;
      if (fairplay) {
        const std::string& zahl = worte.back();
        const std::size_t ziffern = zahl[0] == '-' || zahl[0] == '+' ? 1 : 0;
        if (worte.size() < 2 || zahl.size() == ziffern || zahl.size() > ziffern + 6 ||
            zahl.find_first_not_of("0123456789", ziffern) != std::string::npos) {
          return "Zu '" + Verbinde(worte, 0, worte.size()) + "' fehlt die Zahl (" + beispiel + ").";
        }
        wert = Zahl(zahl);
        worte.pop_back();
      }
      const std::string team = Verbinde(worte, 0, worte.size());
      const STeam* gefunden = plan_.GetTeam(team);
      if (gefunden == nullptr) {
        return "Eine Mannschaft '" + team + "' gibt es in der Rangliste nicht.";
      }
      bool dabei = false;
      for (std::int32_t platz = 1; platz <= gruppe->AnzahlTeams(); ++platz) {
        dabei = dabei || moeglich_.Kann(gruppe->Slot(platz), gefunden);
      }
      if (!dabei) return "'" + team + "' spielt nicht in " + wo + ".";
      for (const STeam* frueher : teams) {
        if (frueher == gefunden) return "'" + team + "' steht zweimal in der Zeile.";
      }
      teams.push_back(gefunden);
      if (fairplay) eintrag.fakten.fairplay.emplace_back(gefunden, wert);
    }
    if (fairplay) {
      eintrag.fakten.fairplayZeile = nummer;
      fairplayVon_[gruppe].push_back(eintrag.fakten);
    } else {
      if (teams.size() < 2) return "Eine Reihenfolge braucht mindestens zwei Mannschaften.";
      eintrag.fakten.reihenfolge = teams;
      eintrag.fakten.reihenfolgeZeile = nummer;
      reihenfolgeVon_[gruppe].push_back(eintrag.fakten);
    }
    return std::nullopt;
  }

 public:
  // Drops every order of a group all of whose matches are known that puts a
  // team before one with more points, with a message.
  void ReihenfolgenPruefen() {
    std::vector<SFaktEintrag> gut;
    for (SFaktEintrag& eintrag : liste_.fakten) {
      if (const std::optional<std::string> fehler = Widerspruch(eintrag)) {
        liste_.meldungen.push_back(datei_ + ":" + std::to_string(eintrag.fakten.reihenfolgeZeile) +
                                   ": " + *fehler);
      } else {
        gut.push_back(std::move(eintrag));
      }
    }
    liste_.fakten = std::move(gut);
  }

 private:
  std::optional<std::string> Widerspruch(const SFaktEintrag& eintrag) const {
    const CGruppe& gruppe = *eintrag.gruppe;
    const std::vector<const STeam*>& reihe = eintrag.fakten.reihenfolge;
    if (reihe.empty() || gruppe.IstDritte()) return std::nullopt;
    std::vector<std::int32_t> punkte(reihe.size(), 0);
    std::size_t bekannt = 0;
    for (const SErgebnis& e : liste_.ergebnisse) {
      if (e.gruppe != &gruppe) continue;
      ++bekannt;
      const SStand& s = e.bekannt.stand;
      for (std::size_t i = 0; i < reihe.size(); ++i) {
        if (reihe[i] == e.bekannt.team1) punkte[i] += s.tore1 > s.tore2 ? 3 : s.tore1 == s.tore2;
        if (reihe[i] == e.bekannt.team2) punkte[i] += s.tore2 > s.tore1 ? 3 : s.tore1 == s.tore2;
      }
    }
    if (bekannt < gruppe.AnzahlSpiele()) return std::nullopt;
    for (std::size_t i = 0; i < reihe.size(); ++i) {
      for (std::size_t k = i + 1; k < reihe.size(); ++k) {
        if (punkte[i] < punkte[k]) {
          return "Die Reihenfolge setzt '" + reihe[i]->name + "' (" + std::to_string(punkte[i]) +
                 " Punkte) vor '" + reihe[k]->name + "' (" + std::to_string(punkte[k]) +
                 " Punkte); das widerspricht den Ergebnissen, sie wird nicht verwendet.";
        }
      }
    }
    return std::nullopt;
  }

  CSpielplan& plan_;
  CMoeglicheTeams moeglich_;
  // The fact lines accepted so far, by entry.
  std::map<const CGruppe*, std::vector<SFakten>> fairplayVon_;
  std::map<const CGruppe*, std::vector<SFakten>> reihenfolgeVon_;
  const std::string& datei_;
  SErgebnisListe& liste_;
  std::size_t laengsterName_ = 0;  // of the ranking list
  // The line of each match accepted, 0 for none.
  std::map<const CGruppe*, std::map<std::pair<std::size_t, std::size_t>, int>> zeileVon_;
  std::size_t staendeAb_ = 0;
};

}  // namespace

void ErgebnisseEintragen(CSpielplan& plan, const SErgebnisListe& liste) {
  for (const SErgebnis& ergebnis : liste.ergebnisse) {
    plan.ErgebnisEintragen(*ergebnis.gruppe, ergebnis.bekannt);
  }
  for (const SFaktEintrag& eintrag : liste.fakten) eintrag.gruppe->AddFakten(eintrag.fakten);
}

SErgebnisListe ErgebnisseLesen(CSpielplan& plan, std::istream& ein, const std::string& datei) {
  SErgebnisListe liste;
  CLeser leser(plan, datei, liste);
  std::string zeile;
  int nummer = 0;
  while (std::getline(ein, zeile)) leser.Zeile(zeile, ++nummer);
  leser.ReihenfolgenPruefen();
  return liste;
}

namespace {

// Why a results file gives nothing, or "" when it was read in full.
std::string Lesefehler(const std::string& datei, const SDateiInhalt& inhalt) {
  if (!inhalt.geoeffnet) return "Die Ergebnisse '" + datei + "' konnten nicht geoeffnet werden.";
  if (inhalt.grund.empty()) return std::string();
  return "Die Ergebnisse '" + datei + "' konnten nicht" + (inhalt.Lesbar() ? " ganz" : "") +
         " gelesen werden (" + inhalt.grund + ").";
}

}  // namespace

SErgebnisDatei ErgebnisDateiLesen(const std::string& datei, CMeldungen& meldungen) {
  SErgebnisDatei ergebnis;
  ergebnis.name = datei.empty() ? "ergebnisse.txt" : datei;
  SDateiInhalt inhalt = DateiLesen(ergebnis.name, meldungen);
  if (!inhalt.geoeffnet && datei.empty()) return ergebnis;  // no results: nothing to say
  if (const std::string fehler = Lesefehler(ergebnis.name, inhalt); !fehler.empty()) {
    meldungen.Melden(fehler);
    ergebnis.fehlt = true;
    return ergebnis;
  }
  ergebnis.gelesen = true;
  ergebnis.text = std::move(inhalt.text);
  return ergebnis;
}

void ErgebnisseUebernehmen(CSpielplan& plan, SErgebnisDatei& datei, CMeldungen& meldungen) {
  if (!datei.gelesen) return;
  std::istringstream ein(datei.text);
  const SErgebnisListe liste = ErgebnisseLesen(plan, ein, datei.name);
  for (const std::string& meldung : liste.meldungen) meldungen.Melden(meldung);
  ErgebnisseEintragen(plan, liste);
  datei.anzahl = liste.ergebnisse.size();
}

SErgebnisDatei ErgebnisseAuslesen(CSpielplan& plan, const std::string& datei,
                                  CMeldungen& meldungen) {
  SErgebnisDatei ergebnis = ErgebnisDateiLesen(datei, meldungen);
  ErgebnisseUebernehmen(plan, ergebnis, meldungen);
  return ergebnis;
}

}  // namespace wm
