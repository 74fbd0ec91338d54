// Steering the player with the joystick: round obstacles, and up and down the stairs.
#pragma once

#include "engine/core/math.h"

namespace playtest {

class Hand;

// Runs a frame on the way to the point on that floor, or to the nearest place to it that can be stood on. Once the
// player is within `reach` of that place it runs none, and returns false.
bool WalkTowards(Hand& hand, engine::Vec3 point, int depth, float reach);

// Pushes the stick straight at the point, which also turns the player to face it.
void PushTowards(Hand& hand, engine::Vec3 point);

bool IsClimbing();

// Where that floor meets the stairs.
engine::Vec3 LandingOf(int depth);

}  // namespace playtest
