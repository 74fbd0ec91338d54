// Keeps the simulation in step with the scene's colliders and bodies. Only what has moved costs anything.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation.h"

namespace engine {

class PhysicsWorld {
 public:
  PhysicsWorld();

  // For colliders and bodies. What is queued is added or moved before the simulation is next used.
  void Queue(Collider& collider);
  void Remove(Collider& collider);
  void Measure(Rigidbody& body);
  Vec3 VelocityOf(const Collider& collider) const;
  void AddImpulse(const Collider& collider, Vec3 impulse);
  std::optional<RaycastHit> Sweep(const Rigidbody& body, Vec3 direction, float distance);
  std::optional<RaycastHit> Raycast(const Ray& ray, float distance, std::string_view layer);

 private:
  using Pair = std::pair<ShapeId, ShapeId>;

  struct Member {
    Ref<Collider> Shape;
    Ref<Rigidbody> Body;
  };

  struct Notice {
    Ref<Component> Listener;
    Collision Contact;
    bool IsTrigger = false;
  };

  void Step(float seconds);
  void MeasureBodies(float seconds);
  LayerMask MaskOf(std::string_view layer);
  ShapeSettings SettingsOf(const Collider& collider, Rigidbody* body);
  void Flush();
  void Place(Collider& collider);
  void FollowSimulation(ShapeId id);
  void FindCollisions();
  void FindTriggerContacts(ShapeId id);
  std::vector<ShapeId> EndTriggerContacts(ShapeId id);
  std::vector<Component*> ListenersOf(ShapeId id) const;
  void Announce(const ShapeContact& contact, bool isTrigger);
  void DeliverNotices();
  std::optional<RaycastHit> Resolve(const std::optional<ShapeHit>& hit) const;

  Simulation _simulation;
  std::vector<std::string> _layers;  // by bit
  std::vector<Member> _members;      // by shape
  std::vector<Ref<Collider>> _queue;
  std::vector<Ref<Rigidbody>> _measured;
  std::set<ShapeId> _moved;         // since the last step
  std::set<Pair> _triggerContacts;  // each both ways round
  std::set<Pair> _collisions;
  std::vector<Notice> _notices;
  int _bodyCount = 0;
  Subscription _stepping;
  Subscription _measuring;
};

inline PhysicsWorld& Physics() { return Global<PhysicsWorld>(); }

}  // namespace engine
