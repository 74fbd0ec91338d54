// Easing: the shapes in which a value can travel from its start to its end.
#pragma once

#include "engine/content/enum.h"

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InBack,   // draws back before it sets off
  OutBack,  // overshoots before it settles
};
ENGINE_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InBack,
                     OutBack)

// The share of the way covered at `progress` (0..1): exactly 0 at the start and exactly 1 at the end.
float Evaluate(Ease ease, float progress);

// The share of a punch that shows at `progress` (0..1): out to 1, then swinging ever less about 0, where it ends.
// There are `swings` legs (at least two); `elasticity` (0..1) says how far the backward ones pass beyond 0.
float EvaluatePunch(int swings, float elasticity, float progress);

}  // namespace engine
