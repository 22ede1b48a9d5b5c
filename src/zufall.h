#ifndef WM_ZUFALL_H
#define WM_ZUFALL_H

#include <cstdint>
#include <pcg_random.hpp>
#include <vector>

// The one source of random draws for the whole run. Every draw is an integer
// from 0 to 32767, the upper 15 bits of one pcg32 output, so that the same
// seed gives the same tournament on every platform.
//
// Tests can replace the generator by a scripted sequence of draws; once the
// script is used up, draws come from the generator again.
class CZufall {
 public:
  static constexpr int kMaximum = 32767;

  explicit CZufall(std::uint32_t seed = 0) : rng_(seed) {}

  // Starts the generator afresh from the seed and forgets any script.
  void Saeen(std::uint32_t seed);

  // The next draw, 0 ... 32767.
  int Ziehe() {
    if (SkriptAktiv()) [[unlikely]]
      return skript_[skriptPos_++];
    return ZiehungAus(rng_);
  }

  // For a loop that takes every draw of a long stretch itself, such as the
  // runs of an analysis: it copies the generator out, draws from the copy
  // with ZiehungAus, and copies it back. Those are exactly the draws Ziehe
  // would give, as long as no script is pending and nothing else draws in
  // between.
  bool SkriptAktiv() const { return skriptPos_ < skript_.size(); }
  pcg32& Generator() { return rng_; }
  static int ZiehungAus(pcg32& rng) { return static_cast<int>(rng() >> 17); }

  // Calls `zug` with a function that gives the next draw, for a batch of
  // draws in a row (the matches of a group). The draws are exactly those
  // Ziehe would give; without a pending script they come from a local copy
  // of the generator, which the compiler keeps in registers for the whole
  // batch instead of storing and reloading its state at every draw. Nothing
  // else may draw while `zug` runs.
  template <class Zug>
  void Ziehungen(Zug&& zug) {
    if (SkriptAktiv()) [[unlikely]] {
      zug([this] { return Ziehe(); });
      return;
    }
    pcg32 lokal = rng_;
    zug([&lokal] { return ZiehungAus(lokal); });
    rng_ = lokal;
  }

  // Draws to hand out, in this order, before the generator is asked again.
  void Skript(std::vector<int> ziehungen);
  // How many scripted draws have not been taken yet.
  std::size_t SkriptRest() const { return skript_.size() - skriptPos_; }

 private:
  pcg32 rng_;
  std::vector<int> skript_;
  std::size_t skriptPos_ = 0;
};

// The generator of the run. Seeded once by the driver. Each thread has one
// of its own: the dialogue's is the main thread's; a thread that plays
// runs of the forecast table from a generator it holds itself lends that
// generator to its own object whenever a ranking draws through it.
inline CZufall& Zufall() {
  thread_local CZufall zufall;
  return zufall;
}

#endif  // WM_ZUFALL_H
