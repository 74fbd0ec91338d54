/*
 * Turns presets and plain vibrations into pulses for whoever listens to Pulsed, and records each
 * before sending it, so a listener already sees it in the history or the count.
 */
#include "engine/device/haptics.h"

namespace engine {
namespace {

constexpr HapticPulse kPlainVibration = {.Strength = 1, .Milliseconds = 400};

// The nearest that a plain motor comes to each preset.
HapticPulse PulseOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection: return {0.3F, 15};
    case HapticPreset::Success: return {0.7F, 160};
    case HapticPreset::Warning: return {0.6F, 220};
    case HapticPreset::Failure: return {1.0F, 320};
    case HapticPreset::LightImpact: return {0.35F, 30};
    case HapticPreset::MediumImpact: return {0.6F, 60};
    case HapticPreset::HeavyImpact: return {1.0F, 120};
    case HapticPreset::RigidImpact: return {1.0F, 30};
    case HapticPreset::SoftImpact: return {0.25F, 120};
    case HapticPreset::None: break;
  }
  return {};
}

}  // namespace

void HapticDevice::Play(HapticPreset preset) {
  if (preset == HapticPreset::None) return;
  // Makes room first, so the history never exceeds its length.
  if (_played.size() == kHistoryLength) _played.pop_front();
  _played.push_back(preset);
  Pulsed.Invoke(PulseOf(preset));
}

// Only counted: it leaves the preset history alone.
void HapticDevice::Vibrate() {
  ++_vibrationCount;
  Pulsed.Invoke(kPlainVibration);
}

}  // namespace engine
