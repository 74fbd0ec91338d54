/*
 * Builds the scale tweens that show, hide and punch objects. The plain pair goes between the
 * hidden scale and full size; the fading pair moves only between 0.8 and 1, and derives the alpha
 * from the scale on each update. The callbacks hold their own copy of the object's Ref, as they
 * run after the function has returned.
 */
#include "mechanic/resources/ui_helpers.h"

#include "engine/ui/canvas.h"
#include "frame/text_formatting.h"

namespace mechanic {
namespace {

constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;
constexpr float kFadedScale = 0.8F;  // of a fading card at its faintest, still of a size to be read

void FadeWithScale(engine::SceneObject& object) {
  auto* group = object.GetComponent<engine::CanvasGroup>();
  if (group == nullptr) group = &object.AddComponent<engine::CanvasGroup>();
  // Maps scale 0.8 to alpha 0 and 1 to alpha 1, so 0.9 gives 0.1 / 0.2 = 0.5. The clamp is needed
  // because the Back easings carry the scale past 1. Only x is read, which takes the scale to be
  // uniform.
  group->SetAlpha(engine::Clamp01((object.LocalScale().x - kFadedScale) / (1 - kFadedScale)));
}

engine::Tween FollowedByFade(engine::Ref<engine::SceneObject> object, const engine::Tween& scaling) {
  return scaling.OnUpdate([object] { FadeWithScale(*object); });
}

}  // namespace

engine::Tween TweeningHelpers::ActivateObjectWithUpScale(engine::Ref<engine::SceneObject> object,
                                                         float animationDuration) {
  // Shrunk before it is switched on, or it could show for a moment at its old size.
  object->SetLocalScale(engine::kHiddenScale);
  object->SetActive(true);
  return engine::TweenScale(object, engine::kOne, animationDuration).SetEase(engine::Ease::OutBack);
}

engine::Tween TweeningHelpers::DeactivateObjectWithDownScale(engine::Ref<engine::SceneObject> object,
                                                             float animationDuration) {
  return engine::TweenScale(object, engine::kHiddenScale, animationDuration)
      .SetEase(engine::Ease::InBack)
      .OnComplete([object] { object->SetActive(false); });
}

engine::Tween TweeningHelpers::ToggleObjectWithScale(engine::Ref<engine::SceneObject> object, bool isActive,
                                                     float animationDuration) {
  return isActive ? ActivateObjectWithUpScale(object, animationDuration)
                  : DeactivateObjectWithDownScale(object, animationDuration);
}

engine::Tween TweeningHelpers::ActivateObjectWithFadeIn(engine::Ref<engine::SceneObject> object,
                                                        float animationDuration) {
  object->SetLocalScale(engine::Vec3(kFadedScale));
  // Sets the starting alpha by hand, since the tween's first update comes only after the object is
  // switched on.
  FadeWithScale(*object);
  object->SetActive(true);
  return FollowedByFade(object,
                        engine::TweenScale(object, engine::kOne, animationDuration).SetEase(engine::Ease::OutBack));
}

engine::Tween TweeningHelpers::DeactivateObjectWithFadeOut(engine::Ref<engine::SceneObject> object,
                                                           float animationDuration) {
  // Leaves the object at scale 0.8 and alpha 0. ActivateObjectWithFadeIn brings both back, whereas
  // ActivateObjectWithUpScale restores just the scale and would leave the object transparent.
  return FollowedByFade(object, engine::TweenScale(object, engine::Vec3(kFadedScale), animationDuration)
                                    .SetEase(engine::Ease::InBack)
                                    .OnComplete([object] { object->SetActive(false); }));
}

void UIHelpers::PunchScaleUIUpdate(engine::Ref<engine::SceneObject> rect, bool punchUp) {
  engine::CompleteTweens(rect);
  // The sign picks the direction: 0.2 on each axis swells the counter first, -0.2 shrinks it
  // first.
  const engine::Vec3 punch(punchUp ? PunchScaleUIAnimationPower : -PunchScaleUIAnimationPower);
  engine::TweenPunchScale(rect, punch, PunchScaleUIAnimationDuration, kPunchVibrato, kPunchElasticity);
}

std::string UIHelpers::GetAbbreviatedMoneyCount(int value) {
  return frame::TextFormattingHelpers::GetAbbreviatedMoneyCount(value);
}

}  // namespace mechanic
