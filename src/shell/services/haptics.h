// Vibration: the player's switch for it, and playing the presets that the game asks for.
#pragma once

#include <memory>
#include <set>

#include "engine/device/haptics.h"
#include "frame/scene_containers.h"
#include "frame/systems_provider.h"

namespace shell {

// Lives until the end of the list.
struct VibroSignal {
  engine::HapticPreset Type = engine::HapticPreset::Selection;
};

class VibroSettings {
 public:
  static constexpr std::string_view kSaveKey = "vibro_enabled";

  VibroSettings() { Load(); }

  // False until settings have been loaded.
  static bool VibroEnabled();

  void SetVibro(bool enabled);  // and saves
  void Load();
  void Save() const;  // and flushes

 private:
  void Apply(bool enabled);

  bool _vibroEnbaled = false;
};

class VibroSettingsInstaller final : public frame::ASOInstaller {
 public:
  void Install(frame::IContainer& container) override;
};

// Plays each preset once in a run, however often it was asked for.
class VibroEffector final : public ecs::RunSystem {
 public:
  void Run() override;

 private:
  ecs::Filter<VibroSignal> _signals{this};
  std::set<engine::HapticPreset> _signalling;
};

class VibroServiceProvider final : public engine::Asset, public frame::ISystemsProvider {
 public:
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;
};

}  // namespace shell
