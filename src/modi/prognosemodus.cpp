#include "modi/prognosemodus.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "ausgabe/bericht.h"
#include "ausgabe/sicherausgabe.h"
#include "ausgabe/standtabelle.h"
#include "ausgabe/tabelle.h"
#include "ausgabe/wenntabelle.h"
#include "basis/abbruch.h"
#include "basis/dateischutz.h"
#include "basis/meldung.h"
#include "chancen/elo.h"
#include "chancen/quoten.h"
#include "chancen/tipp.h"
#include "lesen/datum.h"
#include "lesen/laden.h"
#include "prognose/ligaphase.h"
#include "prognose/ligaspalten.h"
#include "prognose/ligastand.h"
#include "prognose/prognose.h"
#include "prognose/sicher.h"
#include "turnier/spiel.h"

namespace wm {

namespace {

void Melde(CMeldungen& meldungen, const std::string& text) {
  meldungen.Melden("wm-prognose: " + text);
}

// The forecast page.
constexpr std::size_t kEndspiele = 10;  // the most likely finals on the page

// A page that would overwrite one of the inputs is refused before anything
// is read: it is named with the input it would destroy.
bool SeiteNichtEingabe(const SOptionen& optionen, CMeldungen& meldungen) {
  if (optionen.html.empty()) return true;
  const std::vector<std::string> eingaben = {
      "rangliste.txt", "spielplan.txt",
      optionen.ergebnisse.empty() ? "ergebnisse.txt" : optionen.ergebnisse, "faktoren.txt"};
  const std::string gleich = GleicheDatei(optionen.html, eingaben);
  if (gleich.empty()) return true;
  Melde(meldungen, "Die Seite '" + optionen.html + "' ist die Eingabedatei '" + gleich +
                       "'; sie wird nicht ueberschrieben.");
  return false;
}

// The day the page was made, "14.12.2026"; SOURCE_DATE_EPOCH (seconds since
// 1970, the usual variable for reproducible files) stands for the clock
// when it is set.
std::string Datum() {
  std::time_t zeit = std::time(nullptr);
  if (const char* fest = std::getenv("SOURCE_DATE_EPOCH"); fest != nullptr && *fest != '\0') {
    char* ende = nullptr;
    const long long sekunden = std::strtoll(fest, &ende, 10);
    if (*ende == '\0' && sekunden >= 0) zeit = static_cast<std::time_t>(sekunden);
  }
  std::tm tag{};
  localtime_r(&zeit, &tag);
  char text[48];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", tag.tm_mday, tag.tm_mon + 1,
                tag.tm_year + 1900);
  return text;
}

// The name of the working directory, the tournament's folder.
std::string OrdnerName() {
  std::error_code fehler;
  const std::filesystem::path ordner = std::filesystem::current_path(fehler);
  const std::string name = fehler ? std::string() : ordner.filename().string();
  return name.empty() ? "Turnier" : name;
}

// What the page shows, gathered after the runs. Works out the open matches
// then, which plays the entries once more on the plan itself.
SBericht BerichtZusammenstellen(const SOptionen& optionen, std::uint32_t seed,
                                const CPrognose& prognose, CSpielplan& plan,
                                const CSpielplan::SVerfehlt& verfehlt, SLigaStand stand,
                                const SSicherTabelle& sicher) {
  SBericht bericht;
  bericht.stand = std::move(stand);
  bericht.titel = optionen.mitTitel ? optionen.titel : OrdnerName();
  bericht.seed = seed;
  // The day the data stand at when the results give it, else the day the
  // page is written, called so.
  bericht.datumDerErgebnisse = plan.LetztesDatum() > 0;
  bericht.datum = bericht.datumDerErgebnisse ? DatumText(plan.LetztesDatum()) : Datum();
  bericht.tabelle = prognose.Tabelle();
  StatusEintragen(bericht.tabelle, sicher);
  bericht.gruppen = prognose.Gruppen();
  bericht.skala = plan.Skala();
  bericht.ergebnisseAnzahl = plan.AnzahlErgebnisse();
  bericht.elo = EloText(plan);
  if (!bericht.elo.empty()) bericht.rangliste = Rangliste(plan);
  for (const CGruppe& gruppe : plan.Gruppen()) {
    for (const SBekannt& bekannt : gruppe.Bekannt()) {
      bericht.ergebnisse.push_back(
          {gruppe.Name(), bekannt.team1->name, bekannt.team2->name, StandText(bekannt.stand),
           bericht.ergebnisse.size() < verfehlt.je.size() ? verfehlt.je[bericht.ergebnisse.size()]
                                                          : 0});
    }
  }
  std::vector<SOffenesSpiel> offen = QuotenOffenerSpiele(plan);
  NachSpieltagenOrdnen(plan, offen);
  for (const SOffenesSpiel& spiel : offen) {
    const SQuote& q = spiel.quote;
    const STipp tipp = TippsFuer(spiel, SRegel{}, false).front();
    bericht.spiele.push_back({SpielBezeichnung(spiel), spiel.mannschaft1, spiel.mannschaft2,
                              q.sieg1, q.unentschieden, q.sieg2, spiel.MitWeiter(), q.weiter1,
                              q.weiter2, TippText(tipp), tipp.punkte, spiel.spieltag});
  }
  bericht.tippRegel = RegelText(SRegel{});
  bericht.endspiele = prognose.Endspiele(kEndspiele);
  bericht.wenn = prognose.Wenn();
  bericht.punkte = prognose.Punkte();
  return bericht;
}

// Writes the page to its temporary file and moves it to its place.
bool SeiteSchreiben(CSichereDatei& seite, const std::string& datei, const SBericht& bericht,
                    CMeldungen& meldungen) {
  BerichtSchreiben(seite.Strom(), bericht);
  // The table first, where the page is written to the same place
  // (--html /dev/stdout).
  std::cout.flush();
  if (!seite.Uebernehmen()) {
    Melde(meldungen, "Die Seite '" + datei + "' konnte nicht ganz geschrieben werden (" +
                         Fehlertext(errno) + ").");
    return false;
  }
  return true;
}

}  // namespace

