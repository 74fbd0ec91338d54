/*
 * Turns a building's signals into what the player meets next. A click on the button becomes a
 * signal entity, which makes CompleteCurrentStage force the stage and update the building. That
 * update raises the signals by which the other two systems pick the building out, one to end the
 * round and one to ask for an ad.
 */
#include "game/buildings/completion.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "game/states/game_config.h"
#include "monetization/ads/ads_facade.h"
#include "shell/levels/progression.h"
#include "shell/states/game_state.h"

namespace game {

void CompleteBuildingStageButton::Describe(engine::Fields& fields) { fields("button", button); }

void CompleteBuildingStageButton::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(button, *this, "button");
  const bool isHidden = !Owner().IsActiveSelf() || Owner().GetComponent<DisableIfNotDebugBuild>() != nullptr;
  check.Expect(isHidden, *this, "the button that forces a stage must not be shown to players");
}

void CompleteBuildingStageButton::Init(ecs::World& world, ecs::Entity /*screen*/) {
  _world = &world;
  button->Clicked.Subscribe(*this, [this] { CompleteBuildingStage(); });
}

void CompleteBuildingStageButton::CompleteBuildingStage() const { _world->NewEntity(CompleteCurrentStageSignal{}); }

void CompleteCurrentStage::Run() {
  // Several clicks waiting at once still force a single step, because the signals are tested for
  // presence and not counted.
  if (_signal.IsEmpty()) return;
  for (auto [entity, site] : _buildings) {
    site.BuildingComponent->CompleteCurrentStage();
    // Forcing a stage only moves the index and signals; saving, the scaffold and the updated
    // signal depend on this call.
    site.BuildingComponent->UpdateBuilding(true);
  }
}

void BuildingCompletionTracker::Run() {
  if (!_won.IsEmpty()) return;
  for (auto [entity, site] : _buildings) {
    // The updated signal also follows ordinary landings, so completion has to be tested here.
    if (!site.BuildingComponent->IsBuildingCompleted()) continue;
    shell::StateFactory::CreateState<shell::RoundCompletedState>(GetWorld());
  }
}

void InterstitialOnBuildingStageCompletion::Run() {
  for (auto [entity, site] : _building) {
    if (site.BuildingComponent->IsBuildingCompleted()) continue;
    monetization::UAdsFacade::ConditionalShowInterstitial(
        shell::ProgressionInfo::CurrentLevel() + 1,
        monetization::UAdsFacade::Config().DefaultPlacements.DefaultInterstitial,
        [] { engine::LogInfo("Shown inter!"); });
  }
}

}  // namespace game
