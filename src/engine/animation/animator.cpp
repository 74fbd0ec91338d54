/*
 * Drives a state machine over an animation graph and writes the resulting pose to the scene. The
 * graph comes from the controller, or is built around the single clip. Whatever needs it goes
 * through Prepared, which builds the playing state once and keeps it. Each Step advances the
 * machine, shows the pose if there is one to show, then sends the events. Channels are bound to
 * objects at the first pose, so that is when their rest values are taken.
 */
#include "engine/animation/animator.h"

#include "engine/animation/binding.h"
#include "engine/animation/state_machine.h"
#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Graph may refer to OwnGraph in the same object, so this must not be copied or moved, and the
// members must keep their order: OwnGraph, Graph, Machine.
struct Animator::Playing {
  explicit Playing(const Animator& animator)
      : OwnGraph(animator.controller ? AnimatorGraph{} : AnimatorGraph::Playing(animator.clip)),
        Graph(animator.controller ? animator.controller->Graph() : OwnGraph),
        Machine(Graph) {}

  AnimatorGraph OwnGraph;  // of an animator with a single clip
  const AnimatorGraph& Graph;
  AnimatorStateMachine Machine;
  std::vector<ChannelBinding> Bindings;  // made for the first pose
  // Rest, Pose and Bindings share their indices with the graph's channels.
  AnimatorStateMachine::Pose Rest;
  AnimatorStateMachine::Pose Pose;
};

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
  fields("controller", controller);
  fields("clip", clip);
  fields("unscaledTime", unscaledTime);
}

void Animator::Validate(ContentCheck& check) const {
  // Both at once is as wrong as neither. Returning early also keeps Prepared from throwing below.
  const bool hasOne = static_cast<bool>(controller) != static_cast<bool>(clip);
  if (!check.Expect(hasOne, *this, "an animator has either `controller` or `clip`")) return;
  for (const AnimationChannel& channel : Prepared().Graph.Channels) {
    const std::string fault = ChannelBinding::FaultOf(channel, Owner());
    check.Expect(fault.empty(), *this, fault);
  }
}

// Controller and clip are read once: assigning another after this has no effect on what plays.
Animator::Playing& Animator::Prepared() const {
  if (_playing) return *_playing;
  Require(controller || clip, "{} has neither a controller nor a clip", Path());
  _playing = std::make_unique<Playing>(*this);
  return *_playing;
}

void Animator::SetFloat(std::string_view name, float value) {
  const int parameter = IndexOfName(Prepared().Graph.Parameters, name);
  if (parameter != kNoIndex) _playing->Machine.SetParameter(parameter, value);
}

float Animator::GetFloat(std::string_view name) const {
  const int parameter = IndexOfName(Prepared().Graph.Parameters, name);
  if (parameter == kNoIndex) Fail("{} has no animator parameter {}", Path(), name);
  return _playing->Machine.Parameter(parameter);
}

int Animator::LayerIndex(std::string_view name) const {
  const int layer = IndexOfName(Prepared().Graph.Layers, name);
  if (layer == kNoIndex) Fail("{} has no animator layer {}", Path(), name);
  return layer;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  // A layer number out of range, negative ones included, throws from `at`.
  const int index = IndexOfName(Prepared().Graph.Layers.at(layer).States, state);
  if (index == kNoIndex) Fail("{} has no animator state {} on layer {}", Path(), state, layer);
  _playing->Machine.Play(layer, index, normalizedTime, 0);
}

// Takes the first layer that has the state. The share becomes a duration: 0.25 of a state with a
// play length of 2 is 0.5.
void Animator::CrossFade(std::string_view state, float normalizedDuration) {
  AnimatorStateMachine& machine = Prepared().Machine;
  const std::vector<AnimatorLayer>& layers = _playing->Graph.Layers;
  for (int layer = 0; layer < std::ssize(layers); ++layer) {
    const int index = IndexOfName(layers[layer].States, state);
    if (index != kNoIndex) return machine.Play(layer, index, 0, normalizedDuration * machine.PlayLength(layer, index));
  }
  Fail("{} has no animator state {}", Path(), state);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
  const AnimatorStateMachine& machine = Prepared().Machine;
  const AnimatorState& state = machine.CurrentState(layer);
  return {state.Name, state.Tag, machine.NormalizedTime(layer)};
}

// A clip used by several motions is listed once for each.
std::vector<Ref<AnimationClip>> Animator::Clips() const {
  std::vector<Ref<AnimationClip>> clips;
  for (const AnimatorLayer& layer : Prepared().Graph.Layers) {
    for (const AnimatorState& state : layer.States) {
      for (const AnimatorMotion& motion : state.Motions) clips.push_back(motion.Clip);
    }
  }
  return clips;
}

// Preparing here makes an animator with nothing to play fail on being enabled rather than at some
// later step.
void Animator::OnEnable() {
  Stepped::OnEnable();
  Prepared();
}

// An object that is still active means that just this component was disabled, and then the states
// are kept.
void Animator::OnDisable() {
  Stepped::OnDisable();
  if (_playing && !Owner().IsActive()) _playing->Machine.Rewind();
}

void Animator::Step() {
  if (!_playing) return;  // it has nothing to play, and said so when it was enabled
  std::vector<std::string_view> events;
  if (_playing->Machine.Advance(unscaledTime ? Time().UnscaledDeltaTime() : Time().DeltaTime(), events)) ShowPose();
  // Events go out after the pose is shown, so their receivers find the objects already moved.
  for (const std::string_view event : events) Owner().SendMessage(event);
}

void Animator::ShowPose() {
  Playing& playing = *_playing;
  if (playing.Bindings.empty()) {
    for (const AnimationChannel& channel : playing.Graph.Channels) {
      const std::string fault = ChannelBinding::FaultOf(channel, Owner());
      if (!fault.empty()) LogError("{}: {}", Path(), fault);
      // A channel with a fault still gets a binding, which does nothing; skipping it would shift
      // the indices of those after it.
      playing.Rest.push_back(playing.Bindings.emplace_back(channel, Owner()).RestValue());
    }
  }
  // Starting from rest lets a channel that Evaluate leaves alone return to rest, rather than keep
  // the value of the last frame.
  playing.Pose = playing.Rest;
  playing.Machine.Evaluate(playing.Pose);
  for (size_t i = 0; i < playing.Bindings.size(); ++i) playing.Bindings[i].Apply(playing.Pose[i]);
}

}  // namespace engine
