// The steps that teach what money is for: unlocking, with the loop that earns the cost, upgrading and hiring.
#pragma once

#include "game/states/ids.h"
#include "game/transform/transformer.h"
#include "mechanic/resources/unit.h"
#include "mechanic/transfer/flight.h"
#include "mechanic/upgrades/store.h"
#include "mechanic/zones/npc_records.h"
#include "mechanic/zones/unlockable.h"
#include "npc/carriers/carrier.h"
#include "shell/currency/wallets.h"
#include "tutorial/arrow.h"
#include "tutorial/step.h"

namespace tutorial {

using LockedZoneFilter = ecs::Filter<mechanic::UnlockableZoneTag, mechanic::UnlockProgress, frame::EngineView>;

// Reopens its sub-steps whenever they are done and the wallet still falls short.
class UnlockStep final : public TutorialStep {
 public:
  UnlockStep(StepId id, List prerequisites, StepList tutorialSubSteps, int requiredUnlockableId,
             int autoCompleteOnLevel);

  void UpdateCompletion() override;
  TutorialGoal Goal() const override;
  engine::Ref<engine::SceneObject> GetTutorialTargetTransform() const override;

 private:
  bool IsConditionMet() const override;
  int GetRemainingUnlockCost() const;  // less the money that has left the wallet and not yet landed
  int CalculateFlyingMoneyCount(ecs::Entity unlockableEntity) const;

  int _requiredUnlockableId;
  LockedZoneFilter _unlockables{this};
  ecs::Filter<mechanic::ResourceUnit, mechanic::ResourceTargetReceiver> _flyingResources{this};
  ecs::Filter<mechanic::UnlockableZoneTag, frame::EngineView>::Without<mechanic::UnlockProgress> _unlockedUnlockable{
      this};
  ecs::Service<shell::WalletsFacade> _wallets{this};
};

// Goes round its sub-steps until the wallet covers what the zone still asks.
class FindMoneyWithGrinderLoop final : public TutorialStep {
 public:
  FindMoneyWithGrinderLoop(StepId id, List prerequisites, int unlockableId, StepList tutorialSubSteps,
                           int autoCompleteOnLevel);

  void UpdateCompletion() override;
  TutorialGoal Goal() const override;
  engine::Ref<engine::SceneObject> GetTutorialTargetTransform() const override { return {}; }

 private:
  bool IsConditionMet() const override;

  int _unlockableId;
  LockedZoneFilter _unlockables{this};
  ecs::Service<shell::WalletsFacade> _wallets{this};
};

class HireCarrierStep final : public TutorialStep {
 public:
  HireCarrierStep(StepId id, List prerequisites, frame::CarrierType requiredCarrierType, int autoCompleteOnLevel);

  TutorialGoal Goal() const override;
  engine::Ref<engine::SceneObject> GetTutorialTargetTransform() const override;

 private:
  bool IsConditionMet() const override;
  ecs::Entity CarrierAmong(const ecs::FilterBase& carriers) const;

  frame::CarrierType _requiredCarrierType;

  // Told apart by the timer that a hire starts: a carrier that has just been placed is not resting until play begins.
  ecs::Filter<mechanic::CarrierTag, npc::CarrierTypeComponent, frame::EngineView>::Without<npc::CarrierActivityTimer>
      _carriersAtRest{this};
  ecs::Filter<mechanic::CarrierTag, npc::CarrierTypeComponent, npc::CarrierActivityTimer> _carriersAtWork{this};
};

// Points at where the upgrade is sold, for the player's own upgrades, the mines and the wood cutter's capacity.
class UpgradeStep final : public TutorialStep {
 public:
  UpgradeStep(StepId id, List prerequisites, game::UpgradeTypes upgradeId, int requiredLevel, int autoCompleteOnLevel);

  TutorialGoal Goal() const override;
  engine::Ref<engine::SceneObject> GetTutorialTargetTransform() const override;

 private:
  bool IsConditionMet() const override;

  game::UpgradeTypes _upgradeId;
  int _requiredLevel;
  ecs::Filter<mechanic::UpgradeStore, TutorialTargetTransformRef> _upgradeTable{this};
  ecs::Filter<game::ResourceTransformer, frame::EngineView> _transformers{this};
};

class VisitUpgradesTableStep final : public TutorialStep {
 public:
  VisitUpgradesTableStep(StepId id, List prerequisites, int autoCompleteOnLevel);

  TutorialGoal Goal() const override;
  engine::Ref<engine::SceneObject> GetTutorialTargetTransform() const override;

 private:
  bool IsConditionMet() const override;

  ecs::Filter<mechanic::UpgradeStore, TutorialTargetTransformRef> _upgradeTable{this};
  ecs::Filter<mechanic::OpenShopScreenSignal> _openSignal{this};
};

}  // namespace tutorial
