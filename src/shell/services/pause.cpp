/*
 * Stops and starts the game by deriving the time scale and the audio pause from one global state
 * with three reasons. The reasons change only in PauseGame, which is reached from the device's
 * background event through PauseLink, and from PauseGameSignal entities through the group's
 * systems. A call that leaves the game paused also requests a cooldown if a link is alive, and
 * taps are ignored while that cooldown runs.
 */
#include "shell/services/pause.h"

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "frame/time_service.h"

namespace shell {
namespace {

// Connects the pauser to the device and to one world. It belongs to the provider's group, so it ends before the world.
class PauseLink {
 public:
  explicit PauseLink(ecs::World& world)
      : _world(world), _backgroundChanges(engine::App().PauseChanged.Subscribe(OnInBackgroundChange)) {}

  void StartCooldown() const { _world.NewEntity(StartResumeCooldownSignal{}); }

 private:
  static void OnInBackgroundChange(bool isInBackground);

  ecs::World& _world;
  engine::Subscription _backgroundChanges;
};

struct PauseState {
  bool InBackground = false;
  bool IsAdPlaying = false;
  bool IsReviewing = false;
  // Weak, so that this global doesn't keep the link, with its reference to a world, alive after
  // the group.
  std::weak_ptr<PauseLink> Link;

  bool IsPaused() const { return InBackground || IsAdPlaying || IsReviewing; }
};

// An ad stops the clock by itself and starts it again when it ends. Coming back must not set the game going behind it.
void PauseLink::OnInBackgroundChange(bool isInBackground) {
  // A clock at zero with none of the three reasons set was stopped by something else, and the
  // event is then ignored in both directions. If one of them is set, the event goes through and
  // changes only InBackground.
  const bool isStoppedByAnother = engine::Time().Scale() == 0 && !engine::Global<PauseState>().IsPaused();
  if (!isStoppedByAnother) GamePauserProvider::PauseGame(isInBackground, {}, {});
}

}  // namespace

void GamePauserProvider::PauseGame(std::optional<bool> inBackground, std::optional<bool> isAdPlaying,
                                   std::optional<bool> isReviewing) {
  auto& state = engine::Global<PauseState>();
  state.InBackground = inBackground.value_or(state.InBackground);
  state.IsAdPlaying = isAdPlaying.value_or(state.IsAdPlaying);
  state.IsReviewing = isReviewing.value_or(state.IsReviewing);

  engine::App().AudioPaused = state.IsPaused();
  // Resuming sets the scale to 1, not to what it was before the pause.
  engine::Time().SetScale(state.IsPaused() ? 0 : 1);
  if (const auto link = state.Link.lock(); link && state.IsPaused()) link->StartCooldown();
}

std::unique_ptr<ecs::SystemGroup> GamePauserProvider::GetSystems(ecs::World& world, ecs::SystemGroup& /*endFrame*/,
                                                                 ecs::SystemGroup& /*mainSystems*/) {
  const auto link = std::make_shared<PauseLink>(world);
  engine::Global<PauseState>().Link = link;

  auto group = std::make_unique<ecs::SystemGroup>(world, "GamePauser");
  // The group has to share the link, or it would end with this function.
  group->Inject(link);
  if (!frame::EnsureAppContainer()) return group;
  // The order matters: a tap makes its signal ahead of the system that answers it, and both
  // signals are removed after their readers.
  group->Add<ScreenTapDownResumeGame>().Add<PauseGameSignalProcessing>();
  group->Add<StartTapDownResumeCooldown>().Add<TapDownResumeCooldownProcessing>();
  group->AddRemoval<PauseGameSignal>().AddRemoval<StartResumeCooldownSignal>();
  return group;
}

void ScreenTapDownResumeGame::Run() {
  // A default signal has all three reasons false, which is what clears them.
  if (!_signal.IsEmpty() && _cooldownInProgress.IsEmpty()) GetWorld().NewEntity(PauseGameSignal{});
}

void PauseGameSignalProcessing::Run() {
  for (auto [request, signal] : _signal) {
    GamePauserProvider::PauseGame(signal.InBackground, signal.IsAdPlaying, signal.IsReviewing);
  }
}

void StartTapDownResumeCooldown::Run() {
  if (_signal.IsEmpty()) return;
  if (_cooldownInProgress.IsEmpty()) GetWorld().NewEntity(ResumeCooldown{});
  // Covers a new cooldown, which starts at 0, and a running one: with 0.2 s left it goes back to
  // 0.75 s.
  for (auto [entity, cooldown] : _cooldownInProgress) cooldown.RemainingTime = TapDownResumeCooldownDuration;
}

void TapDownResumeCooldownProcessing::Run() {
  for (auto [entity, cooldown] : _cooldownInProgress) {
    // Unscaled time, because the scale is 0 during a pause and scaled time would never end the
    // cooldown.
    if (frame::CountDown(cooldown.RemainingTime, engine::Time().UnscaledDeltaTime())) entity.Destroy();
  }
}

}  // namespace shell
