/*
 * Keeps the current level index in one global state and copies it to and from the preferences.
 * Changing the level doesn't store it; Save has to be called for that.
 */
#include "shell/levels/progression.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/content/fields.h"
#include "engine/core/global.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"

namespace shell {
namespace {

constexpr int kHighestStoredLevel = 1'000'000'000;  // leaves room to count on

struct ProgressionState {
  int CurrentLevel = 0;
};

}  // namespace

int ProgressionInfo::CurrentLevel() { return engine::Global<ProgressionState>().CurrentLevel; }

void ProgressionInfo::SetCurrentLevel(int level) { engine::Global<ProgressionState>().CurrentLevel = level; }

void ProgressionInfo::Save() { engine::Preferences().SetInt(CURRENT_LEVEL_SAVE_KEY, CurrentLevel()); }

void ProgressionInfo::Load() {
  // Brings a stored number into range instead of failing: -5 becomes 0, and 2'000'000'000 becomes
  // 1'000'000'000.
  SetCurrentLevel(std::clamp(engine::Preferences().GetInt(CURRENT_LEVEL_SAVE_KEY), 0, kHighestStoredLevel));
}

void ProgressionInfo::CheckStored(const engine::PreferenceValue& value) {
  // The type is checked before std::get, which would throw its own exception for a value of
  // another type.
  engine::RequireStoredAs<int>(value);
  const int level = std::get<int>(value);
  if (level < 0 || level > kHighestStoredLevel) throw std::runtime_error(fmt::format("level {} can't be", level));
}

void ProgressionInfoSaveDataLoader::Describe(engine::Fields& fields) { fields("afterLoad", _afterLoad); }

void ProgressionInfoSaveDataLoader::InitService() {
  ProgressionInfo::Load();
  // Loading comes first, because the component, or its whole object, may be given up here.
  if (_afterLoad == AfterLoadAction::RemoveComponent) Destroy();
  if (_afterLoad == AfterLoadAction::RemoveObject) Owner().Destroy();
}

}  // namespace shell
