// The table of results: each figure beside its limit, printed as soon as it is known.
#pragma once

#include <optional>
#include <string_view>

namespace bench {

struct Limit {
  double Value = 0;
  bool IsMinimum = false;
};

inline Limit AtMost(double value) { return {value, false}; }
inline Limit AtLeast(double value) { return {value, true}; }

class Table {
 public:
  static void BeginSection(std::string_view title);

  // A figure without a limit is there to explain its neighbours.
  void Add(std::string_view name, double value, std::string_view unit, std::optional<Limit> limit = {});

  int MissedLimits() const { return _missedLimits; }

 private:
  int _missedLimits = 0;
};

}  // namespace bench
