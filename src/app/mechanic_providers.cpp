#include "app/mechanic_providers.h"

#include "mechanic/resources/counters.h"
#include "mechanic/resources/piles.h"
#include "mechanic/resources/snapping.h"
#include "mechanic/saveload/save_systems.h"
#include "mechanic/transfer/flight.h"
#include "mechanic/transfer/put_and_take.h"
#include "mechanic/transfer/sources.h"
#include "mechanic/transfer/transfer.h"
#include "mechanic/upgrades/store.h"
#include "mechanic/upgrades/upgrade_button.h"
#include "mechanic/zones/conditions.h"
#include "mechanic/zones/navigation.h"
#include "mechanic/zones/presence.h"
#include "mechanic/zones/timers.h"
#include "npc/carriers/storing.h"
#include "npc/carriers/walking.h"
#include "npc/clients/cash_register.h"
#include "npc/clients/gathering.h"
#include "npc/clients/movement.h"
#include "npc/clients/orders.h"
#include "npc/clients/spawning.h"
#include "npc/movement_target.h"

namespace app {

void ArcadeIdleMechanicProvider::Describe(engine::Fields& fields) {
  fields("resourcesConfig", resourcesConfig);
  fields("clientsConfig", clientsConfig);
  fields("unlockablesConfig", unlockablesConfig);
  fields("upgradesConfig", upgradesConfig);
}

std::unique_ptr<ecs::SystemGroup> ArcadeIdleMechanicProvider::GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                                                         ecs::SystemGroup& /*mainSystems*/) {
  auto systems = std::make_unique<ecs::SystemGroup>(world, "ArcadeIdleMechanicSystems");
  if (!frame::EnsureAppContainer()) return systems;

  // The save comes first: everything else reads it.
  systems->Add<mechanic::LoadAndInitIdleGame>(unlockablesConfig, upgradesConfig, resourcesConfig);
  systems->Add<mechanic::LoadInventories>();
  systems->Add<mechanic::RespawnLoadedResourcesInInventories>(resourcesConfig);
  systems->Add<mechanic::FirstStartGiveResources>(resourcesConfig);

  // Who stands where, whether they may, and whose turn has come.
  systems->Add<mechanic::ZoneInteraction>();
  systems->Add<mechanic::StartInteraction>();
  systems->Add<mechanic::SelfInteractionStarter>();
  systems->Add<mechanic::CheckInteractionStartConditions>();
  systems->Add<mechanic::InteractionActivationProcessing>(upgradesConfig);
  systems->Add<mechanic::LockInactiveZones>();

  // An activation becomes a request, and is served and sent off, all in this pass.
  systems->Add<mechanic::SpawnResourcesFromActivatedSource>();
  systems->Add<mechanic::PutResourcesToActivatedResourceStorage>();
  systems->Add<mechanic::TakeResourcesFromActivatedStorage>();
  systems->Add<mechanic::TransferResource>(resourcesConfig);
  systems->Add<mechanic::SpawnResourceAndSendToDestination>(resourcesConfig);
  systems->Add<mechanic::SendResourceToInventory>();
  systems->Add<mechanic::AnimateFlight>(resourcesConfig);
  systems->Add<mechanic::FinishFlight>(resourcesConfig);
  systems->Add<mechanic::CollectResource>(resourcesConfig);
  systems->Add<mechanic::DestroyGarbage>();

  // The stores. The buttons refresh after the purchases, to show them in the same pass.
  systems->Add<mechanic::CheckUpgradesStoreOpenInteraction>();
  systems->Add<mechanic::ClickOpenUpgradeScreenButton>();
  systems->Add<mechanic::ClickCloseUpgradeScreenButton>();
  systems->Add<mechanic::MakeUpgrades>();
  systems->Add<mechanic::UpdateUpgradeButtonViews>();
  systems->Add<npc::UpdateSpeedOfUpgradedCarrier>();

  // Customers. A step that is completed is paid for, advanced and followed by the next target in the same pass.
  systems->Add<npc::SpawnCooldownProcessing>();
  systems->Add<npc::ClientOrderAvailabilityTracker>(clientsConfig);
  systems->Add<npc::ClientOrderScheduler>(clientsConfig);
  systems->Add<npc::ClientTryToFindGatherTargetRepeatedly>();
  systems->Add<npc::ClientRetargetWhenOtherStorageBecomeAvailable>();
  systems->Add<npc::ClientRetargetCooldownProcessing>();
  systems->Add<npc::ClientOrderGatherStepScheduler>(clientsConfig);
  systems->Add<npc::ClientOrderCheckGatherStepCompletion>();
  systems->Add<npc::ClientOrderRewardStepScheduler>(clientsConfig);
  systems->Add<npc::ClientOrderCheckRewardStepCompletion>();
  systems->Add<npc::CheckOrderCompletion>(clientsConfig);
  systems->Add<npc::SetClientTargetsPostOrder>();
  systems->Add<npc::CheckIfCashierOnPlace>(clientsConfig);
  systems->Add<npc::PayToCashier>(clientsConfig);
  systems->Add<npc::UpdateOrderGatheringStepRemainingCounters>();
  systems->Add<npc::DestroyClientsAtExit>();

  // Carriers: unloading, and the requests for targets. The game's group does their gathering.
  systems->Add<npc::CarrierScheduleResourceStoring>();
  systems->Add<npc::CarrierTryToFindTargetRepeatedly>();
  systems->Add<npc::CarrierFinishStoringStep>();
  systems->Add<npc::CarrierSearchForStoringTarget>();

  // Customers steer by the targets of the pass before: the late group has yet to apply the new ones.
  systems->Add<npc::MoveClientToTarget>(clientsConfig);
  systems->Add<npc::SpawnClient>(clientsConfig);

  // These signals last through the game's group and the late group.
  endFrame.AddRemoval<mechanic::StartInteractionSignal>();
  endFrame.AddRemoval<mechanic::EndInteractionSignal>();
  endFrame.AddRemoval<mechanic::ActivateZoneSignal>();
  endFrame.AddRemoval<mechanic::ZoneConditionsNotMetSignal>();
  endFrame.AddRemoval<mechanic::UnlockedSignal>();
  endFrame.AddRemoval<mechanic::CollectedResourceSignal>();
  endFrame.AddRemoval<mechanic::LostResourceSignal>();
  endFrame.AddRemoval<mechanic::InventoryUpdateSignal>();
  endFrame.AddRemoval<mechanic::TransferResourceSignal>();
  endFrame.AddRemoval<mechanic::DestroyGarbageSignal>();
  endFrame.AddRemoval<mechanic::SnapSignal>();
  endFrame.AddRemoval<mechanic::SetFlightDestinationSignal>();
  endFrame.AddRemoval<npc::ResourceGatherStepCompletedSignal>();
  endFrame.AddRemoval<npc::ResourceRewardStepCompletedSignal>();
  endFrame.AddRemoval<npc::ClientSearchForGatherTargetSignal>();
  endFrame.AddRemoval<npc::FoundGatherTargetSignal>();
  endFrame.AddRemoval<npc::CarrierSearchForGatherTargetSignal>();
  endFrame.AddRemoval<npc::CarrierSearchForStorageTargetSignal>();
  endFrame.AddRemoval<npc::CarrierSearchForGarbageDumpingTargetSignal>();
  endFrame.AddRemoval<mechanic::MakeUpgradeSignal>();
  endFrame.AddRemoval<mechanic::UpgradeCompletedSignal>();
  endFrame.AddRemoval<mechanic::OpenShopScreenSignal>();
  endFrame.AddRemoval<mechanic::CloseScreenSignal>();
  endFrame.AddRemoval<mechanic::ButtonClickSignal>();
  return systems;
}

