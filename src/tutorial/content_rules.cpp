/*
 * Reports content that the tutorial couldn't work with: places without a target for the arrow, and
 * levels without a camera target that a cut-scene names. Each entry point walks the objects or
 * roots that the check supplies and hands them to a helper, which states one expectation about the
 * object concerned.
 */
#include "tutorial/content_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/check.h"
#include "game/buildings/building.h"
#include "game/states/game_config.h"
#include "mechanic/upgrades/store.h"
#include "tutorial/arrow.h"

namespace tutorial {
namespace {

void ExpectTutorialTarget(engine::ContentCheck& check, const engine::Component& place) {
  const auto* element = place.Owner().GetComponent<frame::ViewElement>();
  // An object without a view element is passed over, not reported.
  if (element == nullptr) return;
  const frame::ViewElement::ComponentList bound = element->Components();
  const auto isTarget = [](const auto& component) {
    return dynamic_cast<const TutorialTargetComponent*>(&*component) != nullptr;
  };
  // An element with nothing bound fails too, since any_of is false for an empty list.
  check.Expect(std::any_of(bound.begin(), bound.end(), isTarget), place,
               "the tutorial needs a TutorialTargetComponent bound here");
}

void ExpectCameraTarget(engine::ContentCheck& check, const engine::SceneObject& level, shell::CameraTargetId id) {
  const auto targets = level.GetComponentsInChildren<shell::CameraTargetTemplate>();
  check.Expect(std::any_of(targets.begin(), targets.end(), [id](const auto* target) { return target->targetId == id; }),
               level,
               fmt::format("a cut-scene flies to the camera target {}, which this level lacks", engine::EnumName(id)));
}

}  // namespace

void CheckTutorialTargets(engine::ContentCheck& check) {
  for (const auto* building : check.Components<game::BuildingComponent>()) ExpectTutorialTarget(check, *building);
  for (const auto* table : check.Components<mechanic::UpgradesStoreComponent>()) ExpectTutorialTarget(check, *table);
}

void CheckCutsceneTargets(engine::ContentCheck& check) {
  for (const engine::SceneObject* root : check.WholeRoots()) {
    // A root without a spawner in it is no level and needs no camera targets.
    const bool isLevel = root->GetComponentInChildren<game::BuildingSpawner>() != nullptr;
    if (!isLevel) continue;
    // Each level is held against the cut-scenes of all configs, whatever step they belong to. With
    // two transitions in all, every level gets two expectations.
    for (const auto* config : check.Assets<game::GameConfig>()) {
      for (const game::CameraCutscene& cutscene : config->cameraCutscenes) {
        for (const auto& transition : cutscene.cameraTransitions)
          ExpectCameraTarget(check, *root, transition.cameraTargetId);
      }
    }
  }
}

}  // namespace tutorial
