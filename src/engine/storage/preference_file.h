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

// Never fails: a file that can't be read is logged and kept aside as `.damaged`, and the backup is used instead.
PreferenceValues LoadPreferences(const std::filesystem::path& folder);

// Throws std::system_error, leaving the last good file in place. May be called from any thread.
void SavePreferences(const std::filesystem::path& folder, const PreferenceValues& values);

}  // namespace engine