void ArcadeIdleMechanicLateProvider::Describe(engine::Fields& fields) {
  fields("resourcesConfig", resourcesConfig);
  fields("joystickConfig", joystickConfig);
  fields("upgradesConfig", upgradesConfig);
}

std::unique_ptr<ecs::SystemGroup> ArcadeIdleMechanicLateProvider::GetSystems(ecs::World& world,
                                                                             ecs::SystemGroup& /*endFrame*/,
                                                                             ecs::SystemGroup& /*mainSystems*/) {
  auto systems = std::make_unique<ecs::SystemGroup>(world, "ArcadeIdleMechanicLateSystems");
  if (!frame::EnsureAppContainer()) return systems;

  // Zones. By now the game's group has added its own refusals.
  systems->Add<mechanic::EndInteraction>();
  systems->Add<mechanic::InteractionTimerProcessing>(upgradesConfig);

  // Piles and counters catch up with this pass's transfers.
  systems->Add<mechanic::SetFlightDestinationProcessing>();
  systems->Add<mechanic::UpdateStorageVisualizationOnResourceLoss>();
  systems->Add<mechanic::UpdateResourcesViews>();
  systems->Add<mechanic::SnapResourceToDestination>();

  // Where people can walk, and where customers and carriers go next.
  systems->Add<mechanic::BakeNavMesh>();
  systems->Add<npc::SetMovementTarget>();

  // Screens, and the joystick that they take away and give back. The game's group has had its say on the round.
  systems->Add<mechanic::OpenUpgradesStore>();
  systems->Add<mechanic::CheckUpgradesStoreClose>();
  systems->Add<mechanic::CloseUIScreen>();
  systems->Add<mechanic::ToggleJoystick>(joystickConfig);

  // Last, so that one write holds all that the pass changed.
  systems->Add<mechanic::ScheduleInventoriesSave>(resourcesConfig);
  systems->Add<mechanic::SaveIdleGame>();

  // Removed here and not at the end of the frame, so that a request from a later group waits for the next pass.
  systems->AddRemoval<npc::SetMovementTargetSignal>();
  systems->AddRemoval<mechanic::ToggleJoystickSignal>();
  systems->AddRemoval<mechanic::FinishedResourceCollectionSignal>();
  return systems;
}

}  // namespace app
