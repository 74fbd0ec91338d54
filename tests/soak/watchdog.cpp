#include "soak/watchdog.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

namespace support {
namespace {

// Each is some ten times what a start of the game takes.
#ifdef __SANITIZE_ADDRESS__
constexpr int kMostSeconds = 60;
constexpr int kMostMegabytes = 2000;
#else
constexpr int kMostSeconds = 10;
constexpr int kMostMegabytes = 1000;
#endif

[[noreturn]] void Bark(const char* why) {
  fmt::print(stderr, "Watchdog: {}\n", why);
  std::abort();
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

// Without the handler, a refused allocation would be caught and logged like any clear error.
Watchdog::Watchdog()
    : _previousHandler(std::set_new_handler([] { Bark("an allocation was refused"); })),
      _thread([this](const std::stop_token& stop) { Watch(stop); }) {}

Watchdog::~Watchdog() { std::set_new_handler(_previousHandler); }

void Watchdog::Watch(const std::stop_token& stop) const {
  while (!stop.stop_requested()) {
    const std::clock_t startedAt = _startedAt;
    if (std::clock() - startedAt > kMostSeconds * CLOCKS_PER_SEC) Bark("the work hangs");
    if (PeakMegabytes() > kMostMegabytes) Bark("the work takes a huge amount of memory");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace support
