// A particle effect: a set of emitters that play together from the place of their object, on game time.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/particles/emitter.h"
#include "engine/render/drawable.h"

namespace engine {

// Particles stay in the world when the object moves on, and vanish when it is switched off.
class ParticleSystem final : public Stepped<ParticleSystem, &FramePhases::Particles, Drawable> {
 public:
  std::vector<ParticleEmitter> emitters;
  float duration = 1;  // seconds of one play: how long the rates last, and from burst to burst in a loop
  bool loop = false;
  bool playOnEnable = true;

  // The effect has stopped emitting, by itself or by Stop, and its last particle is gone. Not on switching it off.
  Event<> Stopped;

  void Describe(Fields& fields) override;
  void Validate(ContentCheck& check) const override;

  // Starts from the beginning unless it is emitting already. The first particles come with the frame's particle step.
  void Play();
  // Emits no more; the particles in the air live out their lives.
  void Stop() { _isEmitting = false; }

  bool IsEmitting() const { return _isEmitting; }
  bool IsPlaying() const { return _isPlaying; }  // from Play until Stopped

  void Draw(DrawList& list) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Step() override;
  void Emit(double from, double to);  // seconds since Play
  void Release(const ParticleEmitter& emitter, int count, double sincePlay);

  std::vector<ParticleBatch> _batches;
  double _clock = 0;  // seconds for which it has been stepped
  double _playedAt = 0;
  bool _isEmitting = false;
  bool _isPlaying = false;
};

}  // namespace engine
