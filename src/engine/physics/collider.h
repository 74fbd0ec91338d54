// Colliders give an object a shape for rays, sweeps, triggers, bodies and the navigation bake.
#pragma once

#include <optional>
#include <string>

#include "engine/physics/collision_shape.h"
#include "engine/scene/component.h"

namespace engine {

class Model;
class Rigidbody;

// Sizes are in the object's own space. The fields are read when the collider is enabled.
class Collider : public Component {
 public:
  std::string layer = "Default";
  bool isTrigger = false;  // reports what enters it, and stops nothing
  Vec3 center{};

  void Describe(Fields& fields) override;

  // Up to date with the object's placement, whether the collider is enabled or not.
  const Bounds& WorldBounds() const { return Placed().Box; }
  const CollisionShape& WorldShape() const { return Placed().Shape; }
  const ShapePose& WorldPose() const { return Placed().Pose; }

  // The body on this object or the nearest above it. A collider with none is scenery.
  Rigidbody* Body() const;

 protected:
  void OnCreate() override { WatchTransform(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

  virtual CollisionShape ShapeAt(Vec3 scale) const = 0;

 private:
  friend class PhysicsWorld;

  struct Placement {
    std::optional<Vec3> Scale;  // that the shape was made for
    CollisionShape Shape;
    ShapePose Pose;
    Bounds Box;
    bool IsStale = true;
  };

  const Placement& Placed() const;

  mutable Placement _placement;
  std::optional<int> _shape;  // in the simulation
  bool _queued = false;       // the simulation has yet to hear of a change
};

class BoxCollider final : public Collider {
 public:
  Vec3 size = kOne;

  void Describe(Fields& fields) override;

 private:
  CollisionShape ShapeAt(Vec3 scale) const override;
};

// Stays round: it grows with the largest of the object's scales.
class SphereCollider final : public Collider {
 public:
  float radius = 0.5F;

  void Describe(Fields& fields) override;

 private:
  CollisionShape ShapeAt(Vec3 scale) const override;
};

// Stands along the object's up axis.
class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5F;
  float height = 2;  // with both caps

  void Describe(Fields& fields) override;

 private:
  CollisionShape ShapeAt(Vec3 scale) const override;
};

// A model's triangles. As a trigger or as part of a body it is the convex hull of them.
class MeshCollider final : public Collider {
 public:
  Ref<Model> model;

  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;

 private:
  CollisionShape ShapeAt(Vec3 scale) const override;
};

}  // namespace engine
