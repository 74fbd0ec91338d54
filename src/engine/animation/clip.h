// An animation clip: keyed properties of the objects below an animator, and events. docs/content-reference.md gives the
// format.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/track.h"
#include "engine/content/asset.h"

namespace engine {

// Those from Tint on belong to a component of the interface.
enum class AnimatedProperty { Offset, Rotation, Scale, Active, Tint, Alpha, Fill };

// One property of one object.
struct AnimationChannel {
  std::string Path;  // from the animator's object
  AnimatedProperty Property = AnimatedProperty::Offset;
  bool IsOptional = false;  // the object may be missing

  bool operator==(const AnimationChannel& other) const { return Path == other.Path && Property == other.Property; }
};

// A channel holds a rotation as a quaternion, and `active` as 0 or 1.
inline Vec4 AsChannelValue(const Quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat AsRotation(const Vec4& value) { return {value.w, value.x, value.y, value.z}; }

struct ClipTrack {
  AnimationChannel Channel;
  Track Keys;

  Vec4 Sample(float time) const;
};

struct AnimationEvent {
  float Time = 0;  // seconds
  std::string Message;
};

// At home in content/animation/.
class AnimationClip final : public Asset {
 public:
  float Length() const { return _length; }  // seconds, above 0
  bool IsLooping() const { return _loop; }
  const std::vector<ClipTrack>& Tracks() const { return _tracks; }
  const std::vector<AnimationEvent>& Events() const { return _events; }  // in order of time

 private:
  void Read(const Node& document, Reader& reader) override;

  void ReadTracksOf(const Node& object, Reader& reader);
  Track ReadTrack(const Node& keys, AnimatedProperty property, Reader& reader) const;
  float ReadTime(const Node& item, Reader& reader) const;

  float _length = 1;
  bool _loop = false;
  std::vector<ClipTrack> _tracks;
  std::vector<AnimationEvent> _events;
};

}  // namespace engine
