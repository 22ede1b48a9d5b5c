/*
 * Reads strength factors and applies them to the teams of the plan, from two sources. FaktorLesen
 * takes a single entry from a token stream, either a preset number or a free team name with a
 * percentage; FaktorFehler explains why a free entry is unusable, and FaktorAnwenden passes the
 * change on to the plan. The presets behind the digits come from VorgabenAuslesen, which uses
 * faktoren.txt if it is readable and the table kFaktoren otherwise. Names in that file are checked
 * against the ranking list, so the list has to be loaded first.
 */
#include "lesen/faktoren.h"

#include <cerrno>
#include <ostream>
#include <sstream>
#include <string>

#include "basis/meldung.h"
#include "basis/token.h"
#include "lesen/einlesen.h"
#include "turnier/spielplan.h"

namespace wm {

// The position in the table is the digit that picks the entry, so rows must not be reordered.
// Digits without a factor keep a row with 100 percent.
const SFaktor kFaktoren[10] = {
    {"Deutschland", 105, "0 - Heimvorteil Deutschland:                          +5 Prozent"},
    {"Deutschland", 110, "1 - Deutschlands Benachteiligung bei Weltrangliste:  +10 Prozent"},
    {"Ghana", 115, "2 - Grosse Motivation des 'Fussballzwergs' Ghana:    +15 Prozent"},
    {"Trinidad und Tobago", 115,
     "3 - Grosse Motivation des 'Fussballzwergs' Trinidad: +15 Prozent"},
    {"Togo", 115, "4 - Grosse Motivation des 'Fussballzwergs' Togo:     +15 Prozent"},
    {"Angola", 115, "5 - Grosse Motivation des 'Fussballzwergs' Angola:   +15 Prozent"},
    {"", 100, "6 - "},
    {"", 100, "7 - "},
    {"Brasilien", 90, "8 - Arroganz von Brasilien:                          -10 Prozent"},
    {"Niederlande", 90, "9 - Holland schlechter:                              -10 Prozent"},
};

// The caller must already have read the first token. When the input ends too early, eintrag holds
// the name gathered so far and prozent 0, and is not to be applied.
bool FaktorLesen(CTokenLeser& leser, SFaktorEintrag& eintrag) {
  const std::string& erstes = leser.Token();
  eintrag = SFaktorEintrag{};
  // Only the first character decides: "12" becomes a preset command with number 12, whereas "-5"
  // begins a name.
  if (!erstes.empty() && erstes[0] >= '0' && erstes[0] <= '9') {
    eintrag.vorgabe = true;
    eintrag.nummer = Zahl(erstes);
    return true;
  }
  // A name of one or more words, ended by the first token that is a number
  // other than 0: the percentage.
  eintrag.name = erstes;
  // With "Trinidad und Tobago 115" the words "und" and "Tobago" count as 0 and join the name, then
  // 115 ends the loop. A lone "0" joins the name too.
  for (;;) {
    if (!leser.Lies()) return false;
    if (Zahl(leser.Token()) != 0) break;
    eintrag.name += " " + leser.Token();
  }
  eintrag.prozent = Zahl(leser.Token());
  return true;
}

std::string FaktorFehler(CSpielplan& plan, const SFaktorEintrag& eintrag) {
  if (eintrag.vorgabe) return std::string();
  const std::string faktor =
      "Faktor '" + eintrag.name + " " + std::to_string(eintrag.prozent) + "'";
  if (plan.GetTeam(eintrag.name) == nullptr) {
    return faktor + " nicht angewendet: eine Mannschaft '" + eintrag.name +
           "' gibt es in der Rangliste nicht.";
  }
  // FaktorLesen never ends a name at 0, so after a successful read this catches negative
  // percentages.
  if (eintrag.prozent < 1) {
    return faktor +
           " nicht angewendet: die Prozentzahl ist kleiner als 1 (90 schwaecht um 10 "
           "Prozent).";
  }
  return std::string();
}

void FaktorAnwenden(CSpielplan& plan, const SFaktorEintrag& eintrag, std::ostream& aus,
                    CMeldungen& meldungen, const SVorgaben& vorgaben) {
  if (!eintrag.vorgabe) {
    plan.AendereTeam(eintrag.name, eintrag.prozent, aus, meldungen);
  } else if (eintrag.nummer >= 0 && eintrag.nummer <= 9) {
    // The range test above also guards this index; a preset number such as 12 falls through
    // without effect.
    const SVorgabe& vorgabe = vorgaben.eintrag[static_cast<std::size_t>(eintrag.nummer)];
    plan.AendereTeam(vorgabe.team, vorgabe.prozent, aus, meldungen);
  }
}

// --- Presets ---------------------------------------------------------------

namespace {

// Width of a text on the screen: UTF-8 continuation bytes take no column.
std::size_t Breite(const std::string& text) {
  std::size_t breite = 0;
  // Adds 1 for each byte that begins a character: a two-byte umlaut has one continuation byte and
  // so counts once.
  for (unsigned char zeichen : text) breite += (zeichen & 0xC0) != 0x80;
  return breite;
}

constexpr std::size_t kMenueBreite = 64;

}  // namespace

const SVorgaben& EingebauteVorgaben() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers that hold on to it.
  static const SVorgaben vorgaben = [] {
    SVorgaben v;
    for (std::size_t i = 0; i < v.eintrag.size(); ++i) {
      v.eintrag[i] = SVorgabe{kFaktoren[i].team, kFaktoren[i].prozent, kFaktoren[i].menue};
    }
    return v;
  }();
  return vorgaben;
}

