/*
 * Rounds the numbers of the reports and prints the reports.
 */
#include "tools/playtest/report.h"

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

namespace playtest {

double Rounded(double value) { return std::round(value * 1000) / 1000 + 0.0; }  // the sum turns -0 into 0

// The indent of -1 keeps the report on one line. Bytes that are not valid UTF-8 are replaced,
// where the default handler would throw.
void Print(const Json& report) {
  std::cout << report.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace) << '\n' << std::flush;
}

}  // namespace playtest
