// The animator: plays a controller, or a single clip, on the objects below its own.
// Its events reach the components of its object through OnMessage.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "engine/scene/listed.h"

namespace engine {

struct AnimatorStateInfo {
  std::string_view Name;
  std::string_view Tag;
  float NormalizedTime = 0;  // plays so far; it counts on past 1 whether or not the clip loops
};

// Disabled, it holds its pose and its states; when its object is switched off, its layers go back to their first
// states. It takes requests either way, and they show with the next pose.
class Animator final : public Stepped<Animator, &FramePhases::Animation> {
 public:
  Ref<AnimatorController> controller;
  Ref<AnimationClip> clip;    // instead of a controller
  bool unscaledTime = false;  // runs on real time, so also while the game is paused

  Animator();
  ~Animator() override;

  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;

  // Setting a parameter that the controller doesn't have does nothing.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetTrigger(std::string_view name) { SetBool(name, true); }  // stays set until a transition takes it
  float GetFloat(std::string_view name) const;                     // of any kind of parameter; throws if there is none

  // The three that name a layer or a state throw if there is none.
  int LayerIndex(std::string_view name) const;
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  // Fades into the state, on whichever layer has it, over that share of the state's length.
  void CrossFade(std::string_view state, float normalizedDuration);

  // A state that is fading in is already the current one.
  AnimatorStateInfo CurrentState(int layer = 0) const;

  // Of all states, in the controller's order.
  std::vector<Ref<AnimationClip>> Clips() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  struct Playing;

  Playing& Prepared() const;
  void Step() override;
  void ShowPose();

  mutable std::unique_ptr<Playing> _playing;  // made on first use, which may come before the object is first active
};

}  // namespace engine
