// The small animations that give the mechanic's objects and counters their bounce.
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace mechanic {

struct TweeningHelpers {
  // Switches the object on and grows it from almost nothing to its full size.
  static engine::Tween ActivateObjectWithUpScale(engine::Ref<engine::SceneObject> object, float animationDuration);

  // Shrinks it and then switches it off. Switching off is the tween's completion action, which another would replace.
  static engine::Tween DeactivateObjectWithDownScale(engine::Ref<engine::SceneObject> object, float animationDuration);
  // One or the other.
  static engine::Tween ToggleObjectWithScale(engine::Ref<engine::SceneObject> object, bool isActive,
                                             float animationDuration);

  // For a card that must be read: switches it on and fades it in as it grows the last part of the way to its full
  // size, so that no frame shows it as a miniature. The fade is that of a CanvasGroup, which the object is given if it
  // has none, and it follows the scale, so whatever completes or kills the tween leaves the two agreeing.
  static engine::Tween ActivateObjectWithFadeIn(engine::Ref<engine::SceneObject> object, float animationDuration);
  // Fades it out as it shrinks a little, and then switches it off, as above.
  static engine::Tween DeactivateObjectWithFadeOut(engine::Ref<engine::SceneObject> object, float animationDuration);
};

struct UIHelpers {
  static constexpr float PunchScaleUIAnimationDuration = 0.2F;  // seconds
  static constexpr float PunchScaleUIAnimationPower = 0.2F;

  // For a counter whose number has changed. Finishes what was playing on it first, so punches never add up.
  static void PunchScaleUIUpdate(engine::Ref<engine::SceneObject> rect, bool punchUp);

  static std::string GetAbbreviatedMoneyCount(int value);
};

}  // namespace mechanic
