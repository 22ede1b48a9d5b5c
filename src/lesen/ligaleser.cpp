/*
 * Reads the league lines of the schedule word by word and turns fixture lines into pairs of slot
 * numbers. The reading functions share one convention: they recognise the end of a line by the
 * reader's line number changing, leave the first token of the next line current, and return false
 * once the file has ended. Fixtures are first collected as words by PartieLesen and resolved later
 * by PartienAufloesen, because names can be looked up only when the group's slots hold their
 * teams. Faulty input is reported and left out, and reading goes on.
 */
#include "lesen/ligaleser.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "basis/meldung.h"
#include "basis/team.h"

namespace wm {

bool PartieLesen(CTokenLeser& leser, SPartieZeile& zeile) {
  zeile.zeile = leser.Zeile();
  for (;;) {
    if (!leser.Lies()) return false;
    // This token belongs to the next line; it stays current for the caller and must not be added
    // to the words.
    if (leser.Zeile() != zeile.zeile) return true;
    zeile.worte.push_back(leser.Token());
    if (leser.Ende()) return false;
  }
}

namespace {

std::string Verbunden(const std::vector<std::string>& worte, std::size_t von, std::size_t bis) {
  std::string text;
  for (std::size_t i = von; i < bis; ++i) text += (i > von ? " " : "") + worte[i];
  return text;
}

// The slot (0-based) whose named team has this name, or -1.
int SlotVon(const CGruppe& gruppe, const std::string& name) {
  // Slots count from 1 here, but fixtures store them from 0. A slot that refers to a group is
  // passed over even if its team is already known.
  for (std::int32_t platz = 1; platz <= gruppe.AnzahlTeams(); ++platz) {
    const CLink& slot = gruppe.Slot(platz);
    if (slot.GetGruppe() == nullptr && slot.Aufgeloest() != nullptr &&
        slot.Aufgeloest()->name == name) {
      return platz - 1;
    }
  }
  return -1;
}

}  // namespace

std::vector<SPartie> PartienAufloesen(const CGruppe& gruppe,
                                      const std::vector<SPartieZeile>& zeilen,
                                      const std::string& datei, const std::string& wo,
                                      CMeldungen& meldungen) {
  std::vector<SPartie> partien;
  std::vector<std::int32_t> zeileVon;  // the line of each fixture taken
  for (const SPartieZeile& z : zeilen) {
    const std::string text = "'<partie " + Verbunden(z.worte, 0, z.worte.size()) + "'";
    auto melden = [&](const std::string& grund) {
      meldungen.Melden(datei + ":" + std::to_string(z.zeile) + ": " + wo + ": " + text + " " +
                       grund + "; die Partie wird nicht verwendet.");
    };
    // The first division at a "-" that gives two teams of the group; the
    // first "-" names the faulty side when none does.
    int heim = -1;
    int gast = -1;
    std::string fehlt;
    bool strich = false;
    // A name may itself contain the word "-", so each one is tried in turn. For "A - B - C" with
    // teams "A - B" and "C", the first try gives "A" and "B - C" and fails, the second fits.
    for (std::size_t k = 0; k < z.worte.size() && heim < 0; ++k) {
      if (z.worte[k] != "-") continue;
      const std::string h = Verbunden(z.worte, 0, k);
      const std::string g = Verbunden(z.worte, k + 1, z.worte.size());
      const int sh = SlotVon(gruppe, h);
      const int sg = SlotVon(gruppe, g);
      if (sh >= 0 && sg >= 0) {
        heim = sh;
        gast = sg;
      } else if (!strich) {
        fehlt = sh < 0 ? h : g;
      }
      strich = true;
    }
    // The test of strich comes first because front() and back() need at least one word.
    if (!strich || z.worte.front() == "-" || z.worte.back() == "-") {
      melden("hat nicht die Form 'HEIM - GAST' (zwei Namen, getrennt durch ' - ')");
      continue;
    }
    if (heim < 0) {
      melden("nennt '" + fehlt + "', das keine Mannschaft dieser Gruppe ist");
      continue;
    }
    if (heim == gast) {
      melden("nennt zweimal dieselbe Mannschaft");
      continue;
    }
    bool doppelt = false;
    for (std::size_t i = 0; i < partien.size() && !doppelt; ++i) {
      // Only the same direction counts as a repeat: "A - B" and "B - A" are two fixtures, as in a
      // double round.
      if (partien[i].heim == heim && partien[i].gast == gast) {
        melden("steht schon in Zeile " + std::to_string(zeileVon[i]));
        doppelt = true;
      }
    }
    if (doppelt) continue;
    partien.push_back({heim, gast, z.spieltag});
    // Kept in step with partien, so that index i in both means the same fixture.
    zeileVon.push_back(z.zeile);
  }
  return partien;
}

EZahl GanzeZahl(const std::string& token, std::int32_t& wert) {
  const bool negativ = !token.empty() && token[0] == '-';
  std::size_t i = (!token.empty() && (token[0] == '-' || token[0] == '+')) ? 1 : 0;
  if (i >= token.size()) return EZahl::kKeine;
  // The magnitude is held just past the range: the least value has one more
  // than the greatest.
  const std::int64_t grenze = std::int64_t{std::numeric_limits<std::int32_t>::max()} + negativ;
  std::int64_t zahl = 0;
  bool zuGross = false;
  for (; i < token.size(); ++i) {
    if (token[i] < '0' || token[i] > '9') return EZahl::kKeine;
    // Capping at grenze + 1 keeps the sum from overflowing however many digits follow.
    // "2147483648" ends at grenze + 1 and is too large; with a minus sign grenze is one higher and
    // the same digits fit.
    zahl = std::min(zahl * 10 + (token[i] - '0'), grenze + 1);
    zuGross = zuGross || zahl > grenze;
  }
  // Decided only after the last character, so that a long number followed by a letter is kKeine
  // and not kZuGross.
  if (zuGross) return EZahl::kZuGross;
  wert = static_cast<std::int32_t>(negativ ? -zahl : zahl);
  return EZahl::kGut;
}

bool TagZahlLesen(CTokenLeser& leser, const std::string& datei, std::int32_t& wert,
                  CMeldungen& meldungen, bool* gesetzt) {
  // Line and tag are taken now, since the next read replaces the current token.
  const std::int32_t zeile = leser.Zeile();
  const bool spieltag = leser.Token() == "<spieltag";
  std::int32_t zahl = 0;
  bool gefunden = leser.Lies();
  const bool gleicheZeile = gefunden && leser.Zeile() == zeile;
  const EZahl art = gleicheZeile ? GanzeZahl(leser.Token(), zahl) : EZahl::kKeine;
  const bool gut = art == EZahl::kGut && (!spieltag || zahl >= 1);
  if (gesetzt != nullptr) *gesetzt = gut;
  const std::string wo = datei + ":" + std::to_string(zeile) + ": ";
  if (gut) {
    wert = zahl;
  } else if (spieltag) {
    const std::string bleibt = "; der Spieltag der folgenden Partien bleibt " +
                               (wert == 0 ? std::string("offen") : std::to_string(wert)) + ".";
    // A negative number beyond the range is not called too large; it gets the message that a
    // number from 1 is missing.
    if (art == EZahl::kZuGross && leser.Token()[0] != '-') {
      meldungen.Melden(wo + "die Nummer des Spieltags '" + leser.Token() +
                       "' ist zu gross (hoechstens " +
                       std::to_string(std::numeric_limits<std::int32_t>::max()) + ")" + bleibt);
    } else {
      meldungen.Melden(
          wo + "nach '<spieltag' steht keine Nummer eines Spieltags (eine ganze Zahl ab 1)" +
          bleibt);
    }
  } else {
    const std::string bleibt = "; es gilt weiter der Heimvorteil " + std::to_string(wert) + ".";
    if (art == EZahl::kZuGross) {
      meldungen.Melden(wo + "der Heimvorteil '" + leser.Token() + "' liegt ausserhalb von " +
                       std::to_string(std::numeric_limits<std::int32_t>::min()) + " bis " +
                       std::to_string(std::numeric_limits<std::int32_t>::max()) + " Punkten" +
                       bleibt);
    } else {
      meldungen.Melden(wo + "nach '<heimvorteil' steht keine ganze Zahl (Ranglistenpunkte)" +
                       bleibt);
    }
  }
  // The token read is already the next line's, or there was none, so reading again would lose a
  // word. On the same line the word is used up, even when faulty.
  if (!gleicheZeile) return gefunden;
  return !leser.Ende() && leser.Lies();
}

bool ZeileUebergehen(CTokenLeser& leser, const std::string& datei, CMeldungen& meldungen) {
  const std::int32_t zeile = leser.Zeile();
  meldungen.Melden(datei + ":" + std::to_string(zeile) + ": '" + leser.Token() +
                   "' steht ausserhalb einer Gruppe oder Liga; die Zeile wird nicht verwendet.");
  while (!leser.Ende()) {
    if (!leser.Lies()) return false;
    if (leser.Zeile() != zeile) return true;
  }
  return false;
}

}  // namespace wm
