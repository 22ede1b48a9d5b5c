// Fuzzes the results reader with arbitrary bytes, taken as a results file of
// the 2026 example: decoded as a file is, read, entered, and one tournament
// played with them.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "basis/kodierung.h"
#include "basis/zufall.h"
#include "lesen/einlesen.h"
#include "lesen/ergebnisse.h"
#include "lesen/spielplanleser.h"
#include "stumm.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

// The plan of the example, read once; each input gets a copy.
CSpielplan* gVorlage = nullptr;

std::string Datei(const char* pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  Pruefe(!inhalt.str().empty());
  return inhalt.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AusgabeStumm();
  static CSpielplan vorlage;
  CMeldungen meldungen = DialogMeldungen();
  std::istringstream rangliste(Datei(WM_BEISPIELE "/wm2026/rangliste.txt"));
  RanglisteLesen(vorlage, rangliste, meldungen);
  std::istringstream spielplan(Datei(WM_BEISPIELE "/wm2026/spielplan.txt"));
  SpielplanLesen(vorlage, spielplan, std::cout, meldungen);
  Pruefe(!vorlage.Gruppen().empty());
  gVorlage = &vorlage;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  CSpielplan plan;
  plan.KopieVon(*gVorlage);
  CMeldungen meldungen = DialogMeldungen();

  std::string text(reinterpret_cast<const char*>(daten), groesse);
  TextEntschluesseln("ergebnisse.txt", text, meldungen);
  Pruefe(ErstesFremdesByte(text) == std::string::npos);
  std::istringstream ein(text);
  const SErgebnisListe liste = ErgebnisseLesen(plan, ein, "ergebnisse.txt");

  // Every accepted result names an entry of the plan with matches and two
  // different teams of the ranking list; every message names file and line.
  for (const SErgebnis& ergebnis : liste.ergebnisse) {
    Pruefe(ergebnis.gruppe != nullptr && ergebnis.gruppe->AnzahlTeams() >= 2);
    Pruefe(!ergebnis.gruppe->IstDritte());
    Pruefe(ergebnis.bekannt.team1 != nullptr && ergebnis.bekannt.team2 != nullptr);
    Pruefe(ergebnis.bekannt.team1 != ergebnis.bekannt.team2);
    Pruefe(plan.TeamIndex(ergebnis.bekannt.team1) < plan.Teams().size());
    Pruefe(plan.TeamIndex(ergebnis.bekannt.team2) < plan.Teams().size());
    Pruefe(ergebnis.zeile >= 1);
  }
  for (const std::string& meldung : liste.meldungen) {
    Pruefe(meldung.rfind("ergebnisse.txt:", 0) == 0);
  }
  ErgebnisseEintragen(plan, liste);
  Pruefe(plan.AnzahlErgebnisse() == liste.ergebnisse.size());

  Zufall().Saeen(1);
  plan.Simulieren(std::cout);
  return 0;
}
