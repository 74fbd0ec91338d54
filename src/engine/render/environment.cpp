/*
 * Turns the light components of a scene into the plain values of a snapshot: an environment into
 * Lighting, a lamp into a light at its object's position, and a hollow into boxes in the world.
 * The conversions read the fields anew at each call, so a changed field counts from the next
 * snapshot on.
 */
#include "engine/render/environment.h"

#include <algorithm>

#include "engine/content/check.h"
#include "engine/content/fields.h"

namespace engine {

void Environment::Describe(Fields& fields) {
  fields("sunRotation", sunRotation);
  fields("sun", sun);
  fields("skyAmbient", skyAmbient);
  fields("groundAmbient", groundAmbient);
  fields("zenith", zenith);
  fields("horizon", horizon);
  fields("hazeStart", hazeStart);
  fields("hazeEnd", hazeEnd);
  fields("hazeAmount", hazeAmount);
  fields("shadowDistance", shadowDistance);
  fields("groundLevel", groundLevel);
  fields("underground", underground);
  fields("undergroundDepth", undergroundDepth);
}

Lighting Environment::ToLighting() const {
  return {.SunDirection = sunRotation * kForward,
          .Sun = sun.ToVec4(),
          .SkyAmbient = skyAmbient.ToVec4(),
          .GroundAmbient = groundAmbient.ToVec4(),
          .Zenith = zenith.ToVec4(),
          .Horizon = horizon.ToVec4(),
          .HazeStart = hazeStart,
          .HazeEnd = hazeEnd,
          .HazeAmount = hazeAmount,
          .ShadowDistance = shadowDistance,
          .GroundLevel = groundLevel,
          .Underground = underground.ToVec4(),
          .UndergroundDepth = undergroundDepth};
}

void Lamp::Describe(Fields& fields) {
  fields("color", color);
  fields("intensity", intensity);
  fields("range", range);
}

void Lamp::Validate(ContentCheck& check) const { check.Expect(range > 0, *this, "`range` must be above 0"); }

// The intensity scales all four components of the colour, the fourth included.
LampLight Lamp::ToLight() const { return {Owner().Position(), range, color.ToVec4() * intensity}; }

void Hollow::Opening::Describe(Fields& fields) {
  fields("center", center);
  fields("size", size);
}

void Hollow::Describe(Fields& fields) {
  fields("center", center);
  fields("size", size);
  fields("openings", openings);
}

void Hollow::Validate(ContentCheck& check) const {
  check.Expect(glm::all(glm::greaterThan(size, kZero)), *this, "`size` must be above 0 along every axis");
  for (const Opening& opening : openings) {
    // Without the absolute value, a size of (-3, 2, 1) would pass as flat because of its negative
    // side.
    const Vec3 extent = glm::abs(opening.size);
    check.Expect(std::min({extent.x, extent.y, extent.z}) < 0.5F, *this, "an opening must be flat along one axis");
  }
}

HollowSpace Hollow::ToSpace() const {
  // Only the object's position counts, not its rotation, so the boxes stay aligned with the
  // world's axes. An object at (10, 0, 0) with a center of (0, -2, 0) and a size of (4, 2, 4)
  // gives a box from (8, -3, -2) to (12, -1, 2). The absolute value keeps Min below Max for a
  // negative size.
  const auto boxAt = [&](Vec3 middle, Vec3 extent) {
    const Vec3 half = glm::abs(extent) * 0.5F;
    return Bounds{Owner().Position() + middle - half, Owner().Position() + middle + half};
  };
  HollowSpace space{boxAt(center, size), {}};
  for (const Opening& opening : openings) space.Openings.push_back(boxAt(opening.center, opening.size));
  return space;
}

}  // namespace engine
