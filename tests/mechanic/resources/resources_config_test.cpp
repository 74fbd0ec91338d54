/*
 * Loads a catalogue with deliberate mistakes and checks both sides of them: lookups still answer
 * by the first match or throw, and the content check names the mistakes.
 */
#include "mechanic/resources/resources_config.h"

#include "engine/content/check.h"
#include "support/engine_test.h"

namespace mechanic {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Catalogue : public support::EngineTest {
 protected:
  Catalogue() { options.ContentDirs.resize(1); }  // without the game's own content

  void RegisterTypes(engine::TypeRegistry& types) override { types.Add<ResourcesConfig>(); }
};

TEST_F(Catalogue, LookupsTakeTheFirstMatchAndFailWithoutOneAndTheContentCheckSaysSo) {
  // Resource 1 is listed twice, and the deal asks for resource 6, which has no entry. Neither
  // stops the file from loading.
  WriteContent("config/ResourcesConfig", R"(
resourceParameters: [{resourceId: 1, resourceName: Wood}, {resourceId: 1, resourceName: Twig}]
inventoriesSettings: [{inventoryType: PlayerInventory, basicInventoryCapacity: 12}]
buildingResourceHelperDeals: [{resourceType: 6}])");
  const auto& config = engine::Content().Load<ResourcesConfig>("config/ResourcesConfig");

  EXPECT_EQ(config.GetResourceParameters(1).resourceName, "Wood");
  // HasResource answers false for a missing id where GetResourceParameters throws, so it is the
  // one to ask when a resource may be absent.
  EXPECT_FALSE(config.HasResource(ResourcesConfig::MoneyResourceTypeId));
  EXPECT_THROW(config.GetResourceParameters(0), std::logic_error);
  EXPECT_EQ(config.GetInventorySettings(InventoryType::PlayerInventory).basicInventoryCapacity, 12);
  // There is no default for an inventory type that is not listed, so the lookup throws instead of
  // giving a capacity of 0.
  EXPECT_THROW(config.GetInventorySettings(InventoryType::FurnaceInputInventory), std::logic_error);

  const auto faults = engine::ContentCheck::Run();
  EXPECT_THAT(faults, Contains(HasSubstr("resource 1 is listed twice")));
  EXPECT_THAT(faults, Contains(HasSubstr("unknown resource 6")));
}

}  // namespace
}  // namespace mechanic
