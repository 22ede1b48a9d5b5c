#ifndef WM_ZUFALL_H
#define WM_ZUFALL_H

#include <array>
#include <cstdint>
#include <pcg_random.hpp>
#include <vector>

namespace wm {

class CVorrat;

// A position in a CVorrat, for a loop that takes many draws in a row (the
// matches of a group): a copy the compiler keeps in registers, where the
// supply's own position would be stored and reloaded at every draw. Take it
// with CVorrat::Zieher and hand it back with CVorrat::Zurueck; nothing else
// may draw from the supply in between.
class CZieher {
 public:
  // How many draws may follow one Bereit.
  static constexpr int kReserve = 32;

  // Makes sure that the next kReserve draws are there.
  void Bereit();
  // The next draw, 0 ... 32767. REQUIRES: fewer than kReserve draws since
  // the latest Bereit.
  int operator()() { return *naechste_++; }
  // The next draws, to look at before they are taken: up to kReserve, less
  // those taken since the latest Bereit.
  const std::uint16_t* Vorschau() const { return naechste_; }
  // Takes the next `anzahl` draws as they were looked at. REQUIRES: with the
  // draws since the latest Bereit, no more than kReserve.
  void Nimm(int anzahl) { naechste_ += anzahl; }

 private:
  friend class CVorrat;
  const std::uint16_t* naechste_ = nullptr;
  const std::uint16_t* ende_ = nullptr;  // the block's end; the reserve follows
  CVorrat* vorrat_ = nullptr;
};

// The draws of a pcg32, worked out ahead a block at a time: exactly the
// draws `rng() >> 17` the generator gives one after another, in the same
// order. A pcg32 computes each state from the one before, so drawing one by
// one waits for every step in turn. A block is computed instead as several
// stretches side by side, each state from the one as many steps before,
// which takes a fraction of the time: eight at once in vector registers
// where the processor has AVX-512, four otherwise. The generator's state,
// multiplier and increment come from its own text form (operator<<), once;
// the block's outputs are worked out from them as pcg32 does (XSH RR).
// Both ways give the same draws; tests compare them with pcg32's own.
class CVorrat {
 public:
  static constexpr int kBlock = 1024;

  explicit CVorrat(const pcg32& rng = pcg32(0)) { Setze(rng); }
  // Starts afresh: the next draw is the one `rng` would give next.
  void Setze(const pcg32& rng);

  // The next draw, 0 ... 32767.
  int Ziehe() {
    if (pos_ >= kBlock) [[unlikely]]
      pos_ = static_cast<std::uint32_t>(Weiter(puffer_.data() + pos_) - puffer_.data());
    return puffer_[pos_++];
  }

  // The generator after the draws taken so far: its next output gives the
  // next draw. Takes a few dozen steps of arithmetic.
  pcg32 Generator() const {
    pcg32 rng = anfang_;
    rng.advance(pos_);
    return rng;
  }

  CZieher Zieher() {
    CZieher zieher;
    zieher.naechste_ = puffer_.data() + pos_;
    zieher.ende_ = puffer_.data() + kBlock;
    zieher.vorrat_ = this;
    return zieher;
  }
  void Zurueck(const CZieher& zieher) {
    pos_ = static_cast<std::uint32_t>(zieher.naechste_ - puffer_.data());
  }

  // Which way blocks are worked out; both give the same draws. The vector
  // way is taken where the processor has it, unless switched off here
  // (for the tests that compare the two).
  static bool VektorMoeglich();
  static void VektorErlauben(bool erlaubt);

 private:
  friend class CZieher;

  // Works out the block from zustand_ on, with the reserve after it (the
  // next block's first draws), and sets zustand_ to the next block's start.
  void Fuellen();
  // Moves on to the next block, once the draws up to `naechste` (at or past
  // this block's end, in the reserve) are taken; returns the place of the
  // next draw in the new block.
  const std::uint16_t* Weiter(const std::uint16_t* naechste);

  pcg32 anfang_;  // the generator before the block's first draw
  // The raw state where the next block begins (while Fuellen works: where
  // this one begins), and one step: state times multiplier plus increment.
  std::uint64_t zustand_ = 0;
  std::uint64_t multiplikator_ = 0;
  std::uint64_t inkrement_ = 0;
  alignas(64) std::array<std::uint16_t, kBlock + CZieher::kReserve> puffer_;
  std::uint32_t pos_ = 0;  // the next draw's place, at most kBlock + kReserve
};

inline void CZieher::Bereit() {
  if (naechste_ >= ende_) [[unlikely]]
    naechste_ = vorrat_->Weiter(naechste_);
}

// The one source of random draws for the whole run. Every draw is an integer
// from 0 to 32767, the upper 15 bits of one pcg32 output, so that the same
// seed gives the same tournament on every platform.
//
// Tests can replace the generator by a scripted sequence of draws; once the
// script is used up, draws come from the generator again.
class CZufall {
 public:
  static constexpr int kMaximum = 32767;

  explicit CZufall(std::uint32_t seed = 0) : vorrat_(pcg32(seed)) {}

  // Starts the generator afresh from the seed and forgets any script.
  void Saeen(std::uint32_t seed);

  // The next draw, 0 ... 32767.
  int Ziehe() {
    if (SkriptAktiv()) [[unlikely]]
      return skript_[skriptPos_++];
    return vorrat_.Ziehe();
  }

  // The generator as it stands after the draws taken so far, and a new one
  // to draw from next; the script is kept.
  pcg32 Generator() const { return vorrat_.Generator(); }
  void SetGenerator(const pcg32& rng) { vorrat_.Setze(rng); }

  // For a loop that takes every draw of a long stretch itself, such as the
  // runs of an analysis: the generator's draws, worked out ahead. Drawing
  // from it gives exactly the draws Ziehe would give, as long as no script
  // is pending.
  bool SkriptAktiv() const { return skriptPos_ < skript_.size(); }
  CVorrat& Vorrat() { return vorrat_; }
  static int ZiehungAus(pcg32& rng) { return static_cast<int>(rng() >> 17); }

  // Calls `zug` with a function that gives the next draw, for a batch of
  // draws in a row (the matches of a group). The draws are exactly those
  // Ziehe would give; without a pending script they come through a CZieher,
  // which stays in registers for the whole batch. Nothing else may draw
  // while `zug` runs.
  template <class Zug>
  void Ziehungen(Zug&& zug) {
    if (SkriptAktiv()) [[unlikely]] {
      zug([this] { return Ziehe(); });
      return;
    }
    CZieher zieher = vorrat_.Zieher();
    zug([&zieher] {
      zieher.Bereit();
      return zieher();
    });
    vorrat_.Zurueck(zieher);
  }

  // Draws to hand out, in this order, before the generator is asked again.
  void Skript(std::vector<int> ziehungen);
  // How many scripted draws have not been taken yet.
  std::size_t SkriptRest() const { return skript_.size() - skriptPos_; }

 private:
  CVorrat vorrat_;
  std::vector<int> skript_;
  std::size_t skriptPos_ = 0;
};

// The generator of the run. Seeded once by the driver. Each thread has one
// of its own: the dialogue's is the main thread's; a thread that plays runs
// of the forecast table sets its own to each block's generator.
inline CZufall& Zufall() {
  thread_local CZufall zufall;
  return zufall;
}

}  // namespace wm

#endif  // WM_ZUFALL_H
