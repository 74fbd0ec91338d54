// An emitter: one kind of particle of an effect. A particle is never simulated: where it is and how it looks follow
// from its seed and its age, so it costs nothing until it is drawn. docs/content-reference.md explains the fields.
#pragma once

#include <optional>
#include <vector>

#include "engine/content/fields.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/model.h"

namespace engine {

class DrawList;

// Each particle draws its own value. In content: [min, max], or one number.
struct FloatRange {
  float Min = 0;
  float Max = 0;

  float Draw(Random& random) const { return Lerp(Min, Max, random.Value()); }
};

template <>
struct FieldCodec<FloatRange> {
  static void Read(const Node& node, FloatRange& value, Reader& reader);
};

// The particles that an emitter let go at one moment.
struct ParticleBatch {
  int Emitter = 0;
  int Count = 0;
  double BornAt = 0;  // seconds on the effect's clock
  Vec3 Origin = kZero;
  Quat Rotation = kIdentity;
  uint64_t Seed = 0;
};

struct ParticleEmitter {
  Ref<Model> model;
  int count = 0;    // in one burst
  float rate = 0;   // and so many a second for the rest of the effect's duration
  float delay = 0;  // seconds

  Vec3 offset = kZero;
  Vec3 area = kZero;  // the size of the box in which they start
  float radius = 0;   // how far out from the direction's axis they start, on the side to which they fly
  Vec3 direction = kUp;
  FloatRange spread;  // degrees off the direction
  FloatRange speed;
  float gravity = 0;  // m/s², downwards
  float drag = 0;     // per second
  float swirl = 0;    // degrees a second round the direction's axis
  FloatRange spin;    // degrees a second; a particle that spins starts at any angle

  FloatRange life{1, 1};
  FloatRange size{1, 1};
  Vec3 stretch = kOne;
  Curve sizeOverLife{1.0F};
  std::vector<Color> colors;  // each particle takes one; they multiply the model's own
  std::optional<Color> endColor;
  Curve alphaOverLife{1.0F};
  float glow = 0;

  void Describe(Fields& fields);

  // Draws those of the batch that are still alive at that age.
  void Draw(const ParticleBatch& batch, float age, DrawList& list) const;
};

}  // namespace engine
