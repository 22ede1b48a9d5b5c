/*
 * Reads match results from text, one per line, checks them against the plan and enters the
 * accepted ones. Each line is split into tokens and passes through a chain of steps that fill one
 * SErgebnis; the first step to object supplies the line's message, and the result is dropped.
 * Accepted results collect in an SErgebnisListe, which also serves to detect duplicates among
 * later lines. Loading the file and applying its text are separate steps, and the plan must
 * already hold its teams and entries when the text is applied, because names are looked up there.
 */
#include "ergebnisse.h"

#include <cstddef>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "einlesen.h"
#include "meldung.h"
#include "token.h"

namespace {

// "Gruppe A" for a group, "Spiel 49" for a tie.
std::string Bezeichnung(const CGruppe& gruppe) {
  return (gruppe.AnzahlTeams() > 2 ? "Gruppe " : "Spiel ") + gruppe.Name();
}

// Splits at blanks and drops empty pieces, so every token has at least one character; Zeile relies
// on that when it looks at tokens[0][0].
std::vector<std::string> Zerlege(const std::string& zeile) {
  std::vector<std::string> tokens;
  std::string token;
  for (char zeichen : zeile) {
    if (IstLeerzeichen(static_cast<unsigned char>(zeichen))) {
      if (!token.empty()) tokens.push_back(std::move(token));
      // A moved-from string has an unspecified value, so it is emptied before the next token is
      // collected.
      token.clear();
    } else {
      token += zeichen;
    }
  }
  if (!token.empty()) tokens.push_back(std::move(token));
  return tokens;
}

// Joins the tokens from von up to, but not including, bis with one blank each. Several blanks or
// tabs inside a team name therefore count as one when it is looked up.
std::string Verbinde(const std::vector<std::string>& tokens, std::size_t von, std::size_t bis) {
  std::string text;
  for (std::size_t i = von; i < bis; ++i) {
    if (i > von) text += ' ';
    text += tokens[i];
  }
  return text;
}

// A score "a:b", each side one to three digits.
bool LiesStand(const std::string& token, std::int32_t& a, std::int32_t& b) {
  // The first colon divides the score; a second one ends up in the right-hand part and fails the
  // digit test, so "1:2:3" is refused.
  const std::size_t doppelpunkt = token.find(':');
  if (doppelpunkt == std::string::npos) return false;
  auto zahl = [](const std::string& text, std::int32_t& wert) {
    if (text.empty() || text.size() > 3) return false;
    wert = 0;
    for (char zeichen : text) {
      if (zeichen < '0' || zeichen > '9') return false;
      wert = wert * 10 + (zeichen - '0');
    }
    return true;
  };
  return zahl(token.substr(0, doppelpunkt), a) && zahl(token.substr(doppelpunkt + 1), b);
}

bool IstStand(const std::string& token) {
  std::int32_t a = 0;
  std::int32_t b = 0;
  return LiesStand(token, a, b);
}

// Which teams can fill the slots of an entry: the teams named in it and,
// for a place of an earlier entry, every team that can fill any slot there.
class CMoeglicheTeams {
 public:
  explicit CMoeglicheTeams(CSpielplan& plan) : plan_(plan) {}

  // The team must be one of the plan's own, since its index selects the flag; LiesTeams guarantees
  // this by taking both teams from the plan. A slot without a source entry can only hold its own
  // team.
  bool Kann(const CLink& slot, const STeam* team) {
    if (slot.GetGruppe() == nullptr) {
      CLink kopie = slot;
      return kopie.GetTeam() == team;
    }
    return Von(slot.GetGruppe())[plan_.TeamIndex(team)] != 0;
  }

 private:
  // Builds one flag per team of the plan, indexed by TeamIndex, and keeps it for each entry, so
  // that entries feeding several later ones are worked out once. The recursion follows the slots
  // back to named teams and needs those chains to end.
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
        // The reference stays valid while further entries are added, because a std::map does not
        // move its elements.
        const std::vector<char>& davor = Von(slot.GetGruppe());
        for (std::size_t i = 0; i < teams.size(); ++i) teams[i] |= davor[i];
      }
    }
    return bekannt_.emplace(gruppe, std::move(teams)).first->second;
  }

  CSpielplan& plan_;
  std::map<const CGruppe*, std::vector<char>> bekannt_;
};

// Turns the lines of one results file into entries of liste_. The file name and the list are held
// by reference and must outlive the reader. Lines have to arrive in file order, since
// PruefeDoppelt compares each with the results accepted before it.
class CLeser {
 public:
  CLeser(CSpielplan& plan, const std::string& datei, SErgebnisListe& liste)
      : plan_(plan), moeglich_(plan), datei_(datei), liste_(liste) {}

