/*
 * Builds the game's own list of systems, which runs between the two lists of the resource
 * mechanic. GetSystems adds the systems in the order in which they run, hands them the configs set
 * in content, and registers removals in the end-of-frame group. The systems work together through
 * short-lived components, so a place in the list is part of the logic: a system sees what those
 * above it made in this pass, while a signal made below it is gone before its next turn. Validate
 * demands the configs that the systems are given.
 */
#include "app/ov_provider.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "frame/lifetime.h"
#include "frame/particles.h"
#include "game/buildings/building.h"
#include "game/buildings/completion.h"
#include "game/buildings/counters.h"
#include "game/buildings/delivery.h"
#include "game/hud/framing.h"
#include "game/hud/marker_rules.h"
#include "game/hud/money_widgets.h"
#include "game/mining/aggro.h"
#include "game/mining/attack.h"
#include "game/mining/damage.h"
#include "game/mining/drops.h"
#include "game/mining/fragments.h"
#include "game/mining/minable.h"
#include "game/mining/miner.h"
#include "game/mining/pickup.h"
#include "game/mining/respawn.h"
#include "game/mining/walls.h"
#include "game/player/animator.h"
#include "game/player/grinder_overflow.h"
#include "game/player/input.h"
#include "game/player/movement.h"
#include "game/player/resource_vibro.h"
#include "game/stairs/climb.h"
#include "game/stairs/climb_animation.h"
#include "game/stairs/player_climb.h"
#include "game/stairs/zones.h"
#include "game/states/game_config.h"
#include "game/states/round_flow.h"
#include "game/states/victory.h"
#include "game/transform/cycle.h"
#include "game/transform/cycle_view.h"
#include "game/transform/gather_delay.h"
#include "game/transform/grinder.h"
#include "game/transform/unlock_flow.h"
#include "game/transform/upgraders.h"
#include "mechanic/resources/resources_config.h"
#include "mechanic/upgrades/upgrades_data.h"
#include "mechanic/zones/unlockable.h"
#include "monetization/analytics/tracker_systems.h"
#include "npc/carriers/building_helper.h"
#include "npc/carriers/gathering.h"
#include "npc/carriers/rest.h"
#include "npc/carriers/spawner.h"
#include "npc/carriers/walking.h"
#include "npc/hire/auto_press.h"
#include "npc/hire/hire_button.h"
#include "npc/hire/hire_timer.h"
#include "npc/hire/rehire_rows.h"
#include "npc/hire/rehire_screen.h"
#include "shell/camera/framing.h"
#include "shell/input/joystick.h"
#include "shell/states/game_state.h"
#include "shell/ui/screen_switching.h"
#include "tutorial/arrow.h"
#include "tutorial/cutscenes.h"
#include "tutorial/framing.h"
#include "tutorial/hands.h"
#include "tutorial/markers.h"
#include "tutorial/object_rules.h"
#include "tutorial/scheduler.h"
#include "tutorial/texts.h"

