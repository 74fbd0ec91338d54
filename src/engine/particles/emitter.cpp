/*
 * Draws a batch by working out every particle afresh from the batch's seed and age, with nothing
 * kept between frames. Draw shifts the origin by gravity, then gives each particle a generator of
 * its own, from which the helpers take their values in a fixed order. Adding, dropping or
 * reordering a random draw therefore changes how a given seed looks.
 */
#include "engine/particles/emitter.h"

#include <cmath>

#include "engine/content/reading.h"
#include "engine/render/drawable.h"

namespace engine {
namespace {

// How far a particle has come at `age` for each m/s that it started with, and for each m/s² that pulls on it.
struct Travel {
  float BySpeed;
  float ByPull;
};

// Closed form of motion under linear drag, where speed fades by exp(-drag * age). At age 1 it
// gives 1 and 0.5 without drag, and about 0.43 and 0.28 with a drag of 2. The early return also
// avoids a division by zero, and expm1 stays precise where drag * age is tiny.
Travel TravelAt(float age, float drag) {
  if (drag <= 0) return {age, age * age / 2};
  const float bySpeed = -std::expm1(-drag * age) / drag;
  return {bySpeed, (age - bySpeed) / drag};
}

// From the batch's origin, before gravity. `turn` (0..1) is the side of the axis to which it flies.
Vec3 FlightOf(const ParticleEmitter& emitter, float turn, float age, float travel, Random& random) {
  const Vec3 axis = Normalized(emitter.direction);
  // The cross product of two nearly parallel vectors is too short to normalize well, so an axis
  // close to vertical is crossed with kForward instead.
  const Vec3 across = Normalized(glm::cross(axis, std::abs(axis.y) < 0.9F ? kUp : kForward));
  // Swirl turns the side itself, so the starting point and the flight go round the axis together.
  const Vec3 outward = AngleAxis(360 * turn + emitter.swirl * age, axis) * across;
  const float tilt = glm::radians(emitter.spread.Draw(random));
  const Vec3 velocity = (axis * std::cos(tilt) + outward * std::sin(tilt)) * emitter.speed.Draw(random);
  // Centred on zero, so the box reaches half of `area` to each side of the offset.
  const Vec3 inBox = Vec3{random.Value(), random.Value(), random.Value()} - 0.5F;
  return emitter.offset + emitter.area * inBox + outward * emitter.radius + velocity * travel;
}

Quat TumbleOf(const ParticleEmitter& emitter, float age, Random& random) {
  if (emitter.spin.Max == 0) return kIdentity;
  const Vec3 axis = random.OnUnitSphere();
  const float start = random.Range(0.0F, 360.0F);
  return AngleAxis(start + emitter.spin.Draw(random) * age, axis);
}

Color TintOf(const ParticleEmitter& emitter, float progress, Random& random) {
  const auto& colors = emitter.colors;
  Color tint = colors.empty() ? Color{} : colors[random.Range(0, static_cast<int>(colors.size()))];
  if (emitter.endColor) tint = Lerp(tint, *emitter.endColor, progress);
  return tint.WithAlpha(tint.A * emitter.alphaOverLife.Evaluate(progress));
}

}  // namespace

// Equal ends pass, and then every draw gives that one value.
void FieldCodec<FloatRange>::Read(const Node& node, FloatRange& value, Reader& reader) {
  const auto ends = ReadAs<Vec2>(node, reader);
  if (ends.x > ends.y) node.Fail("expected the lower end of the range first");
  value = {ends.x, ends.y};
}

void ParticleEmitter::Describe(Fields& fields) {
  fields("model", model);
  fields("count", count);
  fields("rate", rate);
  fields("delay", delay);
  fields("offset", offset);
  fields("area", area);
  fields("radius", radius);
  fields("direction", direction);
  fields("spread", spread);
  fields("speed", speed);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("swirl", swirl);
  fields("spin", spin);
  fields("life", life);
  fields("size", size);
  fields("stretch", stretch);
  fields("sizeOverLife", sizeOverLife);
  fields("colors", colors);
  fields("endColor", endColor);
  fields("alphaOverLife", alphaOverLife);
  fields("glow", glow);
}

void ParticleEmitter::Draw(const ParticleBatch& batch, float age, DrawList& list) const {
  const Travel travel = TravelAt(age, drag);
  // Applied outside the batch's rotation, so particles fall straight down in the world however the
  // emitter is turned.
  const Vec3 origin = batch.Origin - kUp * (gravity * travel.ByPull);
  Random seeds(batch.Seed);
  for (int i = 0; i < batch.Count; ++i) {
    // Forked before the check for life, so that skipping a dead particle does not shift the random
    // numbers of those after it.
    Random random = seeds.Fork();
    const float progress = age / life.Draw(random);
    // Written as a negation so that NaN, from a life of 0 at age 0, is skipped too.
    if (!(progress < 1)) continue;

    // Each takes its own slice of the circle, so even a small burst goes all the way round.
    const float turn = (static_cast<float>(i) + random.Value()) / static_cast<float>(batch.Count);
    const Vec3 position = origin + batch.Rotation * FlightOf(*this, turn, age, travel.BySpeed, random);
    const Quat rotation = batch.Rotation * TumbleOf(*this, age, random);
    const Vec3 scale = stretch * (size.Draw(random) * sizeOverLife.Evaluate(progress));
    DrawItem& item = list.Add(*model, ComposeMatrix(position, rotation, scale));
    item.Tint = TintOf(*this, progress, random).ToVec4();
    item.Glow = glow;
  }
}

}  // namespace engine
