// The preference store's form on disk: one flat JSON object, with the previous file beside it as a backup.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// Throws std::runtime_error for anything but a flat object of 32-bit integers, finite floats and strings.
PreferenceValues ParsePreferences(std::string_view text);

// Reads stored values as the game will, and throws std::runtime_error for one that it would not take as it stands:
// one that it would drop, read as its default or report as damaged. A check reads nothing but the values and logs
// nothing. The store also judges itself so before each write, and a check reads only keys that the game reads, which a
// write never leaves out.
using PreferenceCheck = std::function<void(const PreferenceValues&)>;

// For checks: the value of a key that the game reads as a T, or none if the key is absent. Throws std::runtime_error
// if the key holds a value of another type, which the game would read as its fallback.
template <class T>
const T* FindStored(const PreferenceValues& values, std::string_view key) {
  const auto entry = values.find(key);
  if (entry == values.end()) return nullptr;
  if (const T* value = std::get_if<T>(&entry->second)) return value;
  throw std::runtime_error(std::string("the saved value of `").append(key).append("` is of the wrong type"));
}

// What a write is to put on disk.
struct PreferenceSnapshot {
  PreferenceValues Values;
  // Keys that have been read or written in this run. Only the others are left out, the largest first, of a store
  // that would otherwise be too large to be read again.
  std::set<std::string, std::less<>> Used;
};

struct LoadedPreferences {
  PreferenceValues Values;
  bool IsWritable = true;  // false if a write could replace a file that was never read
};

// Never fails. A file that is damaged, too large or refused by the check is logged and kept aside (see KeepAside), and
// the backup is tried under the same checks; if neither can be used, the store starts empty. A file that may not be
// read is no damage: it is reported and left as it is, and the store is then not to be written in this run.
LoadedPreferences LoadPreferences(const std::filesystem::path& folder, const PreferenceCheck& check = {});

// Throws std::system_error, or std::runtime_error for a store that is too large even without its spare keys; either
// leaves the last good file and its backup in place. Gives the number of spare keys left out. May be called from any
// thread.
size_t SavePreferences(const std::filesystem::path& folder, const PreferenceSnapshot& snapshot);

}  // namespace engine
