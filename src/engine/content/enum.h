// Enumerations that content spells by name.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine {

// Ties the members of an enumeration to the names that content uses for them. The macro at the end
// defines EnumTableOf next to the enumeration, where argument-dependent lookup finds it, and that
// function is what makes a type a DescribedEnum. It builds one static table on its first call,
// taking names and values from the same argument list, so both have the same order and length.
struct Node;

class EnumTable {
 public:
  template <class E>
  EnumTable(std::string_view names, std::initializer_list<E> members) : _names(SplitNames(names)) {
    for (const E member : members) _values.push_back(static_cast<int>(member));
  }

  const std::vector<int>& Values() const { return _values; }
  std::string_view NameOf(int value) const;  // empty if it is no member
  int Read(const Node& node) const;          // a member's name or number

 private:
  static std::vector<std::string_view> SplitNames(std::string_view names);

  // Views into the text given to the constructor, which must outlive the table. The macro passes a
  // string literal, which does.
  std::vector<std::string_view> _names;
  std::vector<int> _values;
};

template <class E>
concept DescribedEnum = requires(E member) {
  EnumTableOf(member);
};

template <DescribedEnum E>
std::string_view EnumName(E member) {
  return EnumTableOf(member).NameOf(static_cast<int>(member));
}

// In described order.
template <DescribedEnum E>
std::vector<E> EnumMembers() {
  std::vector<E> members;
  for (const int value : EnumTableOf(E{}).Values()) members.push_back(static_cast<E>(value));
  return members;
}

}  // namespace engine

// Follows the enumeration, in its namespace: ENGINE_DESCRIBE_ENUM(AxisOptions, Both, Horizontal, Vertical)
#define ENGINE_DESCRIBE_ENUM(Enum, ...)                                                             \
  inline const ::engine::EnumTable& EnumTableOf(Enum) {                                             \
    using enum Enum;                                                                                \
    static const ::engine::EnumTable table(#__VA_ARGS__, std::initializer_list<Enum>{__VA_ARGS__}); \
    return table;                                                                                   \
  }
