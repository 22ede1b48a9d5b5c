// Fuzzes the ranking list reader with arbitrary bytes.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "basis/token.h"
#include "lesen/einlesen.h"
#include "stumm.h"
#include "turnier/spielplan.h"

using namespace wm;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AusgabeStumm();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  CSpielplan plan;
  // The length is passed along, so zero bytes in the input reach the reader instead of ending the
  // text early.
  std::istringstream ein(std::string(reinterpret_cast<const char*>(daten), groesse));
  CMeldungen meldungen = DialogMeldungen();
  RanglisteLesen(plan, ein, meldungen);

  // Every name is one or more words joined by single blanks.
  for (const STeam& team : plan.Teams()) {
    Pruefe(!team.name.empty() && team.name.front() != ' ' && team.name.back() != ' ');
    for (std::size_t i = 0; i < team.name.size(); ++i) {
      // Reading one character ahead happens only at a blank, and the check before the loop rules
      // out a blank at the end, so i + 1 is still inside the name.
      Pruefe(!IstLeerzeichen(team.name[i]) || (team.name[i] == ' ' && team.name[i + 1] != ' '));
    }
  }
  plan.WRListeAnzeigen(std::cout);
  for (std::size_t i = 0; i < plan.Teams().size(); ++i) {
    // A copy, so that both changes look for the same name whatever the first one does to the list.
    const std::string name = plan.Teams()[i].name;
    plan.AendereTeam(name, 150, std::cout, meldungen);
    plan.AendereTeam(name, -90, std::cout, meldungen);
  }
  return 0;
}