namespace app {
namespace {

// These live from their making to the end of the frame.
void AddSignalRemovals(ecs::SystemGroup& endFrame) {
  // A signal that no list removes stays on its entity until a system takes it off, and could be
  // handled again in the next pass. SetMovementTargetSignal is not among these because the late
  // mechanic list removes it in its own group.
  endFrame.AddRemoval<shell::StateEnter>();
  endFrame.AddRemoval<game::StartedAggroSignal>();
  endFrame.AddRemoval<game::EndedAggroSignal>();
  endFrame.AddRemoval<game::EndAttackSignal>();
  endFrame.AddRemoval<game::TakeDamageSignal>();
  endFrame.AddRemoval<game::HitSignal>();
  endFrame.AddRemoval<game::DeathSignal>();
  endFrame.AddRemoval<game::DropResourceSignal>();
  endFrame.AddRemoval<game::DetachedFragmentsSignal>();
  endFrame.AddRemoval<game::RespawnSignal>();
  endFrame.AddRemoval<game::StartTransformSignal>();
  endFrame.AddRemoval<game::EndTransformSignal>();
  endFrame.AddRemoval<game::TransformResourceSignal>();
  endFrame.AddRemoval<game::InputMove2DSignal>();
  endFrame.AddRemoval<npc::StartRestSignal>();
  endFrame.AddRemoval<npc::EndRestSignal>();
  endFrame.AddRemoval<game::UpdatedBuildingSignal>();
  endFrame.AddRemoval<game::CompleteCurrentStageSignal>();
  endFrame.AddRemoval<game::CompletedBuildingStageSignal>();
  endFrame.AddRemoval<game::LoadedBuildingProgressSignal>();
  endFrame.AddRemoval<game::StartStairsClimbSignal>();
  endFrame.AddRemoval<game::SetStairsMovementTargetSignal>();
  endFrame.AddRemoval<game::GetOffStairsSignal>();
  endFrame.AddRemoval<game::EndStairsClimbSignal>();
  endFrame.AddRemoval<tutorial::StartTutorialSignal>();
  endFrame.AddRemoval<tutorial::CompletedTutorialStepSignal>();
  endFrame.AddRemoval<tutorial::EndCutsceneCameraFlightSignal>();
  endFrame.AddRemoval<shell::FramingGoal>();
  endFrame.AddRemoval<npc::OpenRehireScreenSignal>();
  endFrame.AddRemoval<frame::ShowParticleSignal>();
}

}  // namespace

void OVProvider::Describe(engine::Fields& fields) {
  fields("gameConfig", gameConfig);
  fields("resourcesConfig", resourcesConfig);
  fields("unlockablesConfig", unlockablesConfig);
  fields("upgradesConfig", upgradesConfig);
  fields("joystickConfig", joystickConfig);
  fields("crossPromoScreenCollection", crossPromoScreenCollection);
}

// crossPromoScreenCollection is not checked, so content may leave it unset. The other references
// are handed to systems in GetSystems.
void OVProvider::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(gameConfig, *this, "gameConfig");
  check.ExpectSet(resourcesConfig, *this, "resourcesConfig");
  check.ExpectSet(unlockablesConfig, *this, "unlockablesConfig");
  check.ExpectSet(upgradesConfig, *this, "upgradesConfig");
  check.ExpectSet(joystickConfig, *this, "joystickConfig");
}

