// Tweens: a scale, a rotation or a number that travels to a new value over time.
//
//   TweenScale(panel, kOne, 0.4F).SetEase(Ease::OutBack).OnComplete([this] { Arrived(); });
//
// A tween goes on while its object is switched off, and ends without its completion action when it is destroyed.
// An object has one scale tween, one punch and one rotation tween at a time: a new one kills the one before it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routines/routine.h"
#include "engine/tween/ease.h"

namespace engine {

class Component;
class SceneObject;
struct TweenRun;

// What things grow from and shrink to. Not zero, which would leave their transforms without an inverse.
inline const Vec3 kHiddenScale{0.01F};

// Refers to a started tween. Letting go of it leaves the tween running; once it has ended, nothing here has an effect.
class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenRun> run) : _run(std::move(run)) {}

  Tween SetEase(Ease ease) const;  // OutQuad unless set
  Tween SetEase(const Curve& curve) const;
  Tween SetLoops(int count) const;  // how often it plays, each time from its start
  Tween SetUnscaled() const;        // runs on real time, so also while the game is paused
  Tween SetTimeScale(float scale) const;
  Tween OnUpdate(std::function<void()> action) const;    // after each step; replaces the action set before
  Tween OnComplete(std::function<void()> action) const;  // replaces the action set before

  bool IsActive() const;
  void Kill() const;      // stops it where it is
  void Complete() const;  // jumps to its end and runs its completion action

  // Lets a routine `co_await` the tween's end, however that comes.
  operator WaitUntil() const;  // NOLINT(google-explicit-constructor)

 private:
  std::weak_ptr<TweenRun> _run;
};

// The local scale, from what it is now or from a value that is set at once.
Tween TweenScale(Ref<SceneObject> target, Vec3 to, float seconds);
Tween TweenScaleFrom(Ref<SceneObject> target, Vec3 from, Vec3 to, float seconds);

// Adds `punch` to the local scale and swings back to where it was, `vibrato` times a second; `elasticity` (0..1) says
// how far it swings the other way. Neither another punch nor a scale set meanwhile leaves the object distorted.
Tween TweenPunchScale(Ref<SceneObject> target, Vec3 punch, float seconds, int vibrato, float elasticity);

// The world rotation, by the shortest way.
Tween TweenRotation(Ref<SceneObject> target, Quat to, float seconds);

// A number, handed to `set` at each step. It ends with its owner but is on no object: the three calls below pass it by.
Tween TweenFloat(Component& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween TweenInt(Component& owner, int from, int to, float seconds, std::function<void(int)> set);

// These end every tween on an object.
void KillTweens(Ref<SceneObject> target);              // where they are
void CompleteTweens(Ref<SceneObject> target);          // at their ends, with their completion actions
void CompleteTweensSilently(Ref<SceneObject> target);  // at their ends, without them

}  // namespace engine
