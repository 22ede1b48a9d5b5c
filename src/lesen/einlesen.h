#ifndef WM_EINLESEN_H
#define WM_EINLESEN_H

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "basis/meldung.h"
#include "turnier/spielplan.h"

namespace wm {

// Reading an input file whole, and the ranking list. The input files are
// read token by token; line breaks mean nothing. Whatever the reader does not
// accept is reported in one German line to the caller's messages
// (CMeldungen) that names the file and the line ("rangliste.txt:7: ..."),
// and reading goes on with the rest of the file.

// What could be read of one input file. A read error (a directory in place
// of the file, a disk or network share failing) ends reading: the bytes read
// before it are kept, and the rest counts as the end of the file.
struct SDateiInhalt {
  bool geoeffnet = false;
  std::string text;   // the bytes read
  std::string grund;  // why reading ended early, in German; empty if it did not

  // Whether anything of an opened file could be read: a file that fails at
  // its first byte is treated like one that cannot be opened.
  bool Lesbar() const { return geoeffnet && (grund.empty() || !text.empty()); }
};

// Opens the named file once and reads all of it, then makes its text UTF-8
// as TextEntschluesseln does.
SDateiInhalt DateiLesen(const std::string& name, CMeldungen& meldungen);
// The bytes of the file `datei` as the readers take them: a leading UTF-8
// byte-order mark is dropped; a text that is not well-formed UTF-8 is read as
// Windows-1252 and converted, said in a note ("DATEI:ZEILE: Hinweis: ...",
// the line of its first byte outside UTF-8). UTF-8 stays byte for byte.
void TextEntschluesseln(const std::string& datei, std::string& text, CMeldungen& meldungen);
// Reads all of `ein` into `inhalt.text`; a read error of its buffer ends
// reading and sets `inhalt.grund`.
void InhaltLesen(std::istream& ein, SDateiInhalt& inhalt);
// A read error, said in one message: at the first byte
// ("DATEI: die Datei kann nicht gelesen werden (GRUND).", the file then counts
// as missing) or after it ("DATEI: Lesefehler nach N Bytes (GRUND); ...": the
// part before it is read as the whole file).
void LesefehlerMelden(const std::string& datei, const SDateiInhalt& inhalt, CMeldungen& meldungen);
// A message about line `zeile` of the input file `datei` (as it was opened),
// in one line: "DATEI:ZEILE: text".
void ZeileMelden(const std::string& datei, std::int32_t zeile, const std::string& text,
                 CMeldungen& meldungen);

// Reads "rangliste.txt" of the working directory into the plan's teams,
// announced on `aus`.
void RanglisteAuslesen(CSpielplan& plan, std::ostream& aus, CMeldungen& meldungen);
// The same from a stream, without announcement: an optional first line
// "<skala P" that sets the plan's point scale (CSpielplan::SetSkala; 100
// without it, and
// with a faulty one, which is reported), then entries of a leading token
// (ignored), a name of one or more words and the points (the first token
// after the name's first word whose number is not 0). A "<skala" anywhere
// else, with the number on its line, is reported and read as if it were not
// there. Every message names `datei` and the line ("DATEI:ZEILE: ...").
void RanglisteLesen(CSpielplan& plan, std::istream& ein, CMeldungen& meldungen,
                    const std::string& datei = "rangliste.txt");

}  // namespace wm

#endif  // WM_EINLESEN_H
