#include "lesen/spielplanleser.h"

#include <algorithm>
#include <fstream>
#include <ios>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "basis/meldung.h"
#include "basis/token.h"
#include "lesen/einlesen.h"
#include "lesen/ligaleser.h"
#include "lesen/planleser.h"
#include "lesen/zuordnungsleser.h"
#include "turnier/spiel.h"
#include "wertung/regeln.h"

namespace wm {

void CSpielplanLeser::Lesen() {
  if (!Lies() || Token() != "<spielplan") meldungen_.FesterText("Fehler in Spielplan-Datei!");
  aus_ << std::endl << "Spielplan 'spielplan.txt' auslesen..." << std::endl;
  Lies();
  while (!leser_.Ende()) {
    if (Token() == "<gruppen") {
      if (!Lies()) Meldung("die Datei endet nach '<gruppen' ohne die Nummer der Gruppenphase.");
      gruppenPhase_ = Zahl(Token());
      Lies();
    } else if (Token() == "<gruppe" || Token() == "<liga") {
      LiesGruppe(Token() == "<liga");
    } else if (Token() == "<heimvorteil") {
      const std::int32_t zeile = leser_.Zeile();
      bool gesetzt = false;
      gefunden_ = TagZahlLesen(leser_, datei_, heimvorteil_, meldungen_, &gesetzt);
      if (gesetzt) {
        if (heimvorteilOffen_ > 0) {
          OffenMelden(heimvorteilOffen_, heimvorteilText_,
                      "in Zeile " + std::to_string(zeile) + " folgt ein neuer Heimvorteil");
        }
        heimvorteilOffen_ = zeile;
        heimvorteilText_ = "<heimvorteil " + std::to_string(heimvorteil_);
      }
    } else if (Token() == "<partie" || Token() == "<spieltag") {
      gefunden_ = ZeileUebergehen(leser_, datei_, meldungen_);
    } else if (Token() == "<dritte") {
      LiesDritte();
    } else if (Token() == "<regeln") {
      LiesRegeln();
    } else if (Token() == "<ko" || Token() == "<finale") {
      LiesStufe(Token() == "<finale");
    } else if (Token() == "<los") {
      LiesSpiel(EArt::kLos);
      Lies();
    } else if (Token() == "<heimrecht" || Token() == "<auswaertstorregel") {
      LiesHinRueckEinstellung();
      Lies();
    } else {
      meldungen_.Unpassend("SYNTAX ERROR!!! Achtung: Keine Entsprechung bei " + Sichtbar(Token()));
      Lies();
    }
  }
  const std::string danach = "nach ihm steht keine Gruppe, Liga oder Wertung mehr";
  OffenMelden(regelnOffen_, regelnText_, danach);
  OffenMelden(heimvorteilOffen_, heimvorteilText_, danach);
  // A last token that ends with the file's last byte is looked at only
  // where an item needs more tokens; elsewhere it is not used.
  if (gefunden_) {
    Meldung("das letzte Wort '" + Token() +
            "' steht ohne Zeilenende am Dateiende und wurde nicht verwendet.");
  }
}

void CSpielplanLeser::LiesGruppe(bool liga) {
  CGruppe gruppe(liga ? EArt::kLiga : EArt::kGruppe);
  const std::string tag = liga ? "<liga" : "<gruppe";
  if (!Lies()) {
    Meldung("die Datei endet nach '" + tag + "' ohne den Namen der " +
            (liga ? "Liga." : "Gruppe."));
    return;
  }
  gruppe.SetName(Token(), gruppenPhase_);
  const std::string wo = (liga ? "Liga " : "Gruppe ") + Token();
  const int zeile = leser_.Zeile();
  std::vector<SPartieZeile> partien;
  std::int32_t spieltag = 0;
  Lies();
  while (!leser_.Ende()) {
    bool weiter = true;
    if (IstKopf(Token())) {
      const int worte = IstEinstellung(Token()) ? EinstellungImEintrag() : 0;
      if (worte == 0) break;
      ImEintragUebergehen(worte, wo);
    } else if (Token()[0] != '<') {
      weiter = LiesTeam(gruppe);
    } else if (Token() == "<partie") {
      partien.push_back({{}, 0, spieltag});
      gefunden_ = PartieLesen(leser_, partien.back());
      weiter = !gefunden_;  // a word of the next line is current
    } else if (Token() == "<spieltag") {
      gefunden_ = TagZahlLesen(leser_, datei_, spieltag, meldungen_);
      weiter = false;
    } else if (IstVerweis(Token())) {
      CLink link;
      if (LiesVerweis(link, wo) == Verweis::kGut) Aufnehmen(gruppe, link, Beschreibung(link), wo);
    } else {
      Meldung(wo + ": '" + Token() +
              "' ist hier kein bekanntes Wort (eine Mannschaft, '<gp', '<se', '<partie' oder "
              "'<spieltag'); es wird uebersprungen.");
    }
    if (weiter) Lies();
  }
  if (gruppe.AnzahlTeams() < 2) {
    Meldung(zeile,
            wo + (liga ? " hat weniger als zwei Mannschaften" : " hat weniger als zwei Plaetze") +
                " und wird nicht aufgenommen.");
    return;
  }
  std::vector<SPartie> aufgeloest;
  if (liga || !partien.empty())
    aufgeloest = PartienAufloesen(gruppe, partien, datei_, wo, meldungen_);
  // A group with fixtures of its own is a league; one of two slots without
  // them is played as a tie, like "<spiel".
  if (!aufgeloest.empty()) gruppe.SetArt(EArt::kLiga);
  if (gruppe.IstLiga()) {
    gruppe.LigaSetzen(std::move(aufgeloest));
  } else if (gruppe.AnzahlTeams() == 2) {
    gruppe.SetArt(EArt::kKoSpiel);
  }
  gruppe.SetHeimvorteil(heimvorteil_);
  heimvorteilOffen_ = 0;
  RegelnSetzen(gruppe);
  Hinzufuegen(gruppe, zeile, wo);
}

// A team slot: words are joined until they name a team of the ranking list.
// Words that can no longer begin any team's name are reported and skipped.
// Returns false when the current token is a tag that ended the slot and still
// has to be looked at.
bool CSpielplanLeser::LiesTeam(CGruppe& gruppe) {
  const std::string wo = "Gruppe " + gruppe.GetName();
  std::string name = Token();
  const std::int32_t zeile = leser_.Zeile();  // of the name's first word
  while (plan_.GetTeam(name) == nullptr) {
    if (!KannBeginnen(name)) {
      Meldung(zeile, "Unbekannte Mannschaft '" + name + "' in " + wo + " wird uebersprungen.");
      return true;
    }
    if (!Lies()) {
      Meldung(zeile, "Unbekannte Mannschaft '" + name + "' in " + wo + " am Dateiende.");
      return true;
    }
    const std::string laenger = name + " " + Token();
    if (Token()[0] == '<' && plan_.GetTeam(laenger) == nullptr && !KannBeginnen(laenger)) {
      Meldung(zeile, "Unbekannte Mannschaft '" + name + "' in " + wo + " wird uebersprungen.");
      return false;
    }
    name = laenger;
  }
  Aufnehmen(gruppe, CLink(plan_.GetTeam(name)), name, wo);
  return true;
}

bool CSpielplanLeser::KannBeginnen(const std::string& worte) const {
  const std::string anfang = worte + " ";
  for (const STeam& team : plan_.Teams()) {
    if (team.name.compare(0, anfang.size(), anfang) == 0) return true;
  }
  return false;
}

// Adds a slot to a group (or ranking across groups; `wo` names it in
// messages) unless it has it already: one team twice in a group could never
// be ranked apart.
void CSpielplanLeser::Aufnehmen(CGruppe& gruppe, CLink link, const std::string& was,
                                const std::string& wo) {
  for (std::int32_t i = 1; i <= gruppe.AnzahlTeams(); ++i) {
    const CLink vorhanden = gruppe.GetLink(i);
    if (vorhanden.GetGruppe() == link.GetGruppe() &&
        (link.GetGruppe() != nullptr ? vorhanden.GetPlatz() == link.GetPlatz()
                                     : vorhanden.Aufgeloest() == link.Aufgeloest())) {
      Meldung("'" + was + "' steht doppelt in " + wo + "; der zweite Eintrag wird uebersprungen.");
      return;
    }
  }
  gruppe.AddLink(link);
}

// Adds a group, tie or ranking read whole to the plan, unless an earlier
// one has its name: references and results could reach only the first.
void CSpielplanLeser::Hinzufuegen(const CGruppe& gruppe, int zeile, const std::string& wo) {
  const auto [frueher, neu] = zeileVon_.emplace(gruppe.Name(), zeile);
  if (!neu) {
    Meldung(zeile, wo + ": der Name '" + gruppe.Name() + "' steht schon in Zeile " +
                       std::to_string(frueher->second) +
                       "; der zweite Eintrag wird nicht aufgenommen.");
    return;
  }
  plan_.AddGruppe(gruppe);
}

void CSpielplanLeser::LiesStufe(bool finale) {
  if (!Lies()) {
    Meldung("die Datei endet nach '" + Token() + "' ohne die Zahl der Spiele.");
    return;
  }
  koPhase_ = Zahl(Token());
  stufe_.clear();
  // A word after the number that is no tag names the stage ("<ko 8 Playoff").
  if (const CTokenLeser::SMarke marke = leser_.Merken(); marke.Gueltig() && !leser_.Ende()) {
    if (leser_.Lies() && leser_.Token()[0] != '<') {
      stufe_ = leser_.Token();
    } else {
      leser_.Zurueck(marke);
    }
  }
  const std::int32_t spiele = finale ? 1 : koPhase_;
  for (std::int32_t i = 0; i < spiele; ++i) {
    if (!Lies()) {
      // The file has ended: the last token stands in for each missing tie,
      // and each is reported like any other token where a tie should begin.
      // A count far beyond any real stage is a typing error; its rest is
      // summed up in one message rather than flooding the console.
      const std::int32_t fehlend = spiele - i;
      const std::int32_t zeilen = std::min(fehlend, kMeldeGrenze);
      for (std::int32_t k = 0; k < zeilen; ++k) {
        meldungen_.Unpassend("SYNTAX ERROR!!! Achtung: Keine Entsprechung bei " +
                             Sichtbar(Token()));
      }
      if (fehlend > zeilen) {
        Meldung("die Datei endet in einer Runde, der noch " + std::to_string(fehlend) +
                " Spiele fehlen; nur die ersten " + std::to_string(zeilen) + " sind gemeldet.");
      }
      break;
    }
    if (Token() == "<spiel" || Token() == "<hinrueck") {
      if (!LiesSpiel(Token() == "<hinrueck" ? EArt::kHinRueck : EArt::kKoSpiel)) return;
    } else if (Token() == "<heimrecht" || Token() == "<auswaertstorregel") {
      // A setting for the ties after it; the stage still has as many to come.
      LiesHinRueckEinstellung();
      --i;
    } else if (const int worte = IstEinstellung(Token()) ? EinstellungImEintrag() : 0) {
      // Not a tie: the stage still has as many to come.
      ImEintragUebergehen(worte, "einer K.-o.-Runde");
      --i;
    } else {
      meldungen_.Unpassend("SYNTAX ERROR!!! Achtung: Keine Entsprechung bei " + Sichtbar(Token()));
    }
  }
  Lies();
}

// One tie: "<spiel" (EArt::kKoSpiel) or "<hinrueck" (EArt::kHinRueck), its
// name and two references; or a drawn pair: "<los" (EArt::kLos), its name
// and two references. A faulty one is reported and left out. Returns false
// when the file ended inside it.
bool CSpielplanLeser::LiesSpiel(EArt art) {
  const bool los = art == EArt::kLos;
  const bool hinrueck = art == EArt::kHinRueck;
  CGruppe spiel(art);
  if (!Lies()) {
    Meldung(los        ? "die Datei endet nach '<los' ohne den Namen des Loses."
            : hinrueck ? "die Datei endet nach '<hinrueck' ohne den Namen des Spiels."
                       : "die Datei endet nach '<spiel' ohne den Namen des Spiels.");
    return false;
  }
  spiel.SetName(Token(), koPhase_);
  if (!los) spiel.SetStufe(stufe_);
  if (hinrueck) {
    spiel.SetHinRueck(hinrueck_);
    spiel.SetHeimvorteil(heimvorteil_);
    heimvorteilOffen_ = 0;
  }
  const std::string wo = (los ? "Los " : "Spiel ") + Token();
  const int zeile = leser_.Zeile();
  bool gut = true;
  for (int slot = 1; slot <= 2; ++slot) {
    if (!Lies()) {
      Meldung("die Datei endet mitten in " + wo + "; es wird nicht aufgenommen.");
      return false;
    }
    if (!IstVerweis(Token())) {
      Meldung(wo + ": '" + Token() + "' steht, wo '<gp' oder '<se' stehen muss.");
      gut = false;
      continue;
    }
    CLink link;
    const Verweis verweis = LiesVerweis(link, wo);
    if (verweis == Verweis::kDateiende) return false;
    if (verweis == Verweis::kFehler) gut = false;
    if (gut) spiel.AddLink(link);
  }
  if (gut && spiel.GetLink(1).GetGruppe() == spiel.GetLink(2).GetGruppe() &&
      spiel.GetLink(1).GetPlatz() == spiel.GetLink(2).GetPlatz()) {
    Meldung(zeile, wo + " hat zweimal denselben Verweis.");
    gut = false;
  }
  if (gut) {
    Hinzufuegen(spiel, zeile, wo);
  } else {
    Meldung(zeile, wo + " wird nicht aufgenommen.");
  }
  return true;
}

void CSpielplanLeser::LiesHinRueckEinstellung() {
  const bool heimrecht = Token() == "<heimrecht";
  const std::string tag = Token();
  const std::int32_t zeile = leser_.Zeile();
  const std::string bleibt =
      heimrecht ? std::string(hinrueck_.heimrecht == EHeimrecht::kFest  ? "fest"
                              : hinrueck_.heimrecht == EHeimrecht::kLos ? "los"
                                                                        : "setzplatz")
                : std::string(hinrueck_.auswaertstore ? "an" : "aus");
  const std::string bekannt = heimrecht ? "fest, los oder setzplatz" : "an oder aus";
  const CTokenLeser::SMarke marke = leser_.Merken();
  if (leser_.Ende() || !Lies() || (Token()[0] == '<' && marke.Gueltig())) {
    Meldung(zeile, "nach '" + tag + "' fehlt " + bekannt + "; es gilt weiter '" + bleibt + "'.");
    if (marke.Gueltig() && !leser_.Ende()) leser_.Zurueck(marke);
    return;
  }
  const std::string wort = Token();
  if (heimrecht && (wort == "fest" || wort == "los" || wort == "setzplatz")) {
    hinrueck_.heimrecht = wort == "fest"  ? EHeimrecht::kFest
                          : wort == "los" ? EHeimrecht::kLos
                                          : EHeimrecht::kSetzplatz;
  } else if (!heimrecht && (wort == "an" || wort == "aus")) {
    hinrueck_.auswaertstore = wort == "an";
  } else {
    Meldung("'" + tag + " " + Sichtbar(wort) + "' ist unbekannt (bekannt: " + bekannt +
            "); es gilt weiter '" + bleibt + "'.");
  }
}

// "<gp G P" or "<se G P", the current token being the tag.
CSpielplanLeser::Verweis CSpielplanLeser::LiesVerweis(CLink& link, const std::string& wo) {
  if (!Lies()) {
    Meldung("die Datei endet mitten in einem Verweis in " + wo + ".");
    return Verweis::kDateiende;
  }
  const std::string name = Token();
  if (!Lies()) {
    Meldung("die Datei endet mitten in einem Verweis in " + wo + ".");
    return Verweis::kDateiende;
  }
  const std::int32_t platz = Zahl(Token());
  CGruppe* gruppe = plan_.GetGruppe(name);
  if (gruppe == nullptr) {
    Meldung(wo + ": Verweis auf '" + name +
            "', das nicht weiter oben im Spielplan steht; er wird uebersprungen.");
    return Verweis::kFehler;
  }
  if (platz < 1 || platz > gruppe->AnzahlTeams()) {
    Meldung(wo + ": '" + name + "' hat keinen Platz " + std::to_string(platz) +
            "; der Verweis wird uebersprungen.");
    return Verweis::kFehler;
  }
  link = gruppe->Platz(platz);
  return Verweis::kGut;
}

void SpielplanAuslesen(CSpielplan& plan, std::ostream& aus, CMeldungen& meldungen) {
  const SDateiInhalt datei = DateiLesen("spielplan.txt", meldungen);
  if (!datei.Lesbar()) {
    if (datei.geoeffnet) LesefehlerMelden("spielplan.txt", datei, meldungen);
    meldungen.FesterText("Spielplan 'spielplan.txt' konnte nicht geoeffnet werden");
    std::istringstream leer;
    SpielplanLesen(plan, leer, aus, meldungen);
    return;
  }
  if (!datei.grund.empty()) LesefehlerMelden("spielplan.txt", datei, meldungen);
  std::istringstream ein(datei.text);
  SpielplanLesen(plan, ein, aus, meldungen);
}

void SpielplanLesen(CSpielplan& plan, std::istream& ein, std::ostream& aus, CMeldungen& meldungen,
                    const std::string& datei) {
  CSpielplanLeser(plan, ein, aus, meldungen, datei).Lesen();
}

}  // namespace wm
