#include "tools/playtest/purchases.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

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

  // The ids are distinct and in order, so each is appended without the search of an ordered object, which would make
  // a long stored list take minutes.
  Json upgrades = Json::object();
  auto& members = static_cast<Json::object_t::Container&>(upgrades.get_ref<Json::object_t&>());
  for (const auto& [id, level] : mechanic::IdleGameSaveLoader::GetCurrentUpgradeLevels().ToDictionary()) {
    if (level > 0) members.emplace_back(std::to_string(id), level);
  }
  state["upgrades"] = std::move(upgrades);
}

}  // namespace playtest
