// The resource mechanic's two lists. They go into one list of the runner, with the game's own between them.
#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "frame/systems_provider.h"

namespace mechanic {
class ResourcesConfig;
class UnlockablesConfig;
class UpgradesConfig;
}  // namespace mechanic

namespace npc {
class ClientsConfig;
}  // namespace npc

namespace shell {
class JoystickConfig;
}  // namespace shell

namespace app {

// The whole way of a play action, from stepping into a zone to a unit's landing.
class ArcadeIdleMechanicProvider final : public engine::Asset, public frame::ISystemsProvider {
 public:
  engine::Ref<mechanic::ResourcesConfig> resourcesConfig;
  engine::Ref<npc::ClientsConfig> clientsConfig;
  engine::Ref<mechanic::UnlockablesConfig> unlockablesConfig;
  engine::Ref<mechanic::UpgradesConfig> upgradesConfig;

  void Describe(engine::Fields& fields) override;
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;
};

// What follows from it in the same pass: timers, piles, counters, screens and the save.
class ArcadeIdleMechanicLateProvider final : public engine::Asset, public frame::ISystemsProvider {
 public:
  engine::Ref<mechanic::ResourcesConfig> resourcesConfig;
  engine::Ref<shell::JoystickConfig> joystickConfig;
  engine::Ref<mechanic::UpgradesConfig> upgradesConfig;

  void Describe(engine::Fields& fields) override;
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;
};

}  // namespace app
