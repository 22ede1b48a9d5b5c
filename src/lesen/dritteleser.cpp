// "<dritte": a ranking of places across groups in the schedule.

#include <cstdint>
#include <string>

#include "lesen/planleser.h"
#include "lesen/zuordnungsleser.h"

namespace wm {

// "<dritte NAME N", its references and its "<zeile" rows. The current token
// is "<dritte"; at the end it is the token that ended the entry.
void CSpielplanLeser::LiesDritte() {
  if (!Lies()) {
    Meldung("die Datei endet nach '<dritte' ohne den Namen der Wertung.");
    return;
  }
  CGruppe wertung(EArt::kDritte);
  wertung.SetName(Token(), gruppenPhase_);
  const std::string wo = "Wertung " + Token();
  const int zeile = leser_.Zeile();
  if (!Lies()) {
    Meldung("die Datei endet nach '<dritte " + wertung.GetName() +
            "' ohne die Zahl der Weiterkommenden.");
    return;
  }
  const std::int32_t weiter = Zahl(Token());

  // The slots: references only, up to the first row or the next item.
  Lies();
  while (Token() != "<zeile" && !leser_.Ende()) {
    if (IstKopf(Token())) {
      const int worte = IstEinstellung(Token()) ? EinstellungImEintrag() : 0;
      if (worte == 0) break;
      ImEintragUebergehen(worte, wo);
    } else if (IstVerweis(Token())) {
      CLink link;
      const Verweis verweis = LiesVerweis(link, wo);
      if (verweis == Verweis::kDateiende) return;
      if (verweis == Verweis::kGut) Aufnehmen(wertung, link, Beschreibung(link), wo);
    } else {
      Meldung(wo + ": '" + Token() +
              "' ist kein Verweis ('<gp' oder '<se'); es wird uebersprungen.");
    }
    Lies();
  }

  // The rows, each the names up to the next row or item. A name that ends
  // the file is still part of its row.
  std::vector<SZuordnungsZeile> zeilen;
  while (Token() == "<zeile") {
    zeilen.push_back(SZuordnungsZeile{leser_.Zeile(), {}});
    bool weiterLesen = !leser_.Ende();
    while (weiterLesen && Lies() && Token() != "<zeile") {
      if (IstKopf(Token())) {
        const int worte = IstEinstellung(Token()) ? EinstellungImEintrag() : 0;
        if (worte == 0) break;
        ImEintragUebergehen(worte, wo);
      } else {
        zeilen.back().namen.push_back(Token());
      }
      weiterLesen = !leser_.Ende();
    }
    if (!weiterLesen || !gefunden_) break;
  }

  if (wertung.AnzahlTeams() < 2) {
    Meldung(zeile, wo + " hat weniger als zwei Plaetze und wird nicht aufgenommen.");
    return;
  }
  if (weiter < 1 || weiter > wertung.AnzahlTeams()) {
    Meldung(zeile, wo + ": " + std::to_string(weiter) + " Weiterkommende bei " +
                       std::to_string(wertung.AnzahlTeams()) +
                       " Plaetzen ist nicht moeglich; die Wertung wird nicht aufgenommen.");
    return;
  }
  wertung.SetDritte(DritteBauen(wertung, weiter, zeilen, datei_, wo, meldungen_));
  RegelnSetzen(wertung);
  Hinzufuegen(wertung, zeile, wo);
}

}  // namespace wm
