/*
 * Keeps the objects in the scene in step with the level of an upgrade. EntityInit tags the entity,
 * LoadUpgraders shows the saved level and takes the tag off, and UpgradeVisualUpdate then follows
 * the completed upgrades of the same type. Both ways end in _SetLeveL, which swaps the objects and
 * records the level.
 */
#include "game/transform/upgraders.h"

#include <iterator>

#include "engine/content/fields.h"
#include "mechanic/zones/navigation.h"

namespace game {

void UpgradeLevel::Describe(engine::Fields& fields) { fields("upgradeObjects", upgradeObjects); }

void UpgraderComponent::Describe(engine::Fields& fields) {
  fields("upgrades", upgrades);
  fields("upgradeType", upgradeType);
}

void UpgraderComponent::EntityInit(ecs::Entity entity, ecs::World& world, bool /*parentOnScene*/) {
  _world = &world;
  entity.Set(UpgraderRef{*this});
  entity.Get<LoadUpgraderVisualTag>();
}

void UpgraderComponent::SetLevel(int level) {
  if (level != _currentLevel) _SetLeveL(level);
}

// Goes past the comparison in SetLevel: the current level starts at 0, so a saved level of 0 would
// look unchanged and nothing would be switched.
void UpgraderComponent::LoadUpgrade() { _SetLeveL(mechanic::UpgradesData::GetCurrentLevel(IdOf(upgradeType))); }

void UpgraderComponent::_SetLeveL(int level) {
  // Tested before anything is hidden, so with three levels a request for level 3 leaves the old
  // one on show.
  if (level < 0 || level >= std::ssize(upgrades)) return;
  // Everything goes off before one level goes on, so an object listed at several levels ends up
  // active.
  DisableAllUpgrades();
  ToggleUpgrade(level, true);
  _currentLevel = level;
  _world->NewEntity(mechanic::BakeNavMeshTag{});
}

void UpgraderComponent::DisableAllUpgrades() const {
  for (int level = 0; level < std::ssize(upgrades); ++level) ToggleUpgrade(level, false);
}

void UpgraderComponent::ToggleUpgrade(int level, bool isActive) const {
  for (const auto& object : upgrades[level].upgradeObjects) object->SetActive(isActive);
}

void LoadUpgraders::Run() {
  for (auto [entity, upgrader] : _unloaded) {
    upgrader.UpgraderComponent->LoadUpgrade();
    entity.Remove<LoadUpgraderVisualTag>();
  }
}

void UpgradeVisualUpdate::Run() {
  for (auto [signal, completed] : _signals) {
    for (auto [entity, reference] : _upgraders) {
      UpgraderComponent& upgrader = *reference.UpgraderComponent;
      if (IdOf(upgrader.upgradeType) == completed.UpgradeId) upgrader.SetLevel(completed.NewLevel);
    }
  }
}

}  // namespace game
