/*
 * Keeps a one-shot timer of processor time that each feeding winds back to 60 seconds; when it
 * runs out, the signal handler aborts the process.
 */
#include "playtest/monkey/Watchdog.h"

#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>
#include <tuple>

namespace quarnix {
namespace {

constexpr int kPatienceSeconds = 60;

// Zero disarms the timer.
void SetTimer(int seconds) {
  const itimerval timer{.it_value = {.tv_sec = seconds}};
  setitimer(ITIMER_VIRTUAL, &timer, nullptr);
}

// Calls only write and abort, which a signal handler may use.
void Bark(int /*signal*/) {
  constexpr std::string_view kMessage = "quarnix-playtest: the game hangs\n";
  std::ignore = write(STDERR_FILENO, kMessage.data(), kMessage.size());
  std::abort();
}

}  // namespace

Watchdog::Watchdog() {
  // Installed before the timer starts, as the signal's default action ends the process without a
  // message.
  std::signal(SIGVTALRM, Bark);
  Feed();
}

Watchdog::~Watchdog() { SetTimer(0); }

void Watchdog::Feed() { SetTimer(kPatienceSeconds); }

}  // namespace quarnix
