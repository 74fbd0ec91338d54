// Choosing what to mine. A miner takes the nearest minable in a cone ahead of it, on its own floor, and keeps it while
// it lives and stays within a wider cone. The player holds the tool that the target needs.
#pragma once

#include <optional>
#include <vector>

#include "frame/view.h"
#include "game/mining/fragments.h"
#include "game/mining/minable.h"
#include "game/player/animator.h"
#include "game/stairs/depth.h"
#include "mechanic/zones/interactors.h"
#include "mechanic/zones/npc_records.h"
#include "mechanic/zones/zone.h"
#include "shell/states/game_state.h"

namespace game {

struct Aggro {
  ecs::Entity AggroTarget;
};

// A miner that goes straight on to the next target has both.
struct StartedAggroSignal {};
struct EndedAggroSignal {};

struct RequiredGatheringTool {
  GatheringTool Tool = GatheringTool::None;
};

class RequiredGatheringToolComponent final : public frame::ViewComponent {
 public:
  GatheringTool requiredGatheringTool = GatheringTool::None;

  void Describe(engine::Fields& fields) override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

struct Weapon {
  GatheringTool weaponType = GatheringTool::None;
  engine::Ref<engine::SceneObject> weaponObject;

  void Describe(engine::Fields& fields);
};

class WeaponSwitcherComponent final : public frame::ViewComponent {
 public:
  std::vector<Weapon> weapons;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  // The hand stays as it is if there is no such tool.
  void ShowWeapon(GatheringTool gatheringTool) const;
  void HideWeapon() const;
};

struct WeaponSwitcher {
  engine::Ref<WeaponSwitcherComponent> Switcher;
};

// What a miner aims at: the minable's object, or the face of a wall. A wall that is gone has none.
std::optional<engine::Vec3> AimPointOf(ecs::Entity minable);

struct AggroHelpers {
  // Height is ignored. The cone is the wider one for a target that is held already.
  static bool IsInAggroCone(engine::Vec3 minablePosition, const engine::SceneObject& employeeTransform,
                            const mechanic::ResourcesConfig& resourcesConfig, bool isAggroing);

  static void StartAggro(ecs::Entity employeeEntity, ecs::Entity minableEntity);
  static void EndAggro(ecs::Entity employeeEntity);
};

// What the two trackers share: during play, each lets go of the targets of its kind and then finds new ones.
class AggroTracker : public ecs::RunSystem {
 public:
  explicit AggroTracker(engine::Ref<mechanic::ResourcesConfig> config) : _config(config) {}

  void Run() final;

 protected:
  virtual bool Tracks(ecs::Entity minable) const = 0;
  virtual const ecs::FilterBase& Minables() const = 0;
  virtual bool MaySearch(ecs::Entity miner) const = 0;

 private:
  bool IsLost(ecs::Entity target, const engine::SceneObject& miner) const;
  ecs::Entity FindTarget(const engine::SceneObject& miner, int depth) const;

  engine::Ref<mechanic::ResourcesConfig> _config;
  ecs::Filter<mechanic::EmployeeZoneInteractorTag, frame::EngineView, Aggro> _targeting{this};
  ecs::Filter<mechanic::EmployeeZoneInteractorTag, frame::EngineView, DepthMeter>::Without<Aggro,
                                                                                           mechanic::IsRestingTag>
      _searching{this};
  ecs::Filter<shell::GamePlayState> _gameplay{this};
};

// Trees and rocks. It runs first, so any of them in the cone wins over a wall.
class OnGroundMinablesAggroTracker final : public AggroTracker {
 public:
  using AggroTracker::AggroTracker;

 private:
  bool Tracks(ecs::Entity minable) const override { return !minable.Has<BreakableResourceGround>(); }
  const ecs::FilterBase& Minables() const override { return _minables; }
  bool MaySearch(ecs::Entity miner) const override { return !miner.Has<OnStairs>(); }

  ecs::Filter<MinableResource, ResourceDepth, frame::EngineView>::Without<DeadTag, mechanic::LockedTag,
                                                                          BreakableResourceGround>
      _minables{this};
};

class MinesMinablesAggroTracker final : public AggroTracker {
 public:
  using AggroTracker::AggroTracker;

 private:
  bool Tracks(ecs::Entity minable) const override { return minable.Has<BreakableResourceGround>(); }
  const ecs::FilterBase& Minables() const override { return _walls; }
  bool MaySearch(ecs::Entity /*miner*/) const override { return true; }

  ecs::Filter<BreakableResourceGround, ResourceDepth>::Without<DeadTag, mechanic::LockedTag> _walls{this};
};

// Outside play too: lets go of a target that is dead or on another floor, and of any while climbing.
class CheckAggro final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::EmployeeZoneInteractorTag, frame::EngineView, Aggro, DepthMeter> _miners{this};
};

class SwitchWeapons final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<mechanic::PlayerInteractorTag, WeaponSwitcher, EndedAggroSignal> _ended{this};
  ecs::Filter<mechanic::PlayerInteractorTag, WeaponSwitcher, Aggro, StartedAggroSignal> _started{this};
};

}  // namespace game
