// Arrays and records as strings of the preference store. These formats bind every build that reads an old save.
// An array is a type byte followed by its elements, little-endian, as Base64.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"
#include "engine/storage/preference_file.h"

namespace mechanic {

// How a stored value is read. Leniently, as the game reads its store: the wrong layout is logged and reads as empty.
// Strictly, as the store's checks judge a value: whatever the lenient reading would fail on, log as corrupt, or read as
// its default for being of the wrong type throws std::runtime_error, and nothing is logged. What the lenient reading
// takes without a word, such as a record short of a member or a bool array short of its bytes, passes either way.
enum class Reading { Lenient, Strict };

struct PackedPreferences {
  enum class ArrayType : uint8_t { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

  // False if the store refuses the value.
  static bool SetIntArray(std::string_view key, const std::vector<int>& values);
  static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);

  // The wrong layout is logged and reads as empty. Text that is not Base64, and an impossible count, throw.
  static std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);
  static std::vector<bool> GetBoolArray(std::string_view key);

  // What the getters do, for a value of the store or none if the key is absent.
  static std::vector<int> DecodeIntArray(std::string_view key, const engine::PreferenceValue* stored, int defaultValue,
                                         int defaultSize, Reading reading);
  static std::vector<bool> DecodeBoolArray(std::string_view key, const engine::PreferenceValue* stored,
                                           Reading reading);
};

struct DataExtensions {
  template <class T>
  static std::string ToJson(const T& record) {
    return engine::ToJson(record);
  }

  // An empty text is no record. Throws if the text is not such a record, or holds more values than any saved record
  // could, and then before it has taken the memory to read them.
  template <class T>
  static std::optional<T> ToDeserialized(std::string_view json) {
    if (json.empty()) return std::nullopt;
    RequireFewValues(json);
    return engine::FromJson<T>(json);
  }

  // The record of a value of the store, or none if the key is absent or the text empty. Members missing from the text
  // keep their defaults, and members that the record does not know are passed over. Leniently, a value that is not a
  // string reads as none.
  template <class T>
  static std::optional<T> Decode(std::string_view key, const engine::PreferenceValue* stored, Reading reading) {
    return ToDeserialized<T>(TextOf(key, stored, reading));
  }

  // The text of a value that is read as a string: an empty one for a value of another type when read leniently, as the
  // store's getter reads it. Read strictly, a value that is not a string throws.
  static std::string_view TextOf(std::string_view key, const engine::PreferenceValue* stored, Reading reading);

 private:
  static void RequireFewValues(std::string_view json);
};

}  // namespace mechanic
