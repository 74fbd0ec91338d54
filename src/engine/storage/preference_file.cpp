#include "engine/storage/preference_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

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

// Well above any real store, which starts at a few kilobytes and grows by about a hundred bytes a level. Parsing a flat
// store takes up to some thirty times its size.
constexpr size_t kMaxStoreSize = size_t{384} << 10;  // bytes

// Tells a nested object or list before the parser builds it, so that what a damaged store costs to read is in
// proportion to its members, not to the elements of some huge list.
void RequireFlat(std::string_view text) {
  if (CountJson(text).Containers > 1) throw ContentError({}, "it is not a flat JSON object");
}

struct Attempt {
  std::optional<PreferenceValues> Values;  // nothing if the file is missing or can't be used
  bool IsBlocking = false;                 // the file is still in place, and a write would replace it unread
};

Attempt SetAside(const std::filesystem::path& path, std::string_view cause) {
  const std::optional<std::filesystem::path> aside = KeepAside(path);
  LogError("{} is damaged ({}) and is {}.", path.string(), cause,
           aside ? "kept aside as " + aside->filename().string() : std::string("left in place; nothing is saved"));
  return {.IsBlocking = !aside};
}

Attempt TryLoad(const std::filesystem::path& path, const PreferenceCheck& check) {
  try {
    const std::optional<std::string> text = ReadSavedFile(path, kMaxStoreSize);
    if (!text) return {};
    PreferenceValues values = ParsePreferences(*text);
    if (check) check(values);
    return {.Values = std::move(values)};
  } catch (const std::system_error& error) {
    if (!IsRefused(error)) return SetAside(path, error.what());
    LogError("{} may not be read ({}). It is left as it is, and progress is not saved in this run.", path.string(),
             error.code().message());
    return {.IsBlocking = true};
  } catch (const std::runtime_error& error) {
    return SetAside(path, error.what());
  }
}

}  // namespace

PreferenceValues ParsePreferences(std::string_view text) {
  RequireFlat(text);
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

LoadedPreferences LoadPreferences(const std::filesystem::path& folder, const PreferenceCheck& check) {
  Attempt file = TryLoad(folder / kFileName, check);
  if (file.Values) return {.Values = std::move(*file.Values)};
  Attempt backup = TryLoad(folder / kBackupName, check);
  const bool isWritable = !file.IsBlocking && !backup.IsBlocking;
  if (!backup.Values) return {.IsWritable = isWritable};
  LogWarning("Progress was restored from {}.", (folder / kBackupName).string());
  return {.Values = std::move(*backup.Values), .IsWritable = isWritable};
}

size_t SavePreferences(const std::filesystem::path& folder, const PreferenceSnapshot& snapshot) {
  const auto entryOf = [](const std::string& key, const PreferenceValue& value) {
    return fmt::format("\n  {}: {}", WriteValue(key),
                       std::visit([](const auto& held) { return WriteValue(held); }, value));
  };
  constexpr size_t kFrame = std::string_view("{\n}\n").size();
  constexpr size_t kSeparator = std::string_view(",").size();
  std::map<std::string_view, std::string, std::less<>> entries;
  size_t size = kFrame;
  for (const auto& [key, value] : snapshot.Values)
    size += entries.emplace(key, entryOf(key, value)).first->second.size();
  size += entries.empty() ? 0 : (entries.size() - 1) * kSeparator;

  // What no one reads goes first, the largest first, so that as little as can be is left out.
  std::vector<std::string_view> spare(snapshot.Spare.begin(), snapshot.Spare.end());
  std::erase_if(spare, [&](std::string_view key) { return !entries.contains(key); });
  std::ranges::sort(spare, std::greater{}, [&](std::string_view key) { return entries.at(key).size(); });
  PreferenceValues written;
  const PreferenceValues* values = &snapshot.Values;
  for (auto key = spare.begin(); size > kMaxStoreSize && key != spare.end(); ++key) {
    if (values != &written) written = snapshot.Values, values = &written;
    size -= entries.at(*key).size() + kSeparator;
    entries.erase(*key);
    written.erase(written.find(*key));
  }
  if (size > kMaxStoreSize) {
    throw std::runtime_error(fmt::format("the store would take {} bytes, more than it may when it is read", size));
  }

  std::string text = "{";
  text.reserve(size);
  for (const auto& [key, entry] : entries) text += (text.size() > 1 ? "," : "") + entry;
  WriteFileAtomically(folder / kFileName, text + "\n}\n", folder / kBackupName);
  return snapshot.Values.size() - values->size();
}

}  // namespace engine
