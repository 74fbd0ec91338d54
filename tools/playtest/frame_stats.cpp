/*
 * Measures time on a chosen clock and memory from what Linux reports of the process, and sums both
 * up as JSON.
 */
#include "tools/playtest/frame_stats.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>

namespace playtest {

// The file counts pages: 25600 resident pages of 4096 bytes give 100. If it cannot be read, the
// result is 0.
double ResidentMegabytes() {
  double allPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
  }
  return 0;
}

double Timings::Now() const {
  timespec time{};
  clock_gettime(_clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Timings::Total() const { return std::reduce(_milliseconds.begin(), _milliseconds.end(), 0.0); }

// Takes the nearest rank: of 200 measurements the 99th percentile is the 198th smallest, as (200 *
// 99 + 99) / 100 is 198. With no measurements the index wraps round and `at` throws.
double Timings::Percentile(size_t percent) const {
  std::vector<float> sorted = _milliseconds;
  std::ranges::sort(sorted);
  return sorted.at((sorted.size() * percent + 99) / 100 - 1);
}

Json Timings::Summary() const {
  if (_milliseconds.empty()) return nullptr;
  return {{"median", Rounded(Percentile(50))}, {"p99", Rounded(Percentile(99))}, {"max", Rounded(Percentile(100))}};
}

Json FrameStats::Report() const {
  // A maximum of no draw calls counts as nothing drawn, which gives null for both figures.
  const auto ifDrawn = [this](int count) { return DrawCalls > 0 ? Json(count) : Json(nullptr); };
  return {{"frames", Update.Count()},
          {"updateMs", Update.Summary()},
          {"renderMs", Render.Summary()},
          {"drawCalls", ifDrawn(DrawCalls)},
          {"triangles", ifDrawn(Triangles)},
          {"memoryMB", Rounded(ResidentMegabytes())},
          {"peakMemoryMB", Rounded(PeakMegabytes())}};
}

}  // namespace playtest
