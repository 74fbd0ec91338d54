/*
 * Finds the object and component behind an animation channel, and reads and writes the animated
 * property there. The constructor stores the present value as rest, and Apply later combines it
 * with the pose. Offset, rotation and scale are relative to that rest; the other properties
 * replace the value outright. A binding whose target is missing holds no object, which is what
 * Apply tests before it touches anything.
 */
#include "engine/animation/binding.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using Property = AnimatedProperty;

// Relies on the order of the enum: the properties that live on a component come from Tint onwards.
bool NeedsComponent(Property property) { return property >= Property::Tint; }

SceneObject* ObjectOf(const AnimationChannel& channel, const SceneObject& root) {
  // The path "." means the root itself. The cast lets FaultOf, which has a const root, share this
  // lookup with the constructor.
  return channel.Path == "." ? const_cast<SceneObject*>(&root) : root.Find(channel.Path);
}

// Alpha prefers a canvas group and falls back to the graphic; a tint goes to the graphic even
// where there is a group.
Component* ComponentOf(Property property, const SceneObject& object) {
  if (property == Property::Fill) return object.GetComponent<Image>();
  if (auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && property == Property::Alpha) return group;
  return object.GetComponent<Graphic>();
}

}  // namespace

std::string ChannelBinding::FaultOf(const AnimationChannel& channel, const SceneObject& root) {
  if (channel.IsOptional) return {};
  const SceneObject* object = ObjectOf(channel, root);
  if (object == nullptr) return "a clip animates `" + channel.Path + "`, which is not there";
  if (!NeedsComponent(channel.Property) || ComponentOf(channel.Property, *object) != nullptr) return {};
  return "a clip animates the image or text of `" + channel.Path + "`, which has none";
}

ChannelBinding::ChannelBinding(const AnimationChannel& channel, SceneObject& root)
    : _property(channel.Property), _object(ObjectOf(channel, root)) {
  if (_object && NeedsComponent(_property)) {
    _component = ComponentOf(_property, *_object);
    // Dropping the object marks the whole binding as empty, so that Apply never reaches the null
    // component.
    if (!_component) _object = nullptr;
  }
  // Must happen before a pose is applied, or the animated state would be taken for rest.
  if (_object) _rest = Current();
}

Vec4 ChannelBinding::Current() const {
  switch (_property) {
    case Property::Offset: return {_object->LocalPosition(), 0};
    case Property::Rotation: return AsChannelValue(_object->LocalRotation());
    case Property::Scale: return {_object->LocalScale(), 0};
    case Property::Active: return Vec4(_object->IsActiveSelf() ? 1 : 0);
    case Property::Tint: return static_cast<Graphic&>(*_component).GetColor().ToVec4();
    case Property::Fill: return Vec4(static_cast<Image&>(*_component).FillAmount());
    case Property::Alpha:
      if (const auto* group = _component.As<CanvasGroup>()) return Vec4(group->Alpha());
      return Vec4(static_cast<Graphic&>(*_component).Alpha());
  }
  return {};
}

// The relative properties rest at their neutral value: nothing added, no turn, a factor of 1. The
// others rest at the value that was found.
Vec4 ChannelBinding::RestValue() const {
  switch (_property) {
    case Property::Offset: return Vec4(0);
    case Property::Rotation: return AsChannelValue(kIdentity);
    case Property::Scale: return Vec4(1);
    default: return _rest;
  }
}

// With a rest position of 10 along x, an offset of 5 gives 15; with a rest scale of 2, a factor of
// 1.5 gives 3. Each result starts from rest, so nothing builds up over frames.
void ChannelBinding::Apply(const Vec4& value) const {
  SceneObject* object = _object.Get();
  if (object == nullptr) return;
  switch (_property) {
    case Property::Offset: return object->SetLocalPosition(Vec3(_rest + value));
    // Rotations don't commute: the rest has to stay on the left.
    case Property::Rotation: return object->SetLocalRotation(AsRotation(_rest) * AsRotation(value));
    case Property::Scale: return object->SetLocalScale(Vec3(_rest * value));
    // A blend can lie between 0 and 1, and exactly 0.5 counts as on.
    case Property::Active: return object->SetActive(value.x >= 0.5F);
    case Property::Tint: return static_cast<Graphic&>(*_component).SetColor({value.r, value.g, value.b, value.a});
    case Property::Fill: return static_cast<Image&>(*_component).SetFillAmount(value.x);
    case Property::Alpha:
      if (auto* group = _component.As<CanvasGroup>()) return group->SetAlpha(value.x);
      return static_cast<Graphic&>(*_component).SetAlpha(value.x);
  }
}

}  // namespace engine
