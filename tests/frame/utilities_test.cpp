/*
 * Covers the small helpers of the frame: money texts, shuffles, upgradable tables, range mappings
 * and the ragdoll switch. The tests stand alone, and those that need content write or create it
 * themselves.
 */
#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "frame/frame_test.h"
#include "frame/ragdoll.h"
#include "frame/shuffling.h"
#include "frame/text_formatting.h"
#include "frame/value_tables.h"

namespace frame {
namespace {

using engine::Vec3;
using testing::ElementsAre;
using Utilities = support::FrameTest;

TEST_F(Utilities, MoneyIsAbbreviatedRoundingDown) {
  // Rounding goes towards minus infinity, so 1999 gives 1.9K but -1550 gives -1.6K. INT_MIN has no
  // positive counterpart in an int, so simply negating the value would overflow; it also shows
  // that there is no unit above M.
  const std::pair<int, const char*> cases[] = {
      {0, "0"},           {999, "999"},      {-5, "-5"},       {1000, "1.0K"},      {1999, "1.9K"},
      {999999, "999.9K"}, {1000000, "1.0M"}, {-1550, "-1.6K"}, {19999999, "19.9M"}, {INT_MIN, "-2147.5M"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(TextFormattingHelpers::GetAbbreviatedMoneyCount(value), text);

  engine::App().DecimalSeparator = ",";
  EXPECT_EQ(TextFormattingHelpers::GetAbbreviatedMoneyCount(12345), "12,3K");
}

TEST_F(Utilities, ShufflesReachEveryOrderAndDealEveryId) {
  std::set<std::vector<int>> orders;
  // Three items have six orders. With a fair shuffle the chance that 200 tries miss a given one is
  // (5/6)^200, far below one in a trillion, so the test does not fail by luck.
  for (int i = 0; i < 200; ++i) {
    std::vector<int> list{1, 2, 3};
    ListExtensions::Shuffle(list);
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6);

  RandomIDShuffle ids(3);
  const std::vector<int> first = ids.IDS;
  // The first call to Next gives the second id of the starting order, not the first. Braces
  // evaluate from left to right, so the calls happen in the order written. The next three calls
  // make a full round, whose order the set leaves open.
  EXPECT_THAT((std::vector{ids.Next(), ids.Next()}), ElementsAre(first[1], first[2]));
  EXPECT_THAT((std::set{ids.Next(), ids.Next(), ids.Next()}), ElementsAre(0, 1, 2));
}

TEST_F(Utilities, UpgradablesGrowPastTheirListsAndReadDecimalCommas) {
  WriteContent("config/UpgradableValue", "{values: [10, 20], valueIncreaseRate: 2, valuesRange: '1,5  1.000'}");
  auto& value = engine::Content().Load<UpgradableValue>("config/UpgradableValue");
  // Past the end, the last value is multiplied by the rate once per missing step: 20 * 2 = 40,
  // then 80.
  EXPECT_THAT((std::vector{value.Value(0), value.Value(1), value.Value(2), value.Value(3)}),
              ElementsAre(10, 20, 40, 80));
  // Replaces the listed values with the parsed text, where the comma is the decimal sign, the dot
  // groups thousands and a double space separates like one.
  value.ValuesFromString();
  EXPECT_THAT(value.Values(), ElementsAre(1.5F, 1000));

  WriteContent("config/UpgradableVector", "{valueIncreaseRate: [1, 2, 3], YValuesRange: 1 2, ZValuesRange: '5'}");
  auto& vector = engine::Content().Load<UpgradableVector>("config/UpgradableVector");
  // Without parsed values there is no last one to grow from, so the lookup throws.
  EXPECT_THROW(vector.Value(0), std::logic_error);
  vector.ValuesFromString();
  EXPECT_THAT(vector.Values(), ElementsAre(Vec3(0, 1, 5), Vec3(0, 2, 5)));
  // X has no range and stays 0, and the single Z value serves both entries. Index 3 is two steps
  // past the end, so Y is 2 * 2 * 2 = 8 and Z is 5 * 3 * 3 = 45.
  EXPECT_EQ(vector.Value(3), Vec3(0, 8, 45));
}

TEST_F(Utilities, AMappingUsesTheLastRangeThatStartsBelowTheValue) {
  auto& mapping = engine::Content().Create<MappingRange>();
  // Added from high to low, so the choice cannot rest on the order of adding. The value 10 is not
  // above the start of "high" and takes the end of "low", which is 1; 15 lies midway between 2 and
  // 4; -5 and 25 are held at the outer ends.
  mapping.AddEntry({"high", 10, 20, 2, 4});
  mapping.AddEntry({"low", 0, 10, 0, 1});
  const std::pair<float, float> cases[] = {{-5, 0}, {10, 1}, {15, 3}, {25, 4}};
  for (const auto& [value, mapped] : cases) EXPECT_FLOAT_EQ(mapping.GetRangedValue(value), mapped);
}

TEST_F(Utilities, ARagdollFallsOnlyOnceItIsSwitchedOn) {
  const engine::SceneObject& figure = Spawn(R"(
components: [Animator: {clip: {length: 1, tracks: {}}}, BoxCollider: {}, Rigidbody: {}])");
  const RagdollComponent ragdoll{{figure.RequireComponent<engine::Collider>()},
                                 {figure.RequireComponent<engine::Rigidbody>()},
                                 figure.RequireComponent<engine::Animator>()};
  // Switched off first, so that the half second that follows shows physics leaving the body where
  // it is.
  ragdoll.SetMode(false);
  RunFor(0.5);
  EXPECT_EQ(figure.Position().y, 0);

  ragdoll.SetMode(true);
  RunFor(0.5);
  EXPECT_LT(figure.Position().y, -0.5F);
  EXPECT_FALSE(ragdoll.Animator->IsEnabled());
}

}  // namespace
}  // namespace frame