// endFrame only receives removals here, and mainSystems is passed on to the tutorial scheduler.
// Systems in this list can still read signals that the first mechanic list made in this pass. A
// signal made here and removed at the end of the frame reaches the late list, but not the first
// one, which has already run.
std::unique_ptr<ecs::SystemGroup> OVProvider::GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                                         ecs::SystemGroup& mainSystems) {
  auto systems = std::make_unique<ecs::SystemGroup>(world, "OVGame");
  // This return also comes before AddSignalRemovals, so without a container nothing is registered
  // in endFrame either.
  if (!frame::EnsureAppContainer()) return systems;

  // Start-up, and restoring what has just been placed.
  systems->Add<game::GameInit>();
  systems->Add<game::LoadUpgraders>();
  // Stands above the building systems, which would otherwise work for a pass on progress that is
  // not yet restored.
  systems->Add<game::LoadBuildingProgress>();

  // Input.
  systems->Add<game::KeyboardInputProcessing>(joystickConfig);
  // InputMove2DSignal lasts to the end of the frame, so PlayerMoveProcessing can still read it
  // after the stairs systems in between.
  systems->Add<game::JoystickInputProcessing>();

  // Mining: choosing a target, swinging at it, and the damage.
  systems->Add<game::ResetMinableResources>();
  systems->Add<game::OnGroundMinablesAggroTracker>(resourcesConfig);
  systems->Add<game::MinesMinablesAggroTracker>(resourcesConfig);
  // Below both trackers, so that one check covers what either of them found in this pass.
  systems->Add<game::CheckAggro>();
  systems->Add<game::SwitchWeapons>();
  systems->Add<game::StartAttack>(resourcesConfig);
  systems->Add<game::CancelAttackTracker>();
  // A hit, its damage and the death it causes can follow one another in one pass from here. Their
  // signals are gone at the end of the frame, so with TakeDamage or DeathProcessing moved above
  // the system that makes its signal, the blow would be lost.
  systems->Add<game::HitTarget>();
  systems->Add<game::EndAttack>();
  systems->Add<game::TakeDamage>();
  systems->Add<game::DeathProcessing>();
  systems->Add<game::BreakDamagedGround>();
  systems->Add<game::UpdateGroundResourceSpawnPoint>();

  // Drops, and picking them up.
  systems->Add<game::DropResourcesTracker>();
  // Below DeathProcessing and the drop tracker, so that a minable which dies in this pass also
  // drops in it. DropResourceSignal does not last until the next one.
  systems->Add<game::DropResources>(resourcesConfig);
  systems->Add<game::GatherFirstResourceFromGroundDelayProcessing>(resourcesConfig);
  systems->Add<game::CollectResourceFromGround>(resourcesConfig, upgradesConfig);

  // Minables grow back.
  systems->Add<game::RespawnTimer>();
  systems->Add<game::TrackEmployeeInRespawnZone>();
  // Has both the timer and the employee check of this pass to go by. The obstacle update follows
  // it, to match a minable that has just come back.
  systems->Add<game::RespawnMinables>(resourcesConfig);
  systems->Add<game::UpdateGroundObstacle>();

  // What mining looks like, and its cooldowns.
  systems->Add<game::TakeDamageEffector>();
  systems->Add<game::DestructionStageUpdate>();
  // The effects follow TakeDamage and RespawnMinables because the signals of damage and respawn
  // last for this frame only. Higher up they would have nothing to show.
  systems->Add<game::TakeDamageParticle>();
  systems->Add<game::RespawnMinableParticle>();
  systems->Add<game::UpdateVFXSpawnerPositionInResourceCluster>();
  // Cooldowns come after the attacks and the collecting, so one that was set above already runs in
  // this pass.
  systems->Add<game::AttackCooldownProcessing>();
  systems->Add<game::CollectionCooldownProcessing>();

  // Transformers and the grinder.
  systems->Add<game::TrackSendingResourceToTransformer>();
  systems->Add<game::SendResourceToTransformer>(resourcesConfig);
  systems->Add<game::ResourceTransformTracker>();
  systems->Add<game::ResourceTransform>(resourcesConfig);
  systems->Add<game::UpdateResourceMovementTarget>();
  systems->Add<game::FinishTransformedResourceOutputTracker>();
  systems->Add<game::ResourceTransformationTimerProcessing>();
  systems->Add<game::GrinderSpawnRewardMoney>(resourcesConfig);
  systems->Add<game::GatherFirstResourceFromTransformerDelayProcessing>();
  // The zone timers run in the late mechanic list, so a refusal made here still counts in the same
  // pass.
  systems->Add<game::CheckPlayerAbilityToGatherFromTransformer>();
  systems->Add<game::TransformedResourceAnimationProcessing>();
  systems->Add<game::ResourceTransformerAnimationsProcessing>();
  systems->Add<game::ResourceTransformParticle>();
  systems->Add<game::GrinderDestroyParticle>();

  // Markers in the world, and last the end of a transformer's cycle.
  systems->Add<game::TransformerStorageFull>();
  systems->Add<game::PlayerFullInventoryNotification>(resourcesConfig);
  systems->Add<game::PlayerCloseUpgradeButtonNotification>();
  // Its tracker ran well above. The systems between the two, the markers included, still meet the
  // transformer before its cycle is closed.
  systems->Add<game::FinishTransformedResourceOutput>();

  // The building. A round that it wins here is entered further down in the same pass.
  systems->Add<game::CompleteCurrentStage>();
  systems->Add<game::PutResourceToBuildingSite>();
  systems->Add<game::FinishMaterialFlightToBuilding>();
  // Below the systems that deliver material, to take in what arrived in this pass. A
  // CompletedBuildingStageSignal raised by now is still there for the interstitial system near the
  // end of the list.
  systems->Add<game::BuildingCompletionTracker>();
  systems->Add<npc::DespawnBuildingResourceHelper>();
  // The old helper goes before a new one is made, so one pass can replace it.
  systems->Add<npc::SpawnBuildingResourceHelper>(resourcesConfig);
  systems->Add<game::UpdateBuildingCollectionCounters>();

  // Stairs.
  systems->Add<game::PlayerEnterStairs>(gameConfig);
  systems->Add<game::StairsOffMeshLinkTracker>();
  systems->Add<game::SetPlayerTargetOnStairs>(gameConfig);
  systems->Add<game::MovePlayerToTargetOnStairs>();
  systems->Add<game::StartClimb>();
  systems->Add<game::GetOffStairs>();
  systems->Add<game::EndClimb>();
  // The clean-up after the stairs stands between EndClimb and PlayerMoveProcessing, so the player
  // can walk again in the pass in which he gets off.
  systems->Add<game::PlayerResetNavigationPathOnStairsExit>();
  systems->Add<game::OnStairsExitCleanupClimbingLogic>();
  systems->Add<game::EnablePlayerMovementOnStairsExit>();
  systems->Add<game::StartTraversingOffMeshLink>();
  systems->Add<game::TraverseOffMeshLink>();
  systems->Add<game::DepthMeterUpdate>();
  systems->Add<game::ClimbDirectionUpdate>();
  systems->Add<game::ClimbAnimationsTracker>();
  systems->Add<game::MinesUnlockParticles>();

  // The player moves once the stairs have had their say.
  systems->Add<game::PlayerMoveProcessing>();
  systems->Add<game::TakeOverflowMoneyFromGrinderStorage>();
  systems->Add<game::PlayerResourceVibro>();

  // Upgrades and unlocking.
  systems->Add<game::UpgradeVisualUpdate>();
  // Must stay above UnlockProcessing, so that an unlock whose conditions fail is held back before
  // it is carried out.
  systems->Add<game::CheckUnlockInteractionConditions>();
  systems->Add<game::UnlockableCollectedResource>(unlockablesConfig);
  systems->Add<game::UnlockProcessing>();

  // The tutorial's steps, with their arrow and text.
  systems->Add<tutorial::RestoreParentTutorialStep>();
  // The only system here that is given mainSystems, the group into which MyServicesProvider
  // injects the services.
  systems->Add<tutorial::ScheduleTutorialStep>(mainSystems, gameConfig);
  systems->Add<tutorial::UpdateTutorialStepCompletion>();
  systems->Add<tutorial::SetTutorialTarget>();
  systems->Add<tutorial::ShowTutorialTextNotification>(gameConfig);
  systems->Add<tutorial::SaveTutorialProgress>();
  systems->Add<tutorial::StartTutorialStep>();
  systems->Add<tutorial::FinishTutorialStep>();

  // What the tutorial shows and holds back. It locks the carriers before any hire system looks at them.
  systems->Add<tutorial::ExecuteObjectRules>(gameConfig);
  systems->Add<tutorial::StartTutorialCameraFlightCutscene>(gameConfig);
  // With start, flight and end in this order, a flight that finishes here is closed in the same
  // pass and not one later.
  systems->Add<tutorial::TutorialCameraFlightCutsceneProcessing>();
  systems->Add<tutorial::EndTutorialCameraFlightCutscene>();
  systems->Add<tutorial::TutorialHideUpgradeButtons>();
  systems->Add<tutorial::CarrierHireButtonTutorialProcessing>(upgradesConfig, gameConfig);
  systems->Add<tutorial::WoodCutterUpgradeButtonTutorialProcessing>(upgradesConfig, gameConfig);
  systems->Add<tutorial::TutorialHandProcessing>();

  // Carriers: hiring, work and rest.
  systems->Add<npc::ClickHireCarrierButtonProcessing>();
  systems->Add<npc::EndCarrierRest>(gameConfig);
  systems->Add<npc::MoveCarrierToRestPlace>();
  systems->Add<npc::CarrierProximityToRestPlace>();
  systems->Add<npc::CarrierRestTimerTracker>();
  systems->Add<npc::SpawnCarriersOnLevelLoad>();
  systems->Add<npc::OnGameplayEnterEnableCarrierNavigation>();
  systems->Add<npc::CarrierScheduleResourceGathering>();
  // Serves the requests of the scheduler above and those that the first mechanic list repeats.
  // CarrierSearchForGatherTargetSignal is removed at the end of the frame, so a request has to be
  // answered in the pass that made it.
  systems->Add<npc::CarrierSearchForGatherTarget>();
  // Lets go of a target that died in this pass before MoveCarrierToTarget can steer by it.
  systems->Add<npc::CarrierForgetDeadTarget>();
  systems->Add<npc::MoveCarrierToTarget>();
  systems->Add<npc::CarrierFinishGatherStep>();
  systems->Add<npc::RotateCarrierAtRestPlace>();
  // Runs below the rest timer and MoveCarrierToRestPlace, so those two meet a rest begun here in
  // the next pass. What they need to know of it has to outlive the removals at the end of the
  // frame.
  systems->Add<npc::StartCarrierRest>();
  systems->Add<npc::DestroyCarrier>();
  systems->Add<npc::CarrierWalkSpeedTracker>();

  // Hire markers and the rehire screen.
  systems->Add<npc::ClosedHireScreenWithoutHire>();
  systems->Add<npc::StartRehireScreenAutoPressTimer>(gameConfig);
  systems->Add<npc::RehireScreenButtonAutoPressTimerProcessing>();
  systems->Add<npc::RehireScreenAutoPressForeshadowAnimationProcessing>(gameConfig);
  // Below the timer's own processing: a stop that comes in the pass in which the time runs out
  // does not undo the press.
  systems->Add<npc::StopRehireScreenButtonAutoPressTimer>();
  systems->Add<npc::PlayerCloseActivateCarrierButtonNotification>();
  systems->Add<npc::CarrierHireTimerNotificationToggle>();
  systems->Add<npc::CarrierHireTimerProcessing>();
  systems->Add<npc::HireButtonInteractabilityProcessing>();
  systems->Add<npc::RehireButtonHider>();
  systems->Add<npc::RehireButtonActivityProcessing>();
  systems->Add<npc::RehireScreenOpenButtonVisibilityProcessing>();
  systems->Add<npc::ClickOpenRehireScreenButton>();
  // Below the click, so that the screen opens in the same pass. The auto-press systems stand above
  // and first meet the open screen in the next one.
  systems->Add<npc::OpenRehireScreen>();
  systems->Add<npc::OpenRehireScreenUpdatePivot>();

  // The camera leans towards the zones round the player and where the arrow leads, once he and the markers have moved.
  systems->Add<game::FrameNearbyZones>();
  systems->Add<tutorial::FrameArrowTarget>();
  // FramingGoal is removed each frame, so a goal counts only while some system makes it anew in
  // every pass. A new maker of goals in this list belongs above this line.
  systems->Add<shell::FrameGoals>();

  // Delays, the reward and the wallet's counter. The reward is read before the level index moves on.
  systems->Add<shell::ProcessDelays>();
  systems->Add<game::CalculateLevelCompletionReward>();
  systems->Add<game::MyWalletUISystem>();

  // Ads and analytics.
  systems->Add<game::InterstitialOnBuildingStageCompletion>();
  systems->Add<monetization::LevelProgressionAnalyticsEventsTracker>();
  systems->Add<monetization::UAnalyticsBinderSystem>();

  // Entering a state: after everything that can ask for one. A restart enters the next-level state in the same pass.
  systems->Add<shell::StateCleanupSystem>();
  systems->Add<game::OnRestartRoundEnter>();
  // StateEnter is removed at the end of the frame. If this stood above OnRestartRoundEnter, the
  // next-level state that a restart enters would be gone before it was handled.
  systems->Add<game::OnNextLevelEnter>();
  systems->Add<game::OnGamePlayStateEnter>();
  systems->Add<game::OnRoundCompletedEnter>();
  systems->Add<game::OnRoundFailedEnter>();

  // Effects and destruction asked for anywhere above.
  systems->Add<frame::ShowParticle>();
  systems->Add<frame::TimedDestructorSystem>();

  // ShowParticleSignal is among these, so an effect asked for after ShowParticle has run, by the
  // late mechanic list for example, would not be shown.
  AddSignalRemovals(endFrame);
  return systems;
}

}  // namespace app
