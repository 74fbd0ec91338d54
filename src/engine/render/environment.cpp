#include "engine/render/environment.h"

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

LampLight Lamp::ToLight() const { return {Owner().Position(), range, color.ToVec4() * intensity}; }

}  // namespace engine
