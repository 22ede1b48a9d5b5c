#ifndef WM_FORTSCHRITT_H
#define WM_FORTSCHRITT_H

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace wm {

// Progress of a long batch of runs, for the user at a terminal: once the
// batch has taken more than half a second, one line on standard error says
// how much is done and about how long the rest will take. The line is
// rewritten in place at most ten times a second and wiped at the end, so
// nothing of it stays on the screen. When standard error is not a terminal
// nothing is written at all.
//
// A loop calls Schritt() once per run; that only counts down, and the
// clock is read every `takt` runs. Runs that other threads play are
// reported instead by one thread with Stand(), the total done so far.
class CFortschritt {
 public:
  using Uhr = std::function<double()>;  // seconds, from any fixed start

  // Standard error, if it is a terminal, and the steady clock.
  explicit CFortschritt(std::uint64_t gesamt);
  // For tests: whether the output counts as a terminal, the clock, where
  // the line goes, and how many runs pass between two looks at the clock.
  CFortschritt(std::uint64_t gesamt, bool terminal, Uhr uhr, std::ostream* aus, std::uint32_t takt);
  CFortschritt(const CFortschritt&) = delete;
  CFortschritt& operator=(const CFortschritt&) = delete;
  ~CFortschritt() { Ende(); }

  void Schritt() {
    if (--countdown_ == 0) [[unlikely]]
      Pruefen();
  }
  // The total of runs done so far, from whoever counts them; reads the clock
  // at every call (on a terminal), so a caller asks about ten times a second.
  void Stand(std::uint64_t erledigt);
  // Whether a line may be shown at all: standard error is a terminal.
  bool AufTerminal() const { return terminal_; }
  // Wipes the line, if one is shown. Call before the results are printed.
  void Ende();

  // The text of the line: "42 % erledigt, noch ca. 7 s" with a prefix.
  static std::string Text(std::uint64_t erledigt, std::uint64_t gesamt, double vergangen);

  static constexpr double kVerzoegerung = 0.5;  // seconds before the first line
  static constexpr double kAbstand = 0.1;       // seconds between two lines
  static constexpr std::uint32_t kTakt = 2048;  // runs between two looks at the clock

 private:
  void Pruefen();
  void Schreibe(const std::string& text);

  std::uint64_t gesamt_;
  bool terminal_;
  std::uint64_t erledigt_ = 0;
  std::uint64_t countdown_;
  std::uint32_t takt_;
  Uhr uhr_;
  std::ostream* aus_;  // null: straight to file descriptor 2
  double start_ = 0;
  double zuletzt_ = 0;
  std::size_t breite_ = 0;  // length of the line on the screen, 0 if none
};

}  // namespace wm

#endif  // WM_FORTSCHRITT_H
