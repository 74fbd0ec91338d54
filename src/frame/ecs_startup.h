// The runner: owns the game's one world and its three system lists, and runs them from the engine's callbacks.
#pragma once

#include <memory>
#include <vector>

#include "ecs/ecs.h"
#include "engine/scene/component.h"
#include "frame/scene_containers.h"

namespace frame {

// Builds everything when it is switched on, and ends it when it is switched off.
class EcsStartup final : public engine::Component {
 public:
  using Providers = std::vector<engine::Ref<engine::Object>>;  // entries that are no ISystemsProvider are skipped

  engine::Ref<SceneContainer> sceneContainer;

  void Describe(engine::Fields& fields) override;

  // For tools and tests. Null and empty while nothing is built.
  ecs::World* GetWorld() const;
  std::vector<const ecs::SystemGroup*> Lists() const;  // update, fixed, late

 private:
  struct Build;

  void OnEnable() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  Providers _systemProviders;
  Providers _fixedUpdateSystemProviders;
  Providers _lateUpdateSystemProviders;

  // Shared with the pass in progress, so that a system can switch the runner off without pulling its own world away.
  std::shared_ptr<Build> _build;
};

}  // namespace frame
