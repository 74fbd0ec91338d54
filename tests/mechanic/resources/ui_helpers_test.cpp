/*
 * Checks the tweens that show, hide and punch interface objects, above all where one starts before
 * another has ended. The tests read scale, alpha and the active flag partway through and again
 * after the end.
 */
#include "mechanic/resources/ui_helpers.h"

#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace mechanic {
namespace {

using support::IsNear;
using UiHelpers = support::EngineTest;

TEST_F(UiHelpers, AnObjectShrinksBeforeItIsSwitchedOffAndGrowsBackFromNothing) {
  engine::SceneObject& object = engine::SceneObject::Create("Marker");
  // The tween lasts 0.3 s, so the object must still be on at 0.2 s and be off by 0.4 s.
  TweeningHelpers::DeactivateObjectWithDownScale(object, 0.3F);
  RunFor(0.2);
  EXPECT_TRUE(object.IsActive());
  RunFor(0.2);
  EXPECT_FALSE(object.IsActive());

  object.SetLocalScale(engine::kOne);
  TweeningHelpers::ActivateObjectWithUpScale(object, 0.3F);
  EXPECT_TRUE(object.IsActive());
  // The small starting scale is set by the call itself, before any frame runs, so the object does
  // not flash at full size.
  EXPECT_EQ(object.LocalScale(), engine::Vec3(0.01F));
  RunFor(0.4);
  EXPECT_THAT(object.LocalScale(), IsNear(engine::kOne, 1e-5F));
}

TEST_F(UiHelpers, ACardFadesInAndOutAtASizeToBeReadAndEndsWhole) {
  engine::SceneObject& card = engine::SceneObject::Create("Card");
  card.SetActive(false);
  TweeningHelpers::ActivateObjectWithFadeIn(card, 0.5F);
  // The card was created without a CanvasGroup, so this lookup also shows that the fade has added
  // one.
  const auto alpha = [&card] { return card.RequireComponent<engine::CanvasGroup>().Alpha(); };
  EXPECT_TRUE(card.IsActive());
  EXPECT_EQ(alpha(), 0);
  float brightest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    Step(1);
    // The card also changes its size while it fades, but in no frame may it fall below 0.8.
    EXPECT_GE(card.LocalScale().x, 0.8F) << frame;
    brightest = std::max(brightest, alpha());
  }
  EXPECT_EQ(brightest, 1);
  EXPECT_THAT(card.LocalScale(), IsNear(engine::kOne, 1e-5F));

  // Shown again halfway through its fading out, it comes back whole and stays on.
  TweeningHelpers::DeactivateObjectWithFadeOut(card, 0.5F);
  RunFor(0.4);
  EXPECT_LT(alpha(), 1);
  TweeningHelpers::ActivateObjectWithFadeIn(card, 0.5F).Complete();
  // Longer than what was left of the fade-out. If that tween were still alive, it would switch the
  // card off in this time.
  RunFor(0.5);
  EXPECT_TRUE(card.IsActive());
  EXPECT_EQ(alpha(), 1);

  // Completing the tween must also run its ending, which switches the card off.
  TweeningHelpers::DeactivateObjectWithFadeOut(card, 0.5F).Complete();
  EXPECT_FALSE(card.IsActive());
  EXPECT_EQ(alpha(), 0);
  EXPECT_GE(card.LocalScale().x, 0.8F);
}

TEST_F(UiHelpers, PunchesGoTheWayAskedAndNeverAddUp) {
  engine::SceneObject& counter = engine::SceneObject::Create("Counter");
  // A new punch starts three frames after the last one, while that is still moving. If it took the
  // current scale as its base, the errors would add up and the final scale would miss one.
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
