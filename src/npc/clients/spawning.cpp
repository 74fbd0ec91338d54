/*
 * Brings customers in at the spawners and takes them out at the exit. SpawnClient runs only during
 * play and while some order can be served; it asks each spawner that isn't cooling down whether it
 * has room, then lets it spawn and starts its cooldown. Each customer carries a ClientSpawner that
 * points back to its origin. DestroyClientsAtExit uses that to lower the origin's count, which
 * makes room for the next one.
 */
#include "npc/clients/spawning.h"

#include <algorithm>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/application.h"
#include "engine/navigation/agent.h"
#include "frame/level_entities.h"
#include "mechanic/upgrades/upgrades_data.h"

namespace npc {
namespace {

constexpr float kExitReach = 1;  // metres beyond the stopping distance, so that a customer leaves in full stride

}  // namespace

void ClientSpawnerComponent::Describe(engine::Fields& fields) {
  fields("clientVariantsPrefabs", clientVariantsPrefabs);
  fields("clientsConfig", clientsConfig);
}

// Later code relies on both without checking: CanSpawn reads the config, and the draw needs at
// least one variant.
void ClientSpawnerComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(clientsConfig, *this, "clientsConfig");
  check.Expect(!clientVariantsPrefabs.empty(), *this, "there are no customers to choose from");
}

void ClientSpawnerComponent::OnCreate() {
  _random = engine::Rng().Fork();
  engine::App().PauseChanged.Subscribe(*this, [this](bool paused) { _minimized = paused; });
}

void ClientSpawnerComponent::EntityInit(ecs::Entity entity, ecs::World& world, bool /*parentOnScene*/) {
  _world = &world;
  // Customers carry a ClientSpawner too, so this tag is what keeps them out of SpawnClient's
  // filter.
  entity.Get<ClientSpawnerTag>();
  entity.Set(ClientSpawner{*this});
}

// With a base of 3, an increase of 2 and a maximum of 4 the limit is 4; if the app is minimized
// and its limit is 1, it is 1. A lower limit only stops new customers and sends nobody away.
bool ClientSpawnerComponent::CanSpawn(int maxSpawnCountIncrease) const {
  int limit = std::min(clientsConfig->maxClientSpawnFromASingleSpawner,
                       clientsConfig->clientSpawnLimitWithoutUpgrades + maxSpawnCountIncrease);
  if (_minimized) limit = std::min(limit, clientsConfig->clientSpawnLimitWhenAppMinimized);
  return _numberOfActiveClients < limit;
}

void ClientSpawnerComponent::SpawnRandomClient() {
  SpawnClient(*clientVariantsPrefabs.at(_random.Range(0, static_cast<int>(clientVariantsPrefabs.size()))));
  ++_numberOfActiveClients;
}

void ClientSpawnerComponent::SpawnClient(const engine::Template& variant) {
  // The flat offset scatters customers around the spawner at its own height, so they don't all
  // appear on one spot.
  const engine::Vec2 offset = _random.InsideUnitCircle();
  const engine::Vec3 position = Owner().Position() + engine::Vec3{offset.x, 0, offset.y};
  auto* element = engine::Instantiate(variant, position, Owner().Rotation()).GetComponent<frame::ViewElement>();
  if (element != nullptr) element->Spawn(_world->NewEntity(frame::LevelEntityTag{}, ClientSpawner{*this}), *_world);
}

void ClientSpawnerComponent::DecreaseActiveClientsCount() {
  // Never falls below 0, as a negative count would let in more customers than the limit allows.
  _numberOfActiveClients = std::max(0, _numberOfActiveClients - 1);
}

void SpawnClient::Run() {
  if (_spawners.IsEmpty() || _gameplay.IsEmpty()) return;
  for (auto [board, orders] : _orders) {
    if (orders.AvailableOrderIds.empty()) continue;
    for (auto [entity, spawner] : _spawners) {
      // The limit grows at every odd total, and the cooldown shrinks at every even one.
      if (!spawner.Spawner->CanSpawn((UnlocksAndUpgrades() + 1) / 2)) continue;
      spawner.Spawner->SpawnRandomClient();
      entity.Set(SpawnCooldown{GetCooldownTime()});
    }
  }
}

int SpawnClient::UnlocksAndUpgrades() const {
  return _unlockedBuildings.Count() + mechanic::UpgradesData::GetUpgradesAmount();
}

float SpawnClient::GetCooldownTime() {
  const ClientsConfig& config = *_clientsConfig;
  // Whole pairs only: a total of 5 counts as 2, so with a decrease of 0.5 a drawn 6 becomes 5. The
  // minimum keeps many upgrades from pushing the cooldown to 0 or below.
  const int pairs = UnlocksAndUpgrades() / 2;
  const float drawn = _random.Range(config.lowerSpawnCooldownWithoutUpgrades, config.upperSpawnCooldownWithoutUpgrades);
  return std::max(config.minSpawnCooldown,
                  drawn - config.cooldownDecreasePerEveryEvenUpgrade * static_cast<float>(pairs));
}

void ClientExitComponent::Describe(engine::Fields& fields) { fields("exitTransform", exitTransform); }

void ClientExitComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(exitTransform, *this, "exitTransform");
}

void ClientExitComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(ClientExit{exitTransform});
}

void DestroyClientsAtExit::Run() {
  for (auto [client, view, target, navigation] : _clients) {
    const auto* exit = target.TargetEntity.Find<ClientExit>();
    // Customers bound for a stall, a pile or the register are passed over; only a target with a
    // ClientExit ends the visit.
    if (exit == nullptr) continue;
    const float distance = glm::distance(view.Transform->Position(), exit->Transform->Position());
    if (distance >= navigation.Agent->stoppingDistance + kExitReach) continue;
    // Has to happen before Destroy, which takes the link to the spawner away with the customer.
    if (const auto* origin = client.Find<ClientSpawner>()) origin->Spawner->DecreaseActiveClientsCount();
    client.Destroy();
  }
}

}  // namespace npc
