/*
 * Checks how records are found by level, what the content check reports about them, and how
 * templates are copied by path. Each test writes its own records before it reads, and the building
 * lookup is built anew for each query.
 */
#include "frame/static_data.h"

#include <vector>

#include "engine/content/check.h"
#include "frame/asset_provider.h"
#include "frame/frame_test.h"
#include "frame/view.h"

namespace frame {
namespace {

class Records : public support::FrameTest {
 protected:
  Records() { options.ContentDirs.resize(1); }  // without the game's own records

  void AddBuilding(const std::string& name, int number) {
    WriteContent("resources/Data/Buildings/" + name, fmt::format("{{type: BuildingData, buildingNumber: {}}}", number));
  }

  // The record that each level from 0 on gets, or -1.
  std::vector<int> BuildingsOfLevels(int levels) {
    // A new StaticData for each call picks up the records added since the last one, and a clash of
    // numbers comes out of this call as an exception.
    const StaticData data(assets);
    std::vector<int> numbers;
    for (int level = 0; level < levels; ++level) {
      const BuildingData* building = data.GetBuildingData(level);
      numbers.push_back(building != nullptr ? building->buildingNumber : -1);
    }
    return numbers;
  }

  AssetProvider assets;
};

TEST_F(Records, BuildingsGoRoundWithoutTheFirstAndMayNotShareANumber) {
  EXPECT_EQ(BuildingsOfLevels(1), std::vector{-1});
  AddBuilding("Hut", 0);
  // Level 0 takes the first building. Later levels go round the others, and here there are none,
  // so they get null.
  EXPECT_EQ(BuildingsOfLevels(3), (std::vector{0, -1, -1}));
  AddBuilding("Barn", 1);
  AddBuilding("Mill", 2);
  AddBuilding("Hall", 3);
  // From level 1 on the number is (level - 1) % 3 + 1, so level 4 is back at 1 and level 8 gives 7
  // % 3 + 1 = 2.
  EXPECT_EQ(BuildingsOfLevels(9), (std::vector{0, 1, 2, 3, 1, 2, 3, 1, 2}));

  AddBuilding("Twin", 3);
  // One level is enough to fail: the shared number 3 counts even when no level asks for it.
  EXPECT_THAT([&] { BuildingsOfLevels(1); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Twin")));
}

TEST_F(Records, TheContentCheckFindsWhatTheFactoryCouldNotSpawn) {
  AddBuilding("Hut", 0);
  AddBuilding("Twin", 0);
  WriteContent("resources/Data/Carriers/Wood", "{type: CarrierData, template: {components: [ViewElement: {}]}}");
  WriteContent("resources/Data/Particles/Dust", "{type: ParticleData, template: {name: Dust}}");

  const auto faults = engine::ContentCheck::Run();
  // In this order, the faults come from the buildings without a template, their shared number 0,
  // the carrier whose template has just a ViewElement, and the particle whose template has no
  // components.
  for (const char* fault : {"`template` is not set", "the same key", "no CarrierTemplate", "no ParticleSystem"}) {
    EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(fault)));
  }
}

TEST_F(Records, TemplatesOfTheResourceFoldersAreCopiedByPath) {
  WriteContent("resources/Things/Crate", "{type: Template, components: [ViewElement: {}]}");
  engine::SceneObject& parent = engine::SceneObject::Create("Parent");

  EXPECT_EQ(assets.Instantiate("Things/Crate", &parent).Parent(), &parent);
  EXPECT_EQ(assets.Instantiate<ViewElement>("Things/Crate", engine::kUp).Owner().Position(), engine::kUp);
  // A path that exists but holds another type loads as null, while instantiating an unknown path
  // throws.
  EXPECT_EQ(assets.Load<BuildingData>("Things/Crate"), nullptr);
  EXPECT_THROW(assets.Instantiate("Things/Barrel"), std::logic_error);
}

}  // namespace
}  // namespace frame
