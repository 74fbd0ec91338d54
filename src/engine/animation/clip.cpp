/*
 * Reads a clip from a content document into tracks of timed keys and a list of events, and samples
 * a track at a given time. Read takes the length and the loop flag first, because the times and
 * tracks read after them depend on both. Every value is packed into a Vec4, whatever its property,
 * so that tracks and poses need one type. Content that doesn't fit throws with its place in the
 * document.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/content/reading.h"

namespace engine {
namespace {

// Keeps a looping clip's length apart from the 0 that ReadTrack passes for a clip that doesn't
// loop.
constexpr float kShortestLength = 0.01F;

// In the order of AnimatedProperty.
constexpr std::array<std::string_view, 7> kPropertyNames{"offset", "rotation", "scale", "active",
                                                         "color",  "alpha",    "fill"};

// The position in the table becomes the enum value: `scale` stands at index 2 and gives the
// property numbered 2.
AnimatedProperty ReadProperty(const Node& item) {
  const auto* name = std::ranges::find(kPropertyNames, item.Key);
  if (name == kPropertyNames.end()) throw ContentError(item.KeyWhere, "a clip can't animate `" + item.Key + "`");
  return static_cast<AnimatedProperty>(name - kPropertyNames.begin());
}

// Rotations fall under the default and stay three angles here; Sample converts them.
Vec4 ReadValue(const Node& node, AnimatedProperty property, Reader& reader) {
  switch (property) {
    case AnimatedProperty::Active: return Vec4(ReadAs<bool>(node, reader) ? 1 : 0);
    case AnimatedProperty::Tint: return ReadAs<Color>(node, reader).ToVec4();
    case AnimatedProperty::Alpha:
    case AnimatedProperty::Fill: return Vec4(ReadAs<float>(node, reader));
    default: return {ReadAs<Vec3>(node, reader), 0};
  }
}

// A bare value, or {value: ..., ease: ...}.
void ReadKey(const Node& node, AnimatedProperty property, TrackKey& key, Reader& reader) {
  // Starts as the node itself, which serves a bare value; for a map, the `value` field takes its
  // place.
  RawField value{&node};
  if (node.IsMap()) {
    reader.ReadFields(node, [&](Fields& fields) {
      fields("value", value);
      fields("ease", key.Arrival);
    });
  }
  key.Value = ReadValue(*value.Value, property, reader);
}

}  // namespace

// Active steps from key to key and so never lies in between. Rotations are sampled as angles and
// converted afterwards, so a turn follows the angles as written.
Vec4 ClipTrack::Sample(float time) const {
  if (Channel.Property == AnimatedProperty::Active) return Keys.SampleStepped(time);
  const Vec4 value = Keys.Sample(time);
  return Channel.Property == AnimatedProperty::Rotation ? AsChannelValue(Euler(Vec3(value))) : value;
}

void AnimationClip::Read(const Node& document, Reader& reader) {
  RawField tracks;
  RawField events;
  reader.ReadFields(document, [&](Fields& fields) {
    fields("length", _length);
    fields("loop", _loop);
    fields("tracks", tracks);
    fields("events", events);
  });
  if (_length < kShortestLength) document.Fail("a clip's length must be at least 0.01");

  for (const Node& object : tracks.Entries()) reader.Attempt([&] { ReadTracksOf(object, reader); });
  for (const Node& event : events.Entries()) _events.push_back({ReadTime(event, reader), event.AsText()});
  // A stable sort keeps events with the same time in the order of the document.
  std::ranges::stable_sort(_events, {}, &AnimationEvent::Time);
}

void AnimationClip::ReadTracksOf(const Node& object, Reader& reader) {
  // Looked up ahead of the loop, so that the flag covers all the object's tracks wherever it
  // stands among them.
  const Node* optional = object.Find("optional");
  const bool isOptional = optional != nullptr && ReadAs<bool>(*optional, reader);
  for (const Node& keys : object.AsMap()) {
    if (&keys == optional) continue;
    const AnimatedProperty property = ReadProperty(keys);
    _tracks.push_back({{object.Key, property, isOptional}, ReadTrack(keys, property, reader)});
  }
}

Track AnimationClip::ReadTrack(const Node& keys, AnimatedProperty property, Reader& reader) const {
  // A bare value is a track with one key at time 0, which holds throughout.
  if (!keys.IsMap()) return {{{0, ReadValue(keys, property, reader)}}, 0};

  const Node* ease = keys.Find("ease");
  std::vector<TrackKey> read;
  for (const Node& item : keys.Items) {
    if (&item == ease) continue;
    TrackKey key{ReadTime(item, reader)};
    // Equal times are refused too: after a key at 0.5, another at 0.5 throws.
    if (!read.empty() && key.Time <= read.back().Time) throw ContentError(item.KeyWhere, "keys must rise in time");
    // The track's ease is set first, so that an `ease` in the key itself can override it in
    // ReadKey.
    if (ease != nullptr) key.Arrival = ReadAs<Ease>(*ease, reader);
    ReadKey(item, property, key, reader);
    read.push_back(key);
  }
  if (read.empty()) keys.Fail("a track needs a key");
  return {std::move(read), _loop ? _length : 0};
}

// Both ends belong to the clip: with a length of 2, the times 0 and 2 are accepted and 2.1 throws.
float AnimationClip::ReadTime(const Node& item, Reader& reader) const {
  const float time = ReadNumericKey(item, reader);
  if (time < 0 || time > _length) throw ContentError(item.KeyWhere, "the time " + item.Key + " is outside the clip");
  return time;
}

}  // namespace engine
