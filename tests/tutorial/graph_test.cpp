/*
 * Checks the order of the steps in a freshly built tutorial graph, and how completing or resetting
 * one step affects its substeps and prerequisites.
 */
#include "tutorial/graph.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;
using namespace tutorial;

std::vector<int> IdsOf(const TutorialStep::StepList& steps) {
  std::vector<int> ids;
  for (const TutorialStep* step : steps) ids.push_back(static_cast<int>(step->TutorialStepId));
  return ids;
}

TEST(TutorialGraph, TeachesItsStepsInOrder) {
  const TutorialGraph graph = CreateTutorialSteps(game::GameConfig());
  EXPECT_THAT(IdsOf(graph.TopLevelSteps),
              ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 200, 202, 9, 10, 11, 12, 13, 201, 14, 15, 16, 17, 18, 19, 203, 300,
                          301, 302, 303, 204, 310, 311, 312, 313));
  // In a new graph only the first step may start, since the others still wait for a prerequisite.
  for (const TutorialStep* step : graph.TopLevelSteps) {
    EXPECT_EQ(step->PrerequisitesCompleted(), step == graph.TopLevelSteps.front());
  }
}

TEST(TutorialGraph, CompletionCascadesDownButResetReopensOnlyAStepAndItsWaits) {
  const TutorialGraph graph = CreateTutorialSteps(game::GameConfig());
  TutorialStep& unlock = *graph.TopLevelSteps[4];
  TutorialStep& loop = *unlock.TutorialSubSteps.at(0);
  ASSERT_THAT(IdsOf(loop.TutorialSubSteps), ElementsAre(110, 111, 2));
  TutorialStep& take = *loop.TutorialSubSteps.back();
  // Completed by hand, so that the last check can show take.Reset reopening it.
  take.Prerequisites.back()->SetCompleted(true);

  unlock.SetCompleted(true);
  // Completing unlock has completed loop and its substeps too; this reset reopens loop and leaves
  // those substeps done.
  loop.Reset();
  EXPECT_FALSE(loop.IsCompleted());
  EXPECT_TRUE(loop.AllSubStepsAreCompleted());

  take.Reset();
  EXPECT_TRUE(take.Prerequisites.front()->IsCompleted());
  EXPECT_FALSE(take.Prerequisites.back()->IsCompleted());
}

}  // namespace
