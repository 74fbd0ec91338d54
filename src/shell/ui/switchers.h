// The steps of a screen's show and hide chains. Each does its bit and passes on to the next, at once or after a while.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/device/haptics.h"
#include "engine/routines/routine.h"
#include "engine/ui/canvas.h"
#include "shell/ui/screens.h"

namespace shell {

// `current` is the switcher's own position in the chain that is being walked.
class AScreenSwitcher : public engine::Component {
 public:
  engine::Ref<ECSUIScreen> UiScreen() const { return _uiScreen; }

  virtual void Init(ECSUIScreen& screen) { _uiScreen = screen; }
  virtual void StopChain() {}  // a stopped step does not pass on
  virtual void Show(int current) { ShowNext(current); }
  virtual void Hide(int current) { HideNext(current); }
  virtual void ShowNext(int current);
  virtual void HideNext(int current);

  // As the first of its chain. Content calls these two by message.
  void Show() { Show(0); }
  void Hide() { Hide(0); }
  void OnMessage(std::string_view message) override;

 protected:
  void LockChain() { _uiScreen->LockSwithcer(*this); }
  void UnlockChain() { _uiScreen->UnlockSwithcer(false); }

 private:
  engine::Ref<ECSUIScreen> _uiScreen;
};

// A step that switches something on or off and passes on at once.
class InstantSwitcher : public AScreenSwitcher {
 public:
  void Show(int current) final;
  void Hide(int current) final;

 private:
  virtual void Switch(bool on) = 0;
};

// Timed steps can't run on an object that is off, so this goes first in a show chain and last in a hide chain.
class ActiveSwitcher final : public InstantSwitcher {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Switch(bool on) override;

  engine::Ref<engine::SceneObject> _screen;  // its own object if not set
};

class CanvasSwitcher final : public InstantSwitcher {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

  engine::Ref<engine::Canvas> Canvas() const { return _canvas; }

 private:
  void Switch(bool on) override;

  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::PointerRaycaster> _raycaster;
};

class RaycasterSwitcher final : public InstantSwitcher {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

 private:
  void Switch(bool on) override { _raycaster->SetEnabled(on); }

  engine::Ref<engine::PointerRaycaster> _raycaster;
};

// A step that holds the screen's lock while it runs, so that a newer show or hide stops it.
class TimedSwitcher : public AScreenSwitcher {
 public:
  void StopChain() override { _enumerator.Stop(); }
  void Show(int current) override;
  void Hide(int current) override;

 private:
  virtual engine::Routine Step(bool showing) = 0;
  engine::Routine StepAndPassOn(bool showing, int current);

  engine::RoutineHandle _enumerator;
};

// Slides the screen between two points at an even pace, in game time.
class MoveScreenSwitch final : public TimedSwitcher {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;

 private:
  engine::Routine Step(bool showing) override;

  engine::Ref<engine::SceneObject> _hidepoint;
  engine::Ref<engine::SceneObject> _showPoint;
  engine::Ref<engine::SceneObject> _screenTransform;
  float _transitionTime = 1;  // seconds
};

class SleepSwithcer final : public TimedSwitcher {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine Step(bool showing) override;

  float _sleepTime = 0.5F;  // seconds
  bool _unscaledTime = true;
};

// Plays a state of an animator, which is enabled only meanwhile, and leaves it on the state's last frame.
class EngineAnimScreenSwitch final : public TimedSwitcher {
 public:
  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  void StopChain() override;
  void Hide(int current) override;

 private:
  engine::Routine Step(bool showing) override;

  engine::Ref<engine::Animator> _anim;
  std::string _showAnimKeyword;
  std::string _hideAnimKeyword;
  float _animTime = 0;  // seconds, on the animator's clock
  float _hideTime = 0;
  bool _hideAnim = false;
};

// Plays a preset directly, if vibration is on.
class VibroEffectForScreen final : public TimedSwitcher {
 public:
  engine::HapticPreset vibroType = engine::HapticPreset::Selection;

  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine Step(bool showing) override;
};

}  // namespace shell
