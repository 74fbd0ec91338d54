// Small operations on lists.
#pragma once

#include <algorithm>

namespace engine {

template <class List, class T>
bool Contains(const List& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace engine
