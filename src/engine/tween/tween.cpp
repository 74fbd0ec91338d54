/*
 * Runs tweens from one global list, stepped once in each Tweens phase. Start adds a run holding a
 * function that applies a share of the way, and returns a Tween, a weak handle through which the
 * run is configured or ended. Each step adds time, eases the progress and applies it, then drops
 * the runs that have ended or lost their owner. Finishing shows the end value and calls the
 * completion action; killing does neither.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace engine {

// The state of one tween, owned by the global list. Handles hold it weakly, so they stop reaching
// it once the step has erased it.
struct TweenRun {
  enum class Kind { Number, Scale, Punch, Rotation };

  Kind Drives = Kind::Number;
  Ref<const Object> Owner;
  std::function<void(float)> Apply;  // takes the share of the way covered
  float Duration = 0;                // seconds of one play
  float Elapsed = 0;                 // seconds, over all plays
  float TimeScale = 1;
  int Loops = 1;
  Ease Easing = Ease::OutQuad;
  std::optional<Curve> EasingCurve;
  bool IsUnscaled = false;
  bool HasEnded = false;
  std::function<void()> Updated;
  std::function<void()> Completed;

  bool IsActive() const { return !HasEnded && Owner; }
};

namespace {

using Kind = TweenRun::Kind;
using Runs = std::vector<std::shared_ptr<TweenRun>>;

constexpr float kTimeTolerance = 1e-5F;  // keeps rounding from adding a frame

// Ended tweens stay until the end of the frame's step, so an action may end any tween, its own included.
struct Tweens {
  Runs All;  // in the order they were started
  Subscription Stepping = Phases().Tweens.Subscribe([this] { Step(); });

  void Step();
};

void Show(const TweenRun& run, float progress) {
  run.Apply(run.EasingCurve ? run.EasingCurve->Evaluate(progress) : Evaluate(run.Easing, progress));
  if (const auto updated = run.Updated) updated();  // a copy, since the action may replace itself
}

void Finish(TweenRun& run) {
  // Set before the actions run, so that one which kills or completes this same tween finds it
  // inactive instead of finishing it twice.
  run.HasEnded = true;
  Guarded(run.Owner, [&run] {
    Show(run, 1);
    if (run.Completed) run.Completed();
  });
}

// Only the completion action is dropped: the end value is still shown and the update action still
// runs.
void FinishSilently(TweenRun& run) {
  run.Completed = nullptr;
  Finish(run);
}

void Kill(TweenRun& run) { run.HasEnded = true; }

void Advance(TweenRun& run) {
  run.Elapsed += run.TimeScale * (run.IsUnscaled ? Time().UnscaledDeltaTime() : Time().DeltaTime());
  // An endless tween of zero length is not treated as endless, as fmod and the division below need
  // a positive duration. It finishes at its first step.
  const bool isEndless = run.Loops == Tween::kEndless && run.Duration > 0;
  if (!isEndless && run.Elapsed + kTimeTolerance >= run.Duration * static_cast<float>(run.Loops)) return Finish(run);

  // Each loop starts again from the beginning: 1.2 s into a 0.5 s tween with 3 loops is 0.2 s into
  // the third play, so progress 0.4.
  const float intoPlay = std::fmod(run.Elapsed, run.Duration);
  // Keeps the sum small, since a float that grew for hours would lose the precision to add a
  // frame's time.
  if (isEndless) run.Elapsed = intoPlay;
  if (!Guarded(run.Owner, [&] { Show(run, intoPlay / run.Duration); })) Kill(run);
}

// Passes by the tweens that are started meanwhile.
template <class Action>
void ForEachActive(Action action) {
  const Runs& runs = Global<Tweens>().All;
  // Indices, because an action may start a tween and push_back may move the list's storage. The
  // runs themselves stay put behind their shared pointers, so the reference given to the action
  // still holds.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    // Tested just before each call, since an earlier action may have ended a later tween.
    if (runs[i]->IsActive()) action(*runs[i]);
  }
}

void Tweens::Step() {
  ForEachActive(Advance);
  std::erase_if(All, [](const auto& run) { return !run->IsActive(); });
}

template <class Action>
void ForEachOn(Ref<const Object> target, Action action) {
  ForEachActive([&](TweenRun& run) {
    if (run.Owner == target) action(run);
  });
}

Tween Start(Kind kind, const Object& owner, float seconds, std::function<void(float)> apply) {
  // Scale, punch and rotation tweens replace an earlier one of their kind on the same object,
  // while different kinds run side by side. Number tweens never replace each other, as one owner
  // may drive several values.
  if (kind != Kind::Number) {
    ForEachOn(owner, [kind](TweenRun& earlier) {
      // A punch that was cut short would leave its object out of shape.
      if (earlier.Drives == kind) kind == Kind::Punch ? FinishSilently(earlier) : Kill(earlier);
    });
  }
  // A negative length becomes 0, which finishes at the first step. Nothing is applied before that
  // step.
  const auto run = std::make_shared<TweenRun>(TweenRun{kind, owner, std::move(apply), std::max(seconds, 0.0F)});
  Global<Tweens>().All.push_back(run);
  return Tween(run);
}

template <class Action>
Tween IfActive(const std::weak_ptr<TweenRun>& handle, Action action) {
  // The locked pointer keeps the run alive while the action works on it. On an ended tween the
  // call does nothing, yet the handle is returned so that a chain of setters can go on.
  if (const auto run = handle.lock(); run && run->IsActive()) action(*run);
  return Tween(handle);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  return IfActive(_run, [ease](TweenRun& run) {
    run.Easing = ease;
    // Show prefers a curve to the named ease, so a curve set earlier would otherwise hide this
    // choice.
    run.EasingCurve.reset();
  });
}

Tween Tween::SetEase(const Curve& curve) const {
  return IfActive(_run, [&curve](TweenRun& run) { run.EasingCurve = curve; });
}

Tween Tween::SetLoops(int count) const {
  return IfActive(_run, [count](TweenRun& run) { run.Loops = count; });
}

Tween Tween::SetUnscaled() const {
  return IfActive(_run, [](TweenRun& run) { run.IsUnscaled = true; });
}

Tween Tween::SetTimeScale(float scale) const {
  // A negative scale would run time backwards; 0 makes the tween stand still.
  return IfActive(_run, [scale](TweenRun& run) { run.TimeScale = std::max(scale, 0.0F); });
}

Tween Tween::OnUpdate(std::function<void()> action) const {
  return IfActive(_run, [&action](TweenRun& run) { run.Updated = std::move(action); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
  return IfActive(_run, [&action](TweenRun& run) { run.Completed = std::move(action); });
}

bool Tween::IsActive() const {
  const auto run = _run.lock();
  return run && run->IsActive();
}

void Tween::Kill() const { IfActive(_run, engine::Kill); }

void Tween::Complete() const { IfActive(_run, Finish); }

// The wait also ends if the tween is killed or its owner is gone, not only when it completes.
Tween::operator WaitUntil() const {
  return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

Tween TweenScale(Ref<SceneObject> target, Vec3 to, float seconds) {
  return TweenScaleFrom(target, target->LocalScale(), to, seconds);
}

Tween TweenScaleFrom(Ref<SceneObject> target, Vec3 from, Vec3 to, float seconds) {
  // Applied at once, or the target would show its old scale until the first step.
  target->SetLocalScale(from);
  return Start(Kind::Scale, *target, seconds, [=](float share) { target->SetLocalScale(glm::mix(from, to, share)); });
}

Tween TweenPunchScale(Ref<SceneObject> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // vibrato counts swings per second: 10 over 0.25 s gives 2.5, cut to 2. EvaluatePunch raises
  // anything lower to 2.
  const auto swings = static_cast<int>(static_cast<float>(vibrato) * seconds);
  // rest and shown persist between calls. A scale other than the last one shown was set by
  // something else, such as a scale tween, and becomes the new rest: if 1.2 was shown and the
  // target now has 1.5, the punch goes on around 1.5. The first call takes the rest this way too,
  // since shown is still empty.
  auto apply = [=, rest = kZero, shown = std::optional<Vec3>()](float progress) mutable {
    if (shown != target->LocalScale()) rest = target->LocalScale();
    shown = rest + punch * EvaluatePunch(swings, elasticity, progress);
    target->SetLocalScale(*shown);
  };
  // EvaluatePunch eases each leg itself, so it needs plain progress; the default OutQuad would
  // bend the timing a second time.
  return Start(Kind::Punch, *target, seconds, apply).SetEase(Ease::Linear);
}

Tween TweenRotation(Ref<SceneObject> target, Quat to, float seconds) {
  return Start(Kind::Rotation, *target, seconds,
               [=, from = target->Rotation()](float share) { target->SetRotation(Slerp(from, to, share)); });
}

Tween TweenFloat(Component& owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Start(Kind::Number, owner, seconds,
               [=, set = std::move(set)](float share) { set(std::lerp(from, to, share)); });
}

Tween TweenInt(Component& owner, int from, int to, float seconds, std::function<void(int)> set) {
  // In doubles, which hold every int exactly.
  return Start(Kind::Number, owner, seconds, [=, set = std::move(set)](double share) {
    set(static_cast<int>(std::lround(std::lerp(static_cast<double>(from), static_cast<double>(to), share))));
  });
}

// This and the two functions below reach the tweens owned by the object itself. Those of
// TweenFloat and TweenInt are owned by a component and go on.
void KillTweens(Ref<SceneObject> target) { ForEachOn(target, Kill); }

void CompleteTweens(Ref<SceneObject> target) { ForEachOn(target, Finish); }

void CompleteTweensSilently(Ref<SceneObject> target) { ForEachOn(target, FinishSilently); }

}  // namespace engine
