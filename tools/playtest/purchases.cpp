#include "tools/playtest/purchases.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "frame/scene_containers.h"
#include "mechanic/saveload/save_loader.h"
#include "mechanic/zones/unlockable.h"
#include "shell/currency/wallets.h"
#include "tools/playtest/world_report.h"

namespace playtest {

void ReportPurchases(Json& state) {
  ecs::World* world = FindWorld();
  const auto container = frame::AppContainer::Instance();
  std::shared_ptr<shell::WalletsFacade> wallets;
  if (world == nullptr || !container || !container->SafeGetComponent<shell::WalletsFacade>(wallets)) return;
  state["wallet"] = wallets->Player().Amount();

  std::set<int> unlocked;
  for (auto [zone, unlockable] : ecs::Filter<mechanic::UnlockableZoneTag>(*world)) {
    if (!zone.Has<mechanic::UnlockProgress>()) unlocked.insert(unlockable.UnlockableId);
  }
  state["unlocked"] = unlocked;

  state["upgrades"] = Json::object();
  for (const auto& [id, level] : mechanic::IdleGameSaveLoader::GetCurrentUpgradeLevels().ToDictionary()) {
    if (level > 0) state["upgrades"][std::to_string(id)] = level;
  }
}

}  // namespace playtest
