// The settings of the schedule ("<regeln", "<heimvorteil"), and settings
// that stand inside an entry instead of before it.

#include <cstdint>
#include <string>

#include "lesen/planleser.h"

namespace wm {

// "<regeln NAME", or "<regeln eigene" and its criteria up to the next item.
// A name or a list that cannot be used is reported with its line and leaves
// the rules as they were. The current token is "<regeln"; at the end it is
// the token after the item.
void CSpielplanLeser::LiesRegeln() {
  OffenMelden(regelnOffen_, regelnText_,
              "in Zeile " + std::to_string(leser_.Zeile()) + " folgen neue Regeln");
  const std::string bisher = "; es gelten weiter die Regeln '" + regeln_.name + "'.";
  auto melden = [&](std::int32_t zeile, const std::string& text) { Meldung(zeile, text + bisher); };
  const std::int32_t zeile = leser_.Zeile();
  if (!Lies() || IstKopf(Token())) {
    melden(zeile, "Nach '<regeln' fehlt der Name der Regeln");
    return;
  }
  const std::string name = Token();
  if (name != "eigene") {
    if (const std::optional<SRegeln> vorgabe = VorgabeRegeln(name)) {
      regeln_ = *vorgabe;
      regelnOffen_ = zeile;
      regelnText_ = "<regeln " + name;
    } else {
      melden(leser_.Zeile(), "Unbekannte Regeln '" + name + "' (bekannt: " + RegelNamen() +
                                 ", eigene mit einer Liste von Kriterien)");
    }
    Lies();
    return;
  }
  const std::int32_t zeileName = leser_.Zeile();
  std::vector<SKriterium> liste;
  std::string unbekannt;
  std::int32_t zeileUnbekannt = 0;
  Lies();
  while (!IstKopf(Token()) && !leser_.Ende()) {
    if (!KriteriumAnhaengen(Token(), liste) && unbekannt.empty()) {
      unbekannt = Token();
      zeileUnbekannt = leser_.Zeile();
    }
    Lies();
  }
  if (!unbekannt.empty()) {
    melden(zeileUnbekannt, "Unbekanntes Kriterium '" + unbekannt +
                               "' in '<regeln eigene' (bekannt: " + KriteriumWorte() +
                               "); die Liste wird nicht verwendet");
  } else if (liste.empty()) {
    melden(zeileName, "'<regeln eigene' ohne Kriterien wird nicht verwendet");
  } else {
    regeln_ = EigeneRegeln(std::move(liste));
    regelnOffen_ = zeile;
    regelnText_ = "<regeln eigene";
  }
}

void CSpielplanLeser::RegelnSetzen(CGruppe& gruppe) {
  regelnOffen_ = 0;
  if (!regeln_.dokumentiert) gruppe.SetRegeln(regeln_);
}

int CSpielplanLeser::EinstellungImEintrag() {
  const CTokenLeser::SMarke marke = leser_.Merken();
  if (!marke.Gueltig()) return 0;
  // Past this setting and any that follow it straight away, to the first
  // word that is none.
  int worte = 0;
  bool weiter = true;
  bool erste = true;
  while (weiter && IstEinstellung(leser_.Token())) {
    const bool regeln = leser_.Token() == "<regeln";
    int laenge = 1;
    weiter = !leser_.Ende() && leser_.Lies();
    if (weiter && !IstKopf(leser_.Token())) {
      ++laenge;
      const bool liste = regeln && leser_.Token() == "eigene";
      weiter = !leser_.Ende() && leser_.Lies();
      std::vector<SKriterium> kriterien;
      while (liste && weiter && KriteriumAnhaengen(leser_.Token(), kriterien)) {
        ++laenge;
        weiter = !leser_.Ende() && leser_.Lies();
      }
    }
    if (erste) worte = laenge;
    erste = false;
  }
  const std::string& danach = leser_.Token();
  const bool drin = weiter && (IstVerweis(danach) || danach == "<partie" || danach == "<spieltag" ||
                               danach == "<zeile" || danach == "<spiel" || danach == "<hinrueck" ||
                               plan_.GetTeam(danach) != nullptr || KannBeginnen(danach) ||
                               plan_.GetGruppe(danach) != nullptr);
  leser_.Zurueck(marke);
  return drin ? worte : 0;
}

void CSpielplanLeser::ImEintragUebergehen(int worte, const std::string& wo) {
  const std::int32_t zeile = leser_.Zeile();
  std::string text = Token();
  for (int i = 1; i < worte && Lies(); ++i) {
    if (i <= 3) text += " " + Token();
    if (i == 4) text += " ...";
  }
  Meldung(zeile, "'" + text + "' steht mitten in " + wo +
                     " und wird uebergangen; Regeln und Heimvorteil stehen vor den Eintraegen, "
                     "fuer die sie gelten.");
}

void CSpielplanLeser::OffenMelden(std::int32_t& offen, const std::string& text,
                                  const std::string& warum) const {
  if (offen == 0) return;
  Meldung(offen, "'" + text + "' gilt fuer keinen Eintrag: " + warum + ".");
  offen = 0;
}

}  // namespace wm
