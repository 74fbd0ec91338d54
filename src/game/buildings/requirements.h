// What a building asks for: stages, each made of visible parts, each with the amounts that it needs.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

struct ResourceRequirement {
  int resourceTypeId = 1;
  int requiredAmount = 1;
  int startCollectionAmount = 0;     // sent to the building, in flight or landed
  int finishedCollectionAmount = 0;  // landed

  void Describe(engine::Fields& fields);

  bool CanPut() const { return startCollectionAmount < requiredAmount; }
  void Put(int change) { startCollectionAmount += change; }
  void FinishCollection(int change) { finishedCollectionAmount += change; }
};

// One visible part of a building. Units fly to its object.
class ResourceRequirementList final : public engine::Component {
 public:
  std::vector<ResourceRequirement> resourceRequirements;  // at most one of each type
  int stageNumber = 1;                                    // from 1
  engine::Ref<engine::SceneObject> activatedObject;       // its own object if not set

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  // Throws if the part needs nothing of that type.
  ResourceRequirement& GetResourceRequirement(int resourceTypeId);

  // Shows the part if all that it needs has landed, and hides it if not.
  void UpdateView(bool isAnimated);

 private:
  bool IsDone() const;
};

struct BuildingStages {
  std::vector<engine::Ref<ResourceRequirementList>> requiredMaterialsLists;

  void Describe(engine::Fields& fields);
};

// On a part's activatedObject: it swells as it appears instead of shrinking.
class InvertEnablePunchScaleTag final : public engine::Component {};

}  // namespace game