bool NachSpieltagenOrdnen(const CSpielplan& plan, std::vector<SOffenesSpiel>& spiele) {
  const bool liga = EineLiga(plan) || LigaphaseSpalten(plan).gilt;
  bool mitSpieltag = false;
  for (SOffenesSpiel& spiel : spiele) {
    if (!liga) spiel.spieltag = 0;
    mitSpieltag = mitSpieltag || spiel.spieltag > 0;
  }
  if (!mitSpieltag) return false;
  auto rang = [](const SOffenesSpiel& spiel) {
    return spiel.spieltag > 0 ? spiel.spieltag : std::numeric_limits<std::int32_t>::max();
  };
  std::stable_sort(
      spiele.begin(), spiele.end(),
      [&rang](const SOffenesSpiel& a, const SOffenesSpiel& b) { return rang(a) < rang(b); });
  return true;
}

std::string SpieltagText(std::int32_t spieltag) {
  return spieltag > 0 ? std::to_string(spieltag) + ". Spieltag" : "Ohne Spieltag";
}

std::vector<SVerfehltesErgebnis> VerfehlteErgebnisse(const CSpielplan& plan,
                                                     const CSpielplan::SVerfehlt& verfehlt) {
  std::vector<SVerfehltesErgebnis> liste;
  std::size_t nummer = 0;
  for (const CGruppe& gruppe : plan.Gruppen()) {
    for (const SBekannt& bekannt : gruppe.Bekannt()) {
      const std::uint64_t laeufe = nummer < verfehlt.je.size() ? verfehlt.je[nummer] : 0;
      if (laeufe > 0) {
        liste.push_back({gruppe.Name() + ": " + bekannt.team1->name + " - " + bekannt.team2->name +
                             " " + StandText(bekannt.stand),
                         laeufe});
      }
      ++nummer;
    }
  }
  return liste;
}