  void Zeile(const std::string& text, int nummer) {
    const std::vector<std::string> tokens = Zerlege(text);
    if (tokens.empty() || tokens[0][0] == '#') return;
    SErgebnis ergebnis;
    ergebnis.zeile = nummer;
    // A rejected line leaves only its message, so a later, corrected line for the same match is
    // not taken for a duplicate.
    if (const std::optional<std::string> fehler = Lies(tokens, ergebnis)) {
      liste_.meldungen.push_back(datei_ + ":" + std::to_string(nummer) + ": " + *fehler);
      return;
    }
    liste_.ergebnisse.push_back(ergebnis);
  }

 private:
  // The tokens come by value because the first one is split here: "A:Mexiko - Suedafrika 2:0"
  // becomes "A", "Mexiko", "-", "Suedafrika", "2:0", the same as with a blank after the colon.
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

    // The order matters: LiesTeams sets the teams that PruefeBegegnung needs and the index where
    // LiesStaende starts, and PruefeEntscheidung judges the score LiesStaende has filled in.
    if (const std::optional<std::string> fehler = LiesTeams(tokens, ergebnis)) return fehler;
    if (const std::optional<std::string> fehler = PruefeBegegnung(ergebnis)) return fehler;
    if (const std::optional<std::string> fehler = LiesStaende(tokens, ergebnis)) return fehler;
    if (const std::optional<std::string> fehler = PruefeEntscheidung(ergebnis)) return fehler;
    return PruefeDoppelt(ergebnis);
  }

  // tokens[0] is the entry's name; the teams stand from index 1 to the
  // first score, separated by a token "-". Names may contain blanks and a
  // hyphen, even a " - ": every "-" is tried as the separator, and the first
  // that leaves two teams of the ranking list on its sides is taken.
  std::optional<std::string> LiesTeams(const std::vector<std::string>& tokens,
                                       SErgebnis& ergebnis) {
    // The search starts behind the entry's name; the first token that reads as a score ends the
    // team names.
    std::size_t stand = 1;
    while (stand < tokens.size() && !IstStand(tokens[stand])) ++stand;
    if (stand == tokens.size()) {
      return "Der Stand fehlt oder ist nicht lesbar (erwartet z.B. '2:0').";
    }
    staendeAb_ = stand;
    std::optional<std::string> erstesUnbekanntes;
    // Starting at 2 and stopping before stand - 1 leaves at least one word on either side. With
    // "A", "Mexiko", "-", "Suedafrika", "2:0" the score is at 4, so only index 2 is tried.
    for (std::size_t trenner = 2; trenner + 1 < stand; ++trenner) {
      if (tokens[trenner] != "-") continue;
      const std::string name1 = Verbinde(tokens, 1, trenner);
      const std::string name2 = Verbinde(tokens, trenner + 1, stand);
      const STeam* team1 = plan_.GetTeam(name1);
      const STeam* team2 = plan_.GetTeam(name2);
      if (team1 != nullptr && team2 != nullptr) {
        ergebnis.bekannt.team1 = team1;
        ergebnis.bekannt.team2 = team2;
        return std::nullopt;
      }
      // Only the first failed separator is remembered, and of its two names the left one if both
      // are unknown. If a later "-" fits, the note is never used.
      if (!erstesUnbekanntes) erstesUnbekanntes = team1 == nullptr ? name1 : name2;
    }
    if (erstesUnbekanntes) {
      return "Eine Mannschaft '" + *erstesUnbekanntes + "' gibt es in der Rangliste nicht.";
    }
    return "Zwischen den beiden Mannschaften fehlt ' - '.";
  }

  // Checks that both teams can reach the entry and can do so in different slots. If slot 1 of a
  // tie is the winner of an earlier match, both teams of that match can fill slot 1, but they
  // cannot meet here unless one of them can also fill slot 2.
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
      // If neither team can take part, the first one is named.
      const STeam* fehlt = dabei1 ? ergebnis.bekannt.team2 : ergebnis.bekannt.team1;
      if (anzahl > 2) return "'" + fehlt->name + "' spielt nicht in " + Bezeichnung(gruppe) + ".";
      return "'" + fehlt->name + "' kann " + Bezeichnung(gruppe) + " nicht erreichen.";
    }
    if (!begegnung) {
      return "'" + ergebnis.bekannt.team1->name + "' und '" + ergebnis.bekannt.team2->name +
             "' treffen in " + Bezeichnung(gruppe) + " nicht aufeinander.";
    }
    return std::nullopt;
  }

  // STAND [-> STAND n.V. [-> STAND n.E.]] [(Ergebnis)]
  std::optional<std::string> LiesStaende(const std::vector<std::string>& tokens,
                                         SErgebnis& ergebnis) {
    std::size_t i = staendeAb_;
    const std::string text = Verbinde(tokens, i, tokens.size());
    // Built before i moves on, so that the message quotes everything from the first score to the
    // end of the line.
    const std::string fehler = "Der Stand '" + text +
                               "' ist nicht lesbar (erwartet z.B. '2:0', '0:0 -> 1:0 n.V.' "
                               "oder '1:1 -> 1:1 n.V. -> 4:5 n.E.').";
    // The return value needs no check, as LiesTeams stopped at a token that IstStand accepted.
    // tore1 and tore2 hold the final score and are overwritten by each later section, while the
    // regulaer fields keep the score after 90 minutes.
    LiesStand(tokens[i++], ergebnis.bekannt.stand.regulaer1, ergebnis.bekannt.stand.regulaer2);
    ergebnis.bekannt.stand.tore1 = ergebnis.bekannt.stand.regulaer1;
    ergebnis.bekannt.stand.tore2 = ergebnis.bekannt.stand.regulaer2;
    // Reads one section "-> a:b zusatz" and moves i past its three tokens only if all of them fit.
    auto abschnitt = [&](const char* zusatz, std::int32_t& a, std::int32_t& b) {
      if (i + 2 >= tokens.size() || tokens[i] != "->" || tokens[i + 2] != zusatz) return false;
      if (!LiesStand(tokens[i + 1], a, b)) return false;
      i += 3;
      return true;
    };
    if (i < tokens.size() && tokens[i] == "->") {
      if (!abschnitt("n.V.", ergebnis.bekannt.stand.verlaengert1,
                     ergebnis.bekannt.stand.verlaengert2))
        return fehler;
      ergebnis.bekannt.stand.verlaengerung = true;
      ergebnis.bekannt.stand.tore1 = ergebnis.bekannt.stand.verlaengert1;
      ergebnis.bekannt.stand.tore2 = ergebnis.bekannt.stand.verlaengert2;
      // A shoot-out is looked for only behind extra time, so "1:1 -> 4:5 n.E." is refused. "1:1 ->
      // 1:1 n.V. -> 4:5 n.E." leaves regulaer and verlaengert at 1:1 and tore at 4:5.
      if (i < tokens.size() && tokens[i] == "->") {
        if (!abschnitt("n.E.", ergebnis.bekannt.stand.tore1, ergebnis.bekannt.stand.tore2))
          return fehler;
        ergebnis.bekannt.stand.elfmeter = true;
      }
    }
    if (i < tokens.size() && tokens[i] == "(Ergebnis)") ++i;
    // Tokens left over make the whole line invalid rather than being ignored.
    if (i != tokens.size()) return fehler;
    return std::nullopt;
  }

  // Checks that the sections of the score fit each other and the kind of match. A group match may
  // end level but has no extra time. In a tie, scores are cumulative, each further section
  // requires a level score before it, and the last one must have a winner.
  std::optional<std::string> PruefeEntscheidung(const SErgebnis& e) {
    if (e.gruppe->AnzahlTeams() > 2) {
      if (e.bekannt.stand.verlaengerung) {
        return "Ein Gruppenspiel hat keine Verlaengerung und kein Elfmeterschiessen.";
      }
      return std::nullopt;
    }
    const std::string ohneSieger =
        "Ein K.o.-Spiel braucht einen Sieger (z.B. '1:1 -> 2:1 n.V.' oder "
        "'1:1 -> 1:1 n.V. -> 4:5 n.E.').";
    if (!e.bekannt.stand.verlaengerung) {
      if (e.bekannt.stand.regulaer1 == e.bekannt.stand.regulaer2) return ohneSieger;
      return std::nullopt;
    }
    if (e.bekannt.stand.regulaer1 != e.bekannt.stand.regulaer2) {
      return "Verlaengerung nach " + std::to_string(e.bekannt.stand.regulaer1) + ":" +
             std::to_string(e.bekannt.stand.regulaer2) + "; sie folgt nur auf ein Unentschieden.";
    }
    // Each side is compared on its own: "1:1 -> 0:2 n.V." fails although the total number of goals
    // has not dropped.
    if (e.bekannt.stand.verlaengert1 < e.bekannt.stand.regulaer1 ||
        e.bekannt.stand.verlaengert2 < e.bekannt.stand.regulaer2) {
      return "Der Stand nach Verlaengerung ist kleiner als nach 90 Minuten; er zaehlt die "
             "Tore der 90 Minuten mit.";
    }
    if (!e.bekannt.stand.elfmeter) {
      if (e.bekannt.stand.verlaengert1 == e.bekannt.stand.verlaengert2) return ohneSieger;
      return std::nullopt;
    }
    if (e.bekannt.stand.verlaengert1 != e.bekannt.stand.verlaengert2) {
      return "Elfmeterschiessen nach " + std::to_string(e.bekannt.stand.verlaengert1) + ":" +
             std::to_string(e.bekannt.stand.verlaengert2) +
             " n.V.; es folgt nur auf ein Unentschieden.";
    }
    if (e.bekannt.stand.tore1 < e.bekannt.stand.verlaengert1 ||
        e.bekannt.stand.tore2 < e.bekannt.stand.verlaengert2) {
      return "Der Stand nach Elfmeterschiessen ist kleiner als nach Verlaengerung; er zaehlt "
             "die Tore davor mit (1:1 n.V., Elfmeter 3:4 ergibt 4:5 n.E.).";
    }
    if (e.bekannt.stand.tore1 == e.bekannt.stand.tore2) return ohneSieger;
    return std::nullopt;
  }

  // A tie has a single match, so a second result for it is refused whatever its teams. In a group
  // only the same pairing counts as a duplicate, in either order of the teams.
  std::optional<std::string> PruefeDoppelt(const SErgebnis& e) {
    const bool ko = e.gruppe->AnzahlTeams() == 2;
    for (const SErgebnis& frueher : liste_.ergebnisse) {
      if (frueher.gruppe != e.gruppe) continue;
      const bool gleich =
          (frueher.bekannt.team1 == e.bekannt.team1 && frueher.bekannt.team2 == e.bekannt.team2) ||
          (frueher.bekannt.team1 == e.bekannt.team2 && frueher.bekannt.team2 == e.bekannt.team1);
      if (ko || gleich) {
        return (ko ? Bezeichnung(*e.gruppe)
                   : "Das Spiel " + e.bekannt.team1->name + " - " + e.bekannt.team2->name + " in " +
                         Bezeichnung(*e.gruppe)) +
               " ist schon in Zeile " + std::to_string(frueher.zeile) + " eingetragen.";
      }
    }
    return std::nullopt;
  }

  CSpielplan& plan_;
  CMoeglicheTeams moeglich_;
  const std::string& datei_;
  SErgebnisListe& liste_;
  // Index of the first score in the current line's tokens, set by LiesTeams and read by
  // LiesStaende.
  std::size_t staendeAb_ = 0;
};

}  // namespace

