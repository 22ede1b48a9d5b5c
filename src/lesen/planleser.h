#ifndef WM_PLANLESER_H
#define WM_PLANLESER_H

// The reader of the schedule as a class, for the files that define its
// members: spielplanleser.cpp (the entries: groups, leagues, stages, ties,
// references), planeinstellungen.cpp ("<regeln", and settings that stand
// inside an entry) and dritteleser.cpp ("<dritte"). Use it through
// spielplanleser.h.

#include <cstdint>
#include <istream>
#include <map>
#include <ostream>
#include <string>

#include "basis/meldung.h"
#include "basis/token.h"
#include "lesen/einlesen.h"
#include "turnier/hinrueckdaten.h"
#include "turnier/spielplan.h"
#include "wertung/regeln.h"

namespace wm {

inline bool IstKopf(const std::string& token) {
  return token == "<gruppen" || token == "<gruppe" || token == "<dritte" || token == "<ko" ||
         token == "<finale" || token == "<regeln" || token == "<liga" || token == "<heimvorteil" ||
         token == "<los" || token == "<heimrecht" || token == "<auswaertstorregel";
}

// The items that set something for the entries after them.
inline bool IstEinstellung(const std::string& token) {
  return token == "<regeln" || token == "<heimvorteil";
}

inline bool IstVerweis(const std::string& token) {
  return token == "<gp" || token == "<se";
}

// Missing ties at the end of the file reported one line each, at most.
inline constexpr std::int32_t kMeldeGrenze = 200;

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
  // A tie ("<spiel", EArt::kKoSpiel), a two-legged tie ("<hinrueck",
  // EArt::kHinRueck) or a drawn pair ("<los", EArt::kLos): its name and two
  // references.
  bool LiesSpiel(EArt art);
  // "<heimrecht fest|los|setzplatz" or "<auswaertstorregel an|aus", the
  // current token being the tag; at the end the token after the item is
  // current unless the file ended.
  void LiesHinRueckEinstellung();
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
  std::string stufe_;  // the name of the current knockout stage, if given
  // The settings of the two-legged ties read from now on.
  SHinRueckRegeln hinrueck_;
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

}  // namespace wm

#endif  // WM_PLANLESER_H
