#ifndef WM_EINLESEN_H
#define WM_EINLESEN_H

#include <istream>
#include <string>

#include "spielplan.h"

// Reading an input file whole, and the ranking list. The input files are
// read token by token; line breaks mean nothing. Whatever the reader does not
// accept is reported in one German line on standard error, and reading goes
// on with the rest of the file.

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
SDateiInhalt DateiLesen(const std::string& name);
// The bytes of the file `datei` as the readers take them: a leading UTF-8
// byte-order mark is dropped; a text that is not well-formed UTF-8 is read as
// Windows-1252 and converted, said in a note ("DATEI:ZEILE: Hinweis: ...",
// the line of its first byte outside UTF-8). UTF-8 stays byte for byte.
void TextEntschluesseln(const std::string& datei, std::string& text);
// Reads all of `ein` into `inhalt.text`; a read error of its buffer ends
// reading and sets `inhalt.grund`.
void InhaltLesen(std::istream& ein, SDateiInhalt& inhalt);
// A read error after the first byte, said in one line on standard error
// ("WER: Lesefehler in 'DATEI' nach N Bytes (GRUND); ..."): the part before
// it is read as the whole file.
void LesefehlerMelden(const std::string& wer, const std::string& datei, const SDateiInhalt& inhalt);

// Reads "rangliste.txt" of the working directory into the plan's teams.
void RanglisteAuslesen(CSpielplan& plan);
// The same from a stream: an optional first line "<skala P" that sets the
// point scale of the match model (CSpiel::SetSkala; 100 without it, and
// with a faulty one, which is reported), then entries of a leading token
// (ignored), a name of one or more words and the points (the first token
// after the name's first word whose number is not 0). A "<skala" anywhere
// else, with the number on its line, is reported as "DATEI:ZEILE: ..." and
// read as if it were not there.
void RanglisteLesen(CSpielplan& plan, std::istream& ein,
                    const std::string& datei = "rangliste.txt");

#endif  // WM_EINLESEN_H
