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
// level, a new order of levels, vibration on. The money and the level are what the player has earned.
void AddPreferenceChecks() {
  engine::AddPreferenceCheck(Wallet::SaveKeyOf(static_cast<int>(WalletType::Player)), engine::RequireStoredAs<int>,
                             true);
  engine::AddPreferenceCheck(std::string(ProgressionInfo::CURRENT_LEVEL_SAVE_KEY), ProgressionInfo::CheckStored, true);
  for (const std::string_view collection : {LevelsCollection::SAVE_KEY, AdditiveSceneModeSpawnConfig::SAVE_KEY}) {
    for (const std::string_view key : {RandomIDShuffle::LAST_ID_VALUE_SAVE_KEY, RandomIDShuffle::LAST_VALUE_SAVE_KEY}) {
      engine::AddPreferenceCheck(fmt::format("{}{}", key, collection), engine::RequireStoredAs<int>);
    }
  }
  engine::AddPreferenceCheck(std::string(VibroSettings::kSaveKey), engine::RequireStoredAs<int>);
}

}  // namespace

void RegisterShellTypes(engine::TypeRegistry& types) {
  AddPreferenceChecks();
  RegisterCameraTypes(types);
  RegisterCurrencyTypes(types);
  RegisterInputTypes(types);
  RegisterLevelTypes(types);
  RegisterServiceTypes(types);
  RegisterUiTypes(types);
}

}  // namespace shell
