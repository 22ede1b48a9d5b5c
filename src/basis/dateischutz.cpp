#include "basis/dateischutz.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace wm {

namespace fs = std::filesystem;

namespace {

fs::path Normalisiert(const std::string& datei) {
  std::error_code fehler;
  fs::path pfad = fs::weakly_canonical(fs::absolute(datei, fehler), fehler);
  if (fehler) pfad = fs::absolute(datei, fehler);
  return pfad.lexically_normal();
}

}  // namespace

std::string GleicheDatei(const std::string& ausgabe, const std::vector<std::string>& eingaben) {
  for (const std::string& eingabe : eingaben) {
    std::error_code fehler;
    const bool gleich = fs::equivalent(ausgabe, eingabe, fehler);
    if (!fehler ? gleich : Normalisiert(ausgabe) == Normalisiert(eingabe)) return eingabe;
  }
  return std::string();
}

CSichereDatei::CSichereDatei(const std::string& ziel) : ziel_(ziel) {
  const fs::path pfad(ziel);
  // Hidden, and named after the target and this process, so that two runs
  // writing pages into one folder do not meet.
  std::string name = ".";
  name += pfad.filename().string();
  name += '.';
  name += std::to_string(::getpid());
  name += ".tmp";
  temporaer_ = (pfad.parent_path() / name).string();
  std::error_code fehler;
  if (fs::is_directory(ziel, fehler)) {
    errno = EISDIR;
    return;
  }
  strom_.open(temporaer_, std::ios::binary | std::ios::trunc);
}

CSichereDatei::~CSichereDatei() {
  if (strom_.is_open()) strom_.close();
  if (!temporaer_.empty()) std::remove(temporaer_.c_str());
}

bool CSichereDatei::Uebernehmen() {
  strom_.close();
  bool geschrieben = static_cast<bool>(strom_);
  if (geschrieben) geschrieben = std::rename(temporaer_.c_str(), ziel_.c_str()) == 0;
  const int nummer = errno;
  if (geschrieben)
    temporaer_.clear();
  else
    std::remove(temporaer_.c_str());
  errno = nummer;
  return geschrieben;
}

}  // namespace wm
