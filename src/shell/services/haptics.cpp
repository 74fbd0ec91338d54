/*
 * Keeps the player's vibration switch in the preferences and mirrors it in a global, so the
 * effector can read it without holding the settings object. Installing the settings constructs
 * them, which loads the stored value; until then the global is false and signals play nothing. The
 * signals are removed through the end-frame group, not by the effector.
 */
#include "shell/services/haptics.h"

#include <string_view>

#include "engine/core/global.h"
#include "engine/storage/preferences.h"

namespace shell {
namespace {

struct VibroState {
  bool IsEnabled = false;
};

}  // namespace

bool VibroSettings::VibroEnabled() { return engine::Global<VibroState>().IsEnabled; }

void VibroSettings::SetVibro(bool enabled) {
  Apply(enabled);
  Save();
}

// A missing key reads as 1, so vibration starts switched on; a stored number other than 1 switches
// it off.
void VibroSettings::Load() { Apply(engine::Preferences().GetInt(kSaveKey, 1) == 1); }

void VibroSettings::Save() const {
  engine::Preferences().SetInt(kSaveKey, _vibroEnbaled ? 1 : 0);
  engine::Preferences().Flush();
}

void VibroSettings::Apply(bool enabled) {
  _vibroEnbaled = enabled;
  engine::Global<VibroState>().IsEnabled = enabled;
}

void VibroSettingsInstaller::Install(frame::IContainer& container) {
  container.Bind<VibroSettings>(std::make_shared<VibroSettings>());
}

void VibroEffector::Run() {
  if (_signals.IsEmpty() || !VibroSettings::VibroEnabled()) return;
  for (auto [entity, signal] : _signals) {
    if (_signalling.insert(signal.Type).second) engine::Haptics().Play(signal.Type);
  }
  // Emptied so that the same preset can play again in the next run.
  _signalling.clear();
}

std::unique_ptr<ecs::SystemGroup> VibroServiceProvider::GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                                                   ecs::SystemGroup& /*mainSystems*/) {
  auto group = std::make_unique<ecs::SystemGroup>(world, "VibroService");
  if (!frame::EnsureAppContainer()) return group;
  group->Add<VibroEffector>();
  endFrame.AddRemoval<VibroSignal>();
  return group;
}

}  // namespace shell
