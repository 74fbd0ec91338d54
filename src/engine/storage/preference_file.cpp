#include "engine/storage/preference_file.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/content/reading.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "preferences.json";
constexpr std::string_view kBackupName = "preferences.json.backup";

// A float is told from an integer by its point or its exponent.
bool LooksLikeFloat(std::string_view number) { return number.find_first_of(".eE") != std::string_view::npos; }

PreferenceValue ReadValue(const Node& member) {
  Reader reader;
  if (member.Type == Node::Kind::String) return member.Text;
  if (!LooksLikeFloat(member.Text)) return ReadAs<int>(member, reader);
  return ReadAs<float>(member, reader);
}

std::string WriteValue(int value) { return std::to_string(value); }

std::string WriteValue(float value) {
  const std::string number = fmt::format("{}", value);
  return LooksLikeFloat(number) ? number : number + ".0";
}

std::string WriteValue(const std::string& value) { return WriteJson(Node::Of(Node::Kind::String, value)); }

// Gives nothing for a file that is missing or damaged.
std::optional<PreferenceValues> TryLoad(const std::filesystem::path& path) {
  try {
    const std::optional<std::string> text = ReadWholeFile(path);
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
  const Node document = ParseJson(text);
  if (!document.IsMap()) document.Fail("it is not a JSON object");

  PreferenceValues values;
  for (const Node& member : document.Items) {
    try {
      values.insert_or_assign(member.Key, ReadValue(member));
    } catch (const ContentError&) {
      member.Fail(fmt::format("`{}` is not an integer, a float or a string", member.Key));
    }
  }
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
  std::string text = "{";
  for (const auto& [key, value] : values) {
    text += fmt::format("{}\n  {}: {}", text.size() > 1 ? "," : "", WriteValue(key),
                        std::visit([](const auto& held) { return WriteValue(held); }, value));
  }
  WriteFileAtomically(folder / kFileName, text + "\n}\n", folder / kBackupName);
}

}  // namespace engine
