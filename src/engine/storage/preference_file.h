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

// Judges one stored value as the game reads it, and throws std::runtime_error, saying why, for one that the game could
// not take as it stands: one that it would read as its default, report as damaged or fail on. It reads nothing but the
// value and logs nothing; a value that the game reads without failing, however it came to be, passes.
using PreferenceJudge = std::function<void(const PreferenceValue&)>;

// How the game reads a key: how its value is judged, and whether it is the player's progress, such as his level or his
// money. Where no copy of the store is whole, a file that has lost all of his progress gives way to a backup that has
// not.
struct PreferenceCheck {
  PreferenceJudge Judge;
  bool IsProgress = false;
};
// The checks of the keys that the game reads, by key. A key that none names is kept as it is.
using PreferenceChecks = std::map<std::string, PreferenceCheck, std::less<>>;

// The judge of a key that the game reads as a T: a value of another type would read as the fallback.
template <class T>
void RequireStoredAs(const PreferenceValue& value) {
  if (!std::holds_alternative<T>(value)) throw std::runtime_error("it is of the wrong type");
}

// A store as it was read: what it holds that can be read, and by key why each of the other values can't be.
struct PreferenceReading {
  PreferenceValues Values;
  std::map<std::string, std::string, std::less<>> Lost;

  bool IsWhole() const { return Lost.empty(); }
};

// Reads a store value by value: a member that is no 32-bit integer, finite float or string, or that a check refuses, is
// lost on its own. Throws std::runtime_error for a text that is not a JSON object at all.
PreferenceReading ReadPreferences(std::string_view text, const PreferenceChecks& checks = {});

// Throws std::runtime_error for anything but a flat object of 32-bit integers, finite floats and strings.
PreferenceValues ParsePreferences(std::string_view text);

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

// Never fails. A file that is not whole, being no store at all, larger than the game writes one, or holding a value
// that can't be read as the checks judge it, is logged and the backup is tried under the same checks. If the backup is
// whole, the file is kept aside (see KeepAside). If neither is, what can be read of the file is played, without the
// values that it lost, each of which is logged; the backup is played instead if the file is no store at all, or if the
// file has lost all of the player's progress and the backup has not. A copy that is a store is then kept aside as it is
// (see KeepCopyAside), and stays in place. A file that can't be read now, for want of permission, file handles or
// memory, or for an error of the disk, is no damage: it is reported and left as it is, and the store is then not to be
// written in this run.
LoadedPreferences LoadPreferences(const std::filesystem::path& folder, const PreferenceChecks& checks = {});

// Throws std::system_error, or std::runtime_error for a store that is too large even without its spare keys; either
// leaves the last good file and its backup in place. Gives the number of spare keys left out. May be called from any
// thread.
size_t SavePreferences(const std::filesystem::path& folder, const PreferenceSnapshot& snapshot);

}  // namespace engine
