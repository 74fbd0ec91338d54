// Those who walk into zones: the player, the carriers and the customers, and the shapes by which they are found there.
#pragma once

#include "engine/physics/collider.h"
#include "frame/view.h"

namespace mechanic {

struct ZoneInteractor {
  int InteractionSpeedUpgradeType = -1;  // the upgrade that shortens its interval, if any
};

struct PlayerInteractorTag {};
struct EmployeeZoneInteractorTag {};  // the player and the carriers
struct ClientZoneInteractorTag {};

struct ColliderComponent {
  engine::Ref<engine::Collider> Collider;
};

class ZoneInteractorComponent final : public frame::ViewComponent {
 public:
  int interactionSpeedUpgradeType = -1;

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

class PlayerInteractorComponent final : public frame::TagComponent<PlayerInteractorTag> {};
class EmployeeZoneInteractorComponent final : public frame::TagComponent<EmployeeZoneInteractorTag> {};
class ClientZoneInteractorComponent final : public frame::TagComponent<ClientZoneInteractorTag> {};

class ColliderRef final : public frame::ViewComponent {
 public:
  engine::Ref<engine::Collider> objectCollider;  // the collider of its own object if not set

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

struct PhysicsExtensions {
  // In the world, and never 0.
  static float GetScaledRadius(const engine::SphereCollider& sphere);
};

// Tuning of a walking character.
class MovingUnitConfig final : public engine::Asset {
 public:
  float maximumMovementSpeed = 0;

  void Describe(engine::Fields& fields) override;
};

}  // namespace mechanic
