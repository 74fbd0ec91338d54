// Haptic feedback: named presets and a plain vibration, felt where the device has a motor and remembered for tests.
#pragma once

#include <deque>

#include "engine/content/enum.h"
#include "engine/core/event.h"
#include "engine/core/global.h"

namespace engine {

enum class HapticPreset {
  None = -1,
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};
ENGINE_DESCRIBE_ENUM(HapticPreset, None, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact,
                     RigidImpact, SoftImpact)

struct HapticPulse {
  float Strength = 0;  // 0..1
  int Milliseconds = 0;
};

class HapticDevice {
 public:
  static constexpr size_t kHistoryLength = 64;

  void Play(HapticPreset preset);  // None plays nothing
  void Vibrate();

  // The latest presets, oldest first.
  const std::deque<HapticPreset>& Played() const { return _played; }
  int VibrationCount() const { return _vibrationCount; }

  Event<HapticPulse> Pulsed;  // for whatever has the motor

 private:
  std::deque<HapticPreset> _played;
  int _vibrationCount = 0;
};

inline HapticDevice& Haptics() { return Global<HapticDevice>(); }

}  // namespace engine
