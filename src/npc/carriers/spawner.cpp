/*
 * Creates carriers at their places, limits their number by an upgrade and removes them with a
 * puff. EntityInit has to come before SpawnCarrier, which uses the factory and the filter set
 * there. Carriers made outside play have their navigation agents off, and entering play turns them
 * on; those made during play start with theirs on.
 */
#include "npc/carriers/spawner.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "frame/scene_containers.h"
#include "game/states/ids.h"
#include "mechanic/upgrades/upgrades_data.h"

namespace npc {
namespace {

void Puff(frame::IGameFactory& factory, engine::Vec3 feet) {
  factory.SpawnParticle(frame::ParticleType::CarrierPuff, feet + engine::kUp, engine::kIdentity);
}

}  // namespace

void CarrierSpawnerComponent::Describe(engine::Fields& fields) {
  fields("carrierType", carrierType);
  fields("spawnOnLoad", spawnOnLoad);
  fields("standingOffsets", standingOffsets);
}

void CarrierSpawnerComponent::Validate(engine::ContentCheck& check) const {
  for (const engine::Vec3 offset : standingOffsets) {
    // CarrierProximityToRestPlace tests the same radius, also with a strict comparison, so a
    // carrier on its offset counts as being home. A length of 0.9 passes, 1 does not.
    check.Expect(glm::length(offset) < kRestPlaceRadius, *this, "a standing offset lies outside the rest place");
  }
}

void CarrierSpawnerComponent::EntityInit(ecs::Entity entity, ecs::World& world, bool /*parentOnScene*/) {
  _factory = frame::AppContainer::Instance()->Component<frame::IGameFactory>();
  _gameplay = ecs::Filter<shell::GamePlayState>(world);
  entity.Set(CarrierSpawner{*this});
}

ecs::Entity CarrierSpawnerComponent::SpawnCarrier() {
  // Taken before the carrier exists: once it is a child of the place, it would count itself among
  // those present.
  const engine::Vec3 offset = NextStandingOffset();
  const engine::Vec3 position = Owner().Position() + offset;
  const ecs::Entity carrier = _factory->SpawnCarrier(carrierType, position, Owner().Rotation());
  engine::Require(carrier.IsAlive(), "{} can't spawn a {}: there is no data for it", Owner().Path(),
                  engine::EnumName(carrierType));
  carrier.Set(CarrierTypeComponent{carrierType});
  carrier.Set(StandingOffset{offset});
  // Never lowered, so a destroyed carrier makes no room for another under CanSpawn. Those spawned
  // on load count too.
  ++_numberOfSpawnedCarriers;
  carrier.Get<frame::WithDestructorTag>();
  // A place that is growing into view would otherwise leave the carrier, and its bubbles, at the size it had then.
  engine::SceneObject& body = frame::ObjectOf(carrier);
  body.SetParent(&Owner());
  body.SetLocalScale(engine::kOne);
  if (const auto* navigation = carrier.Find<mechanic::Navigation>())
    navigation->Agent->SetEnabled(!_gameplay.IsEmpty());
  // A hidden place gets its carrier without a puff.
  if (Owner().IsActive()) Puff(*_factory, position);
  return carrier;
}

int CarrierSpawnerComponent::GetSpawnedCarrierUpgradeId() const {
  switch (carrierType) {
    case frame::CarrierType::MinesCarrier: return IdOf(game::UpgradeTypes::AddMinesCarrierUpgradeId);
    case frame::CarrierType::StoneCarrier: return IdOf(game::UpgradeTypes::AddStoneCarrierUpgradeId);
    // Any kind without a case of its own uses the wood upgrade.
    default: return IdOf(game::UpgradeTypes::AddWoodCarrierUpgradeId);
  }
}

int CarrierSpawnerComponent::MaxCarrierCount() const {
  return mechanic::UpgradesData::GetUpgradeValue(GetSpawnedCarrierUpgradeId());
}

// Offsets are dealt out in turn by the number of carriers present, hidden ones included: with
// three offsets and four carriers, 4 % 3 gives the second. The early return keeps the remainder
// from dividing by zero.
engine::Vec3 CarrierSpawnerComponent::NextStandingOffset() const {
  if (standingOffsets.empty()) return engine::kZero;
  const auto present = Owner().GetComponentsInChildren<CarrierComponent>(engine::Search::IncludeInactive);
  return standingOffsets[present.size() % standingOffsets.size()];
}

void SpawnCarriersOnLevelLoad::Run() {
  // The state and the signal must both be there in the same pass.
  if (_nextLevel.IsEmpty() || _levelSpawned.IsEmpty()) return;
  for (auto [place, spawner] : _spawners) {
    if (spawner.Spawner->spawnOnLoad) spawner.Spawner->SpawnCarrier();
  }
}

void OnGameplayEnterEnableCarrierNavigation::Run() {
  if (_entered.IsEmpty()) return;
  for (auto [carrier, navigation] : _carriers) navigation.Agent->SetEnabled(true);
}

void DestroyCarrier::Run() {
  for (const ecs::Entity carrier : _carriers.Entities()) {
    // The position is read from the entity, so the puff has to come before Destroy.
    Puff(*_factory, frame::PositionOf(carrier));
    carrier.Destroy();
  }
}

}  // namespace npc
