/*
 * Implements the steps on which the player earns or spends money. Each has a condition that
 * UpdateCompletion tests, a goal that describes the task and, where there is something to point
 * at, a target in the scene. The answers are read from the level's entities, the wallet and the
 * upgrade data at each call, so the steps keep only their fixed settings. UnlockStep and
 * FindMoneyWithGrinderLoop also reopen their sub-steps, which makes the player repeat the earning
 * until there is enough.
 */
#include "tutorial/spending_steps.h"

#include <utility>

#include "mechanic/upgrades/upgrades_data.h"
#include "tutorial/queries.h"

namespace tutorial {
namespace {

using Action = TutorialGoal::Action;
using Target = engine::Ref<engine::SceneObject>;

// 0 for a zone that is unlocked, or missing.
int RemainingCostOf(ecs::Entity zone) {
  const auto* locked = zone.Find<mechanic::UnlockProgress>();
  return locked != nullptr ? locked->Progress->GetRemainingCost() : 0;
}

bool IsWoodCutter(ecs::Entity machine) {
  return machine.Get<game::ResourceTransformer>().ResourceTransformerType == game::ResourceTransformerType::WoodCutter;
}

}  // namespace

UnlockStep::UnlockStep(StepId id, List prerequisites, StepList tutorialSubSteps, int requiredUnlockableId,
                       int autoCompleteOnLevel)
    : TutorialStep(id, std::move(prerequisites), std::move(tutorialSubSteps), autoCompleteOnLevel),
      _requiredUnlockableId(requiredUnlockableId) {}

void UnlockStep::UpdateCompletion() {
  // The base goes first, so that a zone unlocked by now ends the step before its sub-steps could
  // be reopened.
  TutorialStep::UpdateCompletion();
  if (IsCompleted()) return;
  // Sub-steps are reopened only when all are done, so a round under way is not disturbed. With an
  // empty sub-step list this does nothing.
  if (_wallets->Player().Amount() < GetRemainingUnlockCost() && AllSubStepsAreCompleted()) ResetSubsteps();
}

TutorialGoal UnlockStep::Goal() const { return {.Kind = Action::Unlock, .UnlockableId = _requiredUnlockableId}; }

Target UnlockStep::GetTutorialTargetTransform() const { return TargetOf(ZoneOf(_unlockables, _requiredUnlockableId)); }

// Searches the zones without UnlockProgress, so a zone that the level lacks does not count as
// unlocked.
bool UnlockStep::IsConditionMet() const { return ZoneOf(_unlockedUnlockable, _requiredUnlockableId).IsAlive(); }

// Money in flight has left the wallet but is not yet counted by the zone. If the zone asks 100 and
// 30 is on its way, 70 is still needed: a wallet of 80 is enough, while one of 50 reopens the
// sub-steps. A zone that is gone from the locked ones costs 0.
int UnlockStep::GetRemainingUnlockCost() const {
  const ecs::Entity zone = ZoneOf(_unlockables, _requiredUnlockableId);
  return zone.IsAlive() ? RemainingCostOf(zone) - CalculateFlyingMoneyCount(zone) : 0;
}

int UnlockStep::CalculateFlyingMoneyCount(ecs::Entity unlockableEntity) const {
  int money = 0;
  for (auto [entity, unit, receiver] : _flyingResources) {
    // Counts only money bound for this very zone; other resources and other receivers are passed
    // over.
    if (unit.IsMoney && receiver.ReceiverEntity == unlockableEntity) money += unit.ResourceAmount;
  }
  return money;
}

FindMoneyWithGrinderLoop::FindMoneyWithGrinderLoop(StepId id, List prerequisites, int unlockableId,
                                                   StepList tutorialSubSteps, int autoCompleteOnLevel)
    : TutorialStep(id, std::move(prerequisites), std::move(tutorialSubSteps), autoCompleteOnLevel),
      _unlockableId(unlockableId) {}

void FindMoneyWithGrinderLoop::UpdateCompletion() {
  TutorialStep::UpdateCompletion();
  // No look at the wallet is needed here: a step still open after the base's test has not met its
  // condition, which is the wallet covering the cost.
  if (!IsCompleted() && AllSubStepsAreCompleted()) ResetSubsteps();
}

TutorialGoal FindMoneyWithGrinderLoop::Goal() const {
  return {.Kind = Action::EarnMoney, .UnlockableId = _unlockableId};
}

bool FindMoneyWithGrinderLoop::IsConditionMet() const {
  // An unlocked or missing zone costs 0, so any wallet that is not negative completes the step.
  // Money in flight is not deducted, unlike in UnlockStep.
  return _wallets->Player().Amount() >= RemainingCostOf(ZoneOf(_unlockables, _unlockableId));
}

HireCarrierStep::HireCarrierStep(StepId id, List prerequisites, frame::CarrierType requiredCarrierType,
                                 int autoCompleteOnLevel)
    : TutorialStep(id, std::move(prerequisites), {}, autoCompleteOnLevel), _requiredCarrierType(requiredCarrierType) {}

TutorialGoal HireCarrierStep::Goal() const { return {.Kind = Action::Hire, .CarrierType = _requiredCarrierType}; }

// Points at a carrier without an activity timer, while the condition looks for one that has it.
// The two filters therefore cannot give the same carrier.
Target HireCarrierStep::GetTutorialTargetTransform() const { return TargetOf(CarrierAmong(_carriersAtRest)); }

bool HireCarrierStep::IsConditionMet() const { return CarrierAmong(_carriersAtWork).IsAlive(); }

ecs::Entity HireCarrierStep::CarrierAmong(const ecs::FilterBase& carriers) const {
  return FirstWhere(carriers, [this](ecs::Entity carrier) { return npc::IsOfKind(carrier, _requiredCarrierType); });
}

UpgradeStep::UpgradeStep(StepId id, List prerequisites, game::UpgradeTypes upgradeId, int requiredLevel,
                         int autoCompleteOnLevel)
    : TutorialStep(id, std::move(prerequisites), {}, autoCompleteOnLevel),
      _upgradeId(upgradeId),
      _requiredLevel(requiredLevel) {}

TutorialGoal UpgradeStep::Goal() const {
  // Amount carries the level to reach, not a number of purchases.
  return {.Kind = Action::Upgrade, .Amount = _requiredLevel, .UpgradeId = game::IdOf(_upgradeId)};
}

Target UpgradeStep::GetTutorialTargetTransform() const {
  // The player's upgrades and the mines lead to the upgrade table, the capacity of the wood cutter
  // to the machine itself. For other upgrades there is no target.
  switch (_upgradeId) {
    case game::UpgradeTypes::PlayerCapacityUpgradeId:
    case game::UpgradeTypes::PlayerInteractionSpeedUpgradeId:
    case game::UpgradeTypes::MinesUpgradeId: return TargetOf(_upgradeTable.First());
    case game::UpgradeTypes::WoodCutterCapacity: return TargetOf(FirstWhere(_transformers, IsWoodCutter));
    default: return {};
  }
}

bool UpgradeStep::IsConditionMet() const {
  // A higher level also passes: with 2 required, both 2 and 3 complete the step, even if bought
  // before it began.
  return mechanic::UpgradesData::GetCurrentLevel(game::IdOf(_upgradeId)) >= _requiredLevel;
}

VisitUpgradesTableStep::VisitUpgradesTableStep(StepId id, List prerequisites, int autoCompleteOnLevel)
    : TutorialStep(id, std::move(prerequisites), {}, autoCompleteOnLevel) {}

TutorialGoal VisitUpgradesTableStep::Goal() const { return {.Kind = Action::VisitUpgradeTable}; }

Target VisitUpgradesTableStep::GetTutorialTargetTransform() const { return TargetOf(_upgradeTable.First()); }

bool VisitUpgradesTableStep::IsConditionMet() const {
  // Only a request for this shop counts, and only if it is present when the step is tested.
  for (auto [entity, request] : _openSignal) {
    if (request.ShopType == mechanic::ShopType::OfficeManShop) return true;
  }
  return false;
}

}  // namespace tutorial
