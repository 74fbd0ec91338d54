#include "engine/storage/preference_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

// Throws std::runtime_error for a member that is no 32-bit integer, finite float or string.
PreferenceValue ReadValue(const Node& member) {
  Reader reader;
  if (member.Type == Node::Kind::String) return member.Text;
  try {
    if (!LooksLikeFloat(member.Text)) return ReadAs<int>(member, reader);
    return ReadAs<float>(member, reader);
  } catch (const ContentError&) {
    throw std::runtime_error("it is no integer, float or string");
  }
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
// A larger file is none that the game wrote, but where no copy is whole, what can be read of one that isn't much larger
// is played, as long as it holds no more values than a store of the bound can.
constexpr size_t kMaxReadSize = 4 * kMaxStoreSize;
constexpr size_t kMostValuesOfALargeFile = 50'000;

// The text with each value nested in a member of the object made null, so that what a damaged store costs to read is in
// proportion to its members, not to the elements of some huge list. What is no object is left for the parser to refuse.
std::string WithoutNestedValues(std::string_view text) {
  std::string flat;
  flat.reserve(text.size());
  size_t depth = 0;
  bool isInString = false;
  bool isEscaped = false;
  for (const char character : text) {
    const bool isOpening = !isInString && (character == '{' || character == '[');
    const bool isClosing = !isInString && (character == '}' || character == ']');
    if (isOpening && ++depth == 2) flat += "null";
    if (depth <= 1) flat += character;
    if (isClosing && depth > 0) --depth;
    if (isInString) {
      isInString = isEscaped || character != '"';
      isEscaped = !isEscaped && character == '\\';
    } else {
      isInString = character == '"';
    }
  }
  return flat;
}

// The object of a store, with its nested values made null. Throws std::runtime_error for a text that is no object, or
// that would still hold more than `mostValues` values, before it takes the memory to parse them.
Node ParseMembers(std::string_view text, size_t mostValues) {
  std::string flat;
  if (CountJson(text).Containers > 1) text = flat = WithoutNestedValues(text);
  if (CountJson(text).Values > mostValues) throw std::runtime_error("it holds more values than a store can");
  Node document = ParseJson(text);
  if (!document.IsMap()) document.Fail("it is not a JSON object");
  return document;
}

PreferenceReading ReadMembers(const Node& document, const PreferenceChecks& checks) {
  PreferenceReading read;
  for (const Node& member : document.Items) {
    read.Values.erase(member.Key);
    try {
      PreferenceValue value = ReadValue(member);
      if (const auto check = checks.find(member.Key); check != checks.end()) check->second.Judge(value);
      read.Values.emplace(member.Key, std::move(value));
      read.Lost.erase(member.Key);
    } catch (const std::runtime_error& error) {
      read.Lost.insert_or_assign(member.Key, error.what());
    }
  }
  return read;
}

// A file of the folder, as far as it could be read.
struct Copy {
  std::filesystem::path Path;
  std::optional<PreferenceReading> Read;  // nothing if the file is missing, or is no store at all
  bool IsTooLarge = false;                // to be a store that the game wrote, though it could be read
  bool IsBlocking = false;                // the file is still in place, and a write would replace it unread

  bool IsWhole() const { return Read && Read->IsWhole() && !IsTooLarge; }
  // Why a store that was read is not whole.
  std::string Fault() const;
};

void SetAside(Copy& copy, std::string_view cause) {
  const std::optional<std::filesystem::path> aside = KeepAside(copy.Path);
  LogError("{} is damaged ({}) and is {}.", copy.Path.string(), cause,
           aside ? "kept aside as " + aside->filename().string() : std::string("left in place; nothing is saved"));
  copy.Read.reset();
  copy.IsBlocking = !aside;
}

void LeaveInPlace(Copy& copy, std::string_view cause) {
  LogError("{} can't be read ({}). It is left as it is, and progress is not saved in this run.", copy.Path.string(),
           cause);
  copy.IsBlocking = true;
}

Copy TryLoad(const std::filesystem::path& path, const PreferenceChecks& checks) {
  Copy copy{.Path = path};
  try {
    const std::optional<std::string> text = ReadSavedFile(path, kMaxReadSize);
    if (!text) return copy;
    copy.IsTooLarge = text->size() > kMaxStoreSize;
    copy.Read = ReadMembers(ParseMembers(*text, copy.IsTooLarge ? kMostValuesOfALargeFile : SIZE_MAX), checks);
  } catch (const UnusableSavedFile& error) {
    SetAside(copy, error.what());
  } catch (const std::system_error& error) {
    LeaveInPlace(copy, error.code().message());
  } catch (const std::bad_alloc&) {
    LeaveInPlace(copy, "there is not the memory to read it");
  } catch (const std::runtime_error& error) {
    SetAside(copy, error.what());
  }
  return copy;
}

std::string FirstLoss(const PreferenceReading& read) {
  const auto& [key, cause] = *read.Lost.begin();
  return fmt::format("the value of `{}` can't be read: {}", key, cause);
}

std::string Copy::Fault() const {
  return IsTooLarge ? fmt::format("it is larger than {} bytes", kMaxStoreSize) : FirstLoss(*Read);
}

// How many of the values that are the player's progress are kept.
std::ptrdiff_t ProgressIn(const PreferenceValues& values, const PreferenceChecks& checks) {
  return std::ranges::count_if(values, [&](const auto& entry) {
    const auto check = checks.find(entry.first);
    return check != checks.end() && check->second.IsProgress;
  });
}

// Neither copy is whole, so what can be read of one is played, with both kept as they are: the file, which is the
// newer, unless it is no store at all, or it has lost all of the player's progress and the backup has not.
LoadedPreferences PlayWhatCanBeRead(Copy& file, Copy& backup, const PreferenceChecks& checks, bool isWritable) {
  const bool isBackupPlayed = !file.Read || (backup.Read && ProgressIn(file.Read->Values, checks) == 0 &&
                                             ProgressIn(backup.Read->Values, checks) > 0);
  Copy& played = isBackupPlayed ? backup : file;
  if (!played.Read) return {.IsWritable = isWritable};
  // What can't be kept aside is not written over either.
  for (const Copy* copy : {&file, &backup}) {
    if (!copy->Read) continue;
    const std::optional<std::filesystem::path> aside = KeepCopyAside(copy->Path);
    LogError("{} can't be read whole ({}). It is {}.", copy->Path.string(), copy->Fault(),
             aside ? "kept as it is as " + aside->filename().string()
                   : std::string("left as it is, and progress is not saved in this run"));
    isWritable = isWritable && aside;
  }
  for (const auto& [key, cause] : played.Read->Lost) {
    LogError("The saved value of `{}` can't be read ({}), and the game goes on without it.", key, cause);
  }
  LogWarning("No copy of the saved game can be read whole: {} is played, with all of it that can be read.",
             played.Path.filename().string());
  return {.Values = std::move(played.Read->Values), .IsWritable = isWritable};
}

}  // namespace

PreferenceReading ReadPreferences(std::string_view text, const PreferenceChecks& checks) {
  return ReadMembers(ParseMembers(text, SIZE_MAX), checks);
}

PreferenceValues ParsePreferences(std::string_view text) {
  PreferenceReading read = ReadPreferences(text);
  if (!read.IsWhole()) throw std::runtime_error(FirstLoss(read));
  return std::move(read.Values);
}

LoadedPreferences LoadPreferences(const std::filesystem::path& folder, const PreferenceChecks& checks) {
  Copy file = TryLoad(folder / kFileName, checks);
  if (file.IsWhole()) return {.Values = std::move(file.Read->Values)};
  Copy backup = TryLoad(folder / kBackupName, checks);
  if (!backup.IsWhole()) return PlayWhatCanBeRead(file, backup, checks, !file.IsBlocking && !backup.IsBlocking);
  if (file.Read) SetAside(file, file.Fault());
  LogWarning("Progress was restored from {}.", backup.Path.string());
  return {.Values = std::move(backup.Read->Values), .IsWritable = !file.IsBlocking && !backup.IsBlocking};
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
