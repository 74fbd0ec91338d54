// How a module puts its systems into one of the runner's lists.
#pragma once

#include <memory>

#include "ecs/ecs.h"

namespace frame {

// Implemented by scene components and data assets, which the game scene lists on its EcsStartup.
class ISystemsProvider {
 public:
  // Returns the provider's own group. Removal steps added to `endFrame` run after all groups of the list; a service
  // injected into `mainSystems` reaches every system of the list. Called before any system is initialised.
  virtual std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                                       ecs::SystemGroup& mainSystems) = 0;

 protected:
  ~ISystemsProvider() = default;
};

inline constexpr int kInitSceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;

// The guard against a game scene that was started without the init scene. If there is no app container it warns,
// vibrates, asks for the init scene and returns false, and a provider then returns its group empty.
bool EnsureAppContainer();

}  // namespace frame
