// How results are written: one JSON object a line on standard output.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace playtest {

using Json = nlohmann::ordered_json;

// To three decimals, so that a float is not printed with its noise.
double Rounded(double value);

// Flushes at once.
void Print(const Json& report);

}  // namespace playtest
