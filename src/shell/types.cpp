#include "shell/types.h"

#include <fmt/format.h>

#include "engine/storage/preferences.h"
#include "shell/camera/types.h"
#include "shell/currency/types.h"
#include "shell/currency/wallets.h"
#include "shell/input/types.h"
#include "shell/levels/level_collections.h"
#include "shell/levels/progression.h"
#include "shell/levels/types.h"
#include "shell/services/haptics.h"
#include "shell/services/types.h"
#include "shell/ui/types.h"

namespace shell {
namespace {

// The values that the shell reads with one type. One of another type would read as its fallback: no money, the first
// level, a new order of levels.
void CheckStoredValues(const engine::PreferenceValues& values) {
  engine::FindStored<int>(values, Wallet::SaveKeyOf(static_cast<int>(WalletType::Player)));
  ProgressionInfo::CheckStored(values);
  for (const std::string_view collection : {LevelsCollection::SAVE_KEY, AdditiveSceneModeSpawnConfig::SAVE_KEY}) {
    for (const std::string_view key : {RandomIDShuffle::LAST_ID_VALUE_SAVE_KEY, RandomIDShuffle::LAST_VALUE_SAVE_KEY}) {
      engine::FindStored<int>(values, fmt::format("{}{}", key, collection));
    }
  }
  engine::FindStored<int>(values, VibroSettings::kSaveKey);
}

}  // namespace

void RegisterShellTypes(engine::TypeRegistry& types) {
  engine::AddPreferenceCheck(CheckStoredValues);
  RegisterCameraTypes(types);
  RegisterCurrencyTypes(types);
  RegisterInputTypes(types);
  RegisterLevelTypes(types);
  RegisterServiceTypes(types);
  RegisterUiTypes(types);
}

}  // namespace shell
