#include "modi/treiber.h"

#include <iostream>

#include "basis/meldung.h"
#include "chancen/elo.h"
#include "lesen/einlesen.h"
#include "lesen/ergebnisse.h"
#include "lesen/faktoren.h"
#include "lesen/spielplanleser.h"
#include "modi/prognosemodus.h"
#include "prognose/analyse.h"
#include "prognose/ligaspalten.h"
#include "prognose/prognose.h"

namespace wm {

namespace {

void VerfehltZeigen(CSpielplan& plan) {
  const std::string hinweis = VerfehltText(plan);
  if (!hinweis.empty()) std::cout << hinweis << std::endl;
}

bool IstJa(const std::string& antwort) {
  return antwort == "J" || antwort == "j";
}

// The place asked for, as the analysis takes it: 0 (the line-up) for a
// number below 0, and for one above 9 that is no place of the group or tie
// `name` (a league of eighteen clubs has places up to 18); 1 to 9 always
// stay, so that the analysis names a place the entry does not have.
std::int32_t PlatzFuer(CSpielplan& plan, const std::string& name, std::int32_t platz) {
  if (platz < 0) return 0;
  if (platz <= 9) return platz;
  const CGruppe* ziel = plan.GetGruppe(name);
  return ziel != nullptr && platz <= ziel->AnzahlTeams() ? platz : 0;
}

// The next answer, read after everything written so far has been flushed.
// False when the input has ended, or when standard output cannot be written
// (said on standard error): the dialogue ends then.
bool Antwort(CTokenLeser& konsole, CMeldungen& meldungen) {
  return meldungen.AusgabeGeschrieben(std::cout) && konsole.Lies();
}
bool Antwort(CTokenLeser& konsole, CMeldungen& meldungen, std::int32_t& zahl) {
  return meldungen.AusgabeGeschrieben(std::cout) && konsole.LiesGanzzahl(zahl);
}

void FaktorenErklaeren(const SVorgaben& vorgaben) {
  std::cout << std::endl
            << "F L E X I B I L I T A E T" << std::endl
            << "~~~~~~~~~~~~~~~~~~~~~~~~~" << std::endl
            << "Bitte Faktoren auswaehlen, die die Staerken der Mannschaften beeinflussen."
            << std::endl
            << "SYNTAX: <Mannschaftsname> <Aenderung in Prozent>" << std::endl
            << "Bsp.: 'Brasilien 90' verschlechtert Brasilien um 10 Prozent." << std::endl
            << "Es sind auch mehrere Faktoren fuer eine Mannschaft zulaessig." << std::endl
            << std::endl
            << "Durch Eingabe der Ziffern von 0-9 koennen vorgefertigte Faktoren" << std::endl
            << "verwendet werden:" << std::endl;
  for (const SVorgabe& vorgabe : vorgaben.eintrag) std::cout << vorgabe.menue << std::endl;
  std::cout << std::endl << ">>";
}

// In a schedule that is one league, the menu speaks of the league and its
// season; in a league phase with its knockout rounds, of the season, where
// a match or the league can be asked for.
enum class EMenue { kTurnier, kLiga, kLigaphase };

void MenueZeigen(EMenue art) {
  const char* frage = "Fuer welches Spiel willst du die Wahrscheinlichkeiten wissen?";
  const char* eingabe = "Gib einfach die Spielnummer ein!";
  if (art == EMenue::kLiga) {
    frage = "Fuer welche Liga willst du die Wahrscheinlichkeiten wissen?";
    eingabe = "Gib einfach ihren Namen ein!";
  } else if (art == EMenue::kLigaphase) {
    frage = "Fuer welches Spiel oder welche Liga willst du die Wahrscheinlichkeiten wissen?";
    eingabe = "Gib einfach die Spielnummer oder den Namen der Liga ein!";
  }
  std::cout << std::endl
            << std::endl
            << frage << std::endl
            << eingabe << std::endl
            << std::endl
            << "Alternativ kannst du auch 'S' eingeben," << std::endl
            << (art == EMenue::kTurnier ? "um die WM einmal zu simulieren."
                                        : "um die Saison einmal zu simulieren.")
            << std::endl
            << std::endl
            << "Sonst 'E' zum beenden!" << std::endl
            << ">>";
}

}  // namespace

bool FaktorenAuswaehlen(CSpielplan& plan, CTokenLeser& konsole, CMeldungen& meldungen,
                        const SVorgaben& vorgaben) {
  FaktorenErklaeren(vorgaben);
  if (!Antwort(konsole, meldungen)) return false;
  while (konsole.Token() != "e" && konsole.Token() != "E") {
    SFaktorEintrag eintrag;
    if (!FaktorLesen(konsole, eintrag)) return false;
    if (const std::string fehler = FaktorFehler(plan, eintrag); !fehler.empty()) {
      meldungen.Melden(fehler);
    } else {
      FaktorAnwenden(plan, eintrag, std::cout, meldungen, vorgaben);
    }
    std::cout << ">>";
    if (!Antwort(konsole, meldungen)) return false;
  }
  return true;
}

bool Abfragen(CSpielplan& plan, CTokenLeser& konsole, CMeldungen& meldungen) {
  const EMenue art = EineLiga(plan)      ? EMenue::kLiga
                     : plan.EineSaison() ? EMenue::kLigaphase
                                         : EMenue::kTurnier;
  for (;;) {
    MenueZeigen(art);
    if (!Antwort(konsole, meldungen)) return false;
    const std::string name = konsole.Token();
    if (name == "S" || name == "s") {
      plan.Simulieren(std::cout);
      VerfehltZeigen(plan);
      continue;
    }
    if (name == "E" || name == "e") return true;

    std::cout << std::endl
              << "Platz eingeben oder 0 fuer Auflistung der Teilnehmer" << std::endl
              << ">>";
    std::int32_t platz = 0;
    if (!Antwort(konsole, meldungen, platz)) return false;
    platz = PlatzFuer(plan, name, platz);

    std::cout << std::endl << "Wieviele Berechnungen?" << std::endl << ">>";
    if (!Antwort(konsole, meldungen)) return false;
    const auto laeufe = static_cast<std::uint32_t>(Zahl(konsole.Token()));

    std::cout << "Bitte Warten..." << std::endl;
    if (!meldungen.AusgabeGeschrieben(std::cout)) return false;
    if (platz != 0) {
      PlatzAnalyse(plan, name, platz, laeufe, &std::cout, meldungen);
    } else {
      TeilnehmerAnalyse(plan, name, laeufe, std::cout, meldungen);
    }
    VerfehltZeigen(plan);
  }
}

int Ablauf(std::istream& eingabe, CMeldungen& meldungen, const std::string& ergebnisDatei) {
  // Read at once, and only once: a missing file ends the course before it
  // begins, and a pipe gives its text only one time.
  SErgebnisDatei ergebnisse = ErgebnisDateiLesen(ergebnisDatei, meldungen);
  if (ergebnisse.fehlt) return 1;
  CSpielplan plan;
  CTokenLeser konsole(eingabe);
  // The input may end at any question; the course then ends at once, with
  // the cursor on a fresh line. Output that cannot be written ends it too,
  // with status 1.
  auto ende = [&meldungen] {
    std::cout << std::endl;
    return meldungen.AusgabeGeschrieben(std::cout) ? 0 : 1;
  };

  RanglisteAuslesen(plan, std::cout, meldungen);
  const SVorgaben vorgaben = VorgabenAuslesen(plan, std::cout, meldungen);
  std::cout << "Rangliste anzeigen? (J/N) ";
  if (!Antwort(konsole, meldungen)) return ende();
  if (IstJa(konsole.Token())) plan.WRListeAnzeigen(std::cout);

  if (!FaktorenAuswaehlen(plan, konsole, meldungen, vorgaben)) return ende();

  SpielplanAuslesen(plan, std::cout, meldungen);
  ErgebnisseUebernehmen(plan, ergebnisse, meldungen);
  if (ergebnisse.gelesen) {
    std::cout << ergebnisse.anzahl << (ergebnisse.anzahl == 1 ? " Ergebnis" : " Ergebnisse")
              << " aus '" << Sichtbar(ergebnisse.name) << "' uebernommen." << std::endl;
  }
  if (plan.Elo().an) std::cout << EloText(plan) << '.' << std::endl;
  std::cout << "Spielplan anzeigen? (J/N) ";
  if (!Antwort(konsole, meldungen)) return ende();
  if (IstJa(konsole.Token())) plan.Anzeigen(std::cout);

  if (!Abfragen(plan, konsole, meldungen)) return ende();
  return meldungen.AusgabeGeschrieben(std::cout) ? 0 : 1;
}

}  // namespace wm
