#include "basis/dateischutz.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "basis/abbruch.h"

namespace wm {

namespace fs = std::filesystem;

namespace {

fs::path Normalisiert(const std::string& datei) {
  std::error_code fehler;
  fs::path pfad = fs::weakly_canonical(fs::absolute(datei, fehler), fehler);
  if (fehler) pfad = fs::absolute(datei, fehler);
  return pfad.lexically_normal();
}

// Where a chain of symbolic links ends, the last link's target whether it
// exists or not; `ueberProc` tells whether the chain passed through /proc,
// where a link stands for an open file of a process rather than a path.
fs::path Verweisziel(const std::string& datei, bool& ueberProc) {
  fs::path pfad(datei);
  ueberProc = false;
  // As many links as the system follows in one path.
  for (int schritt = 0; schritt < 40; ++schritt) {
    struct stat info {};
    if (::lstat(pfad.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return pfad;
    if (Normalisiert(pfad.parent_path().string()).string().starts_with("/proc/")) {
      ueberProc = true;
      return pfad;
    }
    std::error_code fehler;
    const fs::path ziel = fs::read_symlink(pfad, fehler);
    if (fehler) return pfad;
    pfad = ziel.is_absolute() ? ziel : pfad.parent_path() / ziel;
  }
  return pfad;
}

// Writes all of `text`, also on a pipe whose reader has gone: that is a
// failed write (EPIPE) here, not the end of the program.
bool AllesSchreiben(int datei, const std::string& text) {
  struct sigaction ignorieren {};
  ignorieren.sa_handler = SIG_IGN;
  struct sigaction alt {};
  ::sigaction(SIGPIPE, &ignorieren, &alt);
  bool geschrieben = true;
  for (std::size_t stelle = 0; stelle < text.size();) {
    const ssize_t anzahl = ::write(datei, text.data() + stelle, text.size() - stelle);
    if (anzahl < 0 && errno == EINTR) continue;
    if (anzahl <= 0) {
      if (anzahl == 0) errno = EIO;
      geschrieben = false;
      break;
    }
    stelle += static_cast<std::size_t>(anzahl);
  }
  const int nummer = errno;
  ::sigaction(SIGPIPE, &alt, nullptr);
  errno = nummer;
  return geschrieben;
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

CSichereDatei::CSichereDatei(const std::string& ziel) {
  struct stat info {};
  const bool vorhanden = ::stat(ziel.c_str(), &info) == 0;
  if (vorhanden && S_ISDIR(info.st_mode)) {
    errno = EISDIR;
    return;
  }
  bool ueberProc = false;
  const fs::path pfad = Verweisziel(ziel, ueberProc);
  if ((vorhanden && !S_ISREG(info.st_mode)) || ueberProc) {
    // Not blocking while opening: a pipe without a reader fails with ENXIO
    // instead of waiting for one; the writes later wait as usual.
    ziel_ = ziel;
    datei_ = ::open(ziel.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (datei_ >= 0) {
      const int flags = ::fcntl(datei_, F_GETFL);
      if (flags != -1) ::fcntl(datei_, F_SETFL, flags & ~O_NONBLOCK);
    }
    return;
  }
  ziel_ = pfad.string();
  // Hidden, and named after the target and this process, so that two runs
  // writing pages into one folder do not meet.
  std::string name = ".";
  name += pfad.filename().string();
  name += '.';
  name += std::to_string(::getpid());
  name += ".tmp";
  temporaer_ = (pfad.parent_path() / name).string();
  // Marked before it exists: a second signal while it is being created
  // then removes it as well.
  TemporaereDateiMerken(temporaer_);
  datei_ = ::open(temporaer_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (datei_ < 0) {
    const int nummer = errno;
    TemporaerVergessen();
    errno = nummer;
  }
}

CSichereDatei::~CSichereDatei() {
  if (datei_ >= 0) ::close(datei_);
  TemporaereEntfernen();
}

void CSichereDatei::TemporaerVergessen() {
  TemporaereDateiMerken(std::string());
  temporaer_.clear();
}

void CSichereDatei::TemporaereEntfernen() {
  if (temporaer_.empty()) return;
  const std::string pfad = temporaer_;
  TemporaerVergessen();
  ::unlink(pfad.c_str());
}

bool CSichereDatei::Uebernehmen() {
  if (datei_ < 0) {
    errno = EBADF;
    return false;
  }
  bool geschrieben = AllesSchreiben(datei_, strom_.str());
  int nummer = errno;
  if (::close(datei_) != 0 && geschrieben) {
    geschrieben = false;
    nummer = errno;
  }
  datei_ = -1;
  if (geschrieben && !temporaer_.empty()) {
    geschrieben = std::rename(temporaer_.c_str(), ziel_.c_str()) == 0;
    nummer = errno;
    if (geschrieben) TemporaerVergessen();
  }
  TemporaereEntfernen();
  errno = nummer;
  return geschrieben;
}

}  // namespace wm
