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
#include "lesen/zuordnungsleser.h"
#include "turnier/spiel.h"
#include "wertung/regeln.h"

namespace wm {

// --- Schedule ------------------------------------------------------------

namespace {

bool IstKopf(const std::string& token) {
  return token == "<gruppen" || token == "<gruppe" || token == "<dritte" || token == "<ko" ||
         token == "<finale" || token == "<regeln" || token == "<liga" || token == "<heimvorteil";
}

// The items that set something for the entries after them.
bool IstEinstellung(const std::string& token) {
  return token == "<regeln" || token == "<heimvorteil";
}

bool IstVerweis(const std::string& token) {
  return token == "<gp" || token == "<se";
}

// Missing ties at the end of the file reported one line each, at most.
constexpr std::int32_t kMeldeGrenze = 200;

// Reads the schedule's tags and builds the plan's groups and ties. Faulty
// items are reported and left out, so that every slot added holds a team or
// a place of an earlier group or tie that exists.
class CSpielplanLeser {
 public:
  CSpielplanLeser(CSpielplan& plan, std::istream& ein, std::ostream& aus, CMeldungen& meldungen,
                  const std::string& datei)
      : plan_(plan), leser_(ein), aus_(aus), meldungen_(meldungen), datei_(datei) {}

  void Lesen();

 private:
  enum class Verweis { kGut, kFehler, kDateiende };

  bool Lies() { return gefunden_ = leser_.Lies(); }
  const std::string& Token() const { return leser_.Token(); }
  // "DATEI:ZEILE: text" as a message, the line of the current token unless given.
  void Meldung(const std::string& text) const { Meldung(leser_.Zeile(), text); }
  void Meldung(std::int32_t zeile, const std::string& text) const {
    ZeileMelden(datei_, zeile, text, meldungen_);
  }

  void LiesGruppe(bool liga);
  void LiesRegeln();
  void RegelnSetzen(CGruppe& gruppe);
  void LiesDritte();
  bool LiesTeam(CGruppe& gruppe);
  void LiesStufe(bool finale);
  bool LiesSpiel();
  Verweis LiesVerweis(CLink& link, const std::string& wo);
  bool KannBeginnen(const std::string& worte) const;
  void Aufnehmen(CGruppe& gruppe, CLink link, const std::string& was, const std::string& wo);
  void Hinzufuegen(const CGruppe& gruppe, int zeile, const std::string& wo);
  // For a "<regeln" or "<heimvorteil" at the current token: the number of
  // its words (the tag, its name or number, the criteria of "<regeln
  // eigene") when what follows them continues an entry (a team, a
  // reference, a fixture, a row or a tie, a group's name in a row), so
  // that they stand inside it rather than before the next one; 0
  // otherwise. Reads ahead and comes back to the tag.
  int EinstellungImEintrag();
  // Reports the `worte` words from the current token on as standing inside
  // `wo` and skips them; the last of them is then current.
  void ImEintragUebergehen(int worte, const std::string& wo);
  // Reports the "<regeln" or "<heimvorteil" `text` of line `offen` that no
  // entry has taken since, `warum` saying what came instead; then clears
  // `offen`. Nothing when `offen` is 0.
  void OffenMelden(std::int32_t& offen, const std::string& text, const std::string& warum) const;

  CSpielplan& plan_;
  CTokenLeser leser_;
  std::ostream& aus_;
  CMeldungen& meldungen_;
  const std::string& datei_;
  std::map<std::string, int> zeileVon_;  // the line of each name in the plan
  bool gefunden_ = false;                // whether the latest read found a token
  std::int32_t gruppenPhase_ = 0;
  std::int32_t koPhase_ = 0;
  // The rules of the "<gruppe" and "<dritte" entries read from now on.
  SRegeln regeln_ = StandardRegeln();
  // The home advantage of the groups read from now on.
  std::int32_t heimvorteil_ = 0;
  // The line and words of the latest "<regeln" and "<heimvorteil" that no
  // entry has taken yet; 0 when there is none.
  std::int32_t regelnOffen_ = 0;
  std::string regelnText_;
  std::int32_t heimvorteilOffen_ = 0;
  std::string heimvorteilText_;
};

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
      if (LiesVerweis(link, wo) == Verweis::kGut) Aufnehmen(gruppe, link, link.Beschreibung(), wo);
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
      if (verweis == Verweis::kGut) Aufnehmen(wertung, link, link.Beschreibung(), wo);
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

void CSpielplanLeser::LiesStufe(bool finale) {
  if (!Lies()) {
    Meldung("die Datei endet nach '" + Token() + "' ohne die Zahl der Spiele.");
    return;
  }
  koPhase_ = Zahl(Token());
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
    if (Token() == "<spiel") {
      if (!LiesSpiel()) return;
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
  const bool drin =
      weiter && (IstVerweis(danach) || danach == "<partie" || danach == "<spieltag" ||
                 danach == "<zeile" || danach == "<spiel" || plan_.GetTeam(danach) != nullptr ||
                 KannBeginnen(danach) || plan_.GetGruppe(danach) != nullptr);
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

// One tie: "<spiel", its name and two references. A faulty tie is reported
// and left out. Returns false when the file ended inside it.
bool CSpielplanLeser::LiesSpiel() {
  CGruppe spiel(EArt::kKoSpiel);
  if (!Lies()) {
    Meldung("die Datei endet nach '<spiel' ohne den Namen des Spiels.");
    return false;
  }
  spiel.SetName(Token(), koPhase_);
  const std::string wo = "Spiel " + Token();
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
  link.Init(gruppe, platz);
  return Verweis::kGut;
}

}  // namespace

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
