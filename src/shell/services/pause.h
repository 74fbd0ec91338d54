// Pausing the whole game for any of three reasons. A tap clears them all, once a short cooldown has passed.
#pragma once

#include <memory>
#include <optional>

#include "shell/input/taps.h"

namespace shell {

// The new values of all three reasons.
struct PauseGameSignal {
  bool InBackground = false;
  bool IsAdPlaying = false;
  bool IsReviewing = false;
};

struct StartResumeCooldownSignal {};

struct ResumeCooldown {
  float RemainingTime = 0;  // seconds of real time
};

// While its group exists, going to the background pauses the game and coming back resumes it.
class GamePauserProvider final : public engine::Asset, public frame::ISystemsProvider {
 public:
  // A reason that is not given keeps its value.
  static void PauseGame(std::optional<bool> inBackground, std::optional<bool> isAdPlaying,
                        std::optional<bool> isReviewing);

  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;
};

class ScreenTapDownResumeGame final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<OnScreenTapDown> _signal{this};
  ecs::Filter<ResumeCooldown> _cooldownInProgress{this};
};

class PauseGameSignalProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<PauseGameSignal> _signal{this};
};

class StartTapDownResumeCooldown final : public ecs::RunSystem {
 public:
  static constexpr float TapDownResumeCooldownDuration = 0.75F;  // seconds

  void Run() override;

 private:
  ecs::Filter<StartResumeCooldownSignal> _signal{this};
  ecs::Filter<ResumeCooldown> _cooldownInProgress{this};
};

class TapDownResumeCooldownProcessing final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<ResumeCooldown> _cooldownInProgress{this};
};

}  // namespace shell
