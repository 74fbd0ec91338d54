/*
 * Asks the provider for its systems with no app container installed, and expects an empty group
 * under its usual name, nothing added to the end-of-frame group and one warning.
 */
#include "app/ov_provider.h"

#include "support/engine_test.h"

namespace {

using OVProviderTest = support::EngineTest;

TEST_F(OVProviderTest, AddsNothingWithoutTheAppContainer) {
  ecs::World world;
  ecs::SystemGroup mainSystems(world, "Main");
  ecs::SystemGroup endFrame(world, "EndFrame");

  const auto systems = app::OVProvider().GetSystems(world, endFrame, mainSystems);

  EXPECT_EQ(systems->Name(), "OVGame");
  EXPECT_THAT(systems->StepNames(), testing::IsEmpty());
  EXPECT_THAT(endFrame.StepNames(), testing::IsEmpty());
  EXPECT_EQ(TakeLog(engine::LogLevel::Warning).size(), 1U);
}

}  // namespace
