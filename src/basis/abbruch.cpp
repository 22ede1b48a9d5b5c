#include "basis/abbruch.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace wm {

namespace {

// Lock-free, so that the handler may use them.
std::atomic<int> signal_{0};
static_assert(std::atomic<int>::is_always_lock_free);

// The temporary file's path, ready for unlink in the handler: written
// while `gemerkt_` is false, read only while it is true.
char temporaer_[4096];
std::atomic<bool> gemerkt_{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void SignalMerken(int nummer) {
  int keins = 0;
  if (signal_.compare_exchange_strong(keins, nummer, std::memory_order_relaxed)) return;
  // A second signal ends the program at once, as it would without the
  // handler, and leaves no temporary file behind. unlink, signal and raise
  // are safe in a handler; the signal is delivered when the handler
  // returns.
  if (gemerkt_.load(std::memory_order_acquire)) ::unlink(temporaer_);
  std::signal(nummer, SIG_DFL);
  std::raise(nummer);
}

}  // namespace

void AbbruchAbfangen() {
  for (const int nummer : {SIGINT, SIGTERM, SIGHUP}) std::signal(nummer, SignalMerken);
}

bool Abgebrochen() {
  return signal_.load(std::memory_order_relaxed) != 0;
}

int AbbruchStatus() {
  return 128 + signal_.load(std::memory_order_relaxed);
}

void TemporaereDateiMerken(const std::string& pfad) {
  gemerkt_.store(false, std::memory_order_release);
  if (pfad.empty() || pfad.size() >= sizeof temporaer_) return;
  std::memcpy(temporaer_, pfad.c_str(), pfad.size() + 1);
  gemerkt_.store(true, std::memory_order_release);
}

}  // namespace wm
