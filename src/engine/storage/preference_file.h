// The preference store's form on disk: one flat JSON object, with the previous file beside it as a backup.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// Throws std::runtime_error for anything but a flat object of 32-bit integers, finite floats and strings.
PreferenceValues ParsePreferences(std::string_view text);

// Reads stored values as the game will, and throws std::runtime_error for one that can't be used.
using PreferenceCheck = std::function<void(const PreferenceValues&)>;

struct LoadedPreferences {
  PreferenceValues Values;
  bool IsWritable = true;  // false if a write could replace a file that was never read
};

// Never fails. A file that is damaged, too large or refused by the check is logged and kept aside (see KeepAside), and
// the backup is tried under the same checks; if neither can be used, the store starts empty. A file that may not be
// read is no damage: it is reported and left as it is, and the store is then not to be written in this run.
LoadedPreferences LoadPreferences(const std::filesystem::path& folder, const PreferenceCheck& check = {});

// Throws std::system_error, leaving the last good file in place. May be called from any thread.
void SavePreferences(const std::filesystem::path& folder, const PreferenceValues& values);

}  // namespace engine
