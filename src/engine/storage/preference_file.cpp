#include "engine/storage/preference_file.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "preferences.json";
constexpr std::string_view kBackupName = "preferences.json.backup";

PreferenceValue ToValue(const std::string& key, const nlohmann::json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number()) {
    const auto number = json.get<double>();
    if (json.is_number_float() && std::abs(number) <= std::numeric_limits<float>::max()) {
      return static_cast<float>(number);
    }
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) return json.get<int>();
  }
  throw std::runtime_error(fmt::format("\"{}\" is not an integer, a float or a string", key));
}

// Gives nothing for a file that is missing or damaged.
std::optional<PreferenceValues> TryLoad(const std::filesystem::path& path) {
  try {
    const std::optional<std::string> text = ReadSavedFile(path);
    if (!text) return std::nullopt;
    return ParsePreferences(*text);
  } catch (const std::runtime_error& error) {
    const std::filesystem::path aside = path.string() + ".damaged";
    std::error_code notMoved;
    std::filesystem::rename(path, aside, notMoved);
    LogError("{} is damaged ({}) and is {}.", path.string(), error.what(),
             notMoved ? "ignored" : "kept aside as " + aside.filename().string());
    return std::nullopt;
  }
}

}  // namespace

PreferenceValues ParsePreferences(std::string_view text) {
  const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
  PreferenceValues values;
  for (const auto& member : json.items()) values.emplace(member.key(), ToValue(member.key(), member.value()));
  return values;
}

PreferenceValues LoadPreferences(const std::filesystem::path& folder) {
  if (auto values = TryLoad(folder / kFileName)) return *values;
  if (auto values = TryLoad(folder / kBackupName)) {
    LogWarning("Progress was restored from {}.", (folder / kBackupName).string());
    return *values;
  }
  return {};
}

void SavePreferences(const std::filesystem::path& folder, const PreferenceValues& values) {
  auto json = nlohmann::json::object();
  for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  const std::string text = json.dump(2, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
  WriteFileAtomically(folder / kFileName, text + '\n', folder / kBackupName);
}

}  // namespace engine
