// The running side of a controller: which states play, how far they have come, and the pose that they add up to.
// It knows nothing of scenes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/controller.h"

namespace engine {

class AnimatorStateMachine {
 public:
  using Pose = std::vector<Vec4>;  // a value for each channel of the graph

  // The graph must outlive the machine.
  explicit AnimatorStateMachine(const AnimatorGraph& graph);

  float Parameter(int index) const { return _parameters[index]; }
  void SetParameter(int index, float value);

  // A state that is fading in is already the current one.
  const AnimatorState& CurrentState(int layer) const;
  float NormalizedTime(int layer) const;
  float PlayLength(int layer, int state) const;  // seconds, at speed 1

  // Puts every layer back in its first state.
  void Rewind();
  // Enters a state on request. Triggers that the layer has not yet answered were meant for what came before.
  void Play(int layer, int state, float normalizedTime, float fadeSeconds);

  // Takes the transitions that are due, then moves on and appends the events passed. False if the pose is unchanged.
  bool Advance(float seconds, std::vector<std::string_view>& events);

  // Overwrites what is keyed in `pose`, which comes in as the rest pose.
  void Evaluate(Pose& pose);

 private:
  struct Playback {
    const AnimatorState* State = nullptr;
    double Time = 0;  // in plays
    float Weight = 1;
    float FadeSeconds = 0;
    bool HasMoved = false;  // until then an event at its very time is still to come
  };

  // The two motions of a state between which its blend parameter lies; the same twice if it isn't between any.
  struct Mix {
    const AnimatorMotion* Low = nullptr;
    const AnimatorMotion* High = nullptr;
    float HighShare = 0;
  };

  Mix MixOf(const AnimatorState& state) const;
  static float PlaysPerSecond(const Mix& mix);
  void Enter(int layer, int state, float normalizedTime, float fadeSeconds);
  void TakeDueTransition(int layer);
  void ResetTriggers(const AnimatorTransition& transition);
  void Move(Playback& playback, float seconds, std::vector<std::string_view>* events);
  void Overlay(const Playback& playback, Pose& pose);
  void Blend(Pose& pose, const Pose& other, float share) const;

  const AnimatorGraph* _graph;
  std::vector<float> _parameters;
  std::vector<std::vector<Playback>> _layers;  // each fades in over those before it; the last is the current state
  bool _hasChanged = true;
  Pose _below, _incoming, _high;  // room for Evaluate
};

}  // namespace engine
