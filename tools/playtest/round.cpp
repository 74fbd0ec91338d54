/*
 * Reads the round out of the entity world for the state report, and taps through the screens that
 * stand before play. A state of the round is there when some entity carries its component; the
 * report and the wait in StartRound both test this through IsIn, which takes a missing world as
 * being in no state.
 */
#include "tools/playtest/round.h"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/clock.h"
#include "game/buildings/building.h"
#include "shell/levels/progression.h"
#include "shell/states/game_state.h"
#include "shell/ui/screens.h"
#include "tools/playtest/click.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/world_report.h"

namespace playtest {
namespace {

constexpr double kStartTimeout = 30;  // seconds
constexpr double kTapInterval = 0.25;

template <class State>
bool IsIn() {
  ecs::World* world = FindWorld();
  return world != nullptr && !ecs::Filter<State>(*world).IsEmpty();
}

// The first match wins, so the order of the tests decides the name when several states are
// present: RoundFailedState beside GamePlayState gives RoundFailedState. Null if none is.
Json StateName() {
  if (IsIn<shell::RestartRoundState>()) return "RestartRoundState";
  if (IsIn<shell::RoundFailedState>()) return "RoundFailedState";
  if (IsIn<shell::RoundCompletedState>()) return "RoundCompletedState";
  if (IsIn<shell::GamePlayState>()) return "GamePlayState";
  if (IsIn<shell::NextLevelState>()) return "NextLevelState";
  return nullptr;
}

// The set sorts the pairs by layer, then by id, so the list does not depend on the order of the
// entities. Each pair prints as [layer, id].
Json ActiveScreens(ecs::World& world) {
  std::set<std::pair<int, int>> screens;
  for (auto [entity, screen] : ecs::Filter<shell::UIScreen>(world)) {
    if (screen.Active) screens.emplace(screen.Layer, screen.ID);
  }
  return screens;
}

// `delivered` is over all stages, units in flight included; `lacking` is what the current stage has yet to be sent.
Json Describe(const game::BuildingComponent& building) {
  Json delivered = Json::object();
  for (const auto& [type, amount] : building.ResourcesCollected().ToDictionary()) {
    delivered[std::to_string(type)] = amount;
  }
  Json lacking = Json::object();
  for (const auto& part : building.GetCurrentStageRequirements()) {
    for (const game::ResourceRequirement& needed : part->resourceRequirements) {
      const std::string type = std::to_string(needed.resourceTypeId);
      // Requirements of the same type add up over the parts: 5 needed with 2 counted, then 4
      // needed with 0, give 3 + 4 = 7.
      if (needed.CanPut())
        lacking[type] = lacking.value(type, 0) + needed.requiredAmount - needed.startCollectionAmount;
    }
  }
  return {{"stage", building.GetCurrentStage()},
          {"stages", building.StageCount()},
          {"delivered", delivered},
          {"lacking", lacking}};
}

}  // namespace

void ReportRound(Json& state) {
  ecs::World* world = FindWorld();
  if (world == nullptr) return;
  state["state"] = StateName();
  state["screens"] = ActiveScreens(*world);
  state["level"] = shell::ProgressionInfo::CurrentLevel();
  for (auto [entity, site] : ecs::Filter<game::BuildingSite>(*world))
    state["building"] = Describe(*site.BuildingComponent);
}

void StartRound(Driver& driver) {
  const double deadline = engine::Time().RealNow() + kStartTimeout;
  while (!driver.WaitUntil(IsIn<shell::GamePlayState>, kTapInterval)) {
    // Tested only after a wait has failed, so the throw may come slightly later than the timeout.
    if (engine::Time().RealNow() >= deadline) throw std::runtime_error("play has not begun");
    // One pass clicks at most one button, the first in this order that takes the click. The state
    // is then tested again, since a tap can change what is on the screen.
    for (const char* button : {"Accept", "CloseAd", "Continue", "TapToStart"}) {
      if (TryClick(driver, button)) break;
    }
  }
}

}  // namespace playtest
