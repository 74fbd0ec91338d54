/*
 * Hands the registry the frame's component and asset classes, then adds a content rule that loads
 * the static records as a trial run.
 */
#include "frame/types.h"

#include "engine/content/check.h"
#include "engine/content/registry.h"
#include "frame/asset_provider.h"
#include "frame/coroutine_runner.h"
#include "frame/ecs_startup.h"
#include "frame/focus_tracker.h"
#include "frame/lifetime.h"
#include "frame/particles.h"
#include "frame/scene_containers.h"
#include "frame/service_initializers.h"
#include "frame/static_data.h"
#include "frame/value_tables.h"
#include "frame/view.h"

namespace frame {

void RegisterFrameTypes(engine::TypeRegistry& types) {
  types.AddAll<MonoContainer, AppContainer, SceneContainer, MonoInstaller, SOInstaller>();
  types.AddAll<EcsStartup, FPSLocker, CoroutineRunner, CoroutineRunnerProvider, ObjectsLifetimeServiceProvider>();
  types.AddAll<ViewElement, CarrierTemplate, TutorialHandTemplate, ViewHubProvider>();
  types.AddAll<ParticleData, CarrierData, BuildingData, ParticleSpawnerComponent, VFXParticleComponent>();
  types.AddAll<UpgradableValue, UpgradableVector, MappingRange, ApplicationFocusTracker>();

  // Loading the records finds the keys that are used twice.
  types.AddRule([](engine::ContentCheck& /*check*/) {
    // Building StaticData is the whole test: its constructor fails on the first key used twice, so
    // the rule needs neither the checker nor the finished object. A second duplicate shows only
    // once the first is gone.
    AssetProvider assets;
    const StaticData data(assets);
  });
}

}  // namespace frame
