// The tutorial's lessons: which steps there are, in which order, and what each waits for. Only the amounts are content.
#pragma once

#include <memory>
#include <vector>

#include "game/states/game_config.h"
#include "tutorial/step.h"

namespace tutorial {

inline constexpr int WoodCutterUnlockableId = 0;
inline constexpr int CementMixerUnlockableId = 1;
inline constexpr int FurnaceUnlockableId = 2;
inline constexpr int BuildingSiteUnlockableId = 3;

struct TutorialGraph {
  std::vector<std::unique_ptr<TutorialPrerequisite>> Objects;  // every step and wait, once
  TutorialStep::StepList TopLevelSteps;                        // in the order of play
};

TutorialGraph CreateTutorialSteps(const game::GameConfig& gameConfig);

}  // namespace tutorial
