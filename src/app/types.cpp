#include "app/types.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <variant>

#include "app/app_startup.h"
#include "app/game_factory.h"
#include "app/mechanic_providers.h"
#include "app/ov_provider.h"
#include "engine/content/registry.h"
#include "engine/core/global.h"
#include "engine/storage/preferences.h"
#include "frame/types.h"
#include "game/buildings/types.h"
#include "game/hud/types.h"
#include "game/mining/types.h"
#include "game/player/types.h"
#include "game/stairs/types.h"
#include "game/states/types.h"
#include "game/transform/types.h"
#include "mechanic/saveload/packed_preferences.h"
#include "mechanic/saveload/save_records.h"
#include "mechanic/types.h"
#include "monetization/ads/types.h"
#include "monetization/analytics/types.h"
#include "npc/carriers/types.h"
#include "npc/clients/types.h"
#include "npc/hire/types.h"
#include "sdk/types.h"
#include "shell/currency/wallets.h"
#include "shell/levels/progression.h"
#include "shell/types.h"
#include "tutorial/types.h"

namespace app {
namespace {

// The highest building number of the last building progress read, with its text: it is asked for before every write,
// and reading the record takes far longer than comparing its text.
struct HighestBuilding {
  std::string Text;
  int Number = -1;
};

// The highest number of a saved building, or -1 for none.
int HighestSavedBuilding(const engine::PreferenceValues& values) {
  const std::string key = mechanic::SavePaths::BuildingProgressCollectionKey();
  const auto found = values.find(key);
  const auto* text = found != values.end() ? std::get_if<std::string>(&found->second) : nullptr;
  HighestBuilding& last = engine::Global<HighestBuilding>();
  if (text != nullptr && *text == last.Text) return last.Number;
  const auto buildings = mechanic::DataExtensions::Decode<mechanic::BuildingProgressCollection>(
      key, found != values.end() ? &found->second : nullptr, mechanic::Reading::Strict);
  int highest = -1;
  for (const mechanic::BuildingProgress& building :
       buildings ? buildings->items : std::vector<mechanic::BuildingProgress>{}) {
    highest = std::max(highest, building.buildingNumber);
  }
  if (text != nullptr) last = {.Text = *text, .Number = highest};
  return highest;
}

// What the saves of different parts of the game tell of each other. The mechanic saves only after the player's wallet
// has been loaded and so stored, and the building of a level is saved only once that level has been reached: a save
// that says otherwise has lost a key, or its value.
void CheckSaveAsAWhole(const engine::PreferenceValues& values) {
  using mechanic::SavePaths;
  if (!values.contains(SavePaths::FirstLaunchKey())) return;
  const std::string wallet = shell::Wallet::SaveKeyOf(static_cast<int>(shell::WalletType::Player));
  if (!values.contains(wallet)) throw std::runtime_error(fmt::format("the saved game lacks {}", wallet));

  const int* level = engine::FindStored<int>(values, shell::ProgressionInfo::CURRENT_LEVEL_SAVE_KEY);
  const int highest = HighestSavedBuilding(values);
  if (highest > (level != nullptr ? *level : 0)) {
    throw std::runtime_error(fmt::format("the building of level {} is saved, but not that level", highest));
  }
}

}  // namespace

void RegisterTypes(engine::TypeRegistry& types) {
  sdk::RegisterSdkTypes(types);
  frame::RegisterFrameTypes(types);
  shell::RegisterShellTypes(types);
  monetization::RegisterAdsTypes(types);
  monetization::RegisterAnalyticsTypes(types);
  mechanic::RegisterMechanicTypes(types);
  game::RegisterStateTypes(types);
  game::RegisterPlayerTypes(types);
  game::RegisterMiningTypes(types);
  game::RegisterStairsTypes(types);
  game::RegisterTransformTypes(types);
  game::RegisterHudTypes(types);
  game::RegisterBuildingTypes(types);
  npc::RegisterClientTypes(types);
  npc::RegisterCarrierTypes(types);
  npc::RegisterHireTypes(types);
  tutorial::RegisterTutorialTypes(types);
  engine::AddPreferenceCheck(CheckSaveAsAWhole);
  types
      .AddAll<AppStartup, OVProvider, MyServicesProvider, ArcadeIdleMechanicProvider, ArcadeIdleMechanicLateProvider>();
}

}  // namespace app
