// Arrays and records as strings of the preference store. These formats bind every build that reads an old save.
// An array is a type byte followed by its elements, little-endian, as Base64.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"

namespace mechanic {

struct PackedPreferences {
  enum class ArrayType : uint8_t { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

  // False if the store refuses the value.
  static bool SetIntArray(std::string_view key, const std::vector<int>& values);
  static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);

  // The wrong layout is logged and reads as empty. Text that is not Base64, and an impossible count, throw.
  static std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);
  static std::vector<bool> GetBoolArray(std::string_view key);

  // Throw what the getters would throw for a stored text, and log nothing.
  static void CheckIntArray(std::string_view key, std::string_view text);
  static void CheckBoolArray(std::string_view key, std::string_view text);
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

 private:
  static void RequireFewValues(std::string_view json);
};

}  // namespace mechanic
