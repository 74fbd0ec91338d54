/*
 * Plays an animator graph. Each layer keeps a list of playbacks, of which the last is the current
 * state and the earlier ones show through while it fades in. Advance takes due transitions, moves
 * the playbacks and collects events; Evaluate then lays the layers over the pose in order. Time
 * counts in plays, so 1 is one full run whatever the length of the clip. The parameters are shared
 * by all layers, so a trigger that one layer uses up is gone for those after it.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Appends the events after `from` and up to `to`, both in plays.
void AppendEvents(const AnimationClip& clip, double from, double to, std::vector<std::string_view>& events) {
  if (clip.Events().empty()) return;
  // A clip that doesn't loop has play 0 alone, so its events come once however far time runs on.
  const auto firstPlay = clip.IsLooping() ? static_cast<int64_t>(std::max(from, 0.0)) : 0;
  const auto lastPlay = clip.IsLooping() ? static_cast<int64_t>(to) : 0;
  for (int64_t play = firstPlay; play <= lastPlay; ++play) {
    for (const AnimationEvent& event : clip.Events()) {
      const double time = static_cast<double>(play) + event.Time / clip.Length();
      // Open at the start and closed at the end, so successive steps neither repeat nor lose an
      // event. With an event at 0.25 plays, a step from 0.9 to 1.3 yields the one at 1.25. The
      // view points into the clip's own message and is good only as long as that is.
      if (time > from && time <= to) events.emplace_back(event.Message);
    }
  }
}

void Sample(const AnimatorMotion& motion, double plays, AnimatorStateMachine::Pose& pose) {
  const AnimationClip& clip = *motion.Clip;
  // At 2.25 plays a loop is at 0.25, while a clip that doesn't loop stays at its end.
  const double phase = clip.IsLooping() ? plays - std::floor(plays) : std::min(plays, 1.0);
  const float time = static_cast<float>(phase) * clip.Length();
  // Channels that the clip doesn't key keep what the pose held, which is how lower layers and the
  // rest pose show through.
  for (size_t i = 0; i < motion.Channels.size(); ++i) pose[motion.Channels[i]] = clip.Tracks()[i].Sample(time);
}

}  // namespace

AnimatorStateMachine::AnimatorStateMachine(const AnimatorGraph& graph) : _graph(&graph), _layers(graph.Layers.size()) {
  // Rewind may reset triggers, so the values must be in place before it. It also gives each layer
  // its first playback, on which the calls to back() rely.
  for (const AnimatorParameter& parameter : graph.Parameters) _parameters.push_back(parameter.Default);
  Rewind();
}

void AnimatorStateMachine::SetParameter(int index, float value) {
  _hasChanged = _hasChanged || _parameters[index] != value;
  _parameters[index] = value;
}

const AnimatorState& AnimatorStateMachine::CurrentState(int layer) const { return *_layers.at(layer).back().State; }

// Goes on past 1, also for a clip that has ended, so an exit time may be above 1.
float AnimatorStateMachine::NormalizedTime(int layer) const {
  return static_cast<float>(_layers.at(layer).back().Time);
}

// Depends on the present value of the blend parameter.
float AnimatorStateMachine::PlayLength(int layer, int state) const {
  return 1 / PlaysPerSecond(MixOf(_graph->Layers[layer].States[state]));
}

void AnimatorStateMachine::Rewind() {
  for (int layer = 0; layer < std::ssize(_layers); ++layer) Play(layer, 0, 0, 0);
}

void AnimatorStateMachine::Play(int layer, int state, float normalizedTime, float fadeSeconds) {
  for (const AnimatorTransition& transition : _graph->Layers[layer].Transitions) ResetTriggers(transition);
  Enter(layer, state, normalizedTime, fadeSeconds);
}

void AnimatorStateMachine::Enter(int layer, int state, float normalizedTime, float fadeSeconds) {
  const bool fades = fadeSeconds > 0;
  // Without a fade the new playback stands alone at full weight. The first playback of a layer
  // thus always has weight 1, and Move divides by FadeSeconds only where that is above 0.
  if (!fades) _layers[layer].clear();
  _layers[layer].push_back(
      {&_graph->Layers[layer].States[state], std::max(normalizedTime, 0.0F), fades ? 0.0F : 1.0F, fadeSeconds});
  _hasChanged = true;
}

// Transitions come before the move, so a state that reaches its exit time stays the current one until the next frame.
bool AnimatorStateMachine::Advance(float seconds, std::vector<std::string_view>& events) {
  for (int layer = 0; layer < std::ssize(_layers); ++layer) {
    TakeDueTransition(layer);
    if (seconds <= 0) continue;
    std::vector<Playback>& playbacks = _layers[layer];
    // States that fade out keep moving, but only the current one reports events.
    for (Playback& playback : playbacks) Move(playback, seconds, &playback == &playbacks.back() ? &events : nullptr);
    const auto opaque = std::find_if(playbacks.rbegin(), playbacks.rend(), [](auto& one) { return one.Weight >= 1; });
    // Drops what a fully faded-in playback hides: weights 1, 0.4, 1, 0.2 leave the last two. The
    // search always succeeds because the first weight is 1.
    playbacks.erase(playbacks.begin(), opaque.base() - 1);
  }
  return std::exchange(_hasChanged, false);
}

void AnimatorStateMachine::TakeDueTransition(int layer) {
  const AnimatorLayer& definition = _graph->Layers[layer];
  const Playback& current = _layers[layer].back();
  // Works because State points into this very list, which must not be reallocated while the
  // machine runs.
  const auto state = static_cast<int>(current.State - definition.States.data());
  const auto holds = [this](const AnimatorCondition& test) { return test.HoldsFor(_parameters[test.Parameter]); };
  // The first that is due wins, so their order is their priority.
  for (const AnimatorTransition& transition : definition.Transitions) {
    if (!transition.Leaves(state) || current.Time < transition.ExitTime.value_or(0)) continue;
    if (!std::ranges::all_of(transition.Conditions, holds)) continue;
    ResetTriggers(transition);
    // Enter changes the list that `current` refers into, so nothing may use it after this.
    return Enter(layer, transition.To, 0, transition.Fade);
  }
}

void AnimatorStateMachine::ResetTriggers(const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.Conditions) {
    if (_graph->Parameters[condition.Parameter].Type == AnimatorParameter::Kind::Trigger) {
      _parameters[condition.Parameter] = 0;
    }
  }
}

void AnimatorStateMachine::Move(Playback& playback, float seconds, std::vector<std::string_view>* events) {
  if (playback.Weight < 1) {
    // Fades run in real seconds, ahead of the speed test, so a state that stands still also fades
    // in.
    playback.Weight = std::min(playback.Weight + seconds / playback.FadeSeconds, 1.0F);
    _hasChanged = true;
  }
  const AnimatorState& state = *playback.State;
  const Mix mix = MixOf(state);
  const float speed = state.Speed * (state.SpeedParameter == kNoIndex ? 1 : _parameters[state.SpeedParameter]);
  // Written as a negation so that a NaN stops the state too.
  if (!(speed > 0)) return;

  // The first step starts a hair earlier, or an event exactly at the starting time would fall
  // outside the open start of the interval.
  const double from = std::exchange(playback.HasMoved, true) ? playback.Time : std::nextafter(playback.Time, -1.0);
  playback.Time += seconds * speed * PlaysPerSecond(mix);
  if (mix.Low == nullptr) return;

  // Clips that don't loop and had ended before this step hold their last values, so the pose needs
  // no new evaluation.
  _hasChanged = _hasChanged || from < 1 || mix.Low->Clip->IsLooping() || mix.High->Clip->IsLooping();
  // The motion with the larger share speaks for both, so blended clips don't report the same step
  // twice.
  if (events != nullptr) AppendEvents(*(mix.HighShare < 0.5F ? mix.Low : mix.High)->Clip, from, playback.Time, *events);
}

AnimatorStateMachine::Mix AnimatorStateMachine::MixOf(const AnimatorState& state) const {
  if (state.Motions.empty()) return {};
  const float value = state.BlendParameter == kNoIndex ? 0 : _parameters[state.BlendParameter];
  const AnimatorMotion* low = &state.Motions.front();
  while (low != &state.Motions.back() && low[1].Threshold <= value) ++low;
  // With thresholds 0, 1.5 and 4, a value of 2 gives the upper two and a share of 0.5 / 2.5 = 0.2.
  // Outside the range the nearest motion plays alone. The loop has passed equal thresholds, so the
  // divisor below is above 0.
  if (low == &state.Motions.back() || !(value > low->Threshold)) return {low, low, 0};
  return {low, low + 1, (value - low->Threshold) / (low[1].Threshold - low->Threshold)};
}

// Blended clips keep in step, at a pace between their own. A state without a clip counts seconds.
float AnimatorStateMachine::PlaysPerSecond(const Mix& mix) {
  // Mixes rates, not lengths: clips of 1 and 2 seconds at equal shares run at 0.75 plays a second.
  return mix.Low == nullptr ? 1 : Lerp(1 / mix.Low->Clip->Length(), 1 / mix.High->Clip->Length(), mix.HighShare);
}

void AnimatorStateMachine::Evaluate(Pose& pose) {
  for (const std::vector<Playback>& playbacks : _layers) {
    // Incoming states are laid over what was there before this layer, so a channel that they don't
    // key fades back to that and not to the outgoing state.
    if (playbacks.size() > 1) _below = pose;
    Overlay(playbacks.front(), pose);
    for (size_t i = 1; i < playbacks.size(); ++i) {
      _incoming = _below;
      Overlay(playbacks[i], _incoming);
      Blend(pose, _incoming, playbacks[i].Weight);
    }
  }
}

void AnimatorStateMachine::Overlay(const Playback& playback, Pose& pose) {
  const Mix mix = MixOf(*playback.State);
  if (mix.Low == nullptr) return;
  if (mix.Low == mix.High) return Sample(*mix.Low, playback.Time, pose);
  // Copied before the low motion writes to `pose`, so both lie over the same base. It can't share
  // `_incoming`, which may be the `pose` passed in.
  _high = pose;
  Sample(*mix.Low, playback.Time, pose);
  Sample(*mix.High, playback.Time, _high);
  Blend(pose, _high, mix.HighShare);
}

void AnimatorStateMachine::Blend(Pose& pose, const Pose& other, float share) const {
  for (size_t i = 0; i < pose.size(); ++i) {
    if (pose[i] == other[i]) continue;
    if (_graph->Channels[i].Property == AnimatedProperty::Rotation) {
      // A quaternion and its negative are the same rotation; taking the nearer one turns the short
      // way and keeps the mix from shrinking to zero length.
      const Vec4 nearer = glm::dot(pose[i], other[i]) < 0 ? -other[i] : other[i];
      pose[i] = glm::normalize(glm::mix(pose[i], nearer, share));
    } else {
      pose[i] = glm::mix(pose[i], other[i], share);
    }
  }
}

}  // namespace engine
