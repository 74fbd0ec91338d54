// The fixture for the tutorial: the real valley, from a save that stands at any step.
#pragma once

#include <vector>

#include "app/game_test.h"
#include "mechanic/saveload/save_loader.h"
#include "mechanic/zones/navigation.h"
#include "mechanic/zones/unlockable.h"
#include "shell/input/joystick.h"
#include "shell/levels/progression.h"
#include "tutorial/arrow.h"
#include "tutorial/graph.h"

namespace support {

// A test calls SaveBefore to lay down a save, launches from it, then waits with Reaches and looks
// at the arrow or moves the player to it.
class TutorialTest : public GameTest {
 protected:
  using StepId = tutorial::StepId;

  TutorialTest() { tutorialIsEnabled = true; }

  void Configure() override {
    auto& config = Config<game::GameConfig>();
    config.firstStepRequiredResourceAmount = 4;
    config.grinderRequiredMoneyAmount = 5;
    config.buyCarrierAfterBuildingCollectNResources = 1;
    // The building site costs 10 and each other zone 500, so a small sum of money opens the one
    // and not the others.
    for (auto& zone : Config<mechanic::UnlockablesConfig>().unlockableParameters) {
      zone.unlockCost = zone.unlockableId == tutorial::BuildingSiteUnlockableId ? 10 : 500;
    }
  }

  // Writes the save of a player who has done all before that step, and has paid for those zones.
  void SaveBefore(StepId id, const std::vector<int>& unlocked, int level = 0) {
    // The launch comes first, because the step graph below is built from the config of the
    // launched game.
    Launch();
    const tutorial::TutorialGraph graph = tutorial::CreateTutorialSteps(Config<game::GameConfig>());
    for (const tutorial::TutorialStep* step : graph.TopLevelSteps) {
      // Steps are flagged in graph order up to this one, which stays open. An id that is not among
      // the top-level steps never breaks the loop, so all of them would be flagged as done.
      if (step->TutorialStepId == id) break;
      mechanic::IdleGameSaveLoader::SetTutorialFlag(static_cast<int>(step->TutorialStepId), true);
    }
    for (const int zone : unlocked) mechanic::IdleGameSaveLoader::SetRemainingCost(zone, 0);
    shell::ProgressionInfo::SetCurrentLevel(level);
    shell::ProgressionInfo::Save();
    mechanic::IdleGameSaveLoader::Save(true);
  }

  static std::vector<StepId> Running() {
    std::vector<StepId> ids;
    for (const auto* step : tutorial::RunningSteps(ecs::Filter<tutorial::TutorialStepInProgress>(World()))) {
      ids.push_back(step->TutorialStepId);
    }
    return ids;
  }

  // Several steps can run at once and the last in the list decides. The check for an empty list
  // must come first, since back() on an empty vector is undefined.
  bool Reaches(StepId id) {
    return RunUntil([id] { return !Running().empty() && Running().back() == id; });
  }

  // By its path in the level.
  static engine::SceneObject& Place(std::string_view path) { return *ObjectNamed("Reveals").Parent()->Find(path); }

  static ecs::Entity Player() { return EntityNamed("Player"); }
  static bool CanSteer() { return Config<shell::JoystickConfig>().isEnabled; }
  static void StandAt(engine::Vec3 position) { Player().Get<mechanic::Navigation>().Agent->Warp(position); }

  static engine::Ref<engine::SceneObject> ArrowTarget() {
    return ObjectNamed("TutorialArrow").RequireComponent<tutorial::TutorialArrowComponent>().Target();
  }
  static std::string ArrowPath() { return ArrowTarget() ? ArrowTarget()->Path() : ""; }
  // Needs an arrow that has a target. ArrowPath, by contrast, gives an empty string without one.
  static void FollowArrow() { StandAt(ArrowTarget()->Position()); }
};

}  // namespace support
