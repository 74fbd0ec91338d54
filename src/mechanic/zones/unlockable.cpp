/*
 * Collects payments for a zone, shows what is still owed and saves it. When its entity is set up,
 * the component reads the saved cost and either locks the zone or shows the paid objects. A
 * payment can be announced through AddIncomingResource while it travels, and is booked by
 * AddResource when it arrives; both store the rest and request a save. The payment that brings the
 * cost to zero starts a routine that, after a delay, sets UnlockedSignal on the entity.
 */
#include "mechanic/zones/unlockable.h"

#include <algorithm>

#include "engine/content/check.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "mechanic/resources/ui_helpers.h"
#include "mechanic/resources/unit.h"
#include "mechanic/saveload/save_loader.h"

namespace mechanic {

void UnlockableParameters::Describe(engine::Fields& fields) {
  fields("unlockableId", unlockableId);
  fields("resourceTypeId", resourceTypeId);
  fields("unlockCost", unlockCost);
}

void UnlockablesConfig::Describe(engine::Fields& fields) {
  fields("unlockStepDurationInSeconds", unlockStepDurationInSeconds);
  fields("unlockableParameters", unlockableParameters);
}

void UnlockablesConfig::Validate(engine::ContentCheck& check) const {
  for (int id = 0; id < std::ssize(unlockableParameters); ++id) {
    // Looking for as many ids as there are entries also finds duplicates: with the ids 0, 1 and 1,
    // the search for 2 fails.
    check.Expect(HasUnlockable(id), *this, fmt::format("the ids must run from 0 up, but {} is missing", id));
  }
}

const UnlockableParameters& UnlockablesConfig::GetUnlockableParameters(int unlockableId) const {
  const UnlockableParameters* parameters = Find(unlockableId);
  if (parameters == nullptr) engine::Fail("{} has no unlockable {}", Path(), unlockableId);
  return *parameters;
}

const UnlockableParameters* UnlockablesConfig::Find(int unlockableId) const {
  return engine::FindBy(unlockableParameters, &UnlockableParameters::unlockableId, unlockableId);
}

void UnlockProgressComponent::Describe(engine::Fields& fields) {
  fields("unlockableId", unlockableId);
  fields("unlockablesConfig", unlockablesConfig);
  fields("resourcesConfig", resourcesConfig);
  fields("objectsToUnlock", objectsToUnlock);
  fields("inventory", inventory);
  fields("remainingCostText", remainingCostText);
  fields("progressFill", progressFill);
  fields("resourceIcon", resourceIcon);
}

void UnlockProgressComponent::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(inventory, *this, "inventory");
  check.ExpectSet(remainingCostText, *this, "remainingCostText");
  check.ExpectSet(resourceIcon, *this, "resourceIcon");
  for (const auto& object : objectsToUnlock) {
    check.Expect(object->IsActiveSelf(), *this, object->Name() + " must start active, or its elements are never bound");
  }
  // The lookup below goes through this config, so the check has to stop here if it is not set.
  if (!check.ExpectSet(unlockablesConfig, *this, "unlockablesConfig")) return;
  ExpectResource(check, *this, resourcesConfig,
                 unlockablesConfig->GetUnlockableParameters(unlockableId).resourceTypeId);
}

void UnlockProgressComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  _entity = entity;
  entity.Set(UnlockableZoneTag{unlockableId});
  const UnlockableParameters& parameters = unlockablesConfig->GetUnlockableParameters(unlockableId);
  InitResourceIcon(parameters);
  InitInventory(parameters);
  LoadUnlockableProgress();
  // Nothing is owed if the zone was paid off before or costs nothing. It then gets no
  // UnlockProgress, only the tag set above.
  if (_remainingCost != 0) {
    Lock();
  } else {
    ToggleUnlockable(true);
  }
}

void UnlockProgressComponent::InitResourceIcon(const UnlockableParameters& parameters) const {
  resourceIcon->SetSprite(resourcesConfig->GetResourceParameters(parameters.resourceTypeId).iconSprite);
}

void UnlockProgressComponent::InitInventory(const UnlockableParameters& parameters) const {
  inventory->resourceTypeIdsOfWhatInventoryCanStore.push_back(parameters.resourceTypeId);
}

void UnlockProgressComponent::LoadUnlockableProgress() {
  const int saved = IdleGameSaveLoader::GetRemainingCost(unlockableId);
  _totalCost = unlockablesConfig->GetUnlockableParameters(unlockableId).unlockCost;
  // A zone that is paid off is saved as 0, so a separate value marks one that was never paid into.
  // Only that one takes its price from the config; a saved rest stays as it is even if unlockCost
  // has changed since.
  _remainingCost = saved == IdleGameSaveLoader::kNeverPaidInto ? _totalCost : saved;
  UpdateView(false);
}

