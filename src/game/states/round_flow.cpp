/*
 * Reacts to changes of the round's state by creating signals and further states. GameInit creates
 * the first NextLevelState, on which OnNextLevelEnter requests a level, and once that level has
 * spawned the same system shows the start screen and restores the camera and joystick. A restart
 * goes back to NextLevelState, while play and failure each only open a screen.
 */
#include "game/states/round_flow.h"

#include "mechanic/upgrades/screen_closing.h"
#include "mechanic/zones/interactors.h"
#include "monetization/ads/ads_facade.h"
#include "shell/camera/camera_switcher.h"
#include "shell/levels/level_spawner.h"
#include "shell/levels/progression.h"
#include "shell/ui/screens.h"

namespace game {
namespace {

constexpr int kPooledParticlesOfEachType = 5;

}  // namespace

void GameInit::Init() {
  _objectPooling->CreateParticles(kPooledParticlesOfEachType);
  // Progress has to be loaded before the state is created, because RequestLevel reads the current
  // level from it.
  shell::ProgressionInfo::Load();
  shell::StateFactory::CreateState<shell::NextLevelState>(GetWorld());
}

void OnNextLevelEnter::Run() {
  // This is the later half of the work: the level asked for below has arrived and the round has
  // yet to start.
  if (!_levelSpawned.IsEmpty() && !_nextLevel.IsEmpty()) {
    GetWorld().NewEntity(shell::ShowScreenTag::Of(shell::MainScreens::TTS));
    EnablePlayerCamera();
    GetWorld().NewEntity(mechanic::ToggleJoystickSignal{true});
    _wallets->ClearReward();
  } else if (!_levelSpawned.IsEmpty() && !_completed.IsEmpty()) {
    EnablePlayerCamera();  // the saved building was whole, and won its round as it loaded
  }
  if (!_entered.IsEmpty()) {
    // Payment comes first, since the level request leads to the old level being taken down with
    // the notes still in it.
    PayMoneyInTheAir();
    RequestLevel();
  }
}

// The wallet has counted the notes on their way to the player since they set off. Those that a level taken down under
// them would end are paid now.
void OnNextLevelEnter::PayMoneyInTheAir() const {
  for (auto [entity, unit, heading] : _heading) {
    // Goods, and money on its way to somebody else, are left alone.
    if (!unit.IsMoney || !heading.ReceiverEntity.Has<mechanic::PlayerInteractorTag>()) continue;
    _wallets->Player().Receive(unit.ResourceAmount);
    // Once paid, the note must go, or its arrival could pay the same amount again.
    entity.Destroy();
  }
}

void OnNextLevelEnter::RequestLevel() const {
  const int level = shell::ProgressionInfo::CurrentLevel();
  GetWorld().NewEntity(shell::SpawnLevelSignal{level});
  // The advertising call gets the level plus one: level 4 is spawned as 4 and reported as 5.
  monetization::UAdsFacade::ConditionalShowInterstitial(
      level + 1, monetization::UAdsFacade::Config().DefaultPlacements.InterstitialOnFinish);
  GetWorld().NewEntity(shell::ShowScreenTag::Hiding(shell::Layers::MainLayer));
  GetWorld().NewEntity(shell::UIUpdate{});
}

void OnNextLevelEnter::EnablePlayerCamera() const {
  // A cut with a blend time of 0 puts the camera on the player at once, with no sweep across the
  // new level.
  GetWorld().NewEntity(shell::CameraSwitchSignal{shell::CameraTargetId::DefaultCameraTarget,
                                                 shell::CameraId::DefaultCamera, engine::BlendStyle::Cut, 0});
}

void OnGamePlayStateEnter::Run() {
  if (!_entered.IsEmpty()) GetWorld().NewEntity(shell::ShowScreenTag::Of(shell::MainScreens::GamePlay));
}

void OnRestartRoundEnter::Run() {
  // Without this test a new NextLevelState would be created on every run.
  if (_entered.IsEmpty()) return;
  shell::StateFactory::CreateState<shell::NextLevelState>(GetWorld());
  // The restart state has done its work once its successor exists, so it does not linger beside
  // it.
  for (const ecs::Entity state : _entered.Entities()) state.Destroy();
}

void OnRoundFailedEnter::Run() {
  if (!_entered.IsEmpty()) GetWorld().NewEntity(shell::ShowScreenTag::Of(shell::MainScreens::RoundFailed));
}

}  // namespace game
