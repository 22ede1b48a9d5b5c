// Fuzzes the presets reader (faktoren.txt) with arbitrary bytes over the
// ranking list of the 2026 example, decoded as a file is, then applies every
// preset and, as the dialogue would, reads the same bytes as typed factors.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "basis/kodierung.h"
#include "basis/token.h"
#include "lesen/einlesen.h"
#include "lesen/faktoren.h"
#include "stumm.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

std::string gRangliste;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AusgabeStumm();
  std::ifstream datei(WM_BEISPIELE "/wm2026/rangliste.txt", std::ios::binary);
  std::ostringstream inhalt;
  inhalt << datei.rdbuf();
  gRangliste = inhalt.str();
  Pruefe(!gRangliste.empty());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  CSpielplan plan;
  CMeldungen meldungen = DialogMeldungen();
  std::istringstream rangliste(gRangliste);
  RanglisteLesen(plan, rangliste, meldungen);

  std::string text(reinterpret_cast<const char*>(daten), groesse);
  TextEntschluesseln("faktoren.txt", text, meldungen);
  std::istringstream ein(text);
  const SVorgaben vorgaben = VorgabenLesen(ein, plan, "faktoren.txt", meldungen);

  // Each digit is empty or names a team of the ranking list with a
  // percentage of at least 1, and its menu line begins with the digit.
  for (std::size_t i = 0; i < vorgaben.eintrag.size(); ++i) {
    const SVorgabe& vorgabe = vorgaben.eintrag[i];
    Pruefe(vorgabe.menue.rfind(std::to_string(i) + " - ", 0) == 0);
    if (vorgabe.team.empty()) continue;
    Pruefe(plan.GetTeam(vorgabe.team) != nullptr);
    Pruefe(vorgabe.prozent >= 1);
  }
  for (int i = 0; i < 10; ++i) {
    SFaktorEintrag eintrag;
    eintrag.vorgabe = true;
    eintrag.nummer = i;
    FaktorAnwenden(plan, eintrag, std::cout, meldungen, vorgaben);
  }

  // The same bytes typed into the dialogue: a factor that is applied names
  // a team and a percentage of at least 1.
  std::istringstream konsole(text);
  CTokenLeser leser(konsole);
  SFaktorEintrag eintrag;
  while (leser.Lies() && FaktorLesen(leser, eintrag)) {
    if (!FaktorFehler(plan, eintrag).empty()) continue;
    Pruefe(eintrag.vorgabe || (plan.GetTeam(eintrag.name) != nullptr && eintrag.prozent >= 1));
    FaktorAnwenden(plan, eintrag, std::cout, meldungen, vorgaben);
  }
  return 0;
}
