/*
 * Turns the command line into an SOptionen in two stages. OptionenLesen first walks through the
 * arguments, storing values and checking each by itself, then tests which options may stand
 * together, so their order on the command line does not matter for that. Two helpers fetch values
 * and move the index past an argument they use up. Every fault ends the work at once with a German
 * message, and an empty string means success; after a fault the options may be partly filled and
 * should not be used.
 */
#include "lesen/optionen.h"

#include <cstddef>
#include <sstream>

#include "basis/token.h"

namespace wm {

// The short form of the call, one string made of adjacent literals. A new option has to be entered
// here, in kHilfe and in OptionenLesen, since nothing derives one from the other.
const char* const kAufruf =
    "wm-prognose [--seed N] [--ergebnisse DATEI] [--prognose N | --wenn N | --spiele | --bewerten "
    "[N] | --tipps [E:D:T] [--tipps-nach 90|120] | --sicher | --rangliste] [--trotzdem] "
    "[--csv [--stand] [--sicher]] [--faktor TEXT]... "
    "[--html DATEI "
    "[--titel "
    "TEXT]] [--threads N] [--help] [--version]";

// The limits and combinations described here are enforced separately in OptionenLesen, for example
// 0 to 4294967295 for the seed and 1 to 256 for the threads. Whoever changes a check must change
// this text and the error message with it.
const char* const kHilfe =
    "Aufruf: wm-prognose [--seed N] [--ergebnisse DATEI]\n"
    "                    [--prognose N | --wenn N | --spiele | --bewerten [N] |\n"
    "                     --tipps [E:D:T] [--tipps-nach 90|120] | --sicher | --rangliste]\n"
    "                    [--csv [--stand] [--sicher]] [--faktor TEXT]...\n"
    "                    [--html DATEI [--titel TEXT]]\n"
    "                    [--threads N]\n"
    "                    [--trotzdem] [--help] [--version]\n"
    "\n"
    "Prognose einer Fussball-Weltmeisterschaft durch Simulation. Das Programm liest\n"
    "'rangliste.txt' und 'spielplan.txt' aus dem aktuellen Verzeichnis und fragt dann\n"
    "im Dialog nach Staerke-Faktoren und nach den gewuenschten Berechnungen.\n"
    "\n"
    "  --seed N      Startwert des Zufallsgenerators (0 bis 4294967295). Gleicher Startwert,\n"
    "                gleiche Dateien und gleiche Eingaben ergeben dieselbe Ausgabe.\n"
    "                Ohne --seed wird die aktuelle Uhrzeit genommen und als Zeile\n"
    "                'Startwert: N' auf der Standardfehlerausgabe genannt (im Dialog, mit\n"
    "                --prognose, --wenn und --bewerten). Auch: --seed=N\n"
    "  --prognose N  Kein Dialog: N komplette Turniere (1 bis 4294967295) simulieren und\n"
    "                eine Tabelle ausgeben, fuer jede Mannschaft der Anteil der Turniere\n"
    "                mit Gruppensieg, mit Teilnahme an jeder K.o.-Runde und mit Titel,\n"
    "                in Prozent mit einer Nachkommastelle. Auch: --prognose=N\n"
    "  --wenn N      Kein Dialog: dieselben N Turniere wie --prognose N; fuer das naechste\n"
    "                offene Spiel jeder Mannschaft, dessen Mannschaften feststehen, die\n"
    "                Spalten der Tabelle fuer beide Mannschaften bei Sieg, Unentschieden\n"
    "                und Niederlage; in einer Liga dazu, wie viele Punkte fuer Meister,\n"
    "                Platz 1-4 und den Klassenerhalt reichten. Auch: --wenn=N\n"
    "  --spiele      Kein Dialog: fuer jedes Spiel, dessen Mannschaften feststehen und das\n"
    "                kein eingetragenes Ergebnis hat, die genauen Chancen auf Sieg,\n"
    "                Unentschieden und Niederlage nach 90 Minuten, die erwarteten Tore\n"
    "                und im K.o.-Spiel die Chance weiterzukommen.\n"
    "  --bewerten [N] Kein Dialog: wie gut die Prognosen der eingetragenen Ergebnisse\n"
    "                waren (Brier, RPS, LogLoss je Runde, neben Raten), und die Skala von\n"
    "                10 bis 150 Prozent mit dem geringsten LogLoss; dazu der Brier-Wert\n"
    "                je Spalte der Prognosetabelle vor dem ersten Ergebnis, aus N\n"
    "                Turnieren (ohne N 100000), neben gleichen Chancen fuer alle.\n"
    "  --tipps [E:D:T]  Kein Dialog: fuer dieselben Spiele wie --spiele der Tipp mit den\n"
    "                meisten erwarteten Punkten im Tippspiel, E Punkte fuer das genaue\n"
    "                Ergebnis, D fuer die richtige Tordifferenz, T fuer die richtige\n"
    "                Tendenz (ohne Angabe 4:3:2), dazu der zweit- und drittbeste Tipp.\n"
    "                Auch: --tipps=E:D:T\n"
    "  --tipps-nach 90|120  Nur mit --tipps: ein K.o.-Spiel nach 90 Minuten (so ohne\n"
    "                Angabe) oder nach Verlaengerung, ohne Elfmeterschiessen, werten.\n"
    "  --sicher      Kein Dialog: fuer jede Mannschaft und jede Spalte der Prognosetabelle\n"
    "                (in einer Liga auch jeden Platz), ob es nach den eingetragenen\n"
    "                Ergebnissen schon sicher ist (gleich wie die offenen Spiele ausgehen),\n"
    "                unmoeglich oder offen; gerechnet, nicht simuliert. Mit --prognose und\n"
    "                --csv dasselbe als zweiter CSV-Block nach der Prognose.\n"
    "  --rangliste   Kein Dialog: die Mannschaften mit ihren Punkten, wie die Simulation\n"
    "                sie nimmt, nach Punkten geordnet; mit '<elo' in 'rangliste.txt' die\n"
    "                Punkte vor und nach den bekannten Ergebnissen (auch als CSV).\n"
    "  --ergebnisse DATEI  Bekannte Ergebnisse aus DATEI statt aus 'ergebnisse.txt'\n"
    "                (die gelesen wird, wenn es sie gibt). Auch: --ergebnisse=DATEI\n"
    "  --csv         Mit --prognose, --wenn, --spiele, --bewerten, --tipps oder --sicher:\n"
    "                als CSV (Komma als Trenner, Punkt als Dezimalzeichen), Anteile\n"
    "                ungerundet als Bruch von 0 bis 1.\n"
    "  --stand       Nur mit --prognose und --csv: bei einer Liga nach der Prognose die\n"
    "                Tabelle nach den bekannten Ergebnissen als zweiter CSV-Block.\n"
    "  --faktor TEXT Mit --prognose, --wenn, --spiele, --bewerten oder --tipps: Staerke-\n"
    "                Faktor wie im Dialog, vor dem Einlesen des Spielplans angewendet, z.B.\n"
    "                --faktor \"Brasilien 90\" (90 Prozent der Punkte) oder --faktor 0 bis\n"
    "                --faktor 9 (vorgefertigte Faktoren).\n"
    "                Mehrfach erlaubt, in der angegebenen Reihenfolge. Auch: --faktor=TEXT\n"
    "  --html DATEI  Nur mit --prognose: zusaetzlich eine Prognoseseite (HTML, ohne Skripte\n"
    "                und ohne Bezuege nach aussen) in die Datei schreiben: Tabelle als\n"
    "                Farbskala, Gruppen, naechste Spiele, was waere, wenn (in einer Liga\n"
    "                mit den Punkten, die reichen), wahrscheinlichste Endspiele.\n"
    "                Auch: --html=DATEI\n"
    "  --titel TEXT  Nur mit --html: Name des Turniers auf der Seite (sonst der Name des\n"
    "                aktuellen Verzeichnisses). Auch: --titel=TEXT\n"
    "  --threads N   Mit --prognose, --wenn oder --bewerten: die Turniere auf N Threads\n"
    "                (1 bis 256) verteilen. Ohne --threads werden alle Hardware-Threads\n"
    "                genutzt.\n"
    "                Tabelle, Seite und Bewertung sind bei jeder Zahl von Threads\n"
    "                dieselben. Auch: --threads=N\n"
    "  --trotzdem    Mit --prognose, --wenn, --spiele, --bewerten oder --tipps: Status 0,\n"
    "                auch wenn eine Meldung sagt, dass Eingaben uebersprungen, geaendert\n"
    "                oder nicht verwendet wurden (ohne --trotzdem dann Status 1 nach der\n"
    "                Ausgabe).\n"
    "  --help        Diese Hilfe.\n"
    "  --version     Die Version des Programms.\n"
    "\n"
    "Waehrend einer langen Berechnung zeigt das Programm auf der Standardfehlerausgabe,\n"
    "wenn sie ein Terminal ist, eine Zeile mit dem Fortschritt und der Restzeit.\n";

namespace {

// A decimal number from 0 to 2^32 - 1, digits only.
bool LiesZahl(const std::string& text, std::uint32_t& zahl) {
  // Ten digits are enough for 4294967295, and with no more than ten the 64-bit sum stays below
  // 10000000000 and cannot overflow. Leading zeros count towards the ten.
  if (text.empty() || text.size() > 10) return false;
  std::uint64_t wert = 0;
  for (char zeichen : text) {
    // Signs and spaces are refused too, so "-1" cannot wrap round to a large number.
    if (zeichen < '0' || zeichen > '9') return false;
    wert = wert * 10 + static_cast<std::uint64_t>(zeichen - '0');
  }
  // The length alone still lets 4294967296 to 9999999999 through. `zahl` is written only after
  // this test, so a refused text leaves it as it was.
  if (wert > 0xFFFFFFFFu) return false;
  zahl = static_cast<std::uint32_t>(wert);
  return true;
}

// Whether `argument` is the option `name`, alone or as "name=value". The
// value is taken from the next argument in the first case.
enum class EWert { kKeineOption, kFehlt, kDa };

// Leaves `wert` and `i` alone when the argument is another option, which lets OptionenLesen try
// one name after the other with the same variables.
EWert OptionMitWert(const std::string& name, int argc, const char* const* argv, int& i,
                    std::string& wert) {
  const std::string argument = argv[i];
  if (argument == name) {
    if (i + 1 >= argc) return EWert::kFehlt;
    // The next argument is taken whatever it looks like: "--titel --csv" makes "--csv" the title.
    // Moving `i` keeps the caller's loop from reading the value as an option.
    wert = argv[++i];
    return EWert::kDa;
  }
  // The "=" is part of the comparison, so a longer option that merely begins with `name` does not
  // match. "--html=" does match and gives an empty value, which counts as kDa; callers that need
  // some text test for empty themselves.
  if (argument.rfind(name + "=", 0) == 0) {
    wert = argument.substr(name.size() + 1);
    return EWert::kDa;
  }
  return EWert::kKeineOption;
}

// An option `name` (already recognised) whose value may be left out: the
// value is "name=value", or the next argument unless that is another option
// ("--..." or "-h"). Returns whether there was a value.
bool OptionalerWert(const std::string& name, int argc, const char* const* argv, int& i,
                    std::string& wert) {
  const std::string argument = argv[i];
  // The caller has matched either the bare name or "name=", so a longer argument has its "=" right
  // after the name. "--bewerten=" therefore returns true with an empty value, which LiesZahl then
  // refuses.
  if (argument.size() > name.size()) {
    wert = argument.substr(name.size() + 1);
    return true;
  }
  if (i + 1 >= argc) return false;
  const std::string naechstes = argv[i + 1];
  // In "--bewerten --csv" the second argument stays for the loop in OptionenLesen. A word such as
  // "-5" is no option here; it is taken as the value and refused by the caller's check.
  if (naechstes.rfind("--", 0) == 0 || naechstes == "-h") return false;
  wert = naechstes;
  ++i;
  return true;
}

}  // namespace

// Reads the text of one --faktor through the same token reader that FaktorLesen works on, then
// checks the ranges and that nothing is left over. Returns the message, or an empty string when
// the entry can be used.
std::string FaktorOptionLesen(const std::string& text, SFaktorEintrag& eintrag) {
  std::istringstream ein(text);
  CTokenLeser leser(ein);
  // FaktorLesen starts from the current token, so the first word has to be read before the call;
  // an empty text ends here.
  if (!leser.Lies()) return "Bei --faktor fehlt der Faktor.";
  if (!FaktorLesen(leser, eintrag)) {
    return "Bei --faktor '" + text + "' fehlt die Prozentzahl (z.B. \"Brasilien 90\").";
  }
  if (eintrag.vorgabe && (eintrag.nummer < 0 || eintrag.nummer > 9)) {
    return "Einen vorgefertigten Faktor '" + leser.Token() + "' gibt es nicht (0 bis 9).";
  }
  if (!eintrag.vorgabe && eintrag.prozent < 1) {
    return "Bei --faktor '" + text +
           "' ist die Prozentzahl kleiner als 1 (90 schwaecht um 10 Prozent).";
  }
  // One option carries one factor: for "Brasilien 90 Japan 80" the word "Japan" is still there and
  // the text is refused, instead of the second factor being dropped silently.
  if (leser.Lies()) {
    return "Bei --faktor '" + text + "' folgt '" + leser.Token() +
           "' auf den Faktor; bitte je Faktor ein eigenes --faktor.";
  }
  return std::string();
}

std::string OptionenLesen(int argc, const char* const* argv, SOptionen& optionen) {
  // tippsNach120 is false after "--tipps-nach 90" as well, so it cannot show that the option was
  // given. This flag can, for the check that --tipps is there too.
  bool mitNach = false;
  // Starts after the program's name. The helpers may move `i` on by one more when a value stands
  // in an argument of its own.
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    std::string wert;
    if (argument == "--help" || argument == "-h") {
      // Reading goes on after --help and --version, so a later faulty argument or a forbidden
      // combination still returns its message.
      optionen.hilfe = true;
    } else if (argument == "--version") {
      optionen.version = true;
    } else if (argument == "--csv") {
      optionen.csv = true;
    } else if (argument == "--stand") {
      optionen.stand = true;
    } else if (argument == "--sicher") {
      // Only noted here. Whether it is a mode of its own or an addition to --prognose depends on
      // options that may still follow, and is settled after the loop.
      optionen.sicher = true;
    } else if (argument == "--trotzdem") {
      optionen.trotzdem = true;
    } else if (argument == "--spiele") {
      optionen.spiele = true;
    } else if (argument == "--rangliste") {
      optionen.rangliste = true;
    } else if (argument == "--bewerten" || argument.rfind("--bewerten=", 0) == 0) {
      optionen.bewerten = true;
      // Without a value bewertungsLaeufe keeps what it held before the call. LiesZahl accepts 0 as
      // a number, so 0 has to be refused separately.
      if (OptionalerWert("--bewerten", argc, argv, i, wert) &&
          (!LiesZahl(wert, optionen.bewertungsLaeufe) || optionen.bewertungsLaeufe == 0)) {
        return "Ungueltige Zahl der Turniere '" + wert +
               "' bei --bewerten (erlaubt: 1 bis "
               "4294967295).";
      }
    } else if (argument == "--tipps" || argument.rfind("--tipps=", 0) == 0) {
      optionen.tipps = true;
      // Only the exact word and "--tipps=" lead into this branch, so "--tipps-nach" passes on to
      // the next one.
      if (OptionalerWert("--tipps", argc, argv, i, wert)) {
        const std::string fehler = RegelLesen(wert, optionen.regel);
        if (!fehler.empty()) return fehler;
      }
    } else if (const EWert nach = OptionMitWert("--tipps-nach", argc, argv, i, wert);
               nach != EWert::kKeineOption) {
      if (nach == EWert::kFehlt) return "Bei --tipps-nach fehlt 90 oder 120.";
      if (wert != "90" && wert != "120") {
        return "Ungueltige Wertung '" + wert + "' bei --tipps-nach (erlaubt: 90 oder 120).";
      }
      optionen.tippsNach120 = wert == "120";
      mitNach = true;
    } else if (const EWert ergebnisse = OptionMitWert("--ergebnisse", argc, argv, i, wert);
               ergebnisse != EWert::kKeineOption) {
      if (ergebnisse == EWert::kFehlt || wert.empty()) return "Bei --ergebnisse fehlt die Datei.";
      optionen.ergebnisse = wert;
    } else if (const EWert seed = OptionMitWert("--seed", argc, argv, i, wert);
               seed != EWert::kKeineOption) {
      if (seed == EWert::kFehlt) return "Bei --seed fehlt die Zahl.";
      if (!LiesZahl(wert, optionen.seed)) {
        return "Ungueltiger Startwert '" + wert + "' (erlaubt: 0 bis 4294967295).";
      }
      // 0 is a valid seed, so the number alone could not tell a given seed from a missing one.
      optionen.mitSeed = true;
    } else if (const EWert prognose = OptionMitWert("--prognose", argc, argv, i, wert);
               prognose != EWert::kKeineOption) {
      if (prognose == EWert::kFehlt) return "Bei --prognose fehlt die Zahl der Turniere.";
      // --prognose and --wenn write the same laeufe. That does no harm, because giving both is
      // refused by the count of modes below.
      if (!LiesZahl(wert, optionen.laeufe) || optionen.laeufe == 0) {
        return "Ungueltige Zahl der Turniere '" + wert + "' (erlaubt: 1 bis 4294967295).";
      }
      optionen.prognose = true;
    } else if (const EWert wenn = OptionMitWert("--wenn", argc, argv, i, wert);
               wenn != EWert::kKeineOption) {
      if (wenn == EWert::kFehlt) return "Bei --wenn fehlt die Zahl der Turniere.";
      if (!LiesZahl(wert, optionen.laeufe) || optionen.laeufe == 0) {
        return "Ungueltige Zahl der Turniere '" + wert +
               "' bei --wenn (erlaubt: 1 bis 4294967295).";
      }
      optionen.wenn = true;
    } else if (const EWert threads = OptionMitWert("--threads", argc, argv, i, wert);
               threads != EWert::kKeineOption) {
      if (threads == EWert::kFehlt) return "Bei --threads fehlt die Zahl.";
      // 0 is refused, which leaves it free to mean that --threads was not given; the check after
      // the loop relies on that. The message spells out 256, so it has to agree with kThreadsMax.
      if (!LiesZahl(wert, optionen.threads) || optionen.threads == 0 ||
          optionen.threads > kThreadsMax) {
        return "Ungueltige Zahl der Threads '" + wert + "' (erlaubt: 1 bis 256).";
      }
    } else if (const EWert faktor = OptionMitWert("--faktor", argc, argv, i, wert);
               faktor != EWert::kKeineOption) {
      if (faktor == EWert::kFehlt) return "Bei --faktor fehlt der Faktor.";
      SFaktorEintrag eintrag;
      const std::string fehler = FaktorOptionLesen(wert, eintrag);
      if (!fehler.empty()) return fehler;
      // Text and entry are added together and only when the factor is good, so the same index in
      // both lists means the same option. PlanLaden uses this to quote the user's text, and the
      // order of the options is kept.
      optionen.faktorTexte.push_back(wert);
      optionen.faktoren.push_back(eintrag);
    } else if (const EWert html = OptionMitWert("--html", argc, argv, i, wert);
               html != EWert::kKeineOption) {
      // An empty name is refused in both forms, "--html=" and a separate empty argument, so an
      // empty html later means that the option is missing.
      if (html == EWert::kFehlt || wert.empty()) return "Bei --html fehlt der Dateiname.";
      optionen.html = wert;
    } else if (const EWert titel = OptionMitWert("--titel", argc, argv, i, wert);
               titel != EWert::kKeineOption) {
      if (titel == EWert::kFehlt) return "Bei --titel fehlt der Text.";
      // Unlike the file name, the title may be empty. The flag keeps "--titel=" apart from no
      // title at all, and the check for --html needs that.
      optionen.mitTitel = true;
      optionen.titel = wert;
    } else {
      return "Unbekanntes Argument '" + argument + "'.";
    }
  }
  // Each flag adds 0 or 1. --sicher is left out of the sum because it may also accompany
  // --prognose; with none of these six and no --sicher the program is in dialogue.
  const int modi =
      optionen.prognose + optionen.wenn + optionen.spiele + optionen.bewerten + optionen.tipps +
      optionen.rangliste;
  if (modi > 1) {
    return "Nur eines von --prognose, --wenn, --spiele, --bewerten, --tipps und --rangliste.";
  }
  // --sicher alone is a mode of its own, with --prognose a part of its CSV.
  const bool sicherAllein = optionen.sicher && modi == 0;
  if (optionen.sicher && modi > 0 && !(optionen.prognose && optionen.csv)) {
    return "--sicher gilt allein oder zusammen mit --prognose und --csv.";
  }
  // Comes before the general check of --faktor, which would also apply with no mode counted, so
  // that "--sicher --faktor 3" gets the message about --sicher.
  if (sicherAllein && (!optionen.faktoren.empty() || optionen.stand)) {
    return "--sicher rechnet ohne Staerke-Faktoren und ohne --stand.";
  }
  if (modi == 0 && !sicherAllein && optionen.csv) {
    return "--csv gilt nur zusammen mit --prognose, --wenn, --spiele, --bewerten, --tipps, "
           "--rangliste oder --sicher.";
  }
  // --sicher alone with factors has already been turned away, so only the dialogue is left here,
  // and the message points to it.
  if (modi == 0 && !optionen.faktoren.empty()) {
    return "--faktor gilt nur zusammen mit --prognose, --wenn, --spiele, --bewerten oder --tipps; "
           "im "
           "Dialog werden Faktoren dort eingegeben.";
  }
  // The three modes named are the ones that simulate tournaments: "--spiele --threads 4" is
  // refused, "--bewerten --threads 4" is not.
  if (!optionen.prognose && !optionen.wenn && !optionen.bewerten && optionen.threads != 0) {
    return "--threads gilt nur zusammen mit --prognose, --wenn oder --bewerten.";
  }
  if (modi == 0 && !sicherAllein && optionen.trotzdem) {
    return "--trotzdem gilt nur zusammen mit --prognose, --wenn, --spiele, --bewerten, --tipps "
           "oder --sicher.";
  }
  if (optionen.stand && !(optionen.prognose && optionen.csv)) {
    return "--stand gilt nur zusammen mit --prognose und --csv.";
  }
  if (mitNach && !optionen.tipps) return "--tipps-nach gilt nur zusammen mit --tipps.";
  if (!optionen.prognose && !optionen.html.empty()) {
    return "--html gilt nur zusammen mit --prognose.";
  }
  // It is enough to test html: the check before has made sure that a page is asked for only
  // together with --prognose.
  if (optionen.mitTitel && optionen.html.empty()) {
    return "--titel gilt nur zusammen mit --prognose und --html.";
  }
  return std::string();
}

}  // namespace wm
