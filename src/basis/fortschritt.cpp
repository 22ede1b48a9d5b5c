/*
 * Draws a progress line with percentage and estimated time left, rewriting it in place. Pruefen
 * and Stand take in the number of finished runs, Stand decides whether a new line is due, and Ende
 * wipes the last one. They share `breite_`, the width of the longest line so far, where 0 means
 * that nothing is on the screen.
 */
#include "basis/fortschritt.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace wm {

namespace {

double Sekunden() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

CFortschritt::CFortschritt(std::uint64_t gesamt)
    : CFortschritt(gesamt, isatty(STDERR_FILENO) == 1, Sekunden, nullptr, kTakt) {}

CFortschritt::CFortschritt(std::uint64_t gesamt, bool terminal, Uhr uhr, std::ostream* aus,
                           std::uint32_t takt)
    : gesamt_(gesamt),
      terminal_(terminal),
      // Off the terminal the countdown never runs out: the loop pays one
      // decrement per run and nothing else.
      countdown_(terminal ? (takt == 0 ? 1 : takt) : std::numeric_limits<std::uint64_t>::max()),
      takt_(takt == 0 ? 1 : takt),
      uhr_(std::move(uhr)),
      aus_(aus) {
  if (terminal) start_ = zuletzt_ = uhr_();
}

void CFortschritt::Pruefen() {
  countdown_ = takt_;
  // Adds a whole interval, so it is right only once the countdown has run out.
  Stand(erledigt_ + takt_);
}

void CFortschritt::Stand(std::uint64_t erledigt) {
  erledigt_ = erledigt;
  if (!terminal_ || erledigt_ >= gesamt_) return;  // the end is near; Ende() wipes the line
  const double jetzt = uhr_();
  if (jetzt - start_ <= kVerzoegerung) return;
  // The first line is not held back by the minimum gap, since `breite_` is still 0.
  if (breite_ != 0 && jetzt - zuletzt_ < kAbstand) return;
  zuletzt_ = jetzt;
  std::string zeile = Text(erledigt_, gesamt_, jetzt - start_);
  const std::size_t laenge = zeile.size();
  // A shorter line must cover what is left of the longer one before it.
  if (laenge < breite_) zeile.append(breite_ - laenge, ' ');
  zeile.insert(zeile.begin(), '\r');
  Schreibe(zeile);
  if (laenge > breite_) breite_ = laenge;
}

void CFortschritt::Ende() {
  if (breite_ == 0) return;
  // Two more than the width: a carriage return at each end, so the cursor finishes at the start of
  // the empty line.
  std::string leer(breite_ + 2, ' ');
  leer.front() = '\r';
  leer.back() = '\r';
  Schreibe(leer);
  breite_ = 0;
}

std::string CFortschritt::Text(std::uint64_t erledigt, std::uint64_t gesamt, double vergangen) {
  // Rounded down: 199 of 200 shows 99, not 100.
  const std::uint64_t prozent = gesamt == 0 ? 100 : erledigt * 100 / gesamt;
  std::string text = "Berechnung laeuft: " + std::to_string(prozent) + " % erledigt";
  if (erledigt == 0 || erledigt >= gesamt) return text;
  // Assumes the pace so far: 25 of 100 runs in 10 s leave 10 * 75 / 25 = 30 s.
  const double rest =
      vergangen * static_cast<double>(gesamt - erledigt) / static_cast<double>(erledigt);
  const auto sekunden = static_cast<std::uint64_t>(std::ceil(rest));
  if (sekunden < 120) return text + ", noch ca. " + std::to_string(sekunden) + " s";
  // Minutes are rounded up: 121 s become 3 min.
  return text + ", noch ca. " + std::to_string((sekunden + 59) / 60) + " min";
}

void CFortschritt::Schreibe(const std::string& text) {
  if (aus_ != nullptr) {
    *aus_ << text << std::flush;
    return;
  }
  // Straight to the terminal, past any redirection of std::cerr.
  std::size_t geschrieben = 0;
  while (geschrieben < text.size()) {
    const ssize_t n = ::write(STDERR_FILENO, text.data() + geschrieben, text.size() - geschrieben);
    // A failed write drops the rest of the line; the computation goes on without it.
    if (n <= 0) return;
    geschrieben += static_cast<std::size_t>(n);
  }
}

}  // namespace wm
