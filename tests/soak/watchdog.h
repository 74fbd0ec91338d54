// Ends the process when a piece of work hangs or takes a huge amount of memory. It counts processor time, so a busy
// machine doesn't set it off.
#pragma once

#include <atomic>
#include <ctime>
#include <new>
#include <thread>

namespace support {

class Watchdog {
 public:
  Watchdog();
  ~Watchdog();

  // The next piece of work begins.
  void Reset() { _startedAt = std::clock(); }

 private:
  void Watch(const std::stop_token& stop) const;

  std::new_handler _previousHandler;
  std::atomic<std::clock_t> _startedAt = std::clock();
  std::jthread _thread;
};

}  // namespace support
