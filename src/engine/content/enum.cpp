/*
 * Splits an enumeration's list of names and looks members up in both directions by scanning two
 * parallel vectors, in which a name and its value share an index.
 */
#include "engine/content/enum.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/node.h"

namespace engine {

std::vector<std::string_view> EnumTable::SplitNames(std::string_view names) {
  constexpr std::string_view kSeparators = ", ";
  std::vector<std::string_view> split;
  for (size_t begin = names.find_first_not_of(kSeparators); begin != std::string_view::npos;) {
    const size_t end = names.find_first_of(kSeparators, begin);
    split.push_back(names.substr(begin, end - begin));
    // In "Both, Horizontal" the first name ends at 4 and the next begins at 6. After the last name
    // `end` is npos, so this search finds nothing and the loop stops.
    begin = names.find_first_not_of(kSeparators, end);
  }
  return split;
}

std::string_view EnumTable::NameOf(int value) const {
  const auto place = std::find(_values.begin(), _values.end(), value);
  return place != _values.end() ? _names[place - _values.begin()] : std::string_view();
}

int EnumTable::Read(const Node& node) const {
  const std::string& text = node.AsText();
  for (size_t i = 0; i < _values.size(); ++i) {
    // Numbers are compared as text, so `1` matches the value 1 but `01` does not.
    if (text == _names[i] || text == std::to_string(_values[i])) return _values[i];
  }
  node.Fail(fmt::format("`{}` is none of {}", text, fmt::join(_names, ", ")));
}

}  // namespace engine
