/*
 * Builds an animator graph from a controller document, and answers for single conditions and
 * transitions whether they apply. Names become indexes while reading, so the order is fixed:
 * parameters first, then layer by layer the states, then that layer's transitions. Clips go into
 * the graph through AddMotion, which collects the keyed channels in one shared list and gives each
 * motion its places in that list.
 */
#include "engine/animation/controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

#include "engine/content/reading.h"
#include "engine/core/find.h"

namespace engine {
namespace {

// The failure message in ReadState spells this number out, so the two have to change together.
constexpr float kHighestSpeed = 100;

// In the order of their enumerations.
constexpr std::array<std::string_view, 4> kKindNames{"float", "int", "bool", "trigger"};
constexpr std::array<std::string_view, 4> kTestNames{"==", "!=", "<", ">"};

// The position in `names` is cast straight to the enumeration, so that must count up from 0
// without gaps: "<" stands at 2 and gives Test::Less.
template <class Enum, size_t N>
Enum MemberNamed(const std::array<std::string_view, N>& names, const Node& word) {
  const auto* name = std::ranges::find(names, word.Text);
  if (name == names.end()) word.Fail(fmt::format("`{}` is none of {}", word.Text, fmt::join(names, ", ")));
  return static_cast<Enum>(name - names.begin());
}

// Turns kNoIndex into a failure at the name itself, so callers can store the result as an index
// without testing it.
template <class Named>
int IndexOf(const std::vector<Named>& items, const Node& name, std::string_view what) {
  const int index = IndexOfName(items, name.AsText());
  if (index == kNoIndex) name.Fail(fmt::format("there is no {} `{}`", what, name.Text));
  return index;
}

// Splits at white space alone: `Speed > 0.5` gives three words, `Speed>0.5` a single one. Each
// word takes over the place of the whole text, so a failure on a word can still be located.
std::vector<Node> WordsOf(const Node& text) {
  std::vector<Node> words;
  std::istringstream stream(text.AsText());
  for (std::string word; stream >> word;) {
    words.push_back(Node::Of(Node::Kind::Plain, word));
    words.back().Where = text.Where;
  }
  return words;
}

class GraphReader {
 public:
  GraphReader(AnimatorGraph& graph, Reader& reader) : _graph(graph), _reader(reader) {}

  // "float", or "float = 1".
  void ReadParameter(const Node& item) {
    const std::vector<Node> words = WordsOf(item);
    const bool hasDefault = words.size() == 3 && words[1].Text == "=";
    if (words.size() != 1 && !hasDefault) item.Fail("expected a kind of parameter, as in `int` or `float = 1`");
    AnimatorParameter parameter{item.Key, MemberNamed<AnimatorParameter::Kind>(kKindNames, words[0])};
    if (hasDefault) {
      // Parameters are all kept as floats, so a bool default is read as a bool first and stored as
      // 0 or 1.
      const bool isBool = parameter.Type == AnimatorParameter::Kind::Bool;
      parameter.Default =
          isBool ? static_cast<float>(ReadAs<bool>(words[2], _reader)) : ReadAs<float>(words[2], _reader);
    }
    _graph.Parameters.push_back(std::move(parameter));
  }

  void ReadLayer(const Node& map) {
    AnimatorLayer layer;
    RawField states;
    RawField transitions;
    _reader.ReadFields(map, [&](Fields& fields) {
      fields("name", layer.Name);
      fields("states", states);
      fields("transitions", transitions);
    });
    // Both lists were kept raw until here because a transition finds its states by name: the whole
    // list of states must exist, wherever `transitions` stands in the map.
    for (const Node& state : states.Entries()) layer.States.push_back(ReadState(state));
    if (layer.States.empty()) map.Fail("a layer needs a state");
    for (const Node& transition : transitions.Items()) {
      _reader.Attempt([&] { layer.Transitions.push_back(ReadTransition(transition, layer)); });
    }
    _graph.Layers.push_back(std::move(layer));
  }

 private:
  int ParameterOf(const Node& name) const { return IndexOf(_graph.Parameters, name, "parameter"); }

  AnimatorMotion ReadMotion(const Node& reference, float threshold) {
    const auto clip = ReadAs<Ref<AnimationClip>>(reference, _reader);
    // AddMotion goes through the clip's tracks, so a null reference has to stop here.
    if (!clip) reference.Fail("expected a clip");
    return _graph.AddMotion(clip, threshold);
  }

