#include "lesen/laden.h"

#include <ostream>
#include <sstream>

#include "basis/meldung.h"
#include "lesen/einlesen.h"
#include "lesen/ergebnisse.h"
#include "lesen/faktoren.h"
#include "lesen/spielplanleser.h"

namespace wm {

namespace {

void Melde(CMeldungen& meldungen, const std::string& text) {
  meldungen.Melden("wm-prognose: " + text);
}

// Output from part of a file would look right and be wrong: a read error
// ends the program, before or after the first byte alike.
bool DateiGanzGelesen(const std::string& datei, const SDateiInhalt& inhalt, CMeldungen& meldungen) {
  if (inhalt.grund.empty()) return true;
  if (inhalt.text.empty()) {
    Melde(meldungen,
          datei + " im aktuellen Verzeichnis kann nicht gelesen werden (" + inhalt.grund + ").");
  } else {
    Melde(meldungen, datei + " konnte nur bis Byte " + std::to_string(inhalt.text.size()) +
                         " gelesen werden (" + inhalt.grund + ").");
  }
  return false;
}

}  // namespace

int PlanLaden(const SOptionen& optionen, CSpielplan& plan, CMeldungen& meldungen,
              bool mitErgebnissen) {
  // Standard output belongs to the mode: what the readers announce there
  // goes nowhere.
  std::ostream nirgends(nullptr);
  const SDateiInhalt rangliste = DateiLesen("rangliste.txt", meldungen);
  if (!rangliste.geoeffnet) {
    Melde(meldungen,
          "Die Rangliste 'rangliste.txt' im aktuellen Verzeichnis konnte nicht geoeffnet werden.");
    return 1;
  }
  if (!DateiGanzGelesen("Die Rangliste 'rangliste.txt'", rangliste, meldungen)) return 1;
  std::istringstream ranglisteText(rangliste.text);
  RanglisteLesen(plan, ranglisteText, meldungen);
  const SVorgaben vorgaben = VorgabenAuslesen(plan, nirgends, meldungen);

  for (std::size_t i = 0; i < optionen.faktoren.size(); ++i) {
    const SFaktorEintrag& faktor = optionen.faktoren[i];
    if (!faktor.vorgabe && plan.GetTeam(faktor.name) == nullptr) {
      Melde(meldungen, "--faktor '" + optionen.faktorTexte[i] + "': Eine Mannschaft '" +
                           faktor.name + "' gibt es in der Rangliste nicht.");
      return 2;
    }
    // The line with the old and new points is for the user, not the mode's output.
    FaktorAnwenden(plan, faktor, meldungen.Fehlerstrom(), meldungen, vorgaben);
  }

  const SDateiInhalt spielplan = DateiLesen("spielplan.txt", meldungen);
  if (!spielplan.geoeffnet) {
    Melde(meldungen,
          "Der Spielplan 'spielplan.txt' im aktuellen Verzeichnis konnte nicht geoeffnet werden.");
    return 1;
  }
  if (!DateiGanzGelesen("Der Spielplan 'spielplan.txt'", spielplan, meldungen)) return 1;
  std::istringstream spielplanText(spielplan.text);
  SpielplanLesen(plan, spielplanText, nirgends, meldungen);
  // Its lines about words it had no use for follow its other messages.
  meldungen.Nachtragen();
  if (plan.Gruppen().empty()) {
    Melde(meldungen, "Der Spielplan enthaelt keine Gruppe und kein Spiel.");
    return 1;
  }
  if (mitErgebnissen && ErgebnisseAuslesen(plan, optionen.ergebnisse, meldungen).fehlt) return 1;
  return 0;
}

int StatusNachMeldungen(const SOptionen& optionen, const CMeldungen& meldungen, int status) {
  return status == 0 && meldungen.Abweichungen() > 0 && !optionen.trotzdem ? 1 : status;
}

}  // namespace wm
