// Shapes in space and the forces between them, on Bullet. It knows nothing of the scene.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collision_shape.h"

namespace engine {

using LayerMask = uint32_t;  // one bit a layer
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// Names a shape from Add to Remove, and may be given out again afterwards.
using ShapeId = int;

struct ShapeSettings {
  LayerMask Layer = 1;
  LayerMask BlockedBy = kAllLayers;
  int Body = 0;  // the shapes of one body pass through each other; 0 is scenery
  bool IsTrigger = false;
  float Mass = 0;  // kilograms; a shape with none goes only where it is put
  bool UseGravity = true;
};

struct ShapeHit {
  ShapeId Shape = 0;
  Vec3 Point{0};
  Vec3 Normal{0};
  float Distance = 0;
};

struct ShapeContact {
  ShapeId First = 0;  // the lower of the two
  ShapeId Second = 0;
  Vec3 Point{0};
  Vec3 Normal{0};  // points towards the first
};

class Simulation {
 public:
  Simulation();
  ~Simulation();

  ShapeId Add(const CollisionShape& shape, const ShapePose& pose, const ShapeSettings& settings);
  void Remove(ShapeId id);
  // Puts a shape elsewhere, at a size that may be new. It keeps its form and its velocity.
  void Place(ShapeId id, const CollisionShape& shape, const ShapePose& pose);

  ShapePose PoseOf(ShapeId id) const;
  Vec3 VelocityOf(ShapeId id) const;
  void AddImpulse(ShapeId id, Vec3 impulse);

  // Returns the shapes that it moved. While all are at rest it does no work.
  std::vector<ShapeId> Step(float seconds);
  // The solid shapes that touched in the last step that moved any, each pair once.
  std::vector<ShapeContact> Contacts() const;

  // Shapes whose bounding boxes meet this one's and that make a trigger contact with it if they overlap it.
  std::vector<ShapeId> TriggerCandidates(ShapeId id) const;
  bool Overlap(ShapeId first, ShapeId second) const;

  // Both pass through triggers, and take a direction of length 1.
  std::optional<ShapeHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers) const;
  // What a shape would run into, the floor aside and whatever it is moving away from.
  std::optional<ShapeHit> Sweep(ShapeId id, Vec3 direction, float distance) const;

 private:
  struct World;
  std::unique_ptr<World> _world;
};

}  // namespace engine
