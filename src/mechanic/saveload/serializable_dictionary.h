// A small map that keeps its insertion order, stored as {"items":[{"key":k,"value":v},...]}.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/content/fields.h"
#include "engine/core/log.h"

namespace mechanic {

template <class K, class V>
struct Pair {
  K key{};
  V value{};

  bool operator==(const Pair&) const = default;

  void Describe(engine::Fields& fields) {
    fields("key", key);
    fields("value", value);
  }
};

// Lookups are linear and take the first pair that matches.
template <class K, class V>
struct SerializableDictionary {
  std::vector<Pair<K, V>> items;

  bool operator==(const SerializableDictionary&) const = default;
  void Describe(engine::Fields& fields) { fields("items", items); }

  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

  static auto PairHasMatchingKey(K key) {
    return [key](const Pair<K, V>& pair) { return pair.key == key; };
  }

  bool ContainsKey(K key) const { return std::any_of(begin(), end(), PairHasMatchingKey(key)); }

  // Throws if the key is missing.
  V Get(K key) const {
    engine::Require(ContainsKey(key), "the table has no entry for the key {}", static_cast<int>(key));
    return GetOr(key, V{});
  }

  V GetOr(K key, V fallback) const {
    const auto pair = std::find_if(begin(), end(), PairHasMatchingKey(key));
    return pair != end() ? pair->value : fallback;
  }

  // A key that is there keeps its position.
  void Set(K key, V value) {
    const auto pair = std::find_if(items.begin(), items.end(), PairHasMatchingKey(key));
    if (pair != items.end()) {
      pair->value = value;
    } else {
      items.push_back({key, value});
    }
  }

  // Of two pairs with one key, the later counts here.
  std::map<K, V> ToDictionary() const {
    std::map<K, V> map;
    for (const auto& pair : items) map[pair.key] = pair.value;
    return map;
  }
};

// Amounts by resource type id, in the order in which the types first appeared.
using ResourceCounters = SerializableDictionary<int, int>;

}  // namespace mechanic
