/*
 * Makes game objects from content templates and ties them to entities in the current world. Each
 * spawn method looks up its data, has the asset provider instantiate the template and then spawns
 * the view elements on the copy. MyServicesProvider builds the factory and the services round it,
 * or reuses bound ones, and injects them into the main systems.
 */
#include "app/game_factory.h"

#include <utility>

#include "engine/particles/particle_system.h"
#include "frame/level_entities.h"
#include "frame/object_pooling.h"
#include "frame/particles.h"
#include "frame/scene_containers.h"
#include "mechanic/resources/unit.h"

namespace app {
namespace {

// A new service is returned without being bound. The arguments are used only when nothing was
// bound, so a reused service keeps what it was built with.
template <class Interface, class Implementation, class... Arguments>
std::shared_ptr<Interface> BoundOrNew(const frame::IContainer& container, Arguments&&... arguments) {
  std::shared_ptr<Interface> service;
  if (container.SafeGetComponent<Interface>(service)) return service;
  return std::make_shared<Implementation>(std::forward<Arguments>(arguments)...);
}

}  // namespace

// The world is held by plain pointer, so it must outlive its use here or be replaced through
// BindWorld.
GameFactory::GameFactory(std::shared_ptr<frame::IAssetProvider> assets, std::shared_ptr<frame::IStaticData> staticData,
                         ecs::World& ecsWorld)
    : _assets(std::move(assets)), _staticData(std::move(staticData)), _world(&ecsWorld) {}

ecs::Entity GameFactory::SpawnResourceUnit(int resourceTypeId, engine::Vec3 spawnPosition,
                                           const mechanic::ResourcesConfig& resourcesConfig,
                                           engine::Quat spawnRotation) {
  // Checked before the lookup below, which dereferences the prefab. An unknown type gives an empty
  // entity.
  if (!resourcesConfig.HasResource(resourceTypeId)) return {};
  const engine::Template& unit = *resourcesConfig.GetResourceParameters(resourceTypeId).spawnedResourcePrefab;
  const engine::SceneObject& copy = _assets->Instantiate(unit, spawnPosition, spawnRotation);
  return SpawnLevelEntity(copy.GetComponentInChildren<mechanic::ResourceUnitTemplate>());
}

engine::ParticleSystem* GameFactory::SpawnParticle(frame::ParticleType particleType, engine::Vec3 spawnPosition,
                                                   engine::Quat spawnRotation) {
  const frame::ParticleData* data = _staticData->GetParticleData(particleType);
  if (data == nullptr) return nullptr;
  auto& effect = _assets->Instantiate<engine::ParticleSystem>(*data->template_, spawnPosition, spawnRotation);
  // Overrides the template's own setting, so the effect plays once even if it was authored to
  // loop.
  effect.loop = false;

  auto& element = effect.Owner().AddComponent<frame::ViewElement>();
  auto& particle = effect.Owner().AddComponent<frame::VFXParticleComponent>();
  particle.particleType = particleType;
  // The element was added in code just above, so it is told its component here, before Spawn ties
  // it to the entity.
  element.SetComponents({particle});
  element.Spawn(_world->NewEntity(), *_world);
  return &effect;
}

ecs::Entity GameFactory::SpawnCarrier(frame::CarrierType carrierType, engine::Vec3 transformPosition,
                                      engine::Quat transformRotation) {
  const frame::CarrierData* data = _staticData->GetCarrierData(carrierType);
  if (data == nullptr) return {};
  const engine::SceneObject& copy = _assets->Instantiate(*data->template_, transformPosition, transformRotation);
  const ecs::Entity carrier = SpawnLevelEntity(copy.GetComponent<frame::CarrierTemplate>());
  // The hand is optional and may be inactive. It gets an entity of its own, without the level tag
  // that SpawnLevelEntity gives the carrier.
  if (auto* hand = copy.GetComponentInChildren<frame::TutorialHandTemplate>(engine::Search::IncludeInactive)) {
    hand->Spawn(_world->NewEntity(), *_world);
  }
  return carrier;
}

void GameFactory::SpawnBuilding(int buildingNumber, engine::Vec3 transformPosition, engine::Quat transformRotation) {
  const frame::BuildingData* data = _staticData->GetBuildingData(buildingNumber);
  if (data == nullptr) return;
  frame::SpawnLevelEntities(_assets->Instantiate(*data->template_, transformPosition, transformRotation), *_world);
}

// The entity is made before the element is checked, so a caller gets a new entity even for a null
// element.
ecs::Entity GameFactory::SpawnLevelEntity(frame::ViewElement* element) {
  const ecs::Entity entity = _world->NewEntity();
  if (element == nullptr) return entity;
  element->Spawn(entity, *_world);
  // The result is not used: the call is there to put the tag on the entity.
  entity.Get<frame::LevelEntityTag>();
  return entity;
}

// The order follows the constructors: static data needs the assets, the factory needs both, and
// pooling needs the factory. Without a container nothing is injected and the group is empty.
std::unique_ptr<ecs::SystemGroup> MyServicesProvider::GetSystems(ecs::World& world, ecs::SystemGroup& /*endFrame*/,
                                                                 ecs::SystemGroup& mainSystems) {
  auto systems = std::make_unique<ecs::SystemGroup>(world, "Services");
  const auto container = frame::AppContainer::Instance();
  if (!container) return systems;

  const auto assets = BoundOrNew<frame::IAssetProvider, frame::AssetProvider>(*container);
  const auto staticData = BoundOrNew<frame::IStaticData, frame::StaticData>(*container, *assets);
  const auto factory = BoundOrNew<frame::IGameFactory, GameFactory>(*container, assets, staticData, world);
  factory->BindWorld(world);  // one that was kept from an earlier build still has that build's world
  const auto pooling = BoundOrNew<frame::IObjectPooling, frame::ObjectPooling>(*container, factory, staticData);

  // Of the four services only the factory is bound here, so the next build finds it again through
  // BoundOrNew.
  container->Bind<frame::IGameFactory>(factory);
  mainSystems.Inject(assets).Inject(factory).Inject(pooling).Inject(staticData);
  return systems;
}

}  // namespace app
