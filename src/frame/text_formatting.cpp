/*
 * Shortens amounts from a thousand up to one decimal and a K or M suffix.
 */
#include "frame/text_formatting.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/application.h"

namespace frame {

std::string TextFormattingHelpers::GetAbbreviatedMoneyCount(int value) {
  // Widened first, because the lowest int has no positive counterpart.
  const int64_t magnitude = std::abs(int64_t{value});
  if (magnitude < 1'000) return std::to_string(value);

  const bool isMillions = magnitude >= 1'000'000;
  // Floors towards minus infinity: 1999 gives 19 tenths, shown as 1.9K, and -1950 gives -20, shown
  // as -2.0K.
  const int tenths = static_cast<int>(std::floor(value / (isMillions ? 100'000.0 : 100.0)));
  return fmt::format("{}{}{}{}", tenths / 10, engine::App().DecimalSeparator, std::abs(tenths % 10),
                     isMillions ? 'M' : 'K');
}

}  // namespace frame
