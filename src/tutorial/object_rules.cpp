/*
 * Shows and hides scene objects as zones are unlocked and tutorial steps begin. EntityInit copies
 * the authored rules onto the level's entity, and ExecuteObjectRules works on that copy alone. On
 * the Run that finds a new level spawned, it first puts the objects in their starting state at
 * once, without animation. Each Run then fires the rules that have a waiting request or whose
 * condition has come true. The Executed flag links the two passes, so a rule already satisfied on
 * arrival is not played again.
 */
#include "tutorial/object_rules.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "mechanic/resources/ui_helpers.h"
#include "tutorial/queries.h"

namespace tutorial {
namespace {

constexpr float kToggleSeconds = 0.5F;
constexpr float kSeedScale = 0.0001F;

// Running tweens are completed first, so that none goes on changing an object after the switch.
void SwitchAtOnce(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool isActive) {
  for (const auto& object : objects) {
    engine::CompleteTweensSilently(object);
    object->SetActive(isActive);
  }
}

// OutBack overshoots, so the object is for a moment larger than fullScale before it settles there.
void Grow(engine::Ref<engine::SceneObject> object, engine::Vec3 fullScale) {
  engine::CompleteTweensSilently(object);
  engine::TweenScaleFrom(object, engine::Vec3(kSeedScale), fullScale, kToggleSeconds).SetEase(engine::Ease::OutBack);
  object->SetActive(true);
}

void Shrink(engine::Ref<engine::SceneObject> object) {
  engine::CompleteTweensSilently(object);
  mechanic::TweeningHelpers::DeactivateObjectWithDownScale(object, kToggleSeconds);
}

}  // namespace

void ToggleRule::Describe(engine::Fields& fields) {
  fields("type", type);
  fields("tutorialStepId", tutorialStepId);
  fields("unlockDelay", unlockDelay);
  fields("unlockableIdsNeededForRuleExecution", unlockableIdsNeededForRuleExecution);
  fields("objectsToUnlockWhenRuleExecuted", objectsToUnlockWhenRuleExecuted);
  fields("objectsToLockWhenRuleExecuted", objectsToLockWhenRuleExecuted);
  fields("isToggleAnimated", isToggleAnimated);
}

void ObjectTogglerComponent::Describe(engine::Fields& fields) { fields("unlockRules", unlockRules); }

void ObjectTogglerComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  entity.Set(ObjectToggler{unlockRules});
  // Fills the entity's copy, which is the one Execute reads. Scales are taken in list order
  // because Execute pairs the two lists by index.
  for (ToggleRule& rule : entity.Get<ObjectToggler>().UnlockRules) {
    for (const auto& object : rule.objectsToUnlockWhenRuleExecuted) rule.FullScales.push_back(object->LocalScale());
  }
}

void ExecuteObjectRules::Run() {
  if (!_nextLevelState.IsEmpty() && !_levelSpawned.IsEmpty()) InitHideRuleObjects();
  CheckToggleRulesToExecute();
}

// Backwards, so that of two rules for one object the earlier has the last word.
void ExecuteObjectRules::InitHideRuleObjects() const {
  for (auto [entity, toggler] : _objectToggler) {
    for (auto rule = toggler.UnlockRules.rbegin(); rule != toggler.UnlockRules.rend(); ++rule) {
      if (!IsInForce(*rule)) continue;
      if (IsTrue(*rule)) {
        // The objects to unlock are authored active, so only the others need switching here.
        rule->Executed = true;
        SwitchAtOnce(rule->objectsToLockWhenRuleExecuted, false);
      } else {
        HideObjects(*rule);
      }
    }
  }
}

void ExecuteObjectRules::CheckToggleRulesToExecute() const {
  for (auto [entity, toggler] : _objectToggler) {
    for (ToggleRule& rule : toggler.UnlockRules) {
      if (!IsInForce(rule)) continue;
      // Requests go first: a rule fired by one is marked Executed, so its condition cannot fire it
      // again in this pass.
      ExecuteRequests(rule);
      if (!rule.Executed && IsTrue(rule)) Execute(rule);
    }
  }
}

// A request is used up by the first rule that it fits, and waits for as long as there is none.
void ExecuteObjectRules::ExecuteRequests(ToggleRule& rule) const {
  for (auto [entity, request] : _executeRule) {
    if (!rule.IsFiredBy(request.RuleId)) continue;
    Execute(rule);
    entity.Destroy();
  }
}

bool ExecuteObjectRules::IsInForce(const ToggleRule& rule) const {
  return rule.type == ToggleRuleType::UnlockUnlockables || _gameConfig->tutorialIsEnabled;
}

// Each listed zone must exist and have no UnlockProgress left: with ids 3 and 5, and 5 still
// locked, the answer is no. An empty list is true at once.
bool ExecuteObjectRules::UnlockRuleIsTrue(const ToggleRule& rule) const {
  const std::vector<int>& ids = rule.unlockableIdsNeededForRuleExecution;
  return rule.type == ToggleRuleType::UnlockUnlockables &&
         std::all_of(ids.begin(), ids.end(), [this](int id) { return ZoneOf(_unlockedObjects, id).IsAlive(); });
}

// Reads the saved completion, not the step's start, which arrives as a request instead.
bool ExecuteObjectRules::TutorialRuleIsTrue(const ToggleRule& rule) {
  return rule.type == ToggleRuleType::TutorialEnterUnlock && IsSavedAsCompleted(rule.tutorialStepId);
}

void ExecuteObjectRules::HideObjects(const ToggleRule& rule) {
  SwitchAtOnce(rule.objectsToUnlockWhenRuleExecuted, false);
  SwitchAtOnce(rule.objectsToLockWhenRuleExecuted, true);
}

void ExecuteObjectRules::Execute(ToggleRule& rule) {
  rule.Executed = true;
  if (!rule.isToggleAnimated) {
    SwitchAtOnce(rule.objectsToUnlockWhenRuleExecuted, true);
    SwitchAtOnce(rule.objectsToLockWhenRuleExecuted, false);
    return;
  }
  for (size_t i = 0; i < rule.FullScales.size(); ++i) Grow(rule.objectsToUnlockWhenRuleExecuted[i], rule.FullScales[i]);
  for (const auto& object : rule.objectsToLockWhenRuleExecuted) Shrink(object);
}

}  // namespace tutorial
