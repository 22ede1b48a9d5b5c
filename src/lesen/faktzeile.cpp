/*
 * Turns single fact lines (fair-play points, a fixed order, a draw) into an SFaktEintrag, or
 * returns a German sentence saying why the line is refused. Lies and LiesLos both take the entry's
 * name from KopfName, look it up in the plan and check the teams against the ranking list and the
 * entry's slots. They note a line as accepted only after its last check, so a refused line does
 * not block a later one for the same entry. Widerspruch is a separate step that needs the results:
 * it compares an accepted order with the points they give.
 */
#include "lesen/faktzeile.h"

#include <cstddef>
#include <cstdint>

#include "basis/token.h"
#include "lesen/zeilenworte.h"

namespace wm {

namespace {

// Of a fact line "<TAG NAME: ...": NAME, with `doppelpunkt` set to the
// position of its colon; empty when the line has no such head.
std::string KopfName(const std::string& text, std::size_t& doppelpunkt) {
  // Without a colon this is npos, and npos + 1 would wrap to 0, so callers must return on an empty
  // name before they cut the text after the colon.
  doppelpunkt = text.find(':');
  if (doppelpunkt == std::string::npos) return std::string();
  const std::vector<std::string> kopf = Zerlege(text.substr(0, doppelpunkt));
  // Exactly two words are wanted, the tag and the name: "<fairplay H" gives "H", while "<fairplay"
  // alone or a name of two words gives the empty string.
  return kopf.size() == 2 ? kopf[1] : std::string();
}

}  // namespace

// "<fairplay NAME: MANNSCHAFT ZAHL, ..." or "<reihenfolge NAME: MANNSCHAFT, ...".
std::optional<std::string> CFaktZeilen::Lies(const std::string& text, bool fairplay, int nummer,
                                             SFaktEintrag& eintrag) {
  const std::string tag = fairplay ? "<fairplay" : "<reihenfolge";
  const std::string beispiel = fairplay ? "z.B. '<fairplay H: Japan -4, Senegal -6'"
                                        : "z.B. '<reihenfolge C: Daenemark, Slowenien'";
  std::size_t doppelpunkt = 0;
  const std::string name = KopfName(text, doppelpunkt);
  if (name.empty()) {
    return "Nach '" + tag + "' fehlt der Name der Gruppe mit ':' (" + beispiel + ").";
  }
  CGruppe* gruppe = plan_.GetGruppe(name);
  if (gruppe == nullptr) return "Eine Gruppe oder Wertung '" + name + "' gibt es nicht.";
  const std::string wo = gruppe->IstDritte() ? "Wertung " + name : Bezeichnung(*gruppe);
  // Knockout matches and draws are refused for both tags, an entry with IstDritte only for
  // fair-play points; it may have an order.
  if (gruppe->IstKoRunde() || gruppe->IstLos() || (fairplay && gruppe->IstDritte())) {
    return wo + (fairplay ? " ist keine Gruppe; Fairplay-Punkte gehoeren zu einer Gruppe."
                          : " ist weder Gruppe noch Wertung ueber Gruppen.");
  }
  // The [] creates an empty list for a group not seen yet, so a non-empty list, not the presence
  // of the key, marks an accepted line.
  const std::vector<SFakten>& schon = fairplay ? fairplayVon_[gruppe] : reihenfolgeVon_[gruppe];
  if (!schon.empty()) {
    return (fairplay ? "Fairplay-Punkte fuer " + wo + " stehen"
                     : "Eine Reihenfolge fuer " + wo + " steht") +
           " schon in Zeile " +
           std::to_string(fairplay ? schon[0].fairplayZeile : schon[0].reihenfolgeZeile) + ".";
  }
  // From here on a refusal can leave `eintrag` partly filled, with the group and the fair-play
  // pairs read so far; it may be used only when nullopt is returned.
  eintrag.gruppe = gruppe;
  std::vector<const STeam*> teams;
  std::string rest = text.substr(doppelpunkt + 1);
  // The <= gives one more pass when `anfang` equals the length, so an empty list and a trailing
  // comma ("Japan -4,") both reach the message about an empty item.
  for (std::size_t anfang = 0; anfang <= rest.size();) {
    std::size_t komma = rest.find(',', anfang);
    if (komma == std::string::npos) komma = rest.size();
    std::vector<std::string> worte = Zerlege(rest.substr(anfang, komma - anfang));
    anfang = komma + 1;
    if (worte.empty()) return "Eine leere Angabe zwischen zwei Kommas (" + beispiel + ").";
    std::int32_t wert = 0;
    if (fairplay) {
      const std::string& zahl = worte.back();
      const std::size_t ziffern = zahl[0] == '-' || zahl[0] == '+' ? 1 : 0;
      const bool nurZiffern = zahl.size() > ziffern &&
                              zahl.find_first_not_of("0123456789", ziffern) == std::string::npos;
      // At most six digits after the sign are taken, leading zeros included, so the value fits 32
      // bits: "-999999" passes, "-1000000" has 8 characters against 1 + 6 and is refused.
      if (worte.size() >= 2 && nurZiffern && zahl.size() > ziffern + 6) {
        return "Die Zahl '" + zahl + "' zu '" + Verbinde(worte, 0, worte.size() - 1) +
               "' ist zu gross (hoechstens 999999 Punkte, auch negativ).";
      }
      if (worte.size() < 2 || !nurZiffern) {
        return "Zu '" + Verbinde(worte, 0, worte.size()) + "' fehlt die Zahl (" + beispiel + ").";
      }
      wert = Zahl(zahl);
      worte.pop_back();
    }
    const std::string team = Verbinde(worte, 0, worte.size());
    const STeam* gefunden = plan_.GetTeam(team);
    if (gefunden == nullptr) {
      return "Eine Mannschaft '" + team + "' gibt es in der Rangliste nicht.";
    }
    bool dabei = false;
    // A slot may still be open to several teams, so it is enough that the team can stand in one of
    // them.
    for (std::int32_t platz = 1; platz <= gruppe->AnzahlTeams(); ++platz) {
      dabei = dabei || moeglich_.Kann(gruppe->Slot(platz), gefunden);
    }
    if (!dabei) return "'" + team + "' spielt nicht in " + wo + ".";
    for (const STeam* frueher : teams) {
      if (frueher == gefunden) return "'" + team + "' steht zweimal in der Zeile.";
    }
    teams.push_back(gefunden);
    if (fairplay) eintrag.fakten.fairplay.emplace_back(gefunden, wert);
  }
  if (fairplay) {
    eintrag.fakten.fairplayZeile = nummer;
    fairplayVon_[gruppe].push_back(eintrag.fakten);
  } else {
    // Can be checked only after the loop, when the teams are counted; the line is not yet noted as
    // accepted.
    if (teams.size() < 2) return "Eine Reihenfolge braucht mindestens zwei Mannschaften.";
    eintrag.fakten.reihenfolge = teams;
    eintrag.fakten.reihenfolgeZeile = nummer;
    reihenfolgeVon_[gruppe].push_back(eintrag.fakten);
  }
  return std::nullopt;
}

std::optional<std::string> CFaktZeilen::LiesLos(const std::string& text, int nummer,
                                                SFaktEintrag& eintrag) {
  const std::string beispiel = "z.B. '<los A1: Real Madrid'";
  std::size_t doppelpunkt = 0;
  const std::string name = KopfName(text, doppelpunkt);
  if (name.empty()) return "Nach '<los' fehlt der Name des Spiels mit ':' (" + beispiel + ").";
  CGruppe* gruppe = plan_.GetGruppe(name);
  if (gruppe == nullptr) return "Ein Spiel '" + name + "' gibt es nicht.";
  const std::string wo = Bezeichnung(*gruppe);
  // Asked of the entry itself, since a two-legged tie can draw its home right as well as a plain
  // draw its winner.
  if (!gruppe->Lost()) {
    return wo +
           " lost nichts aus (ein Los gibt es bei '<los' und bei '<heimrecht los' vor einem "
           "Hin- und Rueckspiel).";
  }
  if (const auto frueher = losVon_.find(gruppe); frueher != losVon_.end()) {
    return "Das Los fuer " + wo + " steht schon in Zeile " + std::to_string(frueher->second) + ".";
  }
  const std::vector<std::string> worte = Zerlege(text.substr(doppelpunkt + 1));
  if (worte.empty()) return "Nach '" + name + ":' fehlt die Mannschaft (" + beispiel + ").";
  const std::string team = Verbinde(worte, 0, worte.size());
  const STeam* gefunden = plan_.GetTeam(team);
  if (gefunden == nullptr) return "Eine Mannschaft '" + team + "' gibt es in der Rangliste nicht.";
  bool dabei = false;
  for (std::int32_t platz = 1; platz <= gruppe->AnzahlTeams(); ++platz) {
    dabei = dabei || moeglich_.Kann(gruppe->Slot(platz), gefunden);
  }
  if (!dabei) return "'" + team + "' kann " + wo + " nicht erreichen.";
  // `eintrag` is first written here, after the last check, so a refused draw line leaves it
  // untouched.
  eintrag.gruppe = gruppe;
  eintrag.gelost = gefunden;
  eintrag.losZeile = nummer;
  losVon_[gruppe] = nummer;
  return std::nullopt;
}

std::optional<std::string> Widerspruch(const SFaktEintrag& eintrag,
                                       const std::vector<SErgebnis>& ergebnisse) {
  const CGruppe& gruppe = *eintrag.gruppe;
  const std::vector<const STeam*>& reihe = eintrag.fakten.reihenfolge;
  // Fair-play and draw entries have no order and end here.
  if (reihe.empty() || gruppe.IstDritte()) return std::nullopt;
  // Runs parallel to `reihe`: punkte[i] belongs to reihe[i]. Teams of the group that the order
  // does not name are not counted.
  std::vector<std::int32_t> punkte(reihe.size(), 0);
  std::size_t bekannt = 0;
  for (const SErgebnis& e : ergebnisse) {
    if (e.gruppe != &gruppe) continue;
    ++bekannt;
    const SStand& s = e.bekannt.stand;
    for (std::size_t i = 0; i < reihe.size(); ++i) {
      // A win adds 3; otherwise the comparison itself is added, 1 for a draw and 0 for a defeat.
      // 2:1 gives 3 and 0, 1:1 gives 1 and 1.
      if (reihe[i] == e.bekannt.team1) punkte[i] += s.tore1 > s.tore2 ? 3 : s.tore1 == s.tore2;
      if (reihe[i] == e.bekannt.team2) punkte[i] += s.tore2 > s.tore1 ? 3 : s.tore1 == s.tore2;
    }
  }
  // While a match is missing the points can still change, so nothing is judged yet. Results are
  // counted, not distinct matches, so each match may appear only once in `ergebnisse`.
  if (bekannt < gruppe.AnzahlSpiele()) return std::nullopt;
  for (std::size_t i = 0; i < reihe.size(); ++i) {
    for (std::size_t k = i + 1; k < reihe.size(); ++k) {
      // Equal points pass, as the order is there to separate such teams: 6, 4, 4 is accepted, 6,
      // 3, 4 is refused for its second and third team.
      if (punkte[i] < punkte[k]) {
        return "Die Reihenfolge setzt '" + reihe[i]->name + "' (" + std::to_string(punkte[i]) +
               " Punkte) vor '" + reihe[k]->name + "' (" + std::to_string(punkte[k]) +
               " Punkte); das widerspricht den Ergebnissen, sie wird nicht verwendet.";
      }
    }
  }
  return std::nullopt;
}

}  // namespace wm
