#include "lesen/laden.h"

#include <iostream>
#include <sstream>

#include "basis/meldung.h"
#include "lesen/einlesen.h"
#include "lesen/ergebnisse.h"
#include "lesen/faktoren.h"
#include "lesen/spielplanleser.h"

namespace wm {

namespace {

void Melde(const std::string& text) {
  Melden("wm-prognose: " + text);
}

// Sends std::cout elsewhere while it lives.
class CUmleitung {
 public:
  explicit CUmleitung(std::streambuf* ziel) : alt_(std::cout.rdbuf(ziel)) {}
  ~CUmleitung() { std::cout.rdbuf(alt_); }
  CUmleitung(const CUmleitung&) = delete;
  CUmleitung& operator=(const CUmleitung&) = delete;

 private:
  std::streambuf* alt_;
};

// The schedule reader announces itself and reports syntax errors on
// standard output, which here belongs to the mode: its announcement is
// dropped, and whatever else it writes goes to standard error.
void SpielplanLesenOhneAnsage(CSpielplan& plan, std::istream& datei) {
  std::ostringstream ausgabe;
  {
    CUmleitung umleitung(ausgabe.rdbuf());
    SpielplanLesen(plan, datei);
  }
  std::istringstream zeilen(ausgabe.str());
  std::string zeile;
  while (std::getline(zeilen, zeile)) {
    if (zeile.empty() || zeile == "Spielplan 'spielplan.txt' auslesen...") continue;
    Melden(zeile);
  }
}

// Output from part of a file would look right and be wrong: a read error
// ends the program, before or after the first byte alike.
bool DateiGanzGelesen(const std::string& datei, const SDateiInhalt& inhalt) {
  if (inhalt.grund.empty()) return true;
  if (inhalt.text.empty()) {
    Melde(datei + " im aktuellen Verzeichnis kann nicht gelesen werden (" + inhalt.grund + ").");
  } else {
    Melde(datei + " konnte nur bis Byte " + std::to_string(inhalt.text.size()) +
          " gelesen werden (" + inhalt.grund + ").");
  }
  return false;
}

}  // namespace

int PlanLaden(const SOptionen& optionen, CSpielplan& plan, bool mitErgebnissen) {
  const SDateiInhalt rangliste = DateiLesen("rangliste.txt");
  if (!rangliste.geoeffnet) {
    Melde("Die Rangliste 'rangliste.txt' im aktuellen Verzeichnis konnte nicht geoeffnet werden.");
    return 1;
  }
  if (!DateiGanzGelesen("Die Rangliste 'rangliste.txt'", rangliste)) return 1;
  std::istringstream ranglisteText(rangliste.text);
  RanglisteLesen(plan, ranglisteText);
  const SVorgaben vorgaben = VorgabenAuslesen(plan, false);

  for (std::size_t i = 0; i < optionen.faktoren.size(); ++i) {
    const SFaktorEintrag& faktor = optionen.faktoren[i];
    if (!faktor.vorgabe && plan.GetTeam(faktor.name) == nullptr) {
      Melde("--faktor '" + optionen.faktorTexte[i] + "': Eine Mannschaft '" + faktor.name +
            "' gibt es in der Rangliste nicht.");
      return 2;
    }
    // The line with the old and new points is for the user, not the mode's output.
    CUmleitung umleitung(std::cerr.rdbuf());
    FaktorAnwenden(plan, faktor, vorgaben);
  }

  const SDateiInhalt spielplan = DateiLesen("spielplan.txt");
  if (!spielplan.geoeffnet) {
    Melde("Der Spielplan 'spielplan.txt' im aktuellen Verzeichnis konnte nicht geoeffnet werden.");
    return 1;
  }
  if (!DateiGanzGelesen("Der Spielplan 'spielplan.txt'", spielplan)) return 1;
  std::istringstream spielplanText(spielplan.text);
  SpielplanLesenOhneAnsage(plan, spielplanText);
  if (plan.Gruppen().empty()) {
    Melde("Der Spielplan enthaelt keine Gruppe und kein Spiel.");
    return 1;
  }
  if (mitErgebnissen && ErgebnisseAuslesen(plan, optionen.ergebnisse).fehlt) return 1;
  return 0;
}

int StatusNachMeldungen(const SOptionen& optionen, int status) {
  return status == 0 && Abweichungen() > 0 && !optionen.trotzdem ? 1 : status;
}

}  // namespace wm
