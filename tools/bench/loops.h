// Parts of the engine on their own, each timed in a loop by Google Benchmark. A benchmark ends by saying how its row
// of the table reads. Of several runs the fastest counts.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "tools/bench/table.h"

namespace bench {

// The time of one iteration; 0 for no limit.
void ReportTime(benchmark::State& state, const std::string& name, double limitMilliseconds = 0);

// The plain loop against which ratios are judged, so that their limits hold on any machine.
void ReportYardstick(benchmark::State& state, const std::string& name, int elements);

// An iteration is that many operations, each allowed `limit` times the yardstick's element.
void ReportRatio(benchmark::State& state, const std::string& name, int operations, double limit);

void MeasureLoops(Table& table);

}  // namespace bench
