/*
 * Turns the text of a results file into accepted results, facts and messages, then enters the
 * accepted part into the plan. Lines pass through one reader in file order, because a day applies
 * to the results after it and a repeated match is recognised by the one accepted before.
 * Collecting into a list and entering that list are separate steps, so orders can be checked
 * against all results in between. With the rating rule switched on, the same list then drives the
 * update of the teams' points. A file that was not read in full stops before any line is parsed.
 */
#include "lesen/ergebnisse.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "basis/meldung.h"
#include "lesen/datum.h"
#include "lesen/einlesen.h"
#include "lesen/ergebniszeile.h"
#include "lesen/faktzeile.h"
#include "lesen/zeilenworte.h"
#include "turnier/moeglicheteams.h"

namespace wm {

namespace {

// Every line of a results file to the reader of its kind; what they accept
// into the list, what not as a message.
class CLeser {
 public:
  CLeser(CSpielplan& plan, const std::string& datei, SErgebnisListe& liste)
      : moeglich_(plan),
        ergebnisse_(plan, moeglich_),
        fakten_(plan, moeglich_),
        datei_(datei),
        liste_(liste) {}

  void Zeile(const std::string& text, int nummer) {
    const std::vector<std::string> tokens = Zerlege(text);
    // The test for no tokens has to come first, since an empty line has no tokens[0] to look at.
    if (tokens.empty() || tokens[0][0] == '#') return;
    if (tokens[0] == "<datum") {
      Datum(tokens, nummer);
      return;
    }
    if (tokens[0] == "<fairplay" || tokens[0] == "<reihenfolge" || tokens[0] == "<los") {
      SFaktEintrag eintrag;
      if (const std::optional<std::string> fehler =
              tokens[0] == "<los" ? fakten_.LiesLos(text, nummer, eintrag)
                                  : fakten_.Lies(text, tokens[0] == "<fairplay", nummer, eintrag)) {
        Melden(nummer, *fehler);
        return;
      }
      liste_.fakten.push_back(std::move(eintrag));
      return;
    }
    SErgebnis ergebnis;
    ergebnis.zeile = nummer;
    // The day is copied into the result here, so a later "<datum" line does not change results
    // already read.
    ergebnis.datum = datum_;
    if (const std::optional<std::string> fehler = ergebnisse_.Lies(tokens, ergebnis)) {
      Melden(nummer, *fehler);
      return;
    }
    liste_.ergebnisse.push_back(ergebnis);
    // Remembered after acceptance, so a rejected line does not make its corrected repeat a
    // duplicate.
    ergebnisse_.Merken(ergebnis);
  }

  // Drops every order of a group all of whose matches are known that puts a
  // team before one with more points, with a message.
  void ReihenfolgenPruefen() {
    // Runs after the last line, because an order may stand in the file above the results that
    // contradict it. Its messages therefore follow those of all other lines, whatever their line
    // numbers. Entries that pass keep their file order.
    std::vector<SFaktEintrag> gut;
    for (SFaktEintrag& eintrag : liste_.fakten) {
      if (const std::optional<std::string> fehler = Widerspruch(eintrag, liste_.ergebnisse)) {
        Melden(eintrag.fakten.reihenfolgeZeile, *fehler);
      } else {
        gut.push_back(std::move(eintrag));
      }
    }
    liste_.fakten = std::move(gut);
  }

 private:
  // "<datum 09.05.2026": the day of the results that follow; a day that
  // cannot be read leaves them without one.
  void Datum(const std::vector<std::string>& tokens, int nummer) {
    // Cleared first, so that a faulty line does not leave the previous day in force: after
    // 08.05.2026 and then an unreadable day, the next results carry 0, not 20260508.
    datum_ = 0;
    if (tokens.size() == 2 && DatumLesen(tokens[1], datum_)) return;
    datum_ = 0;
    Melden(nummer, "Das Datum '" + Verbinde(tokens, 1, tokens.size()) +
                       "' ist nicht lesbar (erwartet z.B. '<datum 09.05.2026'); die folgenden "
                       "Ergebnisse haben kein Datum.");
  }

