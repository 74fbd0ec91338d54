// Runs the benchmarks and prints their table. Takes Google Benchmark's options, and fails if a ratio is over its limit.

#include <benchmark/benchmark.h>

#include "tools/bench/ratios.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.IsWithinLimits() ? 0 : 1;
}
