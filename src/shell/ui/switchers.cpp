/*
 * Walks a screen's show and hide chains: a step does its part, then asks the screen for the
 * switcher after its own position and calls it. Instant steps pass on within the same call, so a
 * run of them finishes at once, while timed steps run a routine and pass on when it ends. The
 * screen's lock is the state they share, and it names the timed step under way. Init must have
 * given a switcher its screen before a chain reaches it.
 */
#include "shell/ui/switchers.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "shell/services/haptics.h"

namespace shell {
namespace {

engine::Routine Wait(float seconds, bool inRealTime) {
  if (inRealTime) {
    co_await engine::WaitRealSeconds{seconds};
  } else {
    co_await engine::WaitSeconds{seconds};
  }
}

}  // namespace

void AScreenSwitcher::ShowNext(int current) {
  // The position travels with the call: the switcher at 0 calls the next one with 1, that one
  // calls on with 2, and a null from Next ends the walk.
  if (auto* next = ECSUIScreen::Next(_uiScreen->ShowSwitchersChain(), current)) next->Show(current + 1);
}

void AScreenSwitcher::HideNext(int current) {
  if (auto* next = ECSUIScreen::Next(_uiScreen->HideSwitchersChain(), current)) next->Hide(current + 1);
}

void AScreenSwitcher::OnMessage(std::string_view message) {
  if (message == "Show") Show();
  if (message == "Hide") Hide();
}

void InstantSwitcher::Show(int current) {
  // Switches before passing on, because a timed step further down may need the object to be on
  // already.
  Switch(true);
  ShowNext(current);
}

void InstantSwitcher::Hide(int current) {
  Switch(false);
  HideNext(current);
}

void ActiveSwitcher::Describe(engine::Fields& fields) { fields("screen", _screen); }

void ActiveSwitcher::Switch(bool on) { (_screen ? *_screen : Owner()).SetActive(on); }

void CanvasSwitcher::Describe(engine::Fields& fields) {
  fields("canvas", _canvas);
  fields("raycaster", _raycaster);
}

void CanvasSwitcher::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(_canvas, *this, "canvas");
  check.ExpectSet(_raycaster, *this, "raycaster");
}

void CanvasSwitcher::Switch(bool on) {
  // The two change together, so that a canvas that isn't drawn takes no pointer input either.
  _canvas->SetEnabled(on);
  _raycaster->SetEnabled(on);
}

void RaycasterSwitcher::Describe(engine::Fields& fields) { fields("raycaster", _raycaster); }

void RaycasterSwitcher::Validate(engine::ContentCheck& check) const { check.ExpectSet(_raycaster, *this, "raycaster"); }

// The handle is kept so that StopChain can end the routine before it reaches the call to the next
// step.
void TimedSwitcher::Show(int current) { _enumerator = engine::StartRoutine(*this, StepAndPassOn(true, current)); }

void TimedSwitcher::Hide(int current) { _enumerator = engine::StartRoutine(*this, StepAndPassOn(false, current)); }

engine::Routine TimedSwitcher::StepAndPassOn(bool showing, int current) {
  // Taking the lock stops the timed step of an older walk. It is freed before passing on, since a
  // timed successor takes it at once and would otherwise stop this routine in the middle of that
  // call.
  LockChain();
  co_await Step(showing);
  UnlockChain();
  if (showing) {
    ShowNext(current);
  } else {
    HideNext(current);
  }
}

void MoveScreenSwitch::Describe(engine::Fields& fields) {
  fields("hidepoint", _hidepoint);
  fields("showPoint", _showPoint);
  fields("screenTransform", _screenTransform);
  fields("transitionTime", _transitionTime);
}

void MoveScreenSwitch::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(_hidepoint, *this, "hidepoint");
  check.ExpectSet(_showPoint, *this, "showPoint");
  check.ExpectSet(_screenTransform, *this, "screenTransform");
}

engine::Routine MoveScreenSwitch::Step(bool showing) {
  const engine::Vec3 initial = (showing ? _hidepoint : _showPoint)->Position();
  // The target's position is read again each frame, so a point that moves is followed, while the
  // starting position is fixed once.
  const auto target = showing ? _showPoint : _hidepoint;
  const double start = engine::Time().Now();
  // Measured from the start rather than summed: 0.25 s into a transition of 1 s gives a quarter of
  // the way. With a time of 0 the loop is skipped, so nothing is divided by zero.
  for (float elapsed = 0; elapsed < _transitionTime; elapsed = static_cast<float>(engine::Time().Now() - start)) {
    _screenTransform->SetPosition(engine::Lerp(initial, target->Position(), elapsed / _transitionTime));
    co_await engine::NextFrame{};
  }
  // The loop's last position falls short of the end, so the target is set exactly here.
  _screenTransform->SetPosition(target->Position());
}

void SleepSwithcer::Describe(engine::Fields& fields) {
  fields("sleepTime", _sleepTime);
  fields("unscaledTime", _unscaledTime);
}

engine::Routine SleepSwithcer::Step(bool /*showing*/) { return Wait(_sleepTime, _unscaledTime); }

void EngineAnimScreenSwitch::Describe(engine::Fields& fields) {
  fields("anim", _anim);
  fields("showAnimKeyword", _showAnimKeyword);
  fields("hideAnimKeyword", _hideAnimKeyword);
  fields("animTime", _animTime);
  fields("hideTime", _hideTime);
  fields("hideAnim", _hideAnim);
}

void EngineAnimScreenSwitch::Validate(engine::ContentCheck& check) const { check.ExpectSet(_anim, *this, "anim"); }

void EngineAnimScreenSwitch::StopChain() {
  // Stopping the routine skips its last line, which would have disabled the animator, so that is
  // done here.
  TimedSwitcher::StopChain();
  _anim->SetEnabled(false);
}

void EngineAnimScreenSwitch::Hide(int current) {
  if (_hideAnim) {
    TimedSwitcher::Hide(current);
  } else {
    // Without a hide animation the step passes on at once, taking no lock and leaving the animator
    // alone.
    HideNext(current);
  }
}

engine::Routine EngineAnimScreenSwitch::Step(bool showing) {
  const std::string& state = showing ? _showAnimKeyword : _hideAnimKeyword;
  _anim->SetEnabled(true);
  _anim->Play(state, 0, 0);
  co_await Wait(showing ? _animTime : _hideTime, _anim->unscaledTime);
  // Jumps to the end of the state, so the final pose doesn't depend on the wait matching the
  // clip's length. The extra frame lets the animator apply that pose before it is disabled.
  _anim->Play(state, 0, 1);
  co_await engine::NextFrame{};
  _anim->SetEnabled(false);
}

void VibroEffectForScreen::Describe(engine::Fields& fields) { fields("vibroType", vibroType); }

engine::Routine VibroEffectForScreen::Step(bool /*showing*/) {
  if (VibroSettings::VibroEnabled()) engine::Haptics().Play(vibroType);
  // Nothing is awaited here, so the chain doesn't wait for the vibration to play out.
  co_return;
}

}  // namespace shell
