// What the frames cost on the wall clock, for the `stats` command.
#pragma once

#include <chrono>
#include <vector>

#include "tools/playtest/report.h"

namespace playtest {

class Timings {
 public:
  template <class Work>
  void Measure(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    _milliseconds.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
  }

  size_t Count() const { return _milliseconds.size(); }
  // The median, the 99th percentile and the maximum, or null if nothing was measured.
  Json Summary() const;

 private:
  std::vector<float> _milliseconds;
};

struct FrameStats {
  Timings Update;
  Timings Render;
  int DrawCalls = 0;  // the most in any picture
  int Triangles = 0;

  // With the memory that the process holds now.
  Json Report() const;
};

}  // namespace playtest
