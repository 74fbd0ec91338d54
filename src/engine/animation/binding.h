// Where a pose meets the scene: each channel bound to its object, whose rest pose it remembers.
#pragma once

#include <string>

#include "engine/animation/clip.h"

namespace engine {

class Component;
class SceneObject;

class ChannelBinding {
 public:
  // What is missing for the channel below `root`; empty if nothing is, or if the channel is optional.
  static std::string FaultOf(const AnimationChannel& channel, const SceneObject& root);

  // Takes the object's present state as its rest pose.
  ChannelBinding(const AnimationChannel& channel, SceneObject& root);

  // The channel's value that leaves the object at rest.
  Vec4 RestValue() const;

  // Does nothing if the object is missing or gone.
  void Apply(const Vec4& value) const;

 private:
  Vec4 Current() const;

  AnimatedProperty _property;
  Ref<SceneObject> _object;
  Ref<Component> _component;  // of the interface, for the properties that belong to one
  Vec4 _rest{0};
};

}  // namespace engine
