/*
 * Turns the passing of game time into batches of particles and drops each batch when its longest
 * life is over. Step advances a private clock, lets Emit release what fell due in the interval
 * just passed, and invokes Stopped once emission has ended and no batch is left. Batches refer to
 * their emitter by index, so `emitters` must keep its order and length while batches are alive.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/content/check.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kShortestDuration = 0.01F;
constexpr float kMaxParticles = 5000;  // of one emitter, alive at once

// A generator of their own, so that retouching an effect changes no playthrough.
struct ParticleSeeds {
  Random Source = Rng().Fork();
};

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  fields("emitters", emitters);
  fields("duration", duration);
  fields("loop", loop);
  fields("playOnEnable", playOnEnable);
}

void ParticleSystem::Validate(ContentCheck& check) const {
  check.Expect(duration >= kShortestDuration, *this, "`duration` must be at least 0.01");
  for (const ParticleEmitter& emitter : emitters) {
    check.ExpectSet(emitter.model, *this, "model");
    check.Expect(emitter.count > 0 || emitter.rate > 0, *this, "an emitter needs a `count` or a `rate`");
    check.Expect(emitter.delay >= 0 && emitter.delay < duration, *this,
                 "an emitter's `delay` must end within the `duration`");
    // Rates are judged over at least one second, however short the life. Bursts of a loop overlap:
    // a life of 2 with a duration of 0.5 has 4 alive at once, which allows a `count` of up to
    // 1250.
    const float life = std::max(emitter.life.Max, 1.0F);
    const float bursts = loop ? std::ceil(life / duration) : 1;
    check.Expect(static_cast<float>(emitter.count) * bursts <= kMaxParticles && emitter.rate * life <= kMaxParticles,
                 *this, "an emitter makes too many particles");
  }
}

void ParticleSystem::Play() {
  if (_isEmitting) return;
  _isEmitting = _isPlaying = true;
  // Particles left from an earlier play keep their ages, because BornAt lies on `_clock` and does
  // not depend on `_playedAt`.
  _playedAt = _clock;
}

void ParticleSystem::Draw(DrawList& list) const {
  for (const ParticleBatch& batch : _batches) {
    // Subtracted as doubles and narrowed afterwards, so ages stay precise when the clock has run
    // for long.
    emitters[batch.Emitter].Draw(batch, static_cast<float>(_clock - batch.BornAt), list);
  }
}

void ParticleSystem::OnEnable() {
  Stepped::OnEnable();
  Global<ParticleSeeds>();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stepped::OnDisable();
  _batches.clear();
  _isEmitting = _isPlaying = false;
}

void ParticleSystem::Step() {
  if (!_isPlaying) return;
  const double from = _clock - _playedAt;
  _clock += Time().DeltaTime();
  if (_isEmitting) Emit(from, _clock - _playedAt);

  std::erase_if(_batches, [this](const ParticleBatch& batch) {
    return _clock - batch.BornAt >= emitters[batch.Emitter].life.Max;
  });
  if (_isEmitting || !_batches.empty()) return;
  // Cleared before the event, so that a listener may call Play again without having it undone
  // here.
  _isPlaying = false;
  Stopped.Invoke();
}

// Every particle is born at its own moment within the frame, so an effect looks the same at any frame rate.
void ParticleSystem::Emit(double from, double to) {
  // One frame can touch two plays or more: with a duration of 2, the interval from 3.9 to 4.1
  // covers the end of play 1 and the start of play 2.
  const auto firstPlay = loop && duration > 0 ? static_cast<int64_t>(from / duration) : 0;
  const auto lastPlay = loop && duration > 0 ? static_cast<int64_t>(to / duration) : 0;
  for (int64_t play = firstPlay; play <= lastPlay; ++play) {
    const double playStart = static_cast<double>(play) * duration;
    for (const ParticleEmitter& emitter : emitters) {
      const double start = playStart + emitter.delay;
      // The interval includes `from` but not `to`, so a burst on the border of two frames is
      // released once.
      if (emitter.count > 0 && start >= from && start < to) Release(emitter, emitter.count, start);
      if (emitter.rate <= 0) continue;
      // Counts the particles born before `time`, the first of them at `start`. At a rate of 10 and
      // a start of 0, the interval from 0.05 to 0.25 gives 1 and 3, so particles 1 and 2 are born,
      // at 0.1 and 0.2.
      const auto dueBy = [&](double time) {
        return static_cast<int>(std::ceil((std::min(time, playStart + duration) - start) * emitter.rate));
      };
      for (int i = std::max(dueBy(from), 0); i < dueBy(to); ++i) Release(emitter, 1, start + 1.0 * i / emitter.rate);
    }
  }
  if (!loop && to >= duration) Stop();
}

// `emitter` must be an element of `emitters` and not a copy, as its index is taken from its
// address.
void ParticleSystem::Release(const ParticleEmitter& emitter, int count, double sincePlay) {
  _batches.push_back({static_cast<int>(&emitter - emitters.data()), count, _playedAt + sincePlay, Owner().Position(),
                      Owner().Rotation(), Global<ParticleSeeds>().Source.Next()});
}

}  // namespace engine