std::string VerfehltZeile(const SVerfehltesErgebnis& ergebnis, std::uint64_t laeufe) {
  return "Nicht verwendet in " + std::to_string(ergebnis.laeufe) + " von " +
         std::to_string(laeufe) + (laeufe == 1 ? " Lauf" : " Laeufen") + ": '" + ergebnis.text +
         "'";
}

namespace {

std::string VerfehltText(const CSpielplan& plan, const CSpielplan::SVerfehlt& verfehlt) {
  if (verfehlt.verfehlt == 0) return std::string();
  std::string text = "Hinweis: In " + std::to_string(verfehlt.verfehlt) + " von " +
                     std::to_string(verfehlt.laeufe) +
                     (verfehlt.laeufe == 1 ? " Lauf" : " Laeufen") +
                     " passte ein eingetragenes Ergebnis nicht zu den Mannschaften, die dort "
                     "aufeinandertrafen; das Spiel wurde dann simuliert.";
  for (const SVerfehltesErgebnis& ergebnis : VerfehlteErgebnisse(plan, verfehlt)) {
    text += '\n';
    text += VerfehltZeile(ergebnis, verfehlt.laeufe);
  }
  return text;
}

}  // namespace

std::string VerfehltText(CSpielplan& plan) {
  return VerfehltText(plan, plan.VerfehlteLaeufe());
}

void UnmoeglicheErgebnisseMelden(const CSpielplan& plan, CMeldungen& meldungen) {
  if (plan.AnzahlErgebnisse() == 0) return;
  CSpielplan kopie;
  kopie.KopieVon(plan);
  CPrognose pruefung(kopie);
  pruefung.LaufenInBloecken(kPruefLaeufe, 1, 1);
  const CSpielplan::SVerfehlt verfehlt = kopie.VerfehlteLaeufe();
  for (const SVerfehltesErgebnis& ergebnis : VerfehlteErgebnisse(kopie, verfehlt)) {
    if (ergebnis.laeufe < verfehlt.laeufe) continue;
    meldungen.Melden("Ergebnis passt nicht: '" + ergebnis.text + "' passte in keinem von " +
                     std::to_string(verfehlt.laeufe) +
                     " Laeufen zu den Mannschaften, die dort aufeinandertrafen.");
  }
}

