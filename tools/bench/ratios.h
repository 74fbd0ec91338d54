// Costs that are judged against a plain loop timed in the same run, so that a limit holds on any machine.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

// Called by the yardstick, one iteration of which handles that many elements.
void SetAsYardstick(benchmark::State& state, int elements);

// Called by a benchmark whose iteration is that many operations, each allowed `limit` times the yardstick's element.
void SetRatioLimit(benchmark::State& state, int operations, double limit);

// The usual table, and after it the ratios. Of repeated runs the fastest counts.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  bool IsWithinLimits() const { return _isWithinLimits; }

 private:
  struct Cost {
    std::string Name;
    double Nanoseconds = 0;  // of processor time, for one operation
    double Limit = 0;        // 0 for the yardstick
  };

  void Record(const Cost& cost);

  std::vector<Cost> _costs;
  bool _isWithinLimits = true;
};

}  // namespace bench
