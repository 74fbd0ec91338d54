// The game factory, and the provider that makes the frame's services and hands them to the systems of its list.
#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "frame/asset_provider.h"
#include "frame/game_factory.h"
#include "frame/static_data.h"
#include "frame/systems_provider.h"
#include "frame/view.h"

namespace app {

class GameFactory final : public frame::IGameFactory {
 public:
  GameFactory(std::shared_ptr<frame::IAssetProvider> assets, std::shared_ptr<frame::IStaticData> staticData,
              ecs::World& ecsWorld);

  void BindWorld(ecs::World& world) override { _world = &world; }

  ecs::Entity SpawnResourceUnit(int resourceTypeId, engine::Vec3 spawnPosition,
                                const mechanic::ResourcesConfig& resourcesConfig, engine::Quat spawnRotation) override;
  engine::ParticleSystem* SpawnParticle(frame::ParticleType particleType, engine::Vec3 spawnPosition,
                                        engine::Quat spawnRotation) override;
  ecs::Entity SpawnCarrier(frame::CarrierType carrierType, engine::Vec3 transformPosition,
                           engine::Quat transformRotation) override;
  void SpawnBuilding(int buildingNumber, engine::Vec3 transformPosition, engine::Quat transformRotation) override;

 private:
  // Without an element the entity has no components, and the copy that lacked it stays unbound.
  ecs::Entity SpawnLevelEntity(frame::ViewElement* element);

  std::shared_ptr<frame::IAssetProvider> _assets;
  std::shared_ptr<frame::IStaticData> _staticData;
  ecs::World* _world;
};

// Injects IAssetProvider, IGameFactory, IObjectPooling and IStaticData, and binds the factory in the app container.
// A service that is already bound there is used instead of a new one.
class MyServicesProvider final : public engine::Asset, public frame::ISystemsProvider {
 public:
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;
};

}  // namespace app
