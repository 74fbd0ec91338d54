/*
 * Turns nodes into scalars, colours, curves and rotations, and scalars back into nodes. Numbers
 * pass through ReadNumber, which wants a plain node whose whole text parses and then limits the
 * size of signed ones that come from a file. The colour and curve codecs build on it, so their
 * parts obey the same limits. A bad value is reported through Fail on the node that holds it,
 * which ties the fault to its place.
 */
#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/content/palette.h"
#include "engine/content/reading.h"

namespace engine {
namespace {

// from_chars stops at the first character it can't use, so `12px` parses as 12 but leaves
// result.ptr short of the end and is refused.
template <class T, class... Base>
bool Parse(std::string_view text, T& value, Base... base) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, base...);
  return result.ec == std::errc() && result.ptr == end;
}

// Within these limits the code that uses content can multiply and divide its numbers without overflow.
template <class T>
void CheckMagnitude(const Node& node, T value) {
  // The limits themselves pass, and so does 0, which the lower test leaves out.
  constexpr double kLargest = std::is_integral_v<T> ? 1'000'000 : 100'000;
  constexpr double kSmallest = 0.000'001;
  const double magnitude = std::abs(static_cast<double>(value));
  if (magnitude > kLargest) node.Fail(fmt::format("the number is beyond {}", kLargest));
  if (magnitude > 0 && magnitude < kSmallest) node.Fail("the number is too near 0");
}

template <class T>
T ReadNumber(const Node& node) {
  T value{};
  // from_chars also accepts `inf` and `nan` for floating types, so finiteness needs a test of its
  // own.
  if (node.Type != Node::Kind::Plain || !Parse(node.Text, value) || !std::isfinite(static_cast<double>(value))) {
    node.Fail(std::is_integral_v<T> ? "expected a whole number within range" : "expected a number");
  }
  // Seeds are unsigned, and a saved record comes from no content file.
  if (std::is_signed_v<T> && node.Where.File != nullptr) CheckMagnitude(node, value);
  return value;
}

Color ReadHexColor(const Node& node) {
  const std::string_view digits = std::string_view(node.Text).substr(1);
  uint32_t bits = 0;
  if ((digits.size() != 6 && digits.size() != 8) || !Parse(digits, bits, 16)) {
    node.Fail("expected #rrggbb or #rrggbbaa");
  }
  // Six digits get a full alpha: #ff8000 becomes 0xff8000ff, from which the shifts by 24, 16, 8
  // and 0 take 255, 128, 0 and 255.
  if (digits.size() == 6) bits = bits << 8U | 0xffU;
  const auto channel = [&](unsigned shift) { return static_cast<float>(bits >> shift & 0xffU) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

Color ReadColor(const Node& node) {
  return node.AsText().starts_with('#') ? ReadHexColor(node) : Palette::Get(node.Text, node.Where);
}

Curve::Key ReadCurveKey(const Node& node) {
  const std::vector<Node>& numbers = node.AsList();
  if (numbers.size() < 2 || numbers.size() > 4) node.Fail("expected [time, value] and at most two slopes");
  Curve::Key key{ReadNumber<float>(numbers[0]), ReadNumber<float>(numbers[1]), {}, {}};
  if (numbers.size() > 2) {
    key.SlopeIn = ReadNumber<float>(numbers[2]);
    // With three numbers the last is also numbers[2], so one slope serves both sides. With four,
    // the fourth is the slope out.
    key.SlopeOut = ReadNumber<float>(numbers.back());
  }
  return key;
}

}  // namespace

template <class T>
void ScalarCodec<T>::Read(const Node& node, T& value, Reader& /*reader*/) {
  if constexpr (std::is_same_v<T, std::string>) {
    value = node.IsNull() ? "" : node.AsText();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (node.Type != Node::Kind::Plain || (node.Text != "true" && node.Text != "false")) {
      node.Fail("expected true or false");
    }
    value = node.Text == "true";
  } else {
    value = ReadNumber<T>(node);
  }
}

template <class T>
Node ScalarCodec<T>::Write(const T& value) {
  // Strings get a kind of their own because the JSON writer quotes them, while it puts out plain
  // text as it stands.
  return Node::Of(std::is_same_v<T, std::string> ? Node::Kind::String : Node::Kind::Plain, fmt::format("{}", value));
}

// The header only declares these functions, so other files link against the instantiations made
// here.
template struct ScalarCodec<bool>;
template struct ScalarCodec<int32_t>;
template struct ScalarCodec<uint32_t>;
template struct ScalarCodec<int64_t>;
template struct ScalarCodec<uint64_t>;
template struct ScalarCodec<float>;
template struct ScalarCodec<double>;
template struct ScalarCodec<std::string>;

void FieldCodec<Quat>::Read(const Node& node, Quat& value, Reader& reader) {
  const auto degrees = ReadAs<Vec3>(node, reader);
  // A single 90 is read as (90, 90, 90), and the product with kUp keeps the part along that axis.
  value = Euler(node.IsScalar() ? degrees * kUp : degrees);
}

void FieldCodec<Color>::Read(const Node& node, Color& value, Reader& /*reader*/) {
  // Checked first, because the next line takes items 0 and 1 without looking.
  if (node.IsList() && node.Items.size() != 2) node.Fail("expected [colour, alpha]");
  value = node.IsList() ? ReadColor(node.Items[0]).WithAlpha(ReadNumber<float>(node.Items[1])) : ReadColor(node);
}

void FieldCodec<Curve>::Read(const Node& node, Curve& value, Reader& /*reader*/) {
  if (node.IsScalar()) {
    value = Curve(ReadNumber<float>(node));
    return;
  }
  std::vector<Curve::Key> keys;
  for (const Node& item : node.AsList()) {
    const Curve::Key key = ReadCurveKey(item);
    // Equal times are refused too, so each key lies strictly after the one before it.
    if (!keys.empty() && key.Time <= keys.back().Time) item.Fail("the keys of a curve must rise in time");
    keys.push_back(key);
  }
  if (keys.empty()) node.Fail("a curve needs a key");
  value = Curve(std::move(keys));
}

}  // namespace engine
