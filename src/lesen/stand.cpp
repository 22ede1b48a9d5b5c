#include "lesen/stand.h"

#include <algorithm>

namespace wm {

namespace {

// Whether a shoot-out can end `sieger`:`verlierer` (its kicks alone). After
// five kicks each, sudden death ends on a lead of one; before, the shoot-out
// ends with the kick that leaves the trailing side more behind than it has
// kicks left, so the lead is then one more than those kicks. A lead of two
// leaves the loser one kick unused: four taken, the winner at most five;
// a lead of three leaves two: the loser three kicks, the winner at most
// four. A lead of four would need the winner to score four in three kicks.
bool ElfmeterMoeglich(std::int32_t sieger, std::int32_t verlierer) {
  const std::int32_t vorsprung = sieger - verlierer;
  return vorsprung == 1 || (vorsprung == 2 && sieger <= 5) || (vorsprung == 3 && sieger <= 4);
}

// Whether the program's own play can end a shoot-out so: it always takes all
// five kicks of each side before sudden death, so any lead is possible with
// at most five goals, and a lead of one after that. Its printed lines are
// read back, so their shoot-outs are taken as it plays them.
bool ElfmeterGespieltMoeglich(std::int32_t sieger, std::int32_t verlierer) {
  return sieger > verlierer && (sieger - verlierer == 1 || sieger <= 5);
}

}  // namespace

bool LiesStand(const std::string& token, std::int32_t& a, std::int32_t& b) {
  const std::size_t doppelpunkt = token.find(':');
  if (doppelpunkt == std::string::npos) return false;
  auto zahl = [](const std::string& text, std::int32_t& wert) {
    if (text.empty() || text.size() > 3) return false;
    wert = 0;
    for (char zeichen : text) {
      if (zeichen < '0' || zeichen > '9') return false;
      wert = wert * 10 + (zeichen - '0');
    }
    return true;
  };
  return zahl(token.substr(0, doppelpunkt), a) && zahl(token.substr(doppelpunkt + 1), b);
}

bool IstStand(const std::string& token) {
  std::int32_t a = 0;
  std::int32_t b = 0;
  if (token.size() > 1 && token.back() == ',') {
    return LiesStand(token.substr(0, token.size() - 1), a, b);
  }
  return LiesStand(token, a, b);
}

bool IstZuGrosserStand(const std::string& token) {
  const std::string stand =
      token.size() > 1 && token.back() == ',' ? token.substr(0, token.size() - 1) : token;
  const std::size_t doppelpunkt = stand.find(':');
  if (doppelpunkt == std::string::npos) return false;
  const std::string a = stand.substr(0, doppelpunkt);
  const std::string b = stand.substr(doppelpunkt + 1);
  auto ziffern = [](const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  };
  return ziffern(a) && ziffern(b) && (a.size() > 3 || b.size() > 3);
}

std::string ZuGrosserStandText(const std::string& token) {
  return "Der Stand '" + token + "' hat zu viele Tore (hoechstens " +
         std::to_string(kHoechsteTore) + " je Mannschaft).";
}

std::vector<std::string> StandWorte(const std::vector<std::string>& tokens, std::size_t ab) {
  std::vector<std::string> worte;
  for (std::size_t i = ab; i < tokens.size(); ++i) {
    const std::string& token = tokens[i];
    if (token.size() > 1 && token.back() == ',') {
      worte.push_back(token.substr(0, token.size() - 1));
      worte.emplace_back(",");
    } else {
      worte.push_back(token);
    }
  }
  return worte;
}

std::optional<std::string> StandLesen(const std::vector<std::string>& worte,
                                      const std::string& text, SStand& stand,
                                      bool& elfmeterWieAusgegeben) {
  for (const std::string& wort : worte) {
    if (IstZuGrosserStand(wort)) return ZuGrosserStandText(wort);
  }
  const std::string fehler = "Der Stand '" + text +
                             "' ist nicht lesbar (erwartet z.B. '2:0', '0:0 -> 1:0 n.V.' "
                             "oder '1:1 -> 1:1 n.V. -> 4:5 n.E.').";
  std::size_t i = 0;
  auto ist = [&](const char* wort) { return i < worte.size() && worte[i] == wort; };
  auto paar = [&](std::int32_t& a, std::int32_t& b) {
    return i < worte.size() && LiesStand(worte[i++], a, b);
  };
  std::int32_t a = 0;
  std::int32_t b = 0;
  paar(a, b);  // the teams end at a score
  if (ist("n.V.")) {
    ++i;
    stand.verlaengerung = true;
    stand.verlaengert1 = a;
    stand.verlaengert2 = b;
    // Level after 90 minutes and no more than either side after 120: a
    // side without a goal makes it 0:0.
    stand.regulaerUnbekannt = a != 0 && b != 0;
  } else {
    stand.regulaer1 = a;
    stand.regulaer2 = b;
    if (ist("->") || ist(",")) {
      ++i;
      if (!paar(stand.verlaengert1, stand.verlaengert2) || !ist("n.V.")) return fehler;
      ++i;
      stand.verlaengerung = true;
    }
  }
  stand.tore1 = stand.verlaengerung ? stand.verlaengert1 : stand.regulaer1;
  stand.tore2 = stand.verlaengerung ? stand.verlaengert2 : stand.regulaer2;
  if (stand.verlaengerung) {
    const bool mitgezaehlt = ist("->");
    const bool komma = ist(",");
    if (mitgezaehlt || komma) ++i;
    if (i < worte.size() && IstStand(worte[i])) {
      std::int32_t e1 = 0;
      std::int32_t e2 = 0;
      paar(e1, e2);
      if (!ist("n.E.") && (mitgezaehlt || !ist("i.E."))) return fehler;
      ++i;
      stand.elfmeter = true;
      elfmeterWieAusgegeben = mitgezaehlt;
      stand.tore1 = mitgezaehlt ? e1 : stand.verlaengert1 + e1;
      stand.tore2 = mitgezaehlt ? e2 : stand.verlaengert2 + e2;
    } else if (mitgezaehlt || komma) {
      return fehler;
    }
  }
  if (ist("(Ergebnis)")) ++i;
  if (i != worte.size()) return fehler;
  return std::nullopt;
}

std::optional<std::string> EntscheidungPruefen(const SStand& stand, bool gruppenspiel,
                                               bool elfmeterWieAusgegeben) {
  if (gruppenspiel) {
    if (stand.verlaengerung) {
      return "Ein Gruppenspiel hat keine Verlaengerung und kein Elfmeterschiessen.";
    }
    return std::nullopt;
  }
  const std::string ohneSieger =
      "Ein K.o.-Spiel braucht einen Sieger (z.B. '1:1 -> 2:1 n.V.' oder "
      "'1:1 -> 1:1 n.V. -> 4:5 n.E.').";
  if (!stand.verlaengerung) {
    if (stand.regulaer1 == stand.regulaer2) return ohneSieger;
    return std::nullopt;
  }
  if (stand.regulaer1 != stand.regulaer2) {
    return "Verlaengerung nach " + std::to_string(stand.regulaer1) + ":" +
           std::to_string(stand.regulaer2) + "; sie folgt nur auf ein Unentschieden.";
  }
  if (stand.verlaengert1 < stand.regulaer1 || stand.verlaengert2 < stand.regulaer2) {
    return "Der Stand nach Verlaengerung ist kleiner als nach 90 Minuten; er zaehlt die "
           "Tore der 90 Minuten mit.";
  }
  if (!stand.elfmeter) {
    if (stand.verlaengert1 == stand.verlaengert2) return ohneSieger;
    return std::nullopt;
  }
  if (stand.verlaengert1 != stand.verlaengert2) {
    return "Elfmeterschiessen nach " + std::to_string(stand.verlaengert1) + ":" +
           std::to_string(stand.verlaengert2) + " n.V.; es folgt nur auf ein Unentschieden.";
  }
  if (stand.tore1 < stand.verlaengert1 || stand.tore2 < stand.verlaengert2) {
    return "Der Stand nach Elfmeterschiessen ist kleiner als nach Verlaengerung; er zaehlt "
           "die Tore davor mit (1:1 n.V., Elfmeter 3:4 ergibt 4:5 n.E.).";
  }
  if (stand.tore1 == stand.tore2) return ohneSieger;
  const std::int32_t elf1 = stand.tore1 - stand.verlaengert1;
  const std::int32_t elf2 = stand.tore2 - stand.verlaengert2;
  const bool moeglich = elfmeterWieAusgegeben
                            ? ElfmeterGespieltMoeglich(std::max(elf1, elf2), std::min(elf1, elf2))
                            : ElfmeterMoeglich(std::max(elf1, elf2), std::min(elf1, elf2));
  if (!moeglich) {
    return "Ein Elfmeterschiessen endet nicht " + std::to_string(elf1) + ":" +
           std::to_string(elf2) +
           " (die Elfmeter allein): es ist vorbei, sobald eine Seite nicht mehr aufholen kann.";
  }
  return std::nullopt;
}

}  // namespace wm
