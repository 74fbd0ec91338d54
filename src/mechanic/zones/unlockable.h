// A place that must be paid for before its objects appear. What is still owed is shown, and saved at each payment.
#pragma once

#include <vector>

#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/view.h"
#include "mechanic/resources/inventory.h"

namespace mechanic {

struct UnlockableParameters {
  int unlockableId = 0;  // from 0 up, without gaps: it indexes the saved costs
  int resourceTypeId = 0;
  int unlockCost = 0;  // an amount

  void Describe(engine::Fields& fields);
};

class UnlockablesConfig final : public engine::Asset {
 public:
  float unlockStepDurationInSeconds = 0.2F;  // of the fill's animation, and from the last payment to the signal
  std::vector<UnlockableParameters> unlockableParameters;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  bool HasUnlockable(int unlockableId) const { return Find(unlockableId) != nullptr; }
  const UnlockableParameters& GetUnlockableParameters(int unlockableId) const;  // throws if there is none

 private:
  const UnlockableParameters* Find(int unlockableId) const;
};

class UnlockProgressComponent final : public frame::ViewComponent {
 public:
  int unlockableId = 0;
  engine::Ref<UnlockablesConfig> unlockablesConfig;
  engine::Ref<ResourcesConfig> resourcesConfig;
  std::vector<engine::Ref<engine::SceneObject>> objectsToUnlock;
  engine::Ref<InventoryComponent> inventory;
  engine::Ref<engine::Text> remainingCostText;
  engine::Ref<engine::Image> progressFill;  // may be left out
  engine::Ref<engine::Image> resourceIcon;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void EntityInit(ecs::Entity entity, ecs::World& world, bool parentOnScene) override;

  // Pays into the zone. Once the cost is met, further payments are ignored.
  void AddResource(int amount);

  // A payment on its way, which the save counts as paid already.
  void AddIncomingResource(int amount);

 private:
  void SaveRemainingCost(bool isForceSave) const;

 public:
  int GetRemainingCost() const { return _remainingCost; }
  int GetIncoming() const { return _incoming; }  // paid, and on its way

  // Shows either the paid objects or the zone itself.
  void ToggleUnlockable(bool isActive) const;
  void UpdateView(bool animated);

 private:
  void InitResourceIcon(const UnlockableParameters& parameters) const;
  void InitInventory(const UnlockableParameters& parameters) const;
  void LoadUnlockableProgress();
  void Lock();
  void Unlock() const;
  engine::Routine UnlockWithDelay() const;
  void UpdateFill(bool animated);
  void UpdateCostText(bool animated);
  void ShowCost(int cost);

  int _remainingCost = 0;
  int _incoming = 0;  // paid, but not arrived
  int _totalCost = 0;
  int _currentCostInAnimation = 0;
  bool _enoughResourcesToUnlock = false;
  engine::Tween _fillTween;
  engine::Tween _costTween;
  ecs::Entity _entity;
};

// Stays after the zone is unlocked.
struct UnlockableZoneTag {
  int UnlockableId = 0;
};

// Present exactly while the zone is still locked.
struct UnlockProgress {
  engine::Ref<UnlockProgressComponent> Progress;
};

struct UnlockedSignal {
  int UnlockedId = 0;
};

}  // namespace mechanic
