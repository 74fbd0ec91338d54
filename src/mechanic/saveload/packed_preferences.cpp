/*
 * Packs int and bool vectors into byte layouts, wraps them in Base64 and passes them to the
 * preference store as strings, and undoes this on reading. The getters fetch a value and hand it
 * to the decoders, which can also be called directly with a value from elsewhere. A decoder takes
 * the text, turns it into bytes, checks the length and type byte, and only then reads elements.
 * The Reading argument decides whether a wrong layout is logged or thrown.
 */
#include "mechanic/saveload/packed_preferences.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/node.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace mechanic {
namespace {

using Bytes = std::vector<uint8_t>;
using ArrayType = PackedPreferences::ArrayType;

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kIntSize = 4;
// The type byte and the flag count, 5 bytes in all; the packed flags start right after them.
constexpr size_t kBoolHeaderSize = 1 + kIntSize;
constexpr int kMaxBoolCount = 1 << 16;  // a larger count is damage, not a reason to allocate or to grow the store
// The largest record, the building progress, grows by about a dozen values a level: this many take thousands of
// levels, more than the store may hold. Reading a value costs some two hundred bytes, far more than its text.
constexpr size_t kMostRecordValues = size_t{1} << 16;

// Packs up to three bytes into a 24-bit group, high byte first, and cuts it into four 6-bit
// digits. A group of n bytes yields n + 1 digits and is padded with '='. The single byte 1 gives
// the group 0x010000, digits 0 and 16, and so "AQ==".
std::string ToBase64(const Bytes& bytes) {
  std::string text;
  for (size_t at = 0; at < bytes.size(); at += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - at);
    uint32_t group = 0;
    for (size_t i = 0; i < count; ++i) group |= uint32_t{bytes[at + i]} << (16 - 8 * i);
    for (size_t i = 0; i < 4; ++i) text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 63U] : '=';
  }
  return text;
}

Bytes FromBase64(std::string_view text) {
  // For text that is empty or all '=', find_last_not_of gives npos, and npos + 1 wraps to 0, so
  // there are no digits. Empty text then decodes to no bytes, while "====" is refused for having
  // more than two pads.
  const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
  if (text.size() % 4 != 0 || text.size() - digits.size() > 2 ||
      digits.find_first_not_of(kAlphabet) != std::string_view::npos) {
    throw std::runtime_error("A stored array is not valid Base64 text");
  }
  Bytes bytes;
  uint32_t bits = 0;
  unsigned bitCount = 0;
  for (const char digit : digits) {
    // Only the low bitCount bits are still pending; older ones drift out of the top of the
    // unsigned value. For "AQ==" the digits 0 and 16 make 12 bits, 16 >> 4 gives the byte 1, and
    // the last 4 bits are dropped.
    bits = bits << 6U | static_cast<uint32_t>(kAlphabet.find(digit));
    bitCount += 6;
    if (bitCount < 8) continue;
    bitCount -= 8;
    bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
  }
  return bytes;
}

void AppendInt(Bytes& bytes, int value) {
  // The cast to unsigned makes the shift act on the plain bit pattern, so -1 is stored as four
  // 0xFF bytes and IntAt restores it.
  for (size_t i = 0; i < kIntSize; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

// Does no bounds check: the caller must have made sure that four bytes follow the offset.
int IntAt(const Bytes& bytes, size_t offset) {
  uint32_t value = 0;
  for (size_t i = 0; i < kIntSize; ++i) value |= uint32_t{bytes[offset + i]} << (8 * i);
  return static_cast<int>(value);
}

bool Store(std::string_view key, const Bytes& bytes) {
  try {
    engine::Preferences().SetString(key, ToBase64(bytes));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Logs what is wrong with the layout, the length first, or throws for it if read strictly.
bool CheckLayout(std::string_view key, const Bytes& bytes, bool isLengthSound, ArrayType type, const char* typeName,
                 Reading reading) {
  const auto fail = [&](std::string message) {
    if (reading == Reading::Strict) throw std::runtime_error(message);
    engine::LogError("{}", message);
    return false;
  };
  // The length comes first because the next line reads bytes[0]. Both callers' length tests are
  // false for an empty array.
  if (!isLengthSound) return fail(fmt::format("Corrupt preference file for {}", key));
  if (bytes[0] != static_cast<uint8_t>(type)) return fail(fmt::format("{} is not a {} array", key, typeName));
  return true;
}

// The number of flags of a bool array, or nothing if its layout is wrong. Flags that its bytes don't hold are false.
std::optional<int> BoolCount(std::string_view key, const Bytes& bytes, Reading reading) {
  if (!CheckLayout(key, bytes, bytes.size() >= kBoolHeaderSize, ArrayType::Bool, "boolean", reading)) return {};
  const int count = IntAt(bytes, 1);
  // Thrown in either reading and before a vector is sized, since a negative count would turn into
  // a huge size.
  if (count < 0 || count > kMaxBoolCount) throw std::runtime_error(fmt::format("{} claims {} flags", key, count));
  return count;
}

}  // namespace

bool PackedPreferences::SetIntArray(std::string_view key, const std::vector<int>& values) {
  Bytes bytes{static_cast<uint8_t>(ArrayType::Int32)};
  for (const int value : values) AppendInt(bytes, value);
  return Store(key, bytes);
}

bool PackedPreferences::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
  Bytes bytes{static_cast<uint8_t>(ArrayType::Bool)};
  AppendInt(bytes, static_cast<int>(values.size()));
  // Rounds up to whole bytes: 9 flags need 2, so the array has 7 bytes. The resize fills them with
  // zeros, and the loop has only the true flags to set. Flag 8 lands in the second data byte, bit
  // 0.
  bytes.resize(kBoolHeaderSize + (values.size() + 7) / 8);
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i]) bytes[kBoolHeaderSize + i / 8] |= 1U << i % 8;
  }
  return Store(key, bytes);
}

