#ifndef WM_BERICHTDATEN_H
#define WM_BERICHTDATEN_H

#include "ausgabe/bericht.h"

using namespace wm;

// A small forecast page's data with every kind of content: names that need
// escaping (markup, an ampersand, an apostrophe, a Latin-1 byte), a share of
// all runs and of none, a group with and one without a ranking of thirds,
// a group match with its best tip and a tie without one to come, known
// results, finals.
inline SBericht BeispielBericht() {
  SBericht bericht;
  bericht.titel = "Test-WM <script>alert(1)</script> & Co";
  bericht.seed = 4294967295u;
  bericht.datum = "14.12.2026";
  bericht.skala = 50;
  bericht.ergebnisseAnzahl = 3;
  SPrognoseTabelle& tabelle = bericht.tabelle;
  tabelle.laeufe = 12345;
  tabelle.spalten = {"Gruppensieg", "Halbfinale", "Finale", "Titel"};
  tabelle.zeilen = {
      {"Brasilien", {12345, 12345, 12345, 12345}},
      {"C\xC3\xB4te d'Ivoire", {9000, 6000, 3000, 0}},
      {"Bosnien & Herzegowina", {3000, 5000, 2000, 0}},
      {"<b>Fett</b>", {2000, 4000, 1500, 0}},
      {"\xD6sterreich", {1345, 3000, 1000, 0}},
      {"Trinidad und Tobago", {1000, 2000, 500, 0}},
      {"Neuseeland", {3, 300, 4, 0}},
      {"Japan", {0, 40, 1, 0}},
  };
  const std::uint64_t plaetze[4][4] = {{6000, 3000, 2000, 1345},
                                       {3000, 4000, 3000, 2345},
                                       {2345, 3000, 4000, 3000},
                                       {1000, 2345, 3345, 5655}};
  for (int gruppe = 0; gruppe < 2; ++gruppe) {
    SGruppenPrognose eintrag;
    eintrag.name = gruppe == 0 ? "A" : "B";
    eintrag.mitWeiter = true;
    eintrag.mitDritten = gruppe == 1;
    for (int team = 0; team < 4; ++team) {
      SGruppenZeile zeile;
      zeile.team = tabelle.zeilen[static_cast<std::size_t>(gruppe * 4 + team)].team;
      zeile.platz.assign(plaetze[team], plaetze[team] + 4);
      zeile.weiter = plaetze[team][0] + plaetze[team][1] + (gruppe == 1 ? plaetze[team][2] / 2 : 0);
      zeile.alsDritter = gruppe == 1 ? plaetze[team][2] / 2 : 0;
      eintrag.zeilen.push_back(zeile);
    }
    bericht.gruppen.push_back(eintrag);
  }
  bericht.spiele = {
      {"A", "Brasilien", "<b>Fett</b>", 0.61234, 0.25, 0.13766, false, 0, 0, "2:0", 1.875},
      {"74", "\xD6sterreich", "Japan", 0.5, 0.3, 0.2, true, 0.65, 0.35, "", 0},
  };
  bericht.tippRegel = "4:3:2";
  bericht.ergebnisse = {
      {"A", "Brasilien", "C\xC3\xB4te d'Ivoire", "2:0"},
      {"A", "Bosnien & Herzegowina", "<b>Fett</b>", "0:0"},
      {"73", "Neuseeland", "Trinidad und Tobago", "1:1 -> 1:1 n.V. -> 4:5 n.E."},
  };
  bericht.endspiele = {
      {"Brasilien", "C\xC3\xB4te d'Ivoire", 3000},
      {"Brasilien", "Japan", 1},
  };
  return bericht;
}

#endif  // WM_BERICHTDATEN_H
