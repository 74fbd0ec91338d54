#include "mechanic/resources/ui_helpers.h"

#include "frame/text_formatting.h"

namespace mechanic {
namespace {

constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;

}  // namespace

engine::Tween TweeningHelpers::ActivateObjectWithUpScale(engine::Ref<engine::SceneObject> object,
                                                         float animationDuration) {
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

void UIHelpers::PunchScaleUIUpdate(engine::Ref<engine::SceneObject> rect, bool punchUp) {
  engine::CompleteTweens(rect);
  const engine::Vec3 punch(punchUp ? PunchScaleUIAnimationPower : -PunchScaleUIAnimationPower);
  engine::TweenPunchScale(rect, punch, PunchScaleUIAnimationDuration, kPunchVibrato, kPunchElasticity);
}

std::string UIHelpers::GetAbbreviatedMoneyCount(int value) {
  return frame::TextFormattingHelpers::GetAbbreviatedMoneyCount(value);
}

}  // namespace mechanic
