/*
 * Computes easing curves from a few "in" shapes: Out and InOut derive the other variants by
 * mirroring them. EvaluatePunch chains several OutQuad legs into a swing that dies away.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kQuarterTurn = kPi / 2;
constexpr float kBackPull = 1.70158F;  // makes the back eases pass their ends by a tenth

float InSine(float t) { return 1 - std::cos(t * kQuarterTurn); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
// Negative at first, as the linear factor starts below 0: at t = 0.5 it gives 0.25 * (1.351 -
// 1.702), about -0.088.
float InBack(float t) { return t * t * ((kBackPull + 1) * t - kBackPull); }

// Turns the curve by half a turn: InQuad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Each half runs the curve at double speed over half the height: for InQuad, 0.25 gives 0.125 and
// 0.75 gives 0.875, meeting at 0.5.
float InOut(float (*in)(float), float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float progress) {
  // Settles the ends without the formulas, whose rounding could miss 0 or 1, and holds progress
  // outside the range at the nearer end.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return InSine(progress);
    case Ease::OutSine: return Out(InSine, progress);
    case Ease::InOutSine: return InOut(InSine, progress);
    case Ease::InQuad: return InQuad(progress);
    case Ease::OutQuad: return Out(InQuad, progress);
    case Ease::InOutQuad: return InOut(InQuad, progress);
    case Ease::InCubic: return InCubic(progress);
    case Ease::OutCubic: return Out(InCubic, progress);
    case Ease::InBack: return InBack(progress);
    case Ease::OutBack: return Out(InBack, progress);
  }
  return progress;
}

float EvaluatePunch(int swings, float elasticity, float progress) {
  const int legs = std::max(swings, 2);
  // The n-th leg lasts n units, so the punch strikes fast and settles slowly.
  float remaining = progress * static_cast<float>(legs * (legs + 1)) / 2;
  float from = 0;
  // With 3 legs and elasticity 1 the targets are 1, -0.667 and 0, over 1 + 2 + 3 = 6 units.
  // Progress 0.5 is 3 units in, which uses up the first two legs and so shows -0.667.
  for (int leg = 0; leg < legs; ++leg) {
    const float strength = leg == legs - 1 ? 0 : 1 - static_cast<float>(leg) / static_cast<float>(legs);
    const float to = leg % 2 == 0 ? strength : -strength * Clamp01(elasticity);
    const auto length = static_cast<float>(leg + 1);
    if (remaining < length) return Lerp(from, to, Evaluate(Ease::OutQuad, remaining / length));
    remaining -= length;
    from = to;
  }
  return 0;
}

}  // namespace engine
