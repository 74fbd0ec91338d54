#include "tools/playtest/frame_stats.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace playtest {
namespace {

double ResidentMegabytes() {
  double allPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

Json Timings::Summary() const {
  if (_milliseconds.empty()) return nullptr;
  std::vector<float> sorted = _milliseconds;
  std::ranges::sort(sorted);
  const auto percentile = [&](size_t percent) { return Rounded(sorted[(sorted.size() * percent + 99) / 100 - 1]); };
  return {{"median", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}};
}

Json FrameStats::Report() const {
  const auto ifDrawn = [this](int count) { return DrawCalls > 0 ? Json(count) : Json(nullptr); };
  return {{"frames", Update.Count()},        {"updateMs", Update.Summary()},
          {"renderMs", Render.Summary()},    {"drawCalls", ifDrawn(DrawCalls)},
          {"triangles", ifDrawn(Triangles)}, {"memoryMB", Rounded(ResidentMegabytes())}};
}

}  // namespace playtest
