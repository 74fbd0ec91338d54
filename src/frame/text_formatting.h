// Numbers as the player reads them.
#pragma once

#include <string>

namespace frame {

struct TextFormattingHelpers {
  // "999", "1.9K", "2.5M". Rounds down, so it never shows money that the player doesn't have.
  static std::string GetAbbreviatedMoneyCount(int value);
};

}  // namespace frame
