#ifndef WM_DATEISCHUTZ_H
#define WM_DATEISCHUTZ_H

#include <sstream>
#include <string>
#include <vector>

namespace wm {

// Output files that leave the files around them as they were: never one of
// the inputs, and never half written.

// The first of `eingaben` that is the same file as `ausgabe`: compared as
// files where both exist (also through links, symbolic or hard), else by
// their absolute, normalized paths. Empty when there is none.
std::string GleicheDatei(const std::string& ausgabe, const std::vector<std::string>& eingaben);

// A file written beside its place under a temporary name in the same
// folder, and moved to its place by Uebernehmen only when complete; until
// then an existing file of that name stays as it was. The temporary file
// is removed when the object goes without Uebernehmen, and by a second
// Ctrl-C, SIGTERM or SIGHUP (see basis/abbruch.h).
//
// A symbolic link is followed: the file it leads to is replaced in its own
// folder, the link stays. What exists and is not a regular file (a named
// pipe, a device) or is reached through /proc (/dev/stdout, /dev/fd/N) is
// not replaced but written directly, appended to what is there; a named
// pipe that nobody reads from is refused at once (ENXIO) instead of
// waiting for a reader.
class CSichereDatei {
 public:
  // Creates the temporary file or opens the target to write it directly.
  // On failure Offen() is false and errno tells why.
  explicit CSichereDatei(const std::string& ziel);
  ~CSichereDatei();
  CSichereDatei(const CSichereDatei&) = delete;
  CSichereDatei& operator=(const CSichereDatei&) = delete;

  bool Offen() const { return datei_ >= 0; }
  // The text gathers here and is written by Uebernehmen.
  std::ostream& Strom() { return strom_; }
  // Writes the text, closes the file and moves the temporary file to the
  // target. Returns false when it could not be written in full or not
  // moved (errno tells why); the temporary file is then gone.
  bool Uebernehmen();

 private:
  void TemporaerVergessen();
  void TemporaereEntfernen();

  std::string ziel_;       // the file replaced, its links followed
  std::string temporaer_;  // empty when the target is written directly
  int datei_ = -1;
  std::ostringstream strom_;
};

}  // namespace wm

#endif  // WM_DATEISCHUTZ_H
