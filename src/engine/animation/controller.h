// An animator controller: the parameters, layers, states and transitions that say which clip plays when.
// docs/content-reference.md gives the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/content/asset.h"

namespace engine {

inline constexpr int kNoIndex = -1;

struct AnimatorParameter {
  enum class Kind { Float, Int, Bool, Trigger };

  std::string Name;
  Kind Type = Kind::Float;
  float Default = 0;
};

// A clip as a state plays it.
struct AnimatorMotion {
  Ref<AnimationClip> Clip;
  float Threshold = 0;        // the value of the blend parameter at which this clip shows alone
  std::vector<int> Channels;  // for each track of the clip, its place among the controller's channels
};

struct AnimatorState {
  std::string Name;
  std::string Tag;
  std::vector<AnimatorMotion> Motions;  // by rising threshold; none in a state that shows the layer below
  int BlendParameter = kNoIndex;
  int SpeedParameter = kNoIndex;
  float Speed = 1;
};

struct AnimatorCondition {
  enum class Test { Equal, NotEqual, Less, Greater };

  int Parameter = 0;
  Test Comparison = Test::NotEqual;
  float Value = 0;

  bool HoldsFor(float actual) const;
};

struct AnimatorTransition {
  std::vector<int> From;  // empty: from every other state
  int To = 0;
  std::vector<AnimatorCondition> Conditions;
  std::optional<float> ExitTime;  // in plays of the state it leaves
  float Fade = 0.15F;             // seconds

  bool Leaves(int state) const;
};

struct AnimatorLayer {
  std::string Name;
  std::vector<AnimatorState> States;  // it starts in the first
  std::vector<AnimatorTransition> Transitions;
};

// Everything in it is resolved to indexes, and shared by the animators that use it.
struct AnimatorGraph {
  std::vector<AnimatorParameter> Parameters;
  std::vector<AnimatorLayer> Layers;
  std::vector<AnimationChannel> Channels;  // what any of the clips keys

  // One layer with one state, named as the clip is.
  static AnimatorGraph Playing(Ref<AnimationClip> clip);

  AnimatorMotion AddMotion(Ref<AnimationClip> clip, float threshold);
};

// The position of the parameter, layer or state of that name, or kNoIndex.
template <class Named>
int IndexOfName(const std::vector<Named>& items, std::string_view name) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].Name == name) return static_cast<int>(i);
  }
  return kNoIndex;
}

// At home in content/animation/controllers/.
class AnimatorController final : public Asset {
 public:
  const AnimatorGraph& Graph() const { return _graph; }

 private:
  void Read(const Node& document, Reader& reader) override;

  AnimatorGraph _graph;
};

}  // namespace engine
