// The transform of a scene object: local values are the truth, and the world placement is a cache of them.
#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::SetLocalPosition(Vec3 position) {
  if (position == _localPosition) return;
  _localPosition = position;
  MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  if (rotation == _localRotation) return;
  _localRotation = rotation;
  MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (scale == _localScale) return;
  _localScale = scale;
  MarkMoved();
}

void SceneObject::SetBasePlacement(Vec3 origin, float unit) {
  if (origin == _baseOrigin && unit == _baseUnit) return;
  _baseOrigin = origin;
  _baseUnit = unit;
  MarkMoved();
}

Quat SceneObject::Rotation() const {
  if (_moved) RefreshWorldPlacement();
  return _worldRotation;
}

Vec3 SceneObject::Scale() const { return (_parent != nullptr ? _parent->Scale() : kOne) * _localScale * _baseUnit; }

void SceneObject::SetPosition(Vec3 position) {
  // Undoes the parent and then the base origin. With a plain parent at x = 5 and a base origin of
  // 1, world x = 8 gives 8 - 5 - 1 = 2.
  SetLocalPosition((_parent != nullptr ? _parent->InverseTransformPoint(position) : position) - _baseOrigin);
}

void SceneObject::SetRotation(Quat rotation) {
  // The conjugate of a unit quaternion is its inverse. Normalizing keeps rounding errors from
  // building up over repeated calls.
  SetLocalRotation(glm::normalize(_parent != nullptr ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(world) : world;
  Vec3 local = glm::conjugate(_localRotation) * (inParent - _baseOrigin - _localPosition) / _baseUnit;
  // An offset of 6 on an axis scaled by 2 gives 3.
  for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] != 0 ? local[axis] / _localScale[axis] : 0;
  return local;
}

void SceneObject::MarkMoved() {
  // A stale object has only stale descendants, so the walk can stop here. It also means that
  // watchers hear of one change, and of no more until the placement is read again.
  if (_moved) return;
  _moved = true;
  for (const auto& child : _children) child->MarkMoved();
  if (!_hasTransformWatchers) return;
  for (const auto& component : _components) {
    if (component->_watchesTransform) component->OnTransformChanged();
  }
}

void SceneObject::RefreshWorldPlacement() const {
  _worldMatrix = ComposeMatrix(_baseOrigin + _localPosition, _localRotation, _localScale * _baseUnit);
  _worldRotation = _localRotation;
  if (_parent != nullptr) {
    // WorldMatrix refreshes a stale parent, so it must come before the direct read of the parent's
    // _worldRotation.
    _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
    _worldRotation = _parent->_worldRotation * _localRotation;
  }
  _moved = false;
}

}  // namespace engine
