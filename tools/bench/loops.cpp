/*
 * Hands each benchmark's figures to the results table by way of Google Benchmark's own label and
 * counters. A benchmark calls one of the Report functions once its loop is over, and FastestRuns
 * reads the same values back for each repetition, keeping the least processor time per operation.
 * MeasureLoops sets the order: flags first, then the runs, and the rows only when all repetitions
 * are in.
 */
#include "tools/bench/loops.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace bench {
namespace {

enum class Kind { Time, Yardstick, Ratio };

void Report(benchmark::State& state, const std::string& name, Kind kind, int operations, double limit) {
  state.SetLabel(name);
  state.counters["kind"] = static_cast<int>(kind);
  state.counters["operations"] = operations;
  state.counters["limit"] = limit;
}

class FastestRuns final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& /*context*/) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions the library also reports aggregates such as the mean, which are not runs
      // and must not compete for the fastest.
      if (run.run_type == Run::RT_Iteration) Record(run);
    }
  }

  void AddTo(Table& table) const {
    double yardstick = 0;
    // The yardstick's time is picked up on the way, so its benchmark has to be registered before
    // those reported as ratios.
    for (const auto& [place, cost] : _costs) {
      const std::optional<Limit> limit = cost.Allowed > 0 ? std::optional(AtMost(cost.Allowed)) : std::nullopt;
      switch (cost.Use) {
        case Kind::Time: table.Add(cost.Name, cost.Seconds * 1e3, "ms", limit); break;
        case Kind::Yardstick:
          yardstick = cost.Seconds;
          table.Add(cost.Name, cost.Seconds * 1e9, "ns");
          break;
        case Kind::Ratio: table.Add(cost.Name, cost.Seconds / yardstick, "x", limit); break;
      }
    }
  }

 private:
  struct Cost {
    std::string Name;
    Kind Use = Kind::Time;
    double Allowed = 0;
    double Seconds = std::numeric_limits<double>::infinity();  // of processor time, for one operation
  };

  void Record(const Run& run) {
    Cost& cost = _costs[{run.family_index, run.per_family_instance_index}];
    // An iteration may hold many operations: 1000 iterations of 64 make 64000, so 0.064 s in all
    // comes to 1 microsecond each.
    const double operations = static_cast<double>(run.iterations) * run.counters.at("operations");
    // The minimum is taken before the assignment, so it still sees the best of the earlier
    // repetitions, or infinity at the first.
    cost = {run.report_label, static_cast<Kind>(run.counters.at("kind").value), run.counters.at("limit"),
            std::min(cost.Seconds, run.cpu_accumulated_time / operations)};
  }

  std::map<std::pair<int64_t, int64_t>, Cost> _costs;  // in the order of registration
};

// Short runs in a shuffled order: a busy moment of the machine then spoils no benchmark's every run.
void Configure() {
  // Static, so that the strings outlive this call, which gives the library pointers into them.
  static std::array<std::string, 4> words = {"bench", "--benchmark_repetitions=8", "--benchmark_min_time=0.05",
                                             "--benchmark_enable_random_interleaving"};
  std::vector<char*> arguments;
  arguments.reserve(words.size());
  for (std::string& word : words) arguments.push_back(word.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
}

}  // namespace

void ReportTime(benchmark::State& state, const std::string& name, double limitMilliseconds) {
  Report(state, name, Kind::Time, 1, limitMilliseconds);
}

void ReportYardstick(benchmark::State& state, const std::string& name, int elements) {
  Report(state, name, Kind::Yardstick, elements, 0);
}

void ReportRatio(benchmark::State& state, const std::string& name, int operations, double limit) {
  Report(state, name, Kind::Ratio, operations, limit);
}

void MeasureLoops(Table& table) {
  Configure();
  FastestRuns runs;
  benchmark::RunSpecifiedBenchmarks(&runs);
  benchmark::Shutdown();
  runs.AddTo(table);
}

}  // namespace bench
