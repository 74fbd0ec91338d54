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
// Strictly, as the store's check judges a file: whatever the lenient reading would log, drop or default throws
// std::runtime_error, and nothing is logged.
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

  // The record of a value of the store, or none if the key is absent; a value that is no record reads as none. Read
  // strictly, it throws for a value that is not a record of this game's writing, whose members are all there and all
  // known, since a missing one would read as its default.
  template <class T>
  static std::optional<T> Decode(std::string_view key, const engine::PreferenceValue* stored, Reading reading) {
    const std::string_view json = TextOf(key, stored, reading);
    std::optional<T> record = ToDeserialized<T>(json);
    if (reading == Reading::Strict && record && !IsWrittenAs(json, ToJson(*record))) {
      throw std::runtime_error(fmt::format("The saved record {} does not hold what its kind of record does", key));
    }
    return record;
  }

  // The text of a value that is read as a string: an empty one for a value of another type when read leniently, as the
  // store's getter reads it. Read strictly, a value that is not a string, and an empty one, throw.
  static std::string_view TextOf(std::string_view key, const engine::PreferenceValue* stored, Reading reading);

 private:
  static void RequireFewValues(std::string_view json);
  // Whether the text says what the game writes, white space, escapes and the order of members aside. Only a text
  // that the game did not write itself costs a second reading.
  static bool IsWrittenAs(std::string_view json, std::string_view written);
};

}  // namespace mechanic
