#ifndef WM_MELDUNG_H
#define WM_MELDUNG_H

#include <cstdint>
#include <string>

namespace wm {

// The program's two console streams as seen from their failures.
//
// Standard error carries the program's own messages, one whole line each,
// and a few fixed texts of the dialogue that end without a line break
// ("Fehler in Spielplan-Datei!"). Everything the program writes to
// std::cerr goes through Melden or FesterText, so that it is known whether
// standard error stands inside a line; an own message then starts on a line
// of its own instead of running on in the fixed text's line.

// `text` as it may stand in a message: every byte that would not show, or
// not show as itself, is written as \xHH. These are the control bytes, bytes
// that are no part of well-formed UTF-8, and the characters that look like
// a blank or like nothing (no-break space, zero-width and direction marks,
// the byte-order mark \xEF\xBB\xBF). Everything else stays as it is.
std::string Sichtbar(const std::string& text);

// One message of the program's own, `zeile` without line break. A line
// break is written first when standard error stands inside a line; one ends
// the message. Input quoted in it is shown as by Sichtbar.
void Melden(const std::string& zeile);

// A note that changes nothing of what is played or counted (a team of the
// ranking list that plays in no group), written like a message. Melden is
// for everything that says input was skipped, changed or not used.
void Hinweisen(const std::string& zeile);

// The lines written by Melden so far. A mode without dialogue ends with
// status 1 after its output when there are any (unless --trotzdem): its
// output then rests on less than all of its input.
std::uint64_t Abweichungen();

// A fixed text, written exactly as it is, also when it does not end with a
// line break.
void FesterText(const std::string& text);

// Standard error has been sent somewhere new (a test capturing it): it
// counts as standing at the start of a line again.
void MeldungenNeuBeginnen();

// German words for a system error number (errno) of reading or writing a
// file; the system's own text for numbers without them.
std::string Fehlertext(int nummer);

// Flushes standard output. When it cannot be written, now or at an earlier
// write, returns false, having said so in one message the first time; the
// caller then ends with status 1.
bool AusgabeGeschrieben();

}  // namespace wm

#endif  // WM_MELDUNG_H
