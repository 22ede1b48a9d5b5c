#ifndef WM_MELDUNG_H
#define WM_MELDUNG_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace wm {

// `text` as it may stand in a message: every byte that would not show, or
// not show as itself, is written as \xHH. These are the control bytes, bytes
// that are no part of well-formed UTF-8, and the characters that look like
// a blank or like nothing (no-break space, zero-width and direction marks,
// the byte-order mark \xEF\xBB\xBF). Everything else stays as it is.
std::string Sichtbar(const std::string& text);

// Where the readers and the modes send what they have to say about their
// input: the caller makes one and passes it on, so that nothing below the
// modes chooses a console stream.
//
// Messages go to the stream `fehler` (the program's standard error), one
// whole line each, beside a few fixed texts of the dialogue that end
// without a line break ("Fehler in Spielplan-Datei!"). The sink knows
// whether its stream stands inside a line, and starts an own message on a
// line of its own instead of running on in the fixed text's line; so
// everything written to `fehler` goes through it.
//
// The lines of the schedule reader about words it has no use for ("SYNTAX
// ERROR!!! ...") are the dialogue's output: with `ausgabe` they are printed
// there as they come. Without it (the modes without dialogue, whose output
// is theirs alone) they are held back and become messages at Nachtragen,
// after those of the rest of the file.
class CMeldungen {
 public:
  explicit CMeldungen(std::ostream& fehler, std::ostream* ausgabe = nullptr)
      : fehler_(&fehler), ausgabe_(ausgabe) {}

  // One message of the program's own, `zeile` without line break. A line
  // break is written first when the stream stands inside a line; one ends
  // the message. Input quoted in it is shown as by Sichtbar.
  void Melden(const std::string& zeile);
  // A note that changes nothing of what is played or counted (a team of the
  // ranking list that plays in no group), written like a message. Melden is
  // for everything that says input was skipped, changed or not used.
  void Hinweisen(const std::string& zeile);
  // A fixed text, written exactly as it is, also when it does not end with
  // a line break.
  void FesterText(const std::string& text);
  // A line of the schedule reader about a word it has no use for.
  void Unpassend(const std::string& zeile);
  // The held-back lines of Unpassend as messages, in their order.
  void Nachtragen();

  // The lines written by Melden so far (and by Nachtragen). A mode without
  // dialogue ends with status 1 after its output when there are any (unless
  // --trotzdem): its output then rests on less than all of its input.
  std::uint64_t Abweichungen() const { return abweichungen_; }

  // The stream of the messages, for lines that are neither messages nor
  // output (the points a --faktor changed): whole lines only.
  std::ostream& Fehlerstrom() { return *fehler_; }

  // Flushes `aus`, the program's output. When it cannot be written, now or
  // at an earlier write, returns false, having said so in one message the
  // first time; the caller then ends with status 1.
  bool AusgabeGeschrieben(std::ostream& aus);

 private:
  void Schreibe(const std::string& zeile);

  std::ostream* fehler_;
  std::ostream* ausgabe_;
  // Whether the last byte written to `fehler_` was a line break (or nothing
  // has been written yet).
  bool zeilenanfang_ = true;
  std::uint64_t abweichungen_ = 0;
  std::vector<std::string> zurueck_;  // of Unpassend, without `ausgabe_`
  bool ausgabeGemeldet_ = false;
};

// German words for a system error number (errno) of reading or writing a
// file; the system's own text for numbers without them.
std::string Fehlertext(int nummer);

}  // namespace wm

#endif  // WM_MELDUNG_H
