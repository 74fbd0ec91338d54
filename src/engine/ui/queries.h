// What a player would see and could tap right now, for scripts and tests. Points are pixels from the bottom left.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

// The screen's pixels that a rectangle in the object's space takes up, if any of them is in view.
std::optional<Rect> OnScreen(const SceneObject& object, const Rect& local);

// Every text that is at least partly in view, from back to front.
std::vector<std::string> VisibleTexts();

struct TapTarget {
  SceneObject* Target = nullptr;
  Vec2 Point{0};                    // the middle of its rectangle
  SceneObject* Receiver = nullptr;  // what acts on a tap there, if anything does
  SceneObject* Cover = nullptr;     // the graphic in front that takes the tap instead, if there is one
};

// The visible interface object of that name, or whose path ends that way ("Store/Close"). Of several, the frontmost
// one that is not covered.
std::optional<TapTarget> FindVisible(std::string_view name);

// Every visible object that a tap on its middle would reach, from back to front. Greyed buttons are among them.
std::vector<TapTarget> ClickableObjects();

// One line for each visible text that doesn't fit its rectangle, has a character that the typeface lacks, or is on a
// screen canvas and leaves the screen.
std::vector<std::string> FindTextFaults();

}  // namespace engine
