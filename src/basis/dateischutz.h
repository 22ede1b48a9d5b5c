#ifndef WM_DATEISCHUTZ_H
#define WM_DATEISCHUTZ_H

#include <fstream>
#include <string>
#include <vector>

namespace wm {

// Output files that leave the files around them as they were: never one of
// the inputs, and never half written.

// The first of `eingaben` that is the same file as `ausgabe`: compared as
// files where both exist (also through links), else by their absolute,
// normalized paths. Empty when there is none.
std::string GleicheDatei(const std::string& ausgabe, const std::vector<std::string>& eingaben);

// A file written beside its place under a temporary name in the same
// folder, and moved to its place by Uebernehmen only when complete; until
// then an existing file of that name stays as it was. The temporary file
// is removed when the object goes without Uebernehmen.
class CSichereDatei {
 public:
  // Creates the temporary file. On failure Offen() is false and errno
  // tells why.
  explicit CSichereDatei(const std::string& ziel);
  ~CSichereDatei();
  CSichereDatei(const CSichereDatei&) = delete;
  CSichereDatei& operator=(const CSichereDatei&) = delete;

  bool Offen() const { return strom_.is_open(); }
  std::ostream& Strom() { return strom_; }
  // Closes the temporary file and renames it to the target. Returns false
  // when it could not be written in full or not renamed (errno tells why);
  // the temporary file is then gone.
  bool Uebernehmen();

 private:
  std::string ziel_;
  std::string temporaer_;
  std::ofstream strom_;
};

}  // namespace wm

#endif  // WM_DATEISCHUTZ_H
