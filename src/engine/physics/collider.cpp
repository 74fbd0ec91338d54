/*
 * Works out each collider's shape, pose and bounds in the world and tells the physics world when
 * they change. Enabling or moving a collider only queues it, and the world takes up the change at
 * its next flush; disabling removes it at once. Placed caches the result, and the subclasses
 * differ in how their ShapeAt applies the object's scale.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Collider::Describe(Fields& fields) {
  fields("layer", layer);
  fields("isTrigger", isTrigger);
  fields("center", center);
}

Rigidbody* Collider::Body() const { return Owner().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() {
  // Forgets the scale along with the shape, so the next read calls ShapeAt again and picks up
  // fields edited while the collider was off.
  _placement = {};
  Physics().Queue(*this);
}

void Collider::OnDisable() { Physics().Remove(*this); }

void Collider::OnTransformChanged() {
  _placement.IsStale = true;
  if (IsLive()) Physics().Queue(*this);
}

// The cache is trusted only while the collider is live; otherwise pose and bounds are worked out
// on each call. The shape is rebuilt just when the scale differs, which spares a mesh from being
// copied at every move.
const Collider::Placement& Collider::Placed() const {
  if (IsLive() && !_placement.IsStale) return _placement;

  const Vec3 scale = Owner().Scale();
  if (_placement.Scale != scale) _placement.Shape = ShapeAt(scale);
  _placement.Scale = scale;
  _placement.Pose = {Owner().TransformPoint(center), Owner().Rotation()};
  _placement.Box = _placement.Shape.WorldBounds(_placement.Pose);
  _placement.IsStale = false;
  return _placement;
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size);
}

CollisionShape BoxCollider::ShapeAt(Vec3 scale) const { return CollisionShape::Box(size * scale); }

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius);
}

// With a radius of 0.5 and a scale of (1, -3, 2) the sphere's radius is 1.5.
CollisionShape SphereCollider::ShapeAt(Vec3 scale) const {
  return CollisionShape::Sphere(radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
}

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius);
  fields("height", height);
}

// The larger of the two sideways scales sets the radius, and the vertical scale stretches only the
// height.
CollisionShape CapsuleCollider::ShapeAt(Vec3 scale) const {
  return CollisionShape::Capsule(radius * std::max(std::abs(scale.x), std::abs(scale.z)), height * scale.y);
}

void MeshCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("model", model);
}

void MeshCollider::Validate(ContentCheck& check) const { check.ExpectSet(model, *this, "model"); }

CollisionShape MeshCollider::ShapeAt(Vec3 scale) const {
  const Mesh& mesh = model->GetMesh();
  std::vector<Vec3> corners;
  corners.reserve(mesh.Indices.size());
  for (const uint32_t index : mesh.Indices) corners.push_back(mesh.Vertices[index].Position * scale);
  const bool mirrored = scale.x * scale.y * scale.z < 0;
  // A mirroring scale turns triangles inside out. Reversing the whole list swaps the winding of
  // each one and keeps its three corners together: a b c d e f becomes f e d c b a.
  if (mirrored) std::ranges::reverse(corners);
  return CollisionShape::Mesh(std::move(corners));
}

}  // namespace engine
