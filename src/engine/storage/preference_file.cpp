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

std::string EntryText(const std::string& key, const PreferenceValue& value) {
  return fmt::format("\n  {}: {}", WriteValue(key),
                     std::visit([](const auto& held) { return WriteValue(held); }, value));
}

std::string StoreText(const PreferenceValues& values) {
  std::string text = "{";
  for (const auto& [key, value] : values) text += (text.size() > 1 ? "," : "") + EntryText(key, value);
  return text + "\n}\n";
}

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
  std::string text = StoreText(snapshot.Values);
  if (text.size() <= kMaxStoreSize) {
    WriteFileAtomically(folder / kFileName, text, folder / kBackupName);
    return 0;
  }
  // What nothing reads goes first, the largest first, so that as little as can be is left out. Each entry but the
  // first has a comma before it.
  std::vector<std::pair<size_t, std::string_view>> spare;
  for (const auto& [key, value] : snapshot.Values) {
    if (!snapshot.Used.contains(key)) spare.emplace_back(EntryText(key, value).size() + 1, key);
  }
  std::ranges::sort(spare, std::greater{});
  PreferenceValues written = snapshot.Values;
  for (size_t size = text.size(), at = 0; size > kMaxStoreSize && at < spare.size(); ++at) {
    size -= spare[at].first;
    written.erase(written.find(spare[at].second));
  }
  text = StoreText(written);
  if (text.size() > kMaxStoreSize) {
    throw std::runtime_error(
        fmt::format("the store would take {} bytes, more than it may when it is read", text.size()));
  }
  WriteFileAtomically(folder / kFileName, text, folder / kBackupName);
  return snapshot.Values.size() - written.size();
}

}  // namespace engine