  void Melden(int nummer, const std::string& text) {
    liste_.meldungen.push_back(datei_ + ":" + std::to_string(nummer) + ": " + text);
  }

  // Must be declared before the two line readers: members are built in this order, and both
  // constructors are given it.
  CMoeglicheTeams moeglich_;
  CErgebnisZeilen ergebnisse_;
  CFaktZeilen fakten_;
  const std::string& datei_;
  SErgebnisListe& liste_;
  std::int32_t datum_ = 0;  // of the latest "<datum", 0 for none
};

}  // namespace

void ErgebnisseEintragen(CSpielplan& plan, const SErgebnisListe& liste) {
  for (const SErgebnis& ergebnis : liste.ergebnisse) {
    plan.ErgebnisEintragen(*ergebnis.gruppe, ergebnis.bekannt);
    plan.DatumEintragen(ergebnis.datum);
  }
  for (const SFaktEintrag& eintrag : liste.fakten) {
    // A set team marks a "<los" entry; the other fact lines leave it null and carry their content
    // in `fakten`.
    if (eintrag.gelost != nullptr) {
      eintrag.gruppe->SetGelost(eintrag.gelost);
    } else {
      eintrag.gruppe->AddFakten(eintrag.fakten);
    }
  }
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
  // With bytes read before the error the text says "nicht ganz gelesen", with none "nicht
  // gelesen".
  return "Die Ergebnisse '" + datei + "' konnten nicht" + (inhalt.Lesbar() ? " ganz" : "") +
         " gelesen werden (" + inhalt.grund + ").";
}

}  // namespace

SErgebnisDatei ErgebnisDateiLesen(const std::string& datei, CMeldungen& meldungen) {
  // An empty `datei` selects the default name, whose absence is no error; a file named by the
  // caller must open, or `fehlt` is set. After a read error the partial text is not handed on.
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
  // Without the rule `anzahl` is set, but `ergebnisse` and `elo` stay empty.
  if (!plan.Elo().an) return;
  std::vector<SEloSpiel> spiele;
  for (const SErgebnis& ergebnis : liste.ergebnisse) {
    // The last value is true for leagues and two-legged ties, whose results name the home side
    // first.
    spiele.push_back({ergebnis.bekannt.team1, ergebnis.bekannt.team2, ergebnis.bekannt.stand,
                      ergebnis.gruppe->IstLiga() || ergebnis.gruppe->IstHinRueck()});
  }
  datei.ergebnisse = liste.ergebnisse;
  datei.elo = EloFortschreiben(plan.Elo(), spiele);
  SEloRegel elo = plan.Elo();
  elo.ergebnisse += spiele.size();
  // Saves the points from before the first update, so it must precede the loop below, which
  // overwrites them. A further results file finds the list filled and keeps that first state,
  // while `ergebnisse` goes on counting.
  if (elo.vorher.empty()) {
    for (const STeam& team : plan.Teams()) elo.vorher.push_back(team.punkte);
  }
  plan.SetElo(elo);
  // Both sides' ratings after each result; the last of a team stays.
  for (std::size_t i = 0; i < spiele.size(); ++i) {
    // The result holds pointers to const teams, so the team to change is looked up again by name.
    plan.GetTeam(spiele[i].team1->name)->punkte = EloPunkte(datei.elo[i].nach1);
    plan.GetTeam(spiele[i].team2->name)->punkte = EloPunkte(datei.elo[i].nach2);
  }
}

SErgebnisDatei ErgebnisseAuslesen(CSpielplan& plan, const std::string& datei,
                                  CMeldungen& meldungen) {
  SErgebnisDatei ergebnis = ErgebnisDateiLesen(datei, meldungen);
  // After a failed read this returns at once, and the caller still gets `fehlt` and the name.
  ErgebnisseUebernehmen(plan, ergebnis, meldungen);
  return ergebnis;
}

}  // namespace wm
