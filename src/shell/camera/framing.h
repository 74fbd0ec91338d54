// Where the live camera leans and how far it stands back, so that what the player must see lies clear of the screen's
// edges and of the controls along them: goals and limits in, a placement out. Other folders hand it the goals, as
// requests, each frame; what it cannot frame it takes wholly out of sight where it can, rather than leave it cut.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "shell/camera/cameras.h"

namespace shell {

// What comes first when not all can be framed: what the view follows, the zone he stands in, where he is led, then the
// nearest. What is too far to share the screen with him is never framed, only kept from showing cut.
enum class FramingRank { Followed, Underfoot, Target, Near, Far };

// A request, on a fresh entity of its own and gone at the end of the frame: points of the world to show whole.
struct FramingGoal {
  FramingRank Rank = FramingRank::Near;
  float Distance = 0;                // metres along the ground from what the view follows; the nearer comes first
  std::vector<engine::Vec3> Points;  // in the world
  float Margin = 0;                  // screen pixels round each of them
};

// Where the view comes to rest before it is moved, and the part of the screen that the goals should lie in.
struct FramingView {
  engine::Vec3 Position{0};
  engine::Quat Rotation{1, 0, 0, 0};
  float FieldOfView = 40;
  engine::Vec3 Followed{0};          // what the view follows, which it may lean away from
  engine::Rect Screen;               // in pixels
  engine::Rect Free;                 // the screen less the margins kept along its edges
  std::vector<engine::Rect> Panels;  // the controls on the screen, and the room round them, that goals keep clear of
};

struct FramingPlacement {
  engine::Vec3 Offset{0};    // from the view's place: the lean along the ground and the standing back
  std::vector<bool> Framed;  // of the goals as given: wholly within the free area and clear of the panels
  std::vector<bool> Whole;   // framed, or wholly beyond the screen's edges, so not cut

  // Better if it cuts none of those that come first that the other cuts, or else frames more of them.
  bool operator>(const FramingPlacement& other) const;
};

// The placement within the limits that cuts the fewest of the goals that come first and frames the most of them,
// standing back no farther than it must. Each placement tried is judged at last as it stands, against every goal. None
// if no lean can be worked out from the view.
std::optional<FramingPlacement> PlaceFraming(const engine::Camera& camera, const FramingView& view,
                                             const FramingLimits& limits, const std::vector<FramingGoal>& goals);

// Frames the goals handed to it this frame with the live camera's `GoalFraming`, seen from where it would stand at
// rest, so that the view's own lag does not feed back. A view that follows nothing, or has no framing, is not moved.
class FrameGoals final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<FramingGoal> _goals{this};
};

}  // namespace shell
