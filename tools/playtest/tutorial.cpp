/*
 * Puts the ids of the steps in progress, taken from the world, beside those saved as completed,
 * which are asked for one by one over the whole enum.
 */
#include "tools/playtest/tutorial.h"

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "tools/playtest/world_report.h"
#include "tutorial/step.h"

namespace playtest {

void ReportTutorial(Json& state) {
  ecs::World* world = FindWorld();
  if (world == nullptr) return;

  // A vector, since a set would sort the ids and lose the order that RunningSteps gives.
  std::vector<int> running;
  for (const auto* step : tutorial::RunningSteps(ecs::Filter<tutorial::TutorialStepInProgress>(*world))) {
    running.push_back(static_cast<int>(step->TutorialStepId));
  }
  std::set<int> completed;
  for (const auto id : engine::EnumMembers<tutorial::StepId>()) {
    if (tutorial::IsSavedAsCompleted(id)) completed.insert(static_cast<int>(id));
  }
  state["tutorial"] = {{"running", running}, {"completed", completed}};
}

}  // namespace playtest
