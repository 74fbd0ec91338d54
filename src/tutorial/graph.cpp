/*
 * Builds the tutorial as a graph of steps and waits that name their prerequisites by pointer. The
 * lessons are written as a sequence of calls: Append puts a step on the top-level list, and Last()
 * then names it as the prerequisite of what follows, so the order of calls is the order of play.
 * Make and Wait add objects that the graph owns but that stay off that list, so they don't change
 * Last(). Everything made is stamped with the auto-complete level that is set at that moment.
 */
#include "tutorial/graph.h"

#include <utility>

#include "tutorial/carrying_steps.h"
#include "tutorial/spending_steps.h"
#include "tutorial/waits.h"

namespace tutorial {
namespace {

using game::IdOf;
using game::UpgradeTypes;
using List = TutorialPrerequisite::List;
using StepList = TutorialStep::StepList;
using Resource = game::ResourceTypesEnum;

constexpr int kUpgradeTableStage = 2;  // of the first level's building

// The four steps that take a raw resource to the building.
struct ProductLesson {
  // Lessons fill these fields by position. The four ids share a type, so swapping two of them
  // still compiles but mixes up the steps.
  StepId Gather, Put, Take, Deliver;
  Resource Raw, Product;
  int Amount = 0;
  bool IsUnderground = false;  // the arrow can't show the way by the stairs
};

// Adds lessons one after another: each top-level step waits for the one before it.
class GraphBuilder {
 public:
  explicit GraphBuilder(const game::GameConfig& gameConfig) : _config(gameConfig) {}

  // Moves the graph out, so a builder serves once, which the && makes plain at the call. The
  // pointers between steps survive the move, because the objects stay where they are on the heap.
  // Each level has to be set before the lessons it applies to: the glass lesson's steps and waits
  // all get 2.
  TutorialGraph Build() && {
    _autoCompleteOnLevel = 1;
    CreateBuildingUnlockTutorial();
    CreateWoodBoardsTutorial();
    CreateCementTutorial();
    CreateOfficeTableUpgradesTutorial();
    _autoCompleteOnLevel = 2;
    CreateGlassTutorial();
    _autoCompleteOnLevel = 3;
    CreateClayBrickTutorial();
    _autoCompleteOnLevel = 4;
    CreateIronBrickTutorial();
    return std::move(_graph);
  }

 private:
  void CreateBuildingUnlockTutorial() {
    // The first step has an empty list because there is no Last() yet.
    Append<GatherResourcesTutorialStep>(StepId::GatherResources, List{},
                                        std::vector{IdOf(Resource::Wood), IdOf(Resource::Stone)},
                                        _config.firstStepRequiredResourceAmount, false);
    Append<PutResourcesToGrinderStep>(StepId::PutResourcesToGrinder, List{Last()});
    auto* paid = Wait<WaitForMoneyInGrinderOutput>(_config.grinderRequiredMoneyAmount);
    // Needs both the putting step and the money. Making the wait in between left Last() at the
    // putting step.
    Append<TakeMoneyFromGrinderStep>(StepId::TakeMoneyFromGrinder, List{Last(), paid});
    Append<UnlockStep>(StepId::UnlockBuildingSite, List{Last()}, StepList{}, BuildingSiteUnlockableId);
  }

  void CreateWoodBoardsTutorial() {
    CreateUnlockTransformerLoop(StepId::UnlockWoodCutter, Resource::WoodBoard, WoodCutterUnlockableId);
    Teach({StepId::GatherWood, StepId::PutResourcesToWoodCutter, StepId::TakeWoodBoardsFromWoodCutter,
           StepId::PutWoodBoardsToBuildingSite, Resource::Wood, Resource::WoodBoard,
           _config.woodGatherStepRequiredAmount, false});
    // This wait has a prerequisite of its own, the first delivery of boards. Hiring names only the
    // wait, and so follows the delivery through it.
    auto* delivered = Make<WaitForBuildingToReceiveResources>(List{Last()}, IdOf(Resource::WoodBoard),
                                                              _config.buyCarrierAfterBuildingCollectNResources);
    Append<HireCarrierStep>(StepId::HireHelper, List{delivered}, frame::CarrierType::WoodCarrier);
    Append<UpgradeStep>(StepId::UpgradeWoodCutterCapacity, List{Last()}, UpgradeTypes::WoodCutterCapacity, 1);
  }

  void CreateCementTutorial() {
    CreateUnlockTransformerLoop(StepId::UnlockCementMixer, Resource::StoneBrick, CementMixerUnlockableId);
    Teach({StepId::GatherStone, StepId::PutResourcesToCementMixer, StepId::TakeCementFromCementMixer,
           StepId::PutCementToBuildingSite, Resource::Stone, Resource::StoneBrick,
           _config.stoneGatherStepRequiredAmount, false});
  }

  void CreateOfficeTableUpgradesTutorial() {
    auto* reached = Wait<WaitForBuildingToReachStage>(kUpgradeTableStage, 0);
    // Neither condition is enough alone: a building that reaches the stage early still waits for
    // the cement to be delivered.
    Append<VisitUpgradesTableStep>(StepId::VisitUpgradesTable, List{Last(), reached});
  }

  void CreateGlassTutorial() {
    CreateUnlockTransformerLoop(StepId::UnlockFurnace, Resource::Glass, FurnaceUnlockableId);
    Append<UpgradeStep>(StepId::UpgradeMinesToLvl1, List{Last()}, UpgradeTypes::MinesUpgradeId, 1);
    Teach({StepId::GatherSand, StepId::PutSandToFurnace, StepId::TakeGlassFromFurnace, StepId::PutGlassToBuildingSite,
           Resource::Sand, Resource::Glass, _config.glassGatherStepRequiredAmount, true});
  }