std::string MenueZeile(int ziffer, const std::string& text, std::int32_t prozent) {
  const std::string links = std::to_string(ziffer) + " - " + text + ":";
  // Widened to 64 bits before subtracting, since a percentage near the lower limit of 32 bits
  // would overflow. 90 gives -10 with its own sign; 105 gives 5 and needs the "+" added.
  const std::int64_t aenderung = std::int64_t{prozent} - 100;
  std::string rechts = aenderung >= 0 ? "+" : "";
  rechts += std::to_string(aenderung);
  rechts += " Prozent";
  const std::size_t belegt = Breite(links) + Breite(rechts);
  // The comparison protects the unsigned subtraction from wrapping on long texts. "0 - Heimvorteil
  // Deutschland:" takes 28 columns and "+5 Prozent" 10, which leaves 64 - 38 = 26 blanks.
  const std::size_t luecke = belegt < kMenueBreite ? kMenueBreite - belegt : 1;
  return links + std::string(luecke, ' ') + rechts;
}

SVorgaben VorgabenLesen(std::istream& ein, CSpielplan& plan, const std::string& datei,
                        CMeldungen& meldungen) {
  SVorgaben vorgaben;
  for (std::size_t i = 0; i < vorgaben.eintrag.size(); ++i) {
    vorgaben.eintrag[i] = SVorgabe{"", 100, std::to_string(i) + " - "};
  }
  // 0 means not given yet, which works because lines are counted from 1. An entry is set only
  // after every check has passed, so a faulty line does not use up its digit; among valid lines
  // the first wins.
  int zeileVon[10] = {};  // the line that gave each digit
  std::string zeile;
  for (int nummer = 1; std::getline(ein, zeile); ++nummer) {
    auto melde = [&](const std::string& text) {
      meldungen.Melden(datei + ":" + std::to_string(nummer) + ": " + text +
                       "; die Zeile wird uebergangen.");
    };
    // Each line gets a stream of its own, so a missing percentage cannot be taken from the next
    // line.
    std::istringstream worte(zeile);
    CTokenLeser leser(worte);
    if (!leser.Lies() || leser.Token()[0] == '#') continue;
    const std::string ziffer = leser.Token();
    if (ziffer.size() != 1 || ziffer[0] < '0' || ziffer[0] > '9') {
      melde("'" + ziffer + "' ist keine Ziffer von 0 bis 9");
      continue;
    }
    const int i = ziffer[0] - '0';
    if (zeileVon[i] != 0) {
      melde("die Ziffer " + ziffer + " steht schon in Zeile " + std::to_string(zeileVon[i]));
      continue;
    }
    if (!leser.Lies()) {
      melde("nach der Ziffer " + ziffer + " fehlen Mannschaft und Prozentzahl");
      continue;
    }
    // The name as in the dialogue: words up to the first number other than 0.
    std::string name = leser.Token();
    // The first word after the digit is taken into the name untested, even if it is a number.
    // False after the loop means that the line ended before a percentage came.
    bool mitProzent = false;
    while ((mitProzent = leser.Lies()) && Zahl(leser.Token()) == 0) name += " " + leser.Token();
    if (!mitProzent) {
      melde("nach '" + name + "' fehlt die Prozentzahl");
      continue;
    }
    const std::int32_t prozent = Zahl(leser.Token());
    if (prozent < 1) {
      melde("die Prozentzahl " + leser.Token() + " ist kleiner als 1 (90 schwaecht um 10 Prozent)");
      continue;
    }
    if (plan.GetTeam(name) == nullptr) {
      melde("'" + name + "' steht nicht in der Rangliste");
      continue;
    }
    // The rest of the line is the menu text; the reader stopped right after
    // the percentage.
    std::string text;
    std::getline(worte, text);
    const std::size_t anfang = text.find_first_not_of(" \t\r\n\v\f");
    // Trimming also removes the "\r" that std::getline leaves on lines ending in "\r\n".
    const std::size_t ende = text.find_last_not_of(" \t\r\n\v\f");
    text = anfang == std::string::npos ? name : text.substr(anfang, ende - anfang + 1);
    zeileVon[i] = nummer;
    vorgaben.eintrag[static_cast<std::size_t>(i)] =
        SVorgabe{name, prozent, MenueZeile(i, text, prozent)};
  }
  return vorgaben;
}

SVorgaben VorgabenAuslesen(CSpielplan& plan, std::ostream& aus, CMeldungen& meldungen) {
  // Without the file nothing changes, errno included: it may still tell
  // why an earlier write to standard output failed (AusgabeGeschrieben).
  const int fehlerVorher = errno;
  const SDateiInhalt datei = DateiLesen("faktoren.txt", meldungen);
  if (!datei.geoeffnet) {
    errno = fehlerVorher;
    return EingebauteVorgaben();
  }
  if (!datei.Lesbar()) {
    meldungen.Melden("Faktoren: 'faktoren.txt' kann nicht gelesen werden (" + datei.grund +
                     "); es gelten die eingebauten Vorgaben.");
    return EingebauteVorgaben();
  }
  aus << "Faktoren 'faktoren.txt' auslesen..." << std::endl;
  // A partly read file is still used here, unlike a results file, which is then rejected as a
  // whole.
  if (!datei.grund.empty()) {
    meldungen.Melden("Faktoren: Lesefehler in 'faktoren.txt' nach " +
                     std::to_string(datei.text.size()) + " Bytes (" + datei.grund +
                     "); nur der Teil davor wird verwendet.");
  }
  std::istringstream ein(datei.text);
  // The built-in presets are not mixed in: digits the file leaves out stay without effect, and an
  // empty file leaves all ten that way.
  return VorgabenLesen(ein, plan, "faktoren.txt", meldungen);
}

}  // namespace wm
