// The steps of the tutorial by id. The ids key the saved flags, and each step's text, hands, rules and cut-scene.
#pragma once

#include "engine/content/enum.h"

namespace game {

// The numbers are fixed by hand and do not follow the order of the list: UpgradeMinesToLvl2 is 203
// but stands between 19 and 300, and FindMoneyWithGrinderLoop is 100 but comes after 313. So
// comparing two ids does not tell which step is listed first, and a step put in the middle must
// take an unused number instead of shifting its neighbours, or flags already saved would point at
// other steps.
struct TutorialConstants {
  enum class TutorialStepEnum {
    GatherResources = 0,
    PutResourcesToGrinder = 1,
    TakeMoneyFromGrinder = 2,
    UnlockBuildingSite = 3,
    UnlockWoodCutter = 4,
    GatherWood = 5,
    PutResourcesToWoodCutter = 6,
    TakeWoodBoardsFromWoodCutter = 7,
    PutWoodBoardsToBuildingSite = 8,
    UnlockCementMixer = 9,
    GatherStone = 10,
    PutResourcesToCementMixer = 11,
    TakeCementFromCementMixer = 12,
    PutCementToBuildingSite = 13,
    UnlockFurnace = 14,
    UpgradeMinesToLvl1 = 15,
    GatherSand = 16,
    PutSandToFurnace = 17,
    TakeGlassFromFurnace = 18,
    PutGlassToBuildingSite = 19,
    UpgradeMinesToLvl2 = 203,
    GatherClay = 300,
    PutClayToFurnace = 301,
    TakeClayBrickFromFurnace = 302,
    PutClayBrickToBuildingSite = 303,
    UpgradeMinesToLvl3 = 204,
    GatherIron = 310,
    PutIronToFurnace = 311,
    TakeIronBrickFromFurnace = 312,
    PutIronBrickToBuildingSite = 313,
    FindMoneyWithGrinderLoop = 100,
    GatherResourcesSubStep = 110,
    PutResourcesToGrinderSubStep = 111,
    HireHelper = 200,
    VisitUpgradesTable = 201,
    UpgradeWoodCutterCapacity = 202,
  };
};
// Repeats the enumerators above by name, in the same order and without their numbers. A step that
// is added, renamed or removed there has to be changed here as well, since nothing in this header
// derives one list from the other.
ENGINE_DESCRIBE_ENUM(TutorialConstants::TutorialStepEnum, GatherResources, PutResourcesToGrinder, TakeMoneyFromGrinder,
                     UnlockBuildingSite, UnlockWoodCutter, GatherWood, PutResourcesToWoodCutter,
                     TakeWoodBoardsFromWoodCutter, PutWoodBoardsToBuildingSite, UnlockCementMixer, GatherStone,
                     PutResourcesToCementMixer, TakeCementFromCementMixer, PutCementToBuildingSite, UnlockFurnace,
                     UpgradeMinesToLvl1, GatherSand, PutSandToFurnace, TakeGlassFromFurnace, PutGlassToBuildingSite,
                     UpgradeMinesToLvl2, GatherClay, PutClayToFurnace, TakeClayBrickFromFurnace,
                     PutClayBrickToBuildingSite, UpgradeMinesToLvl3, GatherIron, PutIronToFurnace,
                     TakeIronBrickFromFurnace, PutIronBrickToBuildingSite, FindMoneyWithGrinderLoop,
                     GatherResourcesSubStep, PutResourcesToGrinderSubStep, HireHelper, VisitUpgradesTable,
                     UpgradeWoodCutterCapacity)

}  // namespace game
