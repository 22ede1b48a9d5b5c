/*
 * Takes input files into memory whole and fills the plan's teams from the ranking list. Bytes pass
 * from the stream buffer into an SDateiInhalt, whose grund separates a read that broke off from
 * one that reached the end. The ranking list is then parsed token by token from that text rather
 * than from the file, so a read error can only shorten the list. The point scale is set before the
 * first team is added.
 */
#include "einlesen.h"

#include <algorithm>
#include <fstream>
#include <ios>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "meldung.h"
#include "spiel.h"
#include "token.h"

// --- Files ---------------------------------------------------------------

SDateiInhalt DateiLesen(const std::string& name) {
  SDateiInhalt inhalt;
  std::ifstream datei(name, std::ios::binary);
  inhalt.geoeffnet = static_cast<bool>(datei);
  if (inhalt.geoeffnet) InhaltLesen(datei, inhalt);
  return inhalt;
}

void InhaltLesen(std::istream& ein, SDateiInhalt& inhalt) {
  using traits = std::istream::traits_type;
  std::streambuf* puffer = ein.rdbuf();
  if (puffer == nullptr) return;
  // A file buffer reports a failing read by throwing; taking the bytes in
  // the buffer one batch at a time keeps every byte read before the error.
  for (;;) {
    try {
      if (puffer->sgetc() == traits::eof()) return;
    } catch (const std::ios_base::failure& fehler) {
      // Only a code of these two categories is passed on as a system error number; in another
      // category the same number would mean something else, so a fixed word stands in.
      inhalt.grund = fehler.code().category() == std::generic_category() ||
                             fehler.code().category() == std::system_category()
                         ? Fehlertext(fehler.code().value())
                         : "Lesefehler";
      return;
    }
    char stueck[4096];
    // sgetc has just shown that a byte is there, so at least 1 is asked for even if in_avail gives
    // 0 or -1. Asking for no more than is buffered keeps sgetn from refilling outside the try
    // block.
    const std::streamsize bereit =
        std::clamp<std::streamsize>(puffer->in_avail(), 1, sizeof stueck);
    inhalt.text.append(stueck, static_cast<std::size_t>(puffer->sgetn(stueck, bereit)));
  }
}

void LesefehlerMelden(const std::string& wer, const std::string& datei,
                      const SDateiInhalt& inhalt) {
  Melden(wer + ": Lesefehler in '" + datei + "' nach " + std::to_string(inhalt.text.size()) +
         " Bytes (" + inhalt.grund + "); nur der Teil davor wird verwendet.");
}

// --- Ranking list --------------------------------------------------------

void RanglisteAuslesen(CSpielplan& plan) {
  const SDateiInhalt datei = DateiLesen("rangliste.txt");
  // A file that opens but fails at its first byte gets its reason here, then leaves like one that
  // did not open: teams and scale stay untouched.
  if (datei.geoeffnet && !datei.Lesbar()) {
    Melden("Rangliste: 'rangliste.txt' kann nicht gelesen werden (" + datei.grund + ").");
  }
  if (!datei.Lesbar()) FesterText("Rangliste konnte nicht geoeffnet werden");
  std::cout << "Rangliste 'rangliste.txt' auslesen..." << std::endl;
  if (!datei.Lesbar()) return;
  if (!datei.grund.empty()) LesefehlerMelden("Rangliste", "rangliste.txt", datei);
  std::istringstream ein(datei.text);
  RanglisteLesen(plan, ein);
}

namespace {

// A whole percentage of the scale's range, in digits only.
bool IstSkala(const std::string& token) {
  // Four digits at most, so the number passed to Zahl cannot exceed 9999.
  if (token.empty() || token.size() > 4) return false;
  for (char zeichen : token) {
    if (zeichen < '0' || zeichen > '9') return false;
  }
  const std::int32_t wert = Zahl(token);
  return wert >= CSpiel::kSkalaMin && wert <= CSpiel::kSkalaMax;
}

}  // namespace

void RanglisteLesen(CSpielplan& plan, std::istream& ein) {
  CTokenLeser leser(ein);
  bool fuehrend = leser.Lies();  // the first entry's leading token
  // An optional first line "<skala P": the scale of the point differences.
  std::int32_t skala = CSpiel::kSkalaNormal;
  if (fuehrend && leser.Token() == "<skala") {
    if (!leser.Lies()) {
      Melden("Rangliste: nach '<skala' fehlt die Prozentzahl; die Punkte gelten unskaliert.");
    } else if (!IstSkala(leser.Token())) {
      Melden("Rangliste: '<skala " + leser.Token() + "': die Skala muss eine ganze Zahl von " +
             std::to_string(CSpiel::kSkalaMin) + " bis " + std::to_string(CSpiel::kSkalaMax) +
             " sein; die Punkte gelten unskaliert.");
    } else {
      skala = Zahl(leser.Token());
    }
    fuehrend = leser.Lies();
  }
  // Set on every call, even without a "<skala" line, so that no scale from an earlier list carries
  // over.
  CSpiel::SetSkala(skala);
  while (!leser.Ende()) {
    if (!leser.Lies()) break;
    fuehrend = false;
    // The first word is taken whatever it is; later tokens join the name while their number is 0.
    // "7 Costa Rica 800" gives the name "Costa Rica" with 800 points.
    std::string name = leser.Token();
    bool punkte = false;
    while ((punkte = leser.Lies()) && Zahl(leser.Token()) == 0) name += " " + leser.Token();
    if (!punkte) {
      Melden("Rangliste: Eintrag '" + name +
             "' am Dateiende hat keine Punkte und wird nicht aufgenommen.");
      return;
    }
    plan.AddTeam(STeam{name, Zahl(leser.Token()), 0});
    fuehrend = leser.Lies();
  }
  // Still true only if the text ended right after a leading token.
  if (fuehrend) {
    Melden("Rangliste: Eintrag '" + leser.Token() +
           "' am Dateiende hat weder Namen noch Punkte und wird nicht aufgenommen.");
  }
}
