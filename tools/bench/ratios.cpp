/*
 * Collects the processor time of each benchmark that set a limit, and at the end prints it as a
 * multiple of the yardstick's. The two Set functions leave their numbers in the counters of the
 * state, from which ReportRuns reads them for each run. Finalize does the judging, since a ratio
 * needs the yardstick's fastest run.
 */
#include "tools/bench/ratios.h"

#include <fmt/format.h>

#include <algorithm>

namespace bench {

// The limit of 0 is what marks the yardstick, and Finalize finds it by that.
void SetAsYardstick(benchmark::State& state, int elements) { SetRatioLimit(state, elements, 0); }

void SetRatioLimit(benchmark::State& state, int operations, double limit) {
  state.counters["operations"] = operations;
  state.counters["limit"] = limit;
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Aggregates over repetitions are passed over, as are benchmarks that never set a limit.
    if (run.run_type != Run::RT_Iteration || !run.counters.contains("limit")) continue;
    const double operations = static_cast<double>(run.iterations) * run.counters.at("operations");
    Record({run.benchmark_name(), run.cpu_accumulated_time * 1e9 / operations, run.counters.at("limit")});
  }
}

void RatioReporter::Record(const Cost& cost) {
  const auto known = std::find_if(_costs.begin(), _costs.end(), [&](const Cost& old) { return old.Name == cost.Name; });
  if (known == _costs.end()) {
    _costs.push_back(cost);
  } else {
    known->Nanoseconds = std::min(known->Nanoseconds, cost.Nanoseconds);
  }
}

void RatioReporter::Finalize() {
  const auto yardstick = std::find_if(_costs.begin(), _costs.end(), [](const Cost& cost) { return cost.Limit == 0; });
  // Without a yardstick there is nothing to divide by, so no ratio is printed or judged.
  if (yardstick == _costs.end()) return;

  GetOutputStream() << fmt::format("\n{:<32}{:>12}{:>10}{:>10}\n", "For one operation", "ns", "ratio", "limit");
  for (const Cost& cost : _costs) {
    const double ratio = cost.Nanoseconds / yardstick->Nanoseconds;
    // With a yardstick of 4 ns, an operation of 12 ns has the ratio 3, which is over a limit of
    // 2.5 but not over one of 3.
    const bool isOver = cost.Limit > 0 && ratio > cost.Limit;
    _isWithinLimits = _isWithinLimits && !isOver;
    GetOutputStream() << fmt::format("{:<32}{:>12.2f}{:>10.2f}{:>10}{}\n", cost.Name, cost.Nanoseconds, ratio,
                                     cost.Limit > 0 ? fmt::format("{}", cost.Limit) : "-", isOver ? "  over" : "");
  }
}

}  // namespace bench
