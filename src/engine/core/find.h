// Looking things up in a list.
#pragma once

#include <algorithm>

namespace engine {

template <class List, class T>
bool Contains(const List& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The first record whose `member` equals `key`, or null: `FindBy(screens, &ScreenIDEntry::ID, id)`.
template <class List, class Member, class Key>
auto* FindBy(List& records, Member member, const Key& key) {
  const auto found = std::find_if(records.begin(), records.end(), [&](auto& record) { return record.*member == key; });
  return found != records.end() ? &*found : nullptr;
}

}  // namespace engine
