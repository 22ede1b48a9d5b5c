#include "basis/abbruch.h"

#include <atomic>
#include <csignal>

namespace wm {

namespace {

// Lock-free, so that the handler may set them.
std::atomic<int> signal_{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void SignalMerken(int nummer) {
  signal_.store(nummer, std::memory_order_relaxed);
  // A second Ctrl-C ends the program at once.
  std::signal(nummer, SIG_DFL);
}

}  // namespace

void AbbruchAbfangen() {
  std::signal(SIGINT, SignalMerken);
  std::signal(SIGTERM, SignalMerken);
}

bool Abgebrochen() {
  return signal_.load(std::memory_order_relaxed) != 0;
}

int AbbruchStatus() {
  return 128 + signal_.load(std::memory_order_relaxed);
}

}  // namespace wm