std::vector<int> PackedPreferences::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
  return DecodeIntArray(key, engine::Preferences().Find(key), defaultValue, defaultSize, Reading::Lenient);
}

std::vector<bool> PackedPreferences::GetBoolArray(std::string_view key) {
  return DecodeBoolArray(key, engine::Preferences().Find(key), Reading::Lenient);
}

std::vector<int> PackedPreferences::DecodeIntArray(std::string_view key, const engine::PreferenceValue* stored,
                                                   int defaultValue, int defaultSize, Reading reading) {
  std::vector<int> values;
  if (stored == nullptr) {
    // Only an absent key gives the filled default. A wrong layout read leniently gives an empty
    // list, whatever defaultSize is.
    values.assign(defaultSize, defaultValue);
    return values;
  }
  // A value of another type, read leniently, becomes empty text and then no bytes, so the length
  // check below logs it.
  const Bytes bytes = FromBase64(DataExtensions::TextOf(key, stored, reading));
  // One type byte plus whole ints leaves a remainder of 1: 9 bytes hold two ints, and 1 byte is a
  // valid empty array.
  if (!CheckLayout(key, bytes, bytes.size() % kIntSize == 1, ArrayType::Int32, "Int32", reading)) return {};
  for (size_t offset = 1; offset < bytes.size(); offset += kIntSize) values.push_back(IntAt(bytes, offset));
  return values;
}

std::vector<bool> PackedPreferences::DecodeBoolArray(std::string_view key, const engine::PreferenceValue* stored,
                                                     Reading reading) {
  if (stored == nullptr) return {};
  const Bytes bytes = FromBase64(DataExtensions::TextOf(key, stored, reading));
  const std::optional<int> count = BoolCount(key, bytes, reading);
  if (!count) return {};

  std::vector<bool> values(*count);
  // The second condition ends the loop where the data ends. With a count of 20 and one data byte,
  // flags 0 to 7 are read and 8 to 19 stay false.
  for (size_t i = 0; i < values.size() && kBoolHeaderSize + i / 8 < bytes.size(); ++i) {
    values[i] = (bytes[kBoolHeaderSize + i / 8] >> i % 8 & 1U) != 0;
  }
  return values;
}

// The result is a view into the stored string, so it must not be used after that value has changed
// or gone. An absent value gives an empty view in both readings.
std::string_view DataExtensions::TextOf(std::string_view key, const engine::PreferenceValue* stored, Reading reading) {
  const std::string* text = stored != nullptr ? std::get_if<std::string>(stored) : nullptr;
  if (reading == Reading::Strict && stored != nullptr && text == nullptr) {
    throw std::runtime_error(fmt::format("The saved value {} is not a text", key));
  }
  return text != nullptr ? std::string_view(*text) : std::string_view();
}

void DataExtensions::RequireFewValues(std::string_view json) {
  // The limit itself passes: 65536 values are accepted and 65537 are refused.
  if (engine::CountJson(json).Values > kMostRecordValues) {
    throw std::runtime_error(fmt::format("A saved record holds more than {} values", kMostRecordValues));
  }
}

}  // namespace mechanic
