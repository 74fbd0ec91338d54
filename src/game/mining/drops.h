// A hit sets units free in proportion to the health that it took. Each flies to a spot of its own on the floor nearby,
// and lies there in a storage that holds nothing else.
#pragma once

#include <optional>

#include "engine/content/enum.h"
#include "engine/core/random.h"
#include "frame/view.h"
#include "game/mining/minable.h"
#include "mechanic/resources/resources_config.h"

namespace game {

enum class DropDirectionType { FullCircle = 0, Forward = 1 };
ENGINE_DESCRIBE_ENUM(DropDirectionType, FullCircle, Forward)

struct ResourceDropper {
  engine::Ref<engine::SceneObject> SpawnTransform;  // where the units fly out
  game::DropDirectionType DropDirectionType = game::DropDirectionType::FullCircle;
};

struct DropResourceSignal {
  int ResourceTypeId = 0;
  int ResourceUnitsCountToSpawn = 0;
};

// A drop storage. It ends when its unit is picked up, or with the level.
struct OnGroundResourceStorageTag {};

class ResourceDropComponent final : public frame::ViewComponent {
 public:
  engine::Ref<engine::SceneObject> spawnTransform;
  DropDirectionType dropDirectionType = DropDirectionType::FullCircle;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;
};

class DropResourcesTracker final : public ecs::RunSystem {
 public:
  void Run() override;

  // What may stay in the minable is rounded down, so the first hit always drops something and the last drops the rest.
  static int CalculateUnitsCountToSpawn(const Health& health, const MinableResource& minableResource);
  static void SpawnResources(int count, int resourceTypeId, ecs::Entity minable);

 private:
  ecs::Filter<MinableResource, Health, TakeDamageSignal> _damaged{this};
};

// A unit that finds no floor under its spot is lost. The content check keeps that from happening (drop_rule.h).
class DropResources final : public ecs::RunSystem {
 public:
  static constexpr std::string_view kFloorLayer = "Floor";
  static constexpr float kMaxFall = 10;  // metres

  explicit DropResources(engine::Ref<mechanic::ResourcesConfig> config) : _config(config) {}

  void Run() override;

 private:
  engine::Quat RandomTurn();
  float RandomDropDistance();
  std::optional<engine::Vec3> CalculateDropPosition(const engine::SceneObject& spawnTransform,
                                                    DropDirectionType dropDirectionType);
  ecs::Entity CreateDropStorage(engine::Vec3 position, int resourceTypeId);
  void AddInventory(ecs::Entity storage, int resourceTypeId) const;
  void AddStorage(ecs::Entity storage) const;
  void DropResource(int resourceTypeId, engine::Ref<engine::SceneObject> spawnTransform, ecs::Entity dropStorage) const;

  engine::Ref<mechanic::ResourcesConfig> _config;
  engine::Random _random = engine::Rng().Fork();
  ecs::Filter<ResourceDropper, DropResourceSignal> _droppers{this};
};

}  // namespace game