int PrognoseAusgeben(const SOptionen& optionen, std::uint32_t seed, CMeldungen& meldungen) {
  if (!SeiteNichtEingabe(optionen, meldungen)) return 2;
  CSpielplan plan;
  if (const int status = PlanLaden(optionen, plan, meldungen); status != 0) return status;

  // What the known results have decided already, from the plan as loaded;
  // without a known result nothing is.
  const SSicherTabelle sicher =
      plan.AnzahlErgebnisse() > 0 || optionen.sicher ? SicherAnalyse(plan) : SSicherTabelle{};
  unsigned threads = optionen.threads;
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  CPrognose prognose(plan);
  // The page shows the Rechenspiele, counted in the same runs.
  if (!optionen.html.empty()) prognose.RechenspieleZaehlen();
  // Ctrl-C, SIGTERM and SIGHUP stop the runs after the blocks begun; the
  // table of those is shown, the page is not written. Caught before the
  // page's temporary file exists, so that no signal leaves it behind.
  AbbruchAbfangen();
  // The runs may take minutes: a page or output that cannot be written
  // shows before. The page goes to a temporary file until it is complete.
  std::optional<CSichereDatei> seite;
  if (!optionen.html.empty()) {
    seite.emplace(optionen.html);
    if (!seite->Offen()) {
      Melde(meldungen, "Die Seite '" + optionen.html + "' kann nicht geschrieben werden (" +
                           Fehlertext(errno) + ").");
      return 1;
    }
  }
  // A seed from the clock is named before the runs, so that a table worth
  // keeping can be made again with --seed (the CSV has no heading naming it).
  if (!optionen.mitSeed) meldungen.Hinweisen("Startwert: " + std::to_string(seed));
  const SPrognoseTabelle leer = prognose.Tabelle();
  // A league's table of the day stands before the forecast.
  SLigaStand stand = LigaStand(plan);
  if (!optionen.csv) StandSchreiben(std::cout, stand);
  if (optionen.csv) {
    CsvKopfSchreiben(std::cout, leer.spalten, leer.liga);
  } else {
    TabellenKopfSchreiben(std::cout, optionen.laeufe, seed, plan.AnzahlErgebnisse(), leer.liga,
                          plan.Heimvorteil(), plan.Skala(), EloText(plan));
  }
  if (!meldungen.AusgabeGeschrieben(std::cout)) return 1;
  prognose.LaufenInBloecken(optionen.laeufe, seed, threads, Abgebrochen);
  const bool abgebrochen = Abgebrochen();
  const CSpielplan::SVerfehlt verfehlt = plan.VerfehlteLaeufe();
  if (abgebrochen) {
    const std::string text = "Abgebrochen nach " + std::to_string(prognose.Laeufe()) + " von " +
                             std::to_string(optionen.laeufe) +
                             (leer.liga ? " Spielzeiten" : " Turnieren");
    if (!optionen.csv) std::cout << text << "; die Tabelle zaehlt nur diese.\n\n";
    Melde(meldungen, text + "; keine Seite geschrieben.");
  }
  if (optionen.csv) {
    const SPrognoseTabelle tabelle = prognose.Tabelle();
    CsvRumpfSchreiben(std::cout, tabelle);
    // A league phase: how many points are enough, as a block of its own.
    if (tabelle.zonen > 0) {
      std::cout << '\n';
      PunkteCsvSchreiben(std::cout, prognose.Punkte());
    }
    if (optionen.stand && !stand.zeilen.empty()) {
      std::cout << '\n';
      StandCsvSchreiben(std::cout, stand);
    }
    if (optionen.sicher) {
      std::cout << '\n';
      SicherCsvSchreiben(std::cout, sicher);
    }
  } else {
    // A known result that could not be used in every run is named above
    // the table it changed.
    const std::vector<SVerfehltesErgebnis> liste = VerfehlteErgebnisse(plan, verfehlt);
    for (const SVerfehltesErgebnis& ergebnis : liste) {
      std::cout << VerfehltZeile(ergebnis, verfehlt.laeufe) << '\n';
    }
    if (!liste.empty()) std::cout << '\n';
    SPrognoseTabelle tabelle = prognose.Tabelle();
    StatusEintragen(tabelle, sicher);
    TabellenRumpfSchreiben(std::cout, tabelle);
    // A league phase: how many points are enough, under the table.
    if (tabelle.zonen > 0) {
      std::cout << '\n';
      PunkteSchreiben(std::cout, prognose.Punkte());
    }
  }
  // One message a line.
  std::istringstream hinweis(VerfehltText(plan, verfehlt));
  for (std::string zeile; std::getline(hinweis, zeile);) meldungen.Melden(zeile);
  if (abgebrochen) return meldungen.AusgabeGeschrieben(std::cout) ? AbbruchStatus() : 1;
  // A signal after the last block: the table is complete, the page is
  // still not written, as asked.
  if (seite && Abgebrochen()) {
    Melde(meldungen, "Abgebrochen nach allen Laeufen; keine Seite geschrieben.");
    return AbbruchStatus();
  }
  // The runs in blocks have left the plan as loaded; the page may now play
  // on it.
  if (seite && !SeiteSchreiben(*seite, optionen.html,
                               BerichtZusammenstellen(optionen, seed, prognose, plan, verfehlt,
                                                      std::move(stand), sicher),
                               meldungen)) {
    return 1;
  }
  return StatusNachMeldungen(optionen, meldungen, meldungen.AusgabeGeschrieben(std::cout) ? 0 : 1);
}

}  // namespace wm
