#ifndef WM_BERICHT_H
#define WM_BERICHT_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "ausgabe/seitenteile.h"
#include "chancen/elo.h"
#include "prognose/prognosedaten.h"
#include "prognose/standdaten.h"
#include "prognose/wenndaten.h"

namespace wm {

// The forecast page: one self-contained HTML document (UTF-8, German, inline
// CSS, no script, nothing loaded from elsewhere) that shows a forecast as
// fans share it: the stage table coloured like a heat map, the groups, the
// next matches with their odds, the results already known and the most
// likely finals. The page is written from the plain data below; whoever
// fills it decides the order of every list, the page keeps it.

// A match whose two teams are certain and that is still to be played, with
// the exact chances of its outcome (fractions from 0 to 1).
struct SSpielQuote {
  std::string spiel;  // the group or tie
  std::string team1;
  std::string team2;
  double sieg1 = 0;
  double unentschieden = 0;
  double sieg2 = 0;  // after 90 minutes
  bool ko = false;
  double weiter1 = 0;  // a tie: going through, extra time and penalties included
  double weiter2 = 0;
  // The best tip of a prediction pool, "2:1", with its expected points;
  // empty for none.
  std::string tipp;
  double tippPunkte = 0;
  // Of a league's match listed with its matchday: that matchday; else 0.
  // When one match has one, the page shows the next matchday and puts the
  // others behind a section to open; the list is then in matchday order.
  std::int32_t spieltag = 0;
};

struct SBekanntesErgebnis {
  std::string spiel;
  std::string team1;
  std::string team2;
  std::string stand;  // as the printed tournament writes it: "2:0", "1:1 -> 1:1 n.V. -> 4:5 n.E."
  // Runs in which its teams did not meet there, so that it was not used.
  std::uint64_t verfehlt = 0;
};

struct SBericht {
  std::string titel;  // the tournament
  std::uint32_t seed = 0;
  std::string datum;  // as it is to be shown
  // Whether `datum` is the day of the latest known result ("Stand"), not
  // the day the page was written ("Seite vom").
  bool datumDerErgebnisse = false;
  std::int32_t skala = 100;            // point scale in percent
  std::uint64_t ergebnisseAnzahl = 0;  // known results that were taken into account
  SPrognoseTabelle tabelle;            // its `laeufe` counts for every share on the page
  SLigaStand stand;  // a league's table after the known results, first on the page; or none
  std::vector<SGruppenPrognose> gruppen;
  std::vector<SSpielQuote> spiele;
  std::string tippRegel;  // of the tips, such as "4:3:2"
  std::vector<SBekanntesErgebnis> ergebnisse;
  std::vector<SEndspiel> endspiele;
  // The Rechenspiele, after the next matches: what each team's next result
  // would change, and in a league how many points were enough; none
  // without matches or rows.
  SWennTabelle wenn;
  SPunkteTabelle punkte;
  // With ratings updated by the results ("<elo"): the line that says so
  // (EloZeile) and the ranking list before and after; empty otherwise.
  std::string elo;
  std::vector<SRanglistenZeile> rangliste;
};

// Writes the page. Every text from the data is escaped; bytes that are not
// UTF-8 are taken as Latin-1, control characters become U+FFFD.
void BerichtSchreiben(std::ostream& aus, const SBericht& bericht);

}  // namespace wm

#endif  // WM_BERICHT_H
