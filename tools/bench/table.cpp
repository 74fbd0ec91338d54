/*
 * Prints each row as it arrives and counts those that miss their limit; no row is stored.
 */
#include "tools/bench/table.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace bench {
namespace {

std::string Format(double value) {
  // Three digits below 100 and whole numbers from there on: 0.01234 reads 0.0123, and 1234.6 reads
  // 1235.
  return fmt::format(fmt::runtime(std::abs(value) < 100 ? "{:.3g}" : "{:.0f}"), value);
}

}  // namespace

void Table::BeginSection(std::string_view title) { fmt::print("\n{}\n", title); }

void Table::Add(std::string_view name, double value, std::string_view unit, std::optional<Limit> limit) {
  fmt::print("  {:<52}{:>9} ", name, Format(value));
  if (limit) {
    // A value equal to its limit keeps it. The unrounded value is compared, so a missed figure can
    // look the same as its limit in print.
    const bool isKept = limit->IsMinimum ? value >= limit->Value : value <= limit->Value;
    if (!isKept) ++_missedLimits;
    fmt::print("{:<6}{} {}{}\n", unit, limit->IsMinimum ? "at least" : "at most", Format(limit->Value),
               isKept ? "" : "  MISSED");
  } else {
    fmt::print("{}\n", unit);
  }
  std::fflush(stdout);
}

}  // namespace bench