  void CreateClayBrickTutorial() {
    // No machine is unlocked in this lesson, so the wait for the building's demand goes on the
    // mine upgrade, which comes first.
    Append<UpgradeStep>(StepId::UpgradeMinesToLvl2, OnceAskedFor(Resource::ClayBrick), UpgradeTypes::MinesUpgradeId, 2);
    Teach({StepId::GatherClay, StepId::PutClayToFurnace, StepId::TakeClayBrickFromFurnace,
           StepId::PutClayBrickToBuildingSite, Resource::Clay, Resource::ClayBrick,
           _config.clayGatherStepRequiredAmount, true});
  }

  void CreateIronBrickTutorial() {
    Append<UpgradeStep>(StepId::UpgradeMinesToLvl3, OnceAskedFor(Resource::IronBrick), UpgradeTypes::MinesUpgradeId, 3);
    Teach({StepId::GatherIron, StepId::PutIronToFurnace, StepId::TakeIronBrickFromFurnace,
           StepId::PutIronBrickToBuildingSite, Resource::Iron, Resource::IronBrick,
           _config.ironGatherStepRequiredAmount, true});
  }

  // The loop is made before the unlocking step is appended, so both have the preceding top-level
  // step as a prerequisite. The loop itself is reached only through the unlocking step's list.
  void CreateUnlockTransformerLoop(StepId id, Resource product, int unlockableId) {
    TutorialStep* loop = CreateGatherResourcesLoop(unlockableId);
    Append<UnlockStep>(id, OnceAskedFor(product), StepList{loop}, unlockableId);
  }

  // The sub-steps are chained by their own pointers, since Last() still names the top-level step
  // before the loop. Gathering and the loop both wait for that one; putting waits for gathering,
  // and taking for putting and for money in the output.
  TutorialStep* CreateGatherResourcesLoop(int unlockableId) {
    auto* gather = Make<GatherResourcesTutorialStep>(StepId::GatherResourcesSubStep, List{Last()}, std::vector<int>{},
                                                     TutorialGoal::kFullInventory, true);
    auto* put = Make<PutResourcesToGrinderStep>(StepId::PutResourcesToGrinderSubStep, List{gather});
    // Any sum will do here, whereas the first lesson waits for a configured amount.
    auto* paid = Wait<WaitForMoneyInGrinderOutput>(WaitForMoneyInGrinderOutput::kAnyMoney);
    auto* take = Make<TakeMoneyFromGrinderStep>(StepId::TakeMoneyFromGrinder, List{put, paid});
    return Make<FindMoneyWithGrinderLoop>(StepId::FindMoneyWithGrinderLoop, List{Last()}, unlockableId,
                                          StepList{gather, put, take});
  }

  // Appends four steps in a chain. The raw id goes to gathering and putting, the product id to the
  // wait, taking and delivering: for boards, wood goes in and WoodBoard is awaited, taken and
  // delivered. Taking also needs the product to be in the output, as having put the raw resource
  // in doesn't mean that it is made.
  void Teach(const ProductLesson& lesson) {
    const int raw = IdOf(lesson.Raw);
    const int product = IdOf(lesson.Product);
    Append<GatherResourcesTutorialStep>(lesson.Gather, List{Last()}, std::vector{raw}, lesson.Amount,
                                        lesson.IsUnderground);
    Append<PutResourcesToTransformerStep>(lesson.Put, List{Last()}, raw, lesson.IsUnderground);
    auto* made = Wait<WaitForResourceInTransformerOutput>(product);
    Append<TakeResourceFromTransformerOutputStep>(lesson.Take, List{Last(), made}, product);
    Append<PutResourceToBuildingSiteStep>(lesson.Deliver, List{Last()}, product);
  }

  // After the last step, and once the building wants the product.
  List OnceAskedFor(Resource product) { return {Last(), Wait<WaitForResourceRequirementForBuilding>(IdOf(product))}; }

  // Needs at least one appended step: back() on an empty vector is undefined.
  TutorialStep* Last() const { return _graph.TopLevelSteps.back(); }

  // Passes the current auto-complete level as the last constructor argument, so each step and wait
  // class must accept it there. The returned pointer stays valid as Objects grows, because only
  // the unique_ptrs move, and it doesn't own the object.
  template <class T, class... Arguments>
  T* Make(Arguments... arguments) {
    auto object = std::make_unique<T>(std::move(arguments)..., _autoCompleteOnLevel);
    T* made = object.get();
    _graph.Objects.push_back(std::move(object));
    return made;
  }

  // For a wait without prerequisites. It holds a step back only if that step lists it.
  template <class T, class... Arguments>
  T* Wait(Arguments... arguments) {
    return Make<T>(List{}, arguments...);
  }

  // The arguments are evaluated before the push, so a Last() among them means the step before this
  // one.
  template <class T, class... Arguments>
  void Append(Arguments... arguments) {
    _graph.TopLevelSteps.push_back(Make<T>(std::move(arguments)...));
  }

  // Only a reference: the config has to outlive the builder.
  const game::GameConfig& _config;
  int _autoCompleteOnLevel = TutorialPrerequisite::kNever;  // of what is made next
  TutorialGraph _graph;
};

}  // namespace

TutorialGraph CreateTutorialSteps(const game::GameConfig& gameConfig) { return GraphBuilder(gameConfig).Build(); }

}  // namespace tutorial
