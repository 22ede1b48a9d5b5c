// "<regeln" and "<heimvorteil" set something for the entries after them. One
// that stands among the slots of a group, the ties of a knockout round or the
// places and rows of a ranking across groups belongs to no entry: it is named
// with its file and line and skipped, and the entry is read as if it were not
// there. One that no entry takes is named too. A word beginning with '<' that
// means nothing among a group's slots is named and skipped.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "lesen/spielplanleser.h"
#include "testhilfe.h"
#include "turnier/gruppe.h"
#include "turnier/spielplan.h"

using namespace wm;

namespace {

const std::string kRangliste =
    "1 Nord 900\n2 Sued 800\n3 Ost 700\n4 West 600\n5 Mitte 500\n6 Hafen 400\n";

// The teams of each slot of entry `name`, in the order of the file; "?" for a
// slot that names a place.
std::string Slots(CSpielplan& plan, const std::string& name) {
  const CGruppe* gruppe = plan.GetGruppe(name);
  if (gruppe == nullptr) return "(fehlt)";
  std::string text;
  for (std::int32_t platz = 1; platz <= gruppe->AnzahlTeams(); ++platz) {
    const CLink& slot = gruppe->Slot(platz);
    if (!text.empty()) text += " ";
    text += slot.GetGruppe() == nullptr ? slot.Aufgeloest()->name : "?";
  }
  return text;
}

struct SFall {
  const char* name;
  std::string spielplan;
  // Entry name and its slots as Slots() shows them.
  std::vector<std::pair<std::string, std::string>> eintraege;
  std::string meldungen;
};

const std::string kZuviel =
    " und wird uebergangen; Regeln und Heimvorteil stehen vor den Eintraegen, fuer die sie "
    "gelten.\n";

TEST(EinstellungImEintrag, WirdGemeldetUndDerEintragGanzGelesen) {
  const std::vector<SFall> faelle = {
      {"RegelnZwischenZweiMannschaften",
       "<spielplan\n<gruppe A\nNord\n<regeln wm2006\nSued Ost\n",
       {{"A", "Nord Sued Ost"}},
       "spielplan.txt:4: '<regeln wm2006' steht mitten in Gruppe A" + kZuviel},
      {"EigeneRegelnZwischenZweiMannschaften",
       "<spielplan\n<gruppe A Nord\n<regeln eigene punkte tordifferenz tore los\nSued Ost\n",
       {{"A", "Nord Sued Ost"}},
       "spielplan.txt:3: '<regeln eigene punkte tordifferenz ...' steht mitten in Gruppe A" +
           kZuviel},
      {"HeimvorteilInEinerLiga",
       "<spielplan\n<liga L Nord\n<heimvorteil 10\nSued Ost\n",
       {{"L", "Nord Sued Ost"}},
       "spielplan.txt:3: '<heimvorteil 10' steht mitten in Liga L" + kZuviel},
      {"RegelnZwischenZweiSpielen",
       "<spielplan\n<gruppe A Nord Sued Ost\n<gruppe B West Mitte Hafen\n<ko 2\n"
       "<spiel H1 <gp A 1 <gp B 2\n<regeln wm2006\n<spiel H2 <gp B 1 <gp A 2\n"
       "<finale 1 <spiel F <se H1 1 <se H2 1\n",
       {{"H1", "? ?"}, {"H2", "? ?"}, {"F", "? ?"}},
       "spielplan.txt:6: '<regeln wm2006' steht mitten in einer K.-o.-Runde" + kZuviel},
      {"RegelnZwischenPlaetzenUndZeilen",
       "<spielplan\n<gruppe A Nord Sued Ost\n<gruppe B West Mitte Hafen\n"
       "<dritte D3 1 <gp A 3 <gp B 3\n<regeln wm2006\n<zeile A\n<zeile B\n",
       {{"D3", "? ?"}},
       "spielplan.txt:5: '<regeln wm2006' steht mitten in Wertung D3" + kZuviel},
      {"HeimvorteilZwischenZweiZeilen",
       "<spielplan\n<gruppe A Nord Sued Ost\n<gruppe B West Mitte Hafen\n"
       "<dritte D3 1 <gp A 3 <gp B 3\n<zeile A\n<heimvorteil 5\n<zeile B\n",
       {{"D3", "? ?"}},
       "spielplan.txt:6: '<heimvorteil 5' steht mitten in Wertung D3" + kZuviel},
      {"FalschGeschriebenesWort",
       "<spielplan\n<gruppe A Nord <gurppe\nSued\n",
       {{"A", "Nord Sued"}},
       "spielplan.txt:2: Gruppe A: '<gurppe' ist hier kein bekanntes Wort (eine Mannschaft, "
       "'<gp', '<se', '<partie' oder '<spieltag'); es wird uebersprungen.\n"},
      {"RegelnZweimalHintereinander",
       "<spielplan\n<regeln wm2006\n<regeln em2024\n<gruppe A Nord Sued Ost\n",
       {{"A", "Nord Sued Ost"}},
       "spielplan.txt:2: '<regeln wm2006' gilt fuer keinen Eintrag: in Zeile 3 folgen neue "
       "Regeln.\n"},
      {"RegelnNachDemLetztenEintrag",
       "<spielplan\n<gruppe A Nord Sued Ost\n<regeln wm2006\n",
       {{"A", "Nord Sued Ost"}},
       "spielplan.txt:3: '<regeln wm2006' gilt fuer keinen Eintrag: nach ihm steht keine "
       "Gruppe, Liga oder Wertung mehr.\n"},
      {"RegelnVorEinerKoRunde",
       "<spielplan\n<gruppe A Nord Sued\n<regeln wm2006\n<ko 1 <spiel F <gp A 1 <gp A 2\n",
       {{"A", "Nord Sued"}, {"F", "? ?"}},
       "spielplan.txt:3: '<regeln wm2006' gilt fuer keinen Eintrag: nach ihm steht keine "
       "Gruppe, Liga oder Wertung mehr.\n"},
      {"HeimvorteilZweimal",
       "<spielplan\n<heimvorteil 10\n<heimvorteil 20\n<liga L Nord Sued\n<heimvorteil 5\n",
       {{"L", "Nord Sued"}},
       "spielplan.txt:2: '<heimvorteil 10' gilt fuer keinen Eintrag: in Zeile 3 folgt ein "
       "neuer Heimvorteil.\n"
       "spielplan.txt:5: '<heimvorteil 5' gilt fuer keinen Eintrag: nach ihm steht keine "
       "Gruppe, Liga oder Wertung mehr.\n"},
      // Where they belong, nothing is said.
      {"RegelnUndHeimvorteilVorIhrenEintraegen",
       "<spielplan\n<heimvorteil 10\n<regeln bundesliga\n<liga L Nord Sued\n<regeln em2024\n"
       "<gruppe A Ost West\n<gruppe B Mitte Hafen\n",
       {{"L", "Nord Sued"}, {"A", "Ost West"}, {"B", "Mitte Hafen"}},
       ""},
  };
  for (const SFall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    CSpielplan plan;
    EXPECT_EQ(PlanLesen(plan, kRangliste, fall.spielplan), fall.meldungen);
    for (const auto& [name, slots] : fall.eintraege) {
      EXPECT_EQ(Slots(plan, name), slots) << name;
    }
  }
}

// What stood in the wrong place sets nothing: the group keeps the rules and
// the home advantage in force before it.
TEST(EinstellungImEintrag, SetztNichts) {
  CSpielplan plan;
  PlanLesen(plan, kRangliste,
            "<spielplan\n<regeln em2024\n<liga L Nord\n<heimvorteil 10\n<regeln wm2006\nSued\n"
            "<gruppe A Ost West\n");
  ASSERT_NE(plan.GetGruppe("L"), nullptr);
  EXPECT_EQ(plan.GetGruppe("L")->Regeln().name, "em2024");
  EXPECT_EQ(plan.GetGruppe("L")->Heimvorteil(), 0);
  EXPECT_EQ(plan.GetGruppe("A")->Regeln().name, "em2024");
  EXPECT_EQ(plan.GetGruppe("A")->Heimvorteil(), 0);
}

// The program: a batch mode ends with status 1 after such a message (0 with
// --trotzdem), and the dialogue prints on standard output exactly what it
// prints for the file without the misplaced line.
TEST(EinstellungImEintrag, BatchStatusEinsUndDialogWieOhneDieZeile) {
  const std::string mit =
      "<spielplan\n<gruppe A\nNord\n<regeln wm2006\nSued Ost\n<gruppe B West Mitte Hafen\n"
      "<ko 1 <spiel F <gp A 1 <gp B 1\n";
  const std::string ohne =
      "<spielplan\n<gruppe A\nNord\nSued Ost\n<gruppe B West Mitte Hafen\n"
      "<ko 1 <spiel F <gp A 1 <gp B 1\n";
  CTempVerzeichnis mitZeile;
  CTempVerzeichnis ohneZeile;
  for (const auto& [ordner, spielplan] : {std::pair{&mitZeile, mit}, std::pair{&ohneZeile, ohne}}) {
    ordner->Schreibe("rangliste.txt", kRangliste);
    ordner->Schreibe("spielplan.txt", spielplan);
  }
  const std::string meldung =
      "spielplan.txt:4: '<regeln wm2006' steht mitten in Gruppe A" + kZuviel;

  const SLauf spiele = StarteProgramm(mitZeile.Pfad(), {"--spiele"}, "");
  EXPECT_EQ(spiele.status, 1);
  EXPECT_EQ(spiele.fehler, meldung);
  const SLauf trotzdem = StarteProgramm(mitZeile.Pfad(), {"--spiele", "--trotzdem"}, "");
  EXPECT_EQ(trotzdem.status, 0);
  EXPECT_EQ(trotzdem.aus, StarteProgramm(ohneZeile.Pfad(), {"--spiele"}, "").aus);

  const std::string antworten = "N\nE\nJ\nS\nE\n";
  const SLauf dialog = StarteProgramm(mitZeile.Pfad(), {"--seed", "7"}, antworten);
  const SLauf vorbild = StarteProgramm(ohneZeile.Pfad(), {"--seed", "7"}, antworten);
  EXPECT_EQ(dialog.status, 0);
  EXPECT_EQ(dialog.aus, vorbild.aus);
  EXPECT_NE(dialog.aus.find("Gruppe A:"), std::string::npos);
  EXPECT_EQ(dialog.fehler, meldung);
}

}  // namespace
