// The light of a scene: sun, ambient light, sky and haze, and lamps for where the sun doesn't reach.
#pragma once

#include <vector>

#include "engine/render/snapshot.h"
#include "engine/scene/listed.h"

namespace engine {

// The one that was enabled last lights everything, so a level may bring its own. Without any, models show their plain
// colours. Ambient light and sun add up, and white shows a colour as the palette has it.
class Environment final : public Listed<Environment> {
 public:
  Quat sunRotation = Euler({90, 0, 0});  // turns +Z to the way the light travels
  Color sun{0, 0, 0};
  Color skyAmbient;
  Color groundAmbient;
  Color zenith;
  Color horizon;
  float hazeStart = 0;
  float hazeEnd = 1;
  float hazeAmount = 0;
  float shadowDistance = 0;
  float groundLevel = 0;
  Color underground;
  float undergroundDepth = 1;

  void Describe(Fields& fields) override;

  // `Lighting` gives the meaning of each field.
  Lighting ToLighting() const;
};

// A pool of light round its object. It casts no shadows and lights faces whichever way they look.
// Moving or changing one is costly: see LampVolume.
class Lamp final : public Listed<Lamp> {
 public:
  Color color;
  float intensity = 1;
  float range = 4;  // metres at which nothing is left

  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;

  LampLight ToLight() const;
};

// A closed space, such as the rock beneath a valley, that can be seen into only through its openings. What lies wholly
// inside it is left out of a picture taken from outside it in which none of it shows through an opening.
class Hollow final : public Listed<Hollow> {
 public:
  struct Opening {
    Vec3 center;  // from the object, as is the box
    Vec3 size;    // flat along one axis

    void Describe(Fields& fields);
  };

  Vec3 center;
  Vec3 size{1};
  std::vector<Opening> openings;

  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;

  HollowSpace ToSpace() const;
};

}  // namespace engine
