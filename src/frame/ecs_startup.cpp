/*
 * Builds one world with three system lists when enabled, runs each list from its own engine
 * callback and tears all down when disabled. The shared build pointer is the only state: while it
 * is null, the callbacks do nothing.
 */
#include "frame/ecs_startup.h"

#include <utility>

#include "engine/content/fields.h"
#include "frame/systems_provider.h"
#include "frame/time_service.h"

namespace frame {
namespace {

void Fill(ecs::SystemGroup& list, ecs::World& world, const EcsStartup::Providers& providers) {
  // Every provider of this list gets the same end-frame group. It is added after all their groups,
  // so that what they put there comes behind their ordinary systems.
  auto endFrame = std::make_unique<ecs::SystemGroup>(world, list.Name() + "EndFrame");
  for (const auto& entry : providers) {
    if (auto* provider = entry.As<ISystemsProvider>()) list.Add(provider->GetSystems(world, *endFrame, list));
  }
  list.Add(std::move(endFrame));
}

}  // namespace

struct EcsStartup::Build {
  // Declared first, so that it is constructed before the lists that refer to it and destroyed
  // after them.
  ecs::World World;
  ecs::SystemGroup UpdateSystems{World, "UpdateSystems"};
  ecs::SystemGroup FixedUpdateSystems{World, "FixedUpdateSystems"};
  ecs::SystemGroup LateUpdateSystems{World, "LateUpdateSystems"};
};

void EcsStartup::Describe(engine::Fields& fields) {
  fields("sceneContainer", sceneContainer);
  fields("systemProviders", _systemProviders);
  fields("fixedUpdateSystemProviders", _fixedUpdateSystemProviders);
  fields("lateUpdateSystemProviders", _lateUpdateSystemProviders);
}

ecs::World* EcsStartup::GetWorld() const { return _build ? &_build->World : nullptr; }

std::vector<const ecs::SystemGroup*> EcsStartup::Lists() const {
  if (!_build) return {};
  return {&_build->UpdateSystems, &_build->FixedUpdateSystems, &_build->LateUpdateSystems};
}

void EcsStartup::OnEnable() {
  if (!EnsureAppContainer()) return;
  // Runs before any provider is asked for systems, so that providers already find the scene's
  // services bound.
  if (sceneContainer) sceneContainer->Init();

  const auto build = std::make_shared<Build>();
  Fill(build->UpdateSystems, build->World, _systemProviders);
  Fill(build->FixedUpdateSystems, build->World, _fixedUpdateSystemProviders);
  Fill(build->LateUpdateSystems, build->World, _lateUpdateSystemProviders);
  build->UpdateSystems.Add<EngineTimeSystem>();
  build->FixedUpdateSystems.Add<FixedTimeSystem>();
  // Published before the lists are initialised, so that GetWorld already answers during Init. The
  // local pointer keeps the build alive if an Init switches the runner off.
  _build = build;

  // One instance serves all three lists, so they share the same time values.
  const auto time = std::make_shared<TimeService>();
  for (auto* list : {&build->UpdateSystems, &build->FixedUpdateSystems, &build->LateUpdateSystems}) {
    list->Inject(time).Init();
  }
}

void EcsStartup::OnUpdate() {
  if (const auto build = _build) build->UpdateSystems.Run();
}

void EcsStartup::OnFixedUpdate() {
  if (const auto build = _build) build->FixedUpdateSystems.Run();
}

void EcsStartup::OnLateUpdate() {
  if (const auto build = _build) build->LateUpdateSystems.Run();
}

void EcsStartup::OnDisable() {
  // Cleared before the teardown, so that a nested or repeated call finds nothing left to destroy.
  const auto build = std::exchange(_build, nullptr);
  if (!build) return;
  build->LateUpdateSystems.Destroy();
  build->FixedUpdateSystems.Destroy();
  build->UpdateSystems.Destroy();
}

}  // namespace frame