  AnimatorState ReadState(const Node& map) {
    AnimatorState state{map.Key};
    RawField clip;
    RawField clips;
    RawField blendBy;
    RawField speedParameter;
    _reader.ReadFields(map, [&](Fields& fields) {
      fields("tag", state.Tag);
      fields("speed", state.Speed);
      fields("speedParameter", speedParameter);
      fields("clip", clip);
      fields("clips", clips);
      fields("blendBy", blendBy);
    });
    const bool isBlend = blendBy.Value != nullptr;
    // The equality catches `blendBy` without `clips` (true == true) and `clips` without `blendBy`
    // (false == false). A state with none of the three passes and gets no motions, which lets the
    // layer below show.
    if (isBlend == clips.Entries().empty() || (isBlend && clip.Value != nullptr)) {
      map.Fail("a state has either `clip`, or `clips` and `blendBy`");
    }
    if (isBlend) state.BlendParameter = ParameterOf(*blendBy.Value);
    if (state.Speed > kHighestSpeed) map.Fail("a state's `speed` must be at most 100");
    if (speedParameter.Value != nullptr) state.SpeedParameter = ParameterOf(*speedParameter.Value);
    if (clip.Value != nullptr) state.Motions.push_back(ReadMotion(*clip.Value, 0));
    for (const Node& item : clips.Entries()) state.Motions.push_back(ReadMotion(item, ReadNumericKey(item, _reader)));
    // MixOf walks up the thresholds and blends neighbours, so clips listed at 0, 4 and 1.5 must
    // end up as 0, 1.5, 4. Equal thresholds keep the order of the document.
    std::ranges::stable_sort(state.Motions, {}, &AnimatorMotion::Threshold);
    return state;
  }

  AnimatorTransition ReadTransition(const Node& map, const AnimatorLayer& layer) {
    AnimatorTransition transition;
    RawField from;
    RawField to;
    RawField when;
    _reader.ReadFields(map, [&](Fields& fields) {
      fields("from", from);
      fields("to", to);
      fields("when", when);
      fields("exitTime", transition.ExitTime);
      fields("fade", transition.Fade);
    });
    if (to.Value == nullptr) map.Fail("a transition needs `to`");
    // With neither, the transition would be due at once: an empty list of conditions holds, and a
    // missing exit time counts as 0.
    if (when.Items().empty() && !transition.ExitTime) map.Fail("a transition needs `when` or `exitTime`");

    transition.To = IndexOf(layer.States, *to.Value, "state");
    for (const Node& name : from.Items()) transition.From.push_back(IndexOf(layer.States, name, "state"));
    for (const Node& condition : when.Items()) transition.Conditions.push_back(ReadCondition(condition));
    return transition;
  }

  // A single word holds while the parameter isn't 0, and `not` turns that round, which suits bools
  // and triggers. The three-word form compares with a number.
  AnimatorCondition ReadCondition(const Node& text) {
    using Test = AnimatorCondition::Test;
    const std::vector<Node> words = WordsOf(text);
    if (words.size() == 1) return {ParameterOf(words[0]), Test::NotEqual, 0};
    if (words.size() == 2 && words[0].Text == "not") return {ParameterOf(words[1]), Test::Equal, 0};
    if (words.size() != 3) text.Fail("expected a condition, as in `IsActive`, `not IsActive` or `Speed > 0.5`");
    return {ParameterOf(words[0]), MemberNamed<Test>(kTestNames, words[1]), ReadAs<float>(words[2], _reader)};
  }

  AnimatorGraph& _graph;
  Reader& _reader;
};

}  // namespace

// Equal and NotEqual compare floats exactly, which fits whole numbers, bools and triggers.
bool AnimatorCondition::HoldsFor(float actual) const {
  switch (Comparison) {
    case Test::Equal: return actual == Value;
    case Test::NotEqual: return actual != Value;
    case Test::Less: return actual < Value;
    case Test::Greater: return actual > Value;
  }
  return false;
}

// An empty From leaves out the target, or the transition would enter its own state again as long
// as its conditions hold. A From that names the target does restart it.
bool AnimatorTransition::Leaves(int state) const { return From.empty() ? state != To : Contains(From, state); }

// The clip must not be null. The graph has no parameters or transitions, so a machine stays in its
// one state unless told otherwise.
AnimatorGraph AnimatorGraph::Playing(Ref<AnimationClip> clip) {
  AnimatorGraph graph;
  AnimatorState state{clip->Name()};
  state.Motions.push_back(graph.AddMotion(clip, 0));
  graph.Layers.push_back({"Base", {std::move(state)}});
  return graph;
}

// Channels are equal by path and property. If one clip keys A and B and the next keys B and C, the
// list becomes A, B, C and the motions hold 0, 1 and 1, 2. New channels go to the end, which keeps
// the indexes of earlier motions valid.
AnimatorMotion AnimatorGraph::AddMotion(Ref<AnimationClip> clip, float threshold) {
  AnimatorMotion motion{clip, threshold};
  for (const ClipTrack& track : clip->Tracks()) {
    auto channel = std::ranges::find(Channels, track.Channel);
    if (channel == Channels.end()) channel = Channels.insert(channel, track.Channel);
    // One clip that requires the object makes the channel required for the whole graph.
    channel->IsOptional = channel->IsOptional && track.Channel.IsOptional;
    motion.Channels.push_back(static_cast<int>(channel - Channels.begin()));
  }
  return motion;
}

void AnimatorController::Read(const Node& document, Reader& reader) {
  RawField parameters;
  RawField layers;
  reader.ReadFields(document, [&](Fields& fields) {
    fields("parameters", parameters);
    fields("layers", layers);
  });
  if (layers.Items().empty()) document.Fail("a controller needs a layer");

  GraphReader graph(_graph, reader);
  // States and conditions look parameters up by name, so these must be in the graph before the
  // first layer is read.
  for (const Node& parameter : parameters.Entries()) graph.ReadParameter(parameter);
  for (const Node& layer : layers.Items()) reader.Attempt([&] { graph.ReadLayer(layer); });
}

}  // namespace engine
