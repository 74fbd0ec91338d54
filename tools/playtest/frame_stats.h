// What the frames cost, for the `stats` command and the benchmarks.
#pragma once

#include <ctime>
#include <vector>

#include "tools/playtest/report.h"

namespace playtest {

class Timings {
 public:
  Timings() = default;  // on the wall clock
  explicit Timings(clockid_t clock) : _clock(clock) {}

  template <class Work>
  void Measure(const Work& work) {
    const double start = Now();
    work();
    _milliseconds.push_back(static_cast<float>(Now() - start));
  }

  size_t Count() const { return _milliseconds.size(); }
  // Milliseconds. A percentile needs at least one measurement, and the 100th is the maximum.
  double Total() const;
  double Percentile(size_t percent) const;
  // The median, the 99th percentile and the maximum, or null if nothing was measured.
  Json Summary() const;

 private:
  double Now() const;

  clockid_t _clock = CLOCK_MONOTONIC;
  std::vector<float> _milliseconds;
};

double ResidentMegabytes();
// The most that the process has held at once, since it started.
double PeakMegabytes();

struct FrameStats {
  Timings Update;
  Timings UpdateWork{CLOCK_THREAD_CPUTIME_ID};  // the same without the time in which other programs ran
  Timings Render;
  Timings RenderWork{CLOCK_PROCESS_CPUTIME_ID};  // in every thread, the rasteriser's included
  int DrawCalls = 0;                             // the most in any picture
  int Triangles = 0;

  // With the memory that the process holds now.
  Json Report() const;
};

}  // namespace playtest