// Enters the results in the order of their lines. The entry pointer is set for every result in the
// list, because Lies stores it before a line can be accepted.
void ErgebnisseEintragen(CSpielplan& plan, const SErgebnisListe& liste) {
  for (const SErgebnis& ergebnis : liste.ergebnisse) {
    plan.ErgebnisEintragen(*ergebnis.gruppe, ergebnis.bekannt);
  }
}

// Only collects results and messages; entering them is left to ErgebnisseEintragen. Blank and
// comment lines count towards the line number too, so messages match the file.
SErgebnisListe ErgebnisseLesen(CSpielplan& plan, std::istream& ein, const std::string& datei) {
  SErgebnisListe liste;
  CLeser leser(plan, datei, liste);
  std::string zeile;
  int nummer = 0;
  while (std::getline(ein, zeile)) leser.Zeile(zeile, ++nummer);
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

// An empty name selects the default file, which may be absent without a message; a file named
// explicitly must open. A read error is reported in both cases and, unlike with the ranking list,
// the part read before it is not used.
SErgebnisDatei ErgebnisDateiLesen(const std::string& datei) {
  SErgebnisDatei ergebnis;
  ergebnis.name = datei.empty() ? "ergebnisse.txt" : datei;
  SDateiInhalt inhalt = DateiLesen(ergebnis.name);
  if (!inhalt.geoeffnet && datei.empty()) return ergebnis;  // no results: nothing to say
  if (const std::string fehler = Lesefehler(ergebnis.name, inhalt); !fehler.empty()) {
    Melden(fehler);
    ergebnis.fehlt = true;
    return ergebnis;
  }
  ergebnis.gelesen = true;
  ergebnis.text = std::move(inhalt.text);
  return ergebnis;
}

// Messages are reported before anything is entered, and rejected lines do not hold back the
// others. The text itself is left unchanged.
void ErgebnisseUebernehmen(CSpielplan& plan, SErgebnisDatei& datei) {
  if (!datei.gelesen) return;
  std::istringstream ein(datei.text);
  const SErgebnisListe liste = ErgebnisseLesen(plan, ein, datei.name);
  for (const std::string& meldung : liste.meldungen) Melden(meldung);
  ErgebnisseEintragen(plan, liste);
  // Counts the accepted results, not the lines of the file.
  datei.anzahl = liste.ergebnisse.size();
}

// Does both steps in one call, for a plan that is already complete; a file that was not read
// leaves the plan as it is.
SErgebnisDatei ErgebnisseAuslesen(CSpielplan& plan, const std::string& datei) {
  SErgebnisDatei ergebnis = ErgebnisDateiLesen(datei);
  ErgebnisseUebernehmen(plan, ergebnis);
  return ergebnis;
}
