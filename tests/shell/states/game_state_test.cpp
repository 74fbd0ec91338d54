/*
 * Runs state clean-up followed by the removal of StateEnter, the mark of a newly made state. A
 * pass with a marked state destroys the unmarked ones; a pass without any, like the second one
 * here, leaves the current state alone.
 */
#include "shell/states/game_state.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(GameStates, EnteringAStateEndsTheEarlierOnesButNotThoseOfTheSamePass) {
  ecs::World world;
  ecs::SystemGroup systems(world, "States");
  systems.Add<StateCleanupSystem>().AddRemoval<StateEnter>();
  systems.Init();

  const ecs::Entity first = StateFactory::CreateState<NextLevelState>(world);
  systems.Run();
  systems.Run();
  EXPECT_TRUE(first.Has<NextLevelState>());

  const ecs::Entity won = StateFactory::CreateState<RoundCompletedState>(world);
  const ecs::Entity failed = StateFactory::CreateState<RoundFailedState>(world);
  systems.Run();
  EXPECT_FALSE(first.IsAlive());
  EXPECT_TRUE(won.IsAlive() && failed.IsAlive());
}

}  // namespace
}  // namespace shell
