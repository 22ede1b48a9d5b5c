// Where the page goes when its name is not a plain file: a symbolic link is
// followed, a named pipe or a device is written directly and never
// replaced, a hard link to an input is refused; and no signal leaves the
// page's temporary file behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "basis/dateischutz.h"
#include "testhilfe.h"

using namespace wm;

namespace fs = std::filesystem;

namespace {

const fs::path kWm2022 = fs::path(WM_BEISPIELE) / "wm2022";

// The names in a folder, sorted.
std::vector<std::string> Dateien(const fs::path& ordner) {
  std::vector<std::string> namen;
  for (const fs::directory_entry& eintrag : fs::directory_iterator(ordner)) {
    namen.push_back(eintrag.path().filename().string());
  }
  std::sort(namen.begin(), namen.end());
  return namen;
}

bool IstPipe(const fs::path& pfad) {
  struct stat info {};
  return ::lstat(pfad.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

bool IstGeraet(const fs::path& pfad) {
  struct stat info {};
  return ::lstat(pfad.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

// A named pipe with its reader: opened for reading before the writer comes
// (so that the writer finds a reader), then read on a thread until the end.
// The reader holds the pipe open for writing itself as well, so that it
// does not see the end before the writer has come; Text() lets go of that.
class CPipenLeser {
 public:
  explicit CPipenLeser(const fs::path& pfad)
      : datei_(::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
        halten_(::open(pfad.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (datei_ >= 0) ::fcntl(datei_, F_SETFL, ::fcntl(datei_, F_GETFL) & ~O_NONBLOCK);
    if (Offen()) {
      leser_ = std::thread([this] {
        char puffer[4096];
        for (ssize_t anzahl; (anzahl = ::read(datei_, puffer, sizeof puffer)) != 0;) {
          if (anzahl < 0 && errno == EINTR) continue;
          if (anzahl < 0) break;
          text_.append(puffer, static_cast<std::size_t>(anzahl));
        }
      });
    }
  }
  ~CPipenLeser() {
    Text();
    if (datei_ >= 0) ::close(datei_);
  }
  bool Offen() const { return datei_ >= 0 && halten_ >= 0; }
  // Everything written, once the writers are done.
  std::string Text() {
    if (halten_ >= 0) ::close(halten_);
    halten_ = -1;
    if (leser_.joinable()) leser_.join();
    return text_;
  }

 private:
  int datei_;
  int halten_;
  std::thread leser_;
  std::string text_;
};

// A character device in the folder, as /dev/null (1, 3) or /dev/full (1, 7)
// are; only root may make one, and only where the file system allows
// devices. Empty, with the reason in `grund`, where it cannot be had.
fs::path Geraet(const fs::path& ordner, const std::string& name, unsigned klein,
                std::string& grund) {
  const fs::path pfad = ordner / name;
  if (::mknod(pfad.c_str(), S_IFCHR | 0666, makedev(1, klein)) != 0) {
    grund = "mknod geht hier nicht (" + std::string(std::strerror(errno)) +
            "); ohne root lassen sich keine Geraete anlegen";
    return fs::path();
  }
  const int datei = ::open(pfad.c_str(), O_WRONLY | O_CLOEXEC);
  if (datei < 0) {
    grund = "das Geraet laesst sich nicht oeffnen (" + std::string(std::strerror(errno)) +
            "), wohl ein Dateisystem ohne Geraete (nodev)";
    return fs::path();
  }
  ::close(datei);
  return pfad;
}

// The WM 2022 with no results: rangliste.txt and spielplan.txt.
class CWm2022 : public CTempVerzeichnis {
 public:
  CWm2022() {
    Schreibe("rangliste.txt", LiesDatei(kWm2022 / "rangliste.txt"));
    Schreibe("spielplan.txt", LiesDatei(kWm2022 / "spielplan.txt"));
  }
};

const std::vector<std::string> kKurz = {"--prognose", "50", "--seed", "1", "--threads", "1"};

std::vector<std::string> MitSeite(const std::string& seite) {
  std::vector<std::string> argumente = kKurz;
  argumente.insert(argumente.end(), {"--html", seite});
  return argumente;
}

}  // namespace

// A link is followed: the file it leads to is replaced, in its own folder,
// and the link stays a link. The temporary file lies beside the target
// while it is written.
TEST(SichereDatei, VerweisWirdGefolgt) {
  struct SFall {
    const char* wie;
    std::string verweis;  // the link "seite.html" leads here
    std::string ziel;     // the file written, from the folder
    bool vorhanden;
  };
  const std::vector<SFall> faelle = {
      {"relative link to a file beside it", "echt.html", "echt.html", true},
      {"link into another folder", "andere/echt.html", "andere/echt.html", true},
      {"link to a link", "zweiter", "echt.html", true},
      {"dangling link", "andere/neu.html", "andere/neu.html", false},
  };
  for (const SFall& fall : faelle) {
    SCOPED_TRACE(fall.wie);
    CTempVerzeichnis ordner;
    const fs::path& o = ordner.Pfad();
    fs::create_directory(o / "andere");
    if (fall.vorhanden) ordner.Schreibe(fall.ziel, "alt\n");
    fs::create_symlink("echt.html", o / "zweiter");
    fs::create_symlink(fall.verweis, o / "seite.html");
    const std::vector<std::string> vorher = Dateien(o);
    const std::vector<std::string> vorherAndere = Dateien(o / "andere");
    {
      CSichereDatei datei((o / "seite.html").string());
      ASSERT_TRUE(datei.Offen()) << std::strerror(errno);
      datei.Strom() << "neu\n";
      // Still the old file at the target; the new one beside it.
      const fs::path ordnerZiel = (o / fall.ziel).parent_path();
      const std::string temporaer = std::string(".") + fs::path(fall.ziel).filename().string() +
                                    '.' + std::to_string(::getpid()) + ".tmp";
      EXPECT_TRUE(fs::exists(ordnerZiel / temporaer));
      EXPECT_EQ(fs::exists(o / fall.ziel), fall.vorhanden);
      ASSERT_TRUE(datei.Uebernehmen()) << std::strerror(errno);
    }
    EXPECT_TRUE(fs::is_symlink(o / "seite.html"));
    EXPECT_EQ(fs::read_symlink(o / "seite.html"), fs::path(fall.verweis));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(o / fall.ziel)));
    EXPECT_EQ(LiesDatei(o / fall.ziel), "neu\n");
    // Nothing new but the target where there was none, no temporary file.
    std::vector<std::string> erwartet = vorher;
    std::vector<std::string> erwartetAndere = vorherAndere;
    if (!fall.vorhanden) erwartetAndere.push_back(fs::path(fall.ziel).filename().string());
    EXPECT_EQ(Dateien(o), erwartet);
    EXPECT_EQ(Dateien(o / "andere"), erwartetAndere);
  }
}

// A named pipe is written, not replaced: a reader gets the whole text. With
// no reader the file is refused at once (ENXIO) instead of waiting.
TEST(SichereDatei, PipeWirdBeschriebenNichtErsetzt) {
  CTempVerzeichnis ordner;
  const fs::path rohr = ordner.Pfad() / "rohr";
  ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
  // More than a pipe holds, so that the writer has to wait for the reader.
  const std::string text(300000, 'x');
  {
    CPipenLeser leser(rohr);
    ASSERT_TRUE(leser.Offen());
    CSichereDatei datei(rohr.string());
    ASSERT_TRUE(datei.Offen()) << std::strerror(errno);
    datei.Strom() << text;
    EXPECT_TRUE(datei.Uebernehmen()) << std::strerror(errno);
    EXPECT_EQ(leser.Text(), text);
  }
  {
    errno = 0;
    CSichereDatei datei(rohr.string());
    EXPECT_FALSE(datei.Offen());
    EXPECT_EQ(errno, ENXIO);
  }
  EXPECT_TRUE(IstPipe(rohr));
  EXPECT_EQ(Dateien(ordner.Pfad()), std::vector<std::string>{"rohr"});
}

// A regular file reached through /proc (as /dev/stdout leads to the file
// standard output was sent to) is the file the process has open: the text
// is added to it, the file is not replaced by another.
TEST(SichereDatei, OffeneDateiUeberProcWirdErgaenzt) {
  CTempVerzeichnis ordner;
  const fs::path aus = ordner.Pfad() / "aus.txt";
  ordner.Schreibe("aus.txt", "Tabelle\n");
  const int offen = ::open(aus.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(offen, 0);
  const fs::path ueberProc = "/proc/self/fd/" + std::to_string(offen);
  if (!fs::is_symlink(ueberProc)) {
    ::close(offen);
    GTEST_SKIP() << "kein /proc/self/fd auf diesem System";
  }
  struct stat vorher {};
  ASSERT_EQ(::stat(aus.c_str(), &vorher), 0);
  {
    CSichereDatei datei(ueberProc.string());
    ASSERT_TRUE(datei.Offen()) << std::strerror(errno);
    datei.Strom() << "Seite\n";
    EXPECT_TRUE(datei.Uebernehmen()) << std::strerror(errno);
  }
  ::close(offen);
  struct stat nachher {};
  ASSERT_EQ(::stat(aus.c_str(), &nachher), 0);
  EXPECT_EQ(nachher.st_ino, vorher.st_ino);
  EXPECT_EQ(LiesDatei(aus), "Tabelle\nSeite\n");
  EXPECT_EQ(Dateien(ordner.Pfad()), std::vector<std::string>{"aus.txt"});
}

// A device is written and stays the device: one that takes everything (as
// /dev/null), and one that is always full (as /dev/full), whose failure is
// reported.
TEST(SichereDatei, GeraetBleibtGeraet) {
  CTempVerzeichnis ordner;
  std::string grund;
  const fs::path leer = Geraet(ordner.Pfad(), "leer", 3, grund);
  if (leer.empty()) GTEST_SKIP() << grund;
  const fs::path voll = Geraet(ordner.Pfad(), "voll", 7, grund);
  ASSERT_FALSE(voll.empty()) << grund;
  {
    CSichereDatei datei(leer.string());
    ASSERT_TRUE(datei.Offen()) << std::strerror(errno);
    datei.Strom() << "Seite\n";
    EXPECT_TRUE(datei.Uebernehmen()) << std::strerror(errno);
  }
  {
    CSichereDatei datei(voll.string());
    ASSERT_TRUE(datei.Offen()) << std::strerror(errno);
    datei.Strom() << "Seite\n";
    errno = 0;
    EXPECT_FALSE(datei.Uebernehmen());
    EXPECT_EQ(errno, ENOSPC);
  }
  EXPECT_TRUE(IstGeraet(leer));
  EXPECT_TRUE(IstGeraet(voll));
  EXPECT_EQ(Dateien(ordner.Pfad()), (std::vector<std::string>{"leer", "voll"}));
}

// The program: the page through a link, into a pipe with and without a
// reader, onto a full device.
TEST(SeiteZiel, VerweisFuehrtZurSeite) {
  CWm2022 ordner;
  fs::create_directory(ordner.Pfad() / "seiten");
  ordner.Schreibe("seiten/wm.html", "alt\n");
  fs::create_symlink("seiten/wm.html", ordner.Pfad() / "seite.html");
  const SLauf ohne = StarteProgramm(ordner.Pfad(), kKurz, "");
  const SLauf lauf = StarteProgramm(ordner.Pfad(), MitSeite("seite.html"), "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.aus, ohne.aus);
  EXPECT_TRUE(fs::is_symlink(ordner.Pfad() / "seite.html"));
  const std::string seite = LiesDatei(ordner.Pfad() / "seiten/wm.html");
  EXPECT_EQ(seite.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(seite.find("</html>"), std::string::npos);
  EXPECT_EQ(Dateien(ordner.Pfad() / "seiten"), std::vector<std::string>{"wm.html"});
}

TEST(SeiteZiel, PipeMitLeserBekommtDieSeite) {
  CWm2022 ordner;
  const fs::path rohr = ordner.Pfad() / "rohr";
  ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
  CPipenLeser leser(rohr);
  ASSERT_TRUE(leser.Offen());
  // The program opens the pipe before its runs and writes at the end; the
  // reader reads all along, so a page larger than the pipe holds goes
  // through.
  const SLauf lauf = StarteProgramm(ordner.Pfad(), MitSeite("rohr"), "");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::string seite = leser.Text();
  EXPECT_EQ(seite.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(seite.find("</html>"), std::string::npos);
  EXPECT_TRUE(IstPipe(rohr));
  EXPECT_EQ(Dateien(ordner.Pfad()),
            (std::vector<std::string>{"rangliste.txt", "rohr", "spielplan.txt"}));
}

TEST(SeiteZiel, PipeOhneLeserIstEinFehler) {
  CWm2022 ordner;
  const fs::path rohr = ordner.Pfad() / "rohr";
  ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
  // Nobody reads: the program does not wait, it says so before the runs.
  const SLauf lauf = StarteProgramm(ordner.Pfad(), MitSeite("rohr"), "");
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.aus, "");
  EXPECT_EQ(lauf.fehler,
            "wm-prognose: Die Seite 'rohr' kann nicht geschrieben werden (niemand liest "
            "daraus).\n");
  EXPECT_TRUE(IstPipe(rohr));
  EXPECT_EQ(Dateien(ordner.Pfad()),
            (std::vector<std::string>{"rangliste.txt", "rohr", "spielplan.txt"}));
}

TEST(SeiteZiel, VollesGeraetBleibtUndIstEinFehler) {
  CWm2022 ordner;
  std::string grund;
  const fs::path voll = Geraet(ordner.Pfad(), "voll", 7, grund);
  if (voll.empty()) GTEST_SKIP() << grund;
  const SLauf ohne = StarteProgramm(ordner.Pfad(), kKurz, "");
  const SLauf lauf = StarteProgramm(ordner.Pfad(), MitSeite("voll"), "");
  EXPECT_EQ(lauf.status, 1);
  // The table is out before the page is written.
  EXPECT_EQ(lauf.aus, ohne.aus);
  EXPECT_EQ(lauf.fehler,
            "wm-prognose: Die Seite 'voll' konnte nicht ganz geschrieben werden (kein Platz mehr "
            "auf dem Geraet).\n");
  EXPECT_TRUE(IstGeraet(voll));
  EXPECT_EQ(Dateien(ordner.Pfad()),
            (std::vector<std::string>{"rangliste.txt", "spielplan.txt", "voll"}));
}

namespace {

// The program on a forecast that does not end by itself, with the page
// "seite.html", started in `ordner`; returns once the heading of the
// table is out, that is once the page's temporary file exists.
pid_t LangePrognoseStarten(const fs::path& ordner) {
  const pid_t kind = fork();
  if (kind == 0) {
    if (chdir(ordner.c_str()) != 0) _exit(127);
    if (!freopen("aus.txt", "w", stdout) || !freopen("fehler.txt", "w", stderr)) _exit(127);
    execl(WM_PROGRAMM, WM_PROGRAMM, "--prognose", "4294967295", "--seed", "1", "--threads", "1",
          "--html", "seite.html", static_cast<char*>(nullptr));
    _exit(127);
  }
  for (int i = 0; i < 1200 && kind > 0 && LiesDatei(ordner / "aus.txt").empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return kind;
}

std::string Temporaer(pid_t kind) {
  return ".seite.html." + std::to_string(kind) + ".tmp";
}

}  // namespace

// SIGHUP (the terminal closed) stops the runs as Ctrl-C does: the table of
// the blocks played, status 129, no page, and the temporary file is gone.
TEST(SeiteZiel, SighupLaesstKeineTemporaereDatei) {
  CWm2022 ordner;
  ordner.Schreibe("seite.html", "die Seite des letzten Laufs\n");
  const pid_t kind = LangePrognoseStarten(ordner.Pfad());
  ASSERT_GT(kind, 0);
  ASSERT_FALSE(LiesDatei(ordner.Pfad() / "aus.txt").empty()) << "keine Ueberschrift";
  EXPECT_TRUE(fs::exists(ordner.Pfad() / Temporaer(kind)));
  ASSERT_EQ(kill(kind, SIGHUP), 0);
  int status = 0;
  ASSERT_EQ(waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 129);
  const std::string fehler = LiesDatei(ordner.Pfad() / "fehler.txt");
  EXPECT_EQ(fehler.rfind("wm-prognose: Abgebrochen nach ", 0), 0u) << fehler;
  EXPECT_NE(fehler.find(" von 4294967295 Turnieren; keine Seite geschrieben.\n"), std::string::npos)
      << fehler;
  EXPECT_EQ(LiesDatei(ordner.Pfad() / "seite.html"), "die Seite des letzten Laufs\n");
  EXPECT_EQ(Dateien(ordner.Pfad()),
            (std::vector<std::string>{"aus.txt", "fehler.txt", "rangliste.txt", "seite.html",
                                      "spielplan.txt"}));
}

// A second signal ends the program at once, killed by it as without the
// program's handler, and still removes the temporary file. The program is
// held (SIGSTOP) while both are sent, so that it meets the second before
// it could end after the first.
TEST(SeiteZiel, ZweitesSignalEntferntDieTemporaereDatei) {
  for (const auto& [erstes, zweites] :
       {std::pair{SIGINT, SIGTERM}, std::pair{SIGHUP, SIGINT}, std::pair{SIGTERM, SIGHUP}}) {
    SCOPED_TRACE(std::string(strsignal(erstes)) + ", dann " + strsignal(zweites));
    CWm2022 ordner;
    ordner.Schreibe("seite.html", "die Seite des letzten Laufs\n");
    const pid_t kind = LangePrognoseStarten(ordner.Pfad());
    ASSERT_GT(kind, 0);
    ASSERT_FALSE(LiesDatei(ordner.Pfad() / "aus.txt").empty()) << "keine Ueberschrift";
    EXPECT_TRUE(fs::exists(ordner.Pfad() / Temporaer(kind)));
    ASSERT_EQ(kill(kind, SIGSTOP), 0);
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, WUNTRACED), kind);
    ASSERT_TRUE(WIFSTOPPED(status));
    ASSERT_EQ(kill(kind, erstes), 0);
    ASSERT_EQ(kill(kind, zweites), 0);
    ASSERT_EQ(kill(kind, SIGCONT), 0);
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_TRUE(WTERMSIG(status) == erstes || WTERMSIG(status) == zweites) << WTERMSIG(status);
    EXPECT_EQ(LiesDatei(ordner.Pfad() / "seite.html"), "die Seite des letzten Laufs\n");
    EXPECT_EQ(Dateien(ordner.Pfad()),
              (std::vector<std::string>{"aus.txt", "fehler.txt", "rangliste.txt", "seite.html",
                                        "spielplan.txt"}));
  }
}
