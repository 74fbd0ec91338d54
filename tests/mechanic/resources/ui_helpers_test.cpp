#include "mechanic/resources/ui_helpers.h"

#include "support/engine_test.h"

namespace mechanic {
namespace {

using support::IsNear;
using UiHelpers = support::EngineTest;

TEST_F(UiHelpers, AnObjectShrinksBeforeItIsSwitchedOffAndGrowsBackFromNothing) {
  engine::SceneObject& object = engine::SceneObject::Create("Marker");
  TweeningHelpers::DeactivateObjectWithDownScale(object, 0.3F);
  RunFor(0.2);
  EXPECT_TRUE(object.IsActive());
  RunFor(0.2);
  EXPECT_FALSE(object.IsActive());

  object.SetLocalScale(engine::kOne);
  TweeningHelpers::ActivateObjectWithUpScale(object, 0.3F);
  EXPECT_TRUE(object.IsActive());
  EXPECT_EQ(object.LocalScale(), engine::Vec3(0.01F));
  RunFor(0.4);
  EXPECT_THAT(object.LocalScale(), IsNear(engine::kOne, 1e-5F));
}

TEST_F(UiHelpers, PunchesGoTheWayAskedAndNeverAddUp) {
  engine::SceneObject& counter = engine::SceneObject::Create("Counter");
  for (const bool up : {true, true, false, true}) {
    UIHelpers::PunchScaleUIUpdate(counter, up);
    Step(3);
    EXPECT_EQ(counter.LocalScale().x > 1, up);
  }
  RunFor(0.3);
  EXPECT_THAT(counter.LocalScale(), IsNear(engine::kOne, 1e-5F));
}

}  // namespace
}  // namespace mechanic