void UnlockProgressComponent::Lock() {
  ToggleUnlockable(false);
  _entity.Set(UnlockProgress{*this});
}

// The zone's own object gets the opposite state, so passing true also deactivates the object this
// component belongs to.
void UnlockProgressComponent::ToggleUnlockable(bool isActive) const {
  for (const auto& object : objectsToUnlock) object->SetActive(isActive);
  Owner().SetActive(!isActive);
}

void UnlockProgressComponent::AddResource(int amount) {
  // This comes before the early return, so that payments landing after the cost is met still leave
  // the incoming count. The clamp covers an amount that was never announced.
  _incoming = std::max(0, _incoming - amount);
  if (_enoughResourcesToUnlock) return;
  // Any excess is dropped: paying 5 when 3 are owed leaves 0.
  _remainingCost = std::max(0, _remainingCost - amount);
  UpdateView(true);
  // Once set, the flag makes later calls return above, so the unlock routine is started only once.
  // The same payment also asks for a forced save.
  _enoughResourcesToUnlock = _remainingCost == 0;
  if (_enoughResourcesToUnlock) engine::StartRoutine(*this, UnlockWithDelay());
  SaveRemainingCost(_enoughResourcesToUnlock);
}

void UnlockProgressComponent::AddIncomingResource(int amount) {
  if (_enoughResourcesToUnlock || amount <= 0) return;
  _incoming += amount;
  SaveRemainingCost(false);
}

// What is on its way is paid already: the wallet that paid it is stored without it.
void UnlockProgressComponent::SaveRemainingCost(bool isForceSave) const {
  // With 10 owed and 4 on their way, 6 is stored. When the 4 arrive, 6 are owed and none are on
  // their way, so the stored value is 6 again and the payment is not counted twice.
  IdleGameSaveLoader::SetRemainingCost(unlockableId, std::max(0, _remainingCost - _incoming));
  _entity.GetWorld().NewEntity(SaveIdleGameTag{.IsForceSave = isForceSave});
}

engine::Routine UnlockProgressComponent::UnlockWithDelay() const {
  co_await engine::WaitSeconds{unlockablesConfig->unlockStepDurationInSeconds};
  Unlock();
}

void UnlockProgressComponent::Unlock() const {
  // The entity may have been destroyed during the wait.
  if (_entity.IsAlive()) _entity.Set(UnlockedSignal{unlockableId});
}

void UnlockProgressComponent::UpdateView(bool animated) {
  UpdateFill(animated);
  UpdateCostText(animated);
}

void UnlockProgressComponent::UpdateFill(bool animated) {
  if (!progressFill) return;
  // With 20 in total and 5 owed, the fill is 0.75. A total of 0 counts as fully paid, which also
  // avoids dividing by zero.
  const float paid = _totalCost > 0 ? 1 - static_cast<float>(_remainingCost) / static_cast<float>(_totalCost) : 1;
  if (!animated) return progressFill->SetFillAmount(paid);
  // Another payment can arrive while the last one is still animating. The old tween is stopped,
  // and the new one starts from the fill on display, so the bar does not jump.
  _fillTween.Kill();
  _fillTween =
      engine::TweenFloat(*this, progressFill->FillAmount(), paid, unlockablesConfig->unlockStepDurationInSeconds,
                         [this](float fill) { progressFill->SetFillAmount(fill); })
          .SetEase(engine::Ease::Linear);
}

void UnlockProgressComponent::UpdateCostText(bool animated) {
  if (!animated) return ShowCost(_remainingCost);
  _costTween.Kill();
  UIHelpers::PunchScaleUIUpdate(remainingCostText->Owner(), true);
  // The count starts from the number on display, not from the previous target, which an
  // interrupted tween may not have reached.
  _costTween = engine::TweenInt(*this, _currentCostInAnimation, _remainingCost,
                                unlockablesConfig->unlockStepDurationInSeconds, [this](int cost) { ShowCost(cost); })
                   .SetEase(engine::Ease::Linear);
}

void UnlockProgressComponent::ShowCost(int cost) {
  // Recorded at every step, so that the next animation knows where to start. The unanimated update
  // on loading sets the first value.
  _currentCostInAnimation = cost;
  remainingCostText->SetText(UIHelpers::GetAbbreviatedMoneyCount(cost));
}

}  // namespace mechanic
