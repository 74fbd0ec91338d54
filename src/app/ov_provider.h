// The game's own systems, in their order. A signal reaches only the systems after its maker, so the order is binding.
#pragma once

#include <memory>

#include "ecs/ecs.h"
#include "engine/content/asset.h"
#include "frame/systems_provider.h"

namespace shell {
class JoystickConfig;
class ScreenCollectionLayer;
}  // namespace shell

namespace mechanic {
class ResourcesConfig;
class UnlockablesConfig;
class UpgradesConfig;
}  // namespace mechanic

namespace game {
class GameConfig;
}  // namespace game

namespace app {

// Stands between the mechanic's main and late providers: it reads the signals of the one, and the other saves what it
// has changed in the same frame.
class OVProvider final : public engine::Asset, public frame::ISystemsProvider {
 public:
  engine::Ref<game::GameConfig> gameConfig;
  engine::Ref<mechanic::ResourcesConfig> resourcesConfig;
  engine::Ref<mechanic::UnlockablesConfig> unlockablesConfig;
  engine::Ref<mechanic::UpgradesConfig> upgradesConfig;
  engine::Ref<shell::JoystickConfig> joystickConfig;
  engine::Ref<shell::ScreenCollectionLayer> crossPromoScreenCollection;  // may be left out; no system reads it

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;
};

}  // namespace app
