/*
 * Gives miners their targets, takes them away, and puts the matching tool in the player's hand.
 * The Aggro component is the shared state: whether a miner has it decides if AggroTracker tests
 * its target or searches for one. StartAggro and EndAggro are the two places here that change it,
 * and each leaves a signal on the miner. SwitchWeapons works from those signals, so it has to run
 * while they are still there.
 */
#include "game/mining/aggro.h"

#include <algorithm>
#include <limits>

#include "engine/content/check.h"
#include "engine/content/fields.h"

namespace game {

void RequiredGatheringToolComponent::Describe(engine::Fields& fields) {
  fields("requiredGatheringTool", requiredGatheringTool);
}

void RequiredGatheringToolComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(RequiredGatheringTool{requiredGatheringTool});
}

void Weapon::Describe(engine::Fields& fields) {
  fields("weaponType", weaponType);
  fields("weaponObject", weaponObject);
}

void WeaponSwitcherComponent::Describe(engine::Fields& fields) { fields("weapons", weapons); }

void WeaponSwitcherComponent::Validate(engine::ContentCheck& check) const {
  for (const Weapon& weapon : weapons) check.ExpectSet(weapon.weaponObject, *this, "weaponObject");
}

void WeaponSwitcherComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(WeaponSwitcher{this});
}

// Looks the tool up before hiding anything, which is why an unknown tool leaves the hand as it
// was. If a type is listed twice, the first entry is shown.
void WeaponSwitcherComponent::ShowWeapon(GatheringTool gatheringTool) const {
  if (gatheringTool == GatheringTool::None) return;
  const auto weapon = std::find_if(weapons.begin(), weapons.end(),
                                   [&](const Weapon& candidate) { return candidate.weaponType == gatheringTool; });
  if (weapon == weapons.end()) return;
  HideWeapon();
  weapon->weaponObject->SetActive(true);
}

void WeaponSwitcherComponent::HideWeapon() const {
  for (const Weapon& weapon : weapons) weapon.weaponObject->SetActive(false);
}

// A wall's point moves as its clusters are emptied, so callers ask for it afresh on each run
// instead of storing it.
std::optional<engine::Vec3> AimPointOf(ecs::Entity minable) {
  const auto* wall = minable.Find<BreakableResourceGround>();
  if (wall == nullptr) return frame::PositionOf(minable);
  const FragmentsCluster* face = wall->GroundComponent->GetFirstNonEmptyCluster();
  return face != nullptr ? std::optional(face->CenterPosition) : std::nullopt;
}

bool AggroHelpers::IsInAggroCone(engine::Vec3 minablePosition, const engine::SceneObject& employeeTransform,
                                 const mechanic::ResourcesConfig& resourcesConfig, bool isAggroing) {
  // The config holds the cone's full width, but the increase is added to the half angle and so
  // counts on both sides. With a cone of 90 and an increase of 10, a new target must be within 45
  // degrees of straight ahead, and a held one within 55. The gap keeps a target at the edge from
  // being taken and dropped by turns.
  float range = resourcesConfig.employeeAggroRange;
  float halfAngle = resourcesConfig.employeeAggroConeSizeInDegrees * 0.5F;
  if (isAggroing) {
    range += resourcesConfig.aggroRangeIncreaseWhenHasAggro;
    halfAngle += resourcesConfig.aggroConeSizeIncreaseInDegreesWhenHasAggro;
  }
  const engine::Vec3 offset = engine::Flat(minablePosition - employeeTransform.Position());
  return glm::length(offset) < range &&
         engine::Angle(employeeTransform.Forward(), engine::Normalized(offset)) < halfAngle;
}

void AggroHelpers::StartAggro(ecs::Entity employeeEntity, ecs::Entity minableEntity) {
  employeeEntity.Set(Aggro{minableEntity});
  employeeEntity.Get<StartedAggroSignal>();
}

void AggroHelpers::EndAggro(ecs::Entity employeeEntity) {
  // Get is called for its effect, which is to put the signal on the miner.
  employeeEntity.Get<EndedAggroSignal>();
  employeeEntity.Remove<Aggro>();
}

// Releasing comes before searching, so a miner that loses its target here can be given another in
// the same run. The search also skips resting miners, through its filter.
void AggroTracker::Run() {
  if (_gameplay.IsEmpty()) return;
  for (auto [miner, view, aggro] : _targeting) {
    if (IsLost(aggro.AggroTarget, *view.Transform)) AggroHelpers::EndAggro(miner);
  }
  for (auto [miner, view, meter] : _searching) {
    if (!MaySearch(miner)) continue;
    const ecs::Entity target = FindTarget(*view.Transform, meter.CurrentDepth);
    if (!target.IsNull()) AggroHelpers::StartAggro(miner, target);
  }
}

bool AggroTracker::IsLost(ecs::Entity target, const engine::SceneObject& miner) const {
  // Comes first, because a target that is gone can't be asked about its components.
  if (!IsAliveMinable(target)) return true;
  // The other tracker judges targets of the other kind.
  if (!Tracks(target)) return false;
  const auto point = AimPointOf(target);
  // A wall without an aim point isn't let go here, as there is nothing to test against the cone.
  return point && !AggroHelpers::IsInAggroCone(*point, miner, *_config, /*isAggroing=*/true);
}

// Of two at the same distance, the later.
ecs::Entity AggroTracker::FindTarget(const engine::SceneObject& miner, int depth) const {
  // Stays null if no minable passes the tests, and Run then starts nothing.
  ecs::Entity best;
  float bestDistance = std::numeric_limits<float>::max();
  for (const ecs::Entity minable : Minables().Entities()) {
    if (minable.Get<ResourceDepth>().Depth != depth) continue;
    const auto point = AimPointOf(minable);
    if (!point || !AggroHelpers::IsInAggroCone(*point, miner, *_config, /*isAggroing=*/false)) continue;
    const float distance = glm::distance(*point, miner.Position());
    if (distance > bestDistance) continue;
    best = minable;
    bestDistance = distance;
  }
  return best;
}

void CheckAggro::Run() {
  for (auto [miner, view, aggro, meter] : _miners) {
    const ecs::Entity target = aggro.AggroTarget;
    // The order matters: depth is read only from a target that has passed the first test.
    if (!IsAliveMinable(target) || target.Get<ResourceDepth>().Depth != meter.CurrentDepth || miner.Has<OnStairs>()) {
      AggroHelpers::EndAggro(miner);
    }
  }
}

void SwitchWeapons::Run() {
  // Hiding must come before showing. A player who has both signals, from one target to the next,
  // would otherwise end up with an empty hand.
  for (auto [player, hand] : _ended) hand.Switcher->HideWeapon();
  for (auto [player, hand, aggro] : _started) {
    if (const auto* required = aggro.AggroTarget.Find<RequiredGatheringTool>()) {
      hand.Switcher->ShowWeapon(required->Tool);
    }
  }
}

}  // namespace game
