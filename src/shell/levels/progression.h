// How far the player has come: the index of the current level, and the start-up step that loads it.
#pragma once

#include <string_view>

#include "engine/content/enum.h"
#include "engine/storage/preference_file.h"
#include "frame/service_initializers.h"

namespace shell {

class ProgressionInfo {
 public:
  static constexpr std::string_view CURRENT_LEVEL_SAVE_KEY = "qz_current_level";

  // Counts from 0, and is 0 until it is loaded.
  static int CurrentLevel();
  static void SetCurrentLevel(int level);

  // Does not flush the preference store.
  static void Save();
  // A negative stored level reads as an absent one.
  static void Load();
  // For the preference store's check: throws for a stored level that Load would not read as it stands.
  static void CheckStored(const engine::PreferenceValue& value);
};

enum class AfterLoadAction { RemoveComponent = 0, RemoveObject = 1, DoNothing = 2 };
ENGINE_DESCRIBE_ENUM(AfterLoadAction, RemoveComponent, RemoveObject, DoNothing)

class ProgressionInfoSaveDataLoader final : public frame::SyncMonoServiceInitializer {
 public:
  void Describe(engine::Fields& fields) override;
  void InitService() override;

 private:
  AfterLoadAction _afterLoad = AfterLoadAction::RemoveComponent;
};

}  // namespace shell
