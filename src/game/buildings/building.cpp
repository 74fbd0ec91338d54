/*
 * Keeps a building's progress in two ledgers: each requirement's sent and landed amounts, and one
 * total sent per resource type, which is what gets saved. AddResource books what is sent. The
 * caller books landings on the requirement itself and then calls UpdateBuilding, which advances
 * the stage, refreshes the parts, saves and signals. Loading deals the saved totals out over the
 * stages again and ends in the same UpdateBuilding, so the current stage is never stored but
 * worked out anew.
 */
#include "game/buildings/building.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "frame/game_factory.h"
#include "frame/scene_containers.h"
#include "mechanic/saveload/save_loader.h"
#include "shell/levels/progression.h"

namespace game {

void BuildingComponent::Describe(engine::Fields& fields) {
  fields("stages", stages);
  fields("scaffold", scaffold);
}

void BuildingComponent::EntityInit(ecs::Entity entity, ecs::World& /*world*/, bool /*parentOnScene*/) {
  _entity = entity;
  // Stages must be in place before the load tag is acted on: with none, the building counts as
  // complete, since 0 >= 0.
  if (stages.empty()) CollectRequirements();
  entity.Set(BuildingSite{*this});
  entity.Get<LoadBuildingProgressTag>();
}

int BuildingComponent::GetBuildingNumber() { return shell::ProgressionInfo::CurrentLevel(); }

BuildingComponent::RequirementLists BuildingComponent::GetCurrentStageRequirements() const {
  return IsBuildingCompleted() ? RequirementLists{} : stages[static_cast<size_t>(_currentStage)].requiredMaterialsLists;
}

bool BuildingComponent::IsCurrentStageCompleted() const {
  // A complete building has no requirements left to sum, so it would lack 0 and pass as completed,
  // and the loop in UpdateBuilding would never end.
  if (IsBuildingCompleted()) return false;
  int lacking = 0;
  for (const ResourceRequirement* requirement : RequirementsOf(_currentStage)) {
    // A surplus offsets a shortage: needs of 5 and 3 with 6 and 2 landed give -1 + 1 = 0, which
    // completes the stage. A stage without requirements also lacks 0 and is passed over.
    lacking += requirement->requiredAmount - requirement->finishedCollectionAmount;
  }
  return lacking <= 0;
}

int BuildingComponent::GetFinishedCollection(int resourceTypeId, int stage) const {
  return Sum(&ResourceRequirement::finishedCollectionAmount, resourceTypeId, stage);
}

int BuildingComponent::GetRequiredCollection(int resourceTypeId, int stage) const {
  return Sum(&ResourceRequirement::requiredAmount, resourceTypeId, stage);
}

// Fills requirements in build order. If two parts need 3 and 4 and the first has been sent 1, an
// amount of 7 gives them 2 and 4; the last 1 is dropped, and the saved total rises by 6.
void BuildingComponent::AddResource(int resourceTypeId, int resourceAmount) {
  for (ResourceRequirement* requirement : RequirementsOf(_currentStage)) {
    if (resourceAmount == 0) return;
    if (requirement->resourceTypeId != resourceTypeId || !requirement->CanPut()) continue;
    const int share = std::min(requirement->requiredAmount - requirement->startCollectionAmount, resourceAmount);
    requirement->Put(share);
    resourceAmount -= share;
    _resourcesCollected.Set(resourceTypeId, _resourcesCollected.GetOr(resourceTypeId, 0) + share);
  }
}

void BuildingComponent::UpdateBuilding(bool isNewPartUnlockAnimated) {
  if (_hasWonItsRound) return;
  while (IsCurrentStageCompleted()) CompleteCurrentStage();
  for (const BuildingStages& stage : stages) {
    for (const auto& part : stage.requiredMaterialsLists) part->UpdateView(isNewPartUnlockAnimated);
  }
  if (scaffold) scaffold->SetActive(!IsBuildingCompleted());
  // Has to run before _hasWonItsRound is set below, or the final state of the building would not
  // be saved.
  ScheduleBuildingSave();
  _entity.Get<UpdatedBuildingSignal>();
  _hasWonItsRound = IsBuildingCompleted();
}

void BuildingComponent::CompleteCurrentStage() {
  if (IsBuildingCompleted()) return;
  ++_currentStage;
  _entity.Get<CompletedBuildingStageSignal>();
}

void BuildingComponent::ScheduleBuildingSave() const {
  if (_hasWonItsRound) return;
  mechanic::IdleGameSaveLoader::SetBuildingProgress(GetBuildingNumber(), _resourcesCollected);
  _entity.GetWorld().NewEntity(mechanic::SaveIdleGameTag{});
}

void BuildingComponent::LoadBuildingProgress() {
  _resourcesCollected = mechanic::IdleGameSaveLoader::GetBuildingProgress(GetBuildingNumber());
  for (const auto& [type, amount] : _resourcesCollected) {
    // A negative saved amount counts as 0. With 7 saved and stages needing 5 and 4, the first gets
    // 5 and the second 2. Shares are added to the requirements, not assigned, so these must still
    // be at zero here.
    int left = std::max(amount, 0);
    for (ResourceRequirement* requirement : RequirementsOf(kAllStages)) {
      if (requirement->resourceTypeId != type) continue;
      const int share = std::min(requirement->requiredAmount, left);
      requirement->Put(share);
      requirement->FinishCollection(share);
      left -= share;
    }
  }
  UpdateBuilding(false);
}

void BuildingComponent::CollectRequirements() {
  stages.clear();
  // Unfinished parts are switched off, so the search must include inactive objects.
  for (auto* list : Owner().GetComponentsInChildren<ResourceRequirementList>(engine::Search::IncludeInactive)) {
    TryAddRequirement(*list);
  }
}

void BuildingComponent::TryAddRequirement(ResourceRequirementList& list) {
  if (list.stageNumber < 1) return;
  const auto number = static_cast<size_t>(list.stageNumber);
  // Lists may come in any order: number 3 arriving first makes three stages, and the first two
  // stay empty until their own lists turn up.
  if (stages.size() < number) stages.resize(number);
  RequirementLists& lists = stages[number - 1].requiredMaterialsLists;
  const engine::Ref<ResourceRequirementList> added = list;
  if (std::find(lists.begin(), lists.end(), added) == lists.end()) lists.push_back(added);
}

// The pointers lead into the parts' own vectors, so changes made through them stick, but they last
// only while those vectors keep their size. A stage out of range, such as that of a complete
// building, gives an empty result.
std::vector<ResourceRequirement*> BuildingComponent::RequirementsOf(int stage) const {
  std::vector<ResourceRequirement*> requirements;
  for (int index = 0; index < StageCount(); ++index) {
    if (stage != kAllStages && stage != index) continue;
    for (const auto& part : stages[static_cast<size_t>(index)].requiredMaterialsLists) {
      for (ResourceRequirement& requirement : part->resourceRequirements) requirements.push_back(&requirement);
    }
  }
  return requirements;
}

int BuildingComponent::Sum(int ResourceRequirement::*amount, int resourceTypeId, int stage) const {
  int sum = 0;
  for (const ResourceRequirement* requirement : RequirementsOf(stage)) {
    if (requirement->resourceTypeId == resourceTypeId) sum += requirement->*amount;
  }
  return sum;
}

void BuildingSpawner::EntityInit(ecs::Entity /*entity*/, ecs::World& /*world*/, bool /*parentOnScene*/) {
  // The same level index keys the saved progress, so the building placed and the progress loaded
  // for it belong together.
  frame::AppContainer::Instance()->Component<frame::IGameFactory>()->SpawnBuilding(
      shell::ProgressionInfo::CurrentLevel(), Owner().Position(), Owner().Rotation());
}

}  // namespace game
