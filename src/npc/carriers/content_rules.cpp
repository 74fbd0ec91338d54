/*
 * Checks the carriers' content: first each carrier template by itself, then each spawner against
 * the level that it stands in. A spawner needs carrier data with a template, and what its carrier
 * can hold must be accepted by storages in the same level. The building's helper has rules of its
 * own for the template and is exempt from the storage rules.
 */
#include "npc/carriers/content_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/check.h"
#include "game/mining/miner.h"
#include "mechanic/resources/inventory.h"
#include "mechanic/resources/storage_roles.h"
#include "mechanic/zones/zone.h"
#include "npc/carriers/building_helper.h"
#include "npc/carriers/spawner.h"

namespace npc {
namespace {

// The template must be set, since it is read at once; CheckCarriers skips data without one.
void CheckTemplate(engine::ContentCheck& check, const frame::CarrierData& data) {
  const engine::SceneObject& carrier = data.template_->Root();
  check.Expect(carrier.GetComponent<mechanic::CanBeLockedTagComponent>() != nullptr, data,
               "a carrier needs a CanBeLockedTag, or a lock on it is never lifted");
  if (data.carrierType != frame::CarrierType::BuildingResourceHelper) return;
  // Without this component the entity would not get the record through which the spawning system
  // labels the hire marker.
  check.Expect(carrier.GetComponent<HireResourceHelperButtonDataComponent>() != nullptr, data,
               "the building's helper needs a HireResourceHelperButtonDataComponent");
  check.Expect(carrier.GetComponent<game::MinerBaseStatsComponent>() == nullptr, data,
               "the building's helper must not be able to mine");
}

// A carrier picks its storage by one of the types that it holds, and stays there until it is empty.
void CheckDeliveries(engine::ContentCheck& check, const CarrierSpawnerComponent& spawner,
                     const engine::SceneObject& level, const mechanic::InventoryComponent& load) {
  const std::vector<int>& types = load.resourceTypeIdsOfWhatInventoryCanStore;
  const std::string_view kind = engine::EnumName(spawner.carrierType);
  bool hasStorage = false;
  for (const auto* role :
       level.GetComponentsInChildren<mechanic::EmployeesCanPutTagComponent>(engine::Search::IncludeInactive)) {
    const auto* storage = role->Owner().GetComponent<mechanic::InventoryComponent>();
    // A garbage collector does not count as a storage here, even if it accepts the types.
    if (storage == nullptr || role->Owner().GetComponent<mechanic::GarbageCollectorComponent>() != nullptr) continue;
    const auto accepts = [storage](int type) { return storage->HasSkillToGather(type); };
    // For a carrier of types 1 and 2, a storage that takes only 3 is passed over, one that takes
    // only 1 is reported, and one that takes both is right. If the carrier has no types, none_of
    // holds for every storage and the spawner is reported below.
    if (std::none_of(types.begin(), types.end(), accepts)) continue;
    hasStorage = true;
    check.Expect(std::all_of(types.begin(), types.end(), accepts), *storage,
                 fmt::format("accepts only some of what a {} picks up", kind));
  }
  check.Expect(hasStorage, spawner, fmt::format("no storage accepts what a {} picks up", kind));
}

const frame::CarrierData* FindData(const engine::ContentCheck& check, frame::CarrierType kind) {
  for (const auto* data : check.Assets<frame::CarrierData>()) {
    // Data without a template is passed over, so a kind that has only such data is reported as
    // having none.
    if (data->carrierType == kind && data->template_) return data;
  }
  return nullptr;
}

void CheckSpawner(engine::ContentCheck& check, const CarrierSpawnerComponent& spawner,
                  const engine::SceneObject& level) {
  const frame::CarrierData* data = FindData(check, spawner.carrierType);
  if (data == nullptr) {
    check.Error(spawner, fmt::format("{} has no carrier data", engine::EnumName(spawner.carrierType)));
    // The checks below read the template, so they can't go on without data.
    return;
  }
  // The helper takes its load to the building, so it needs no storage in the level.
  if (spawner.carrierType == frame::CarrierType::BuildingResourceHelper) return;
  if (const auto* load = data->template_->Root().GetComponent<mechanic::InventoryComponent>()) {
    CheckDeliveries(check, spawner, level, *load);
  }
}

}  // namespace

void CheckCarriers(engine::ContentCheck& check) {
  // Covers all carrier data, including kinds that no level spawns.
  for (const auto* data : check.Assets<frame::CarrierData>()) {
    if (data->template_) CheckTemplate(check, *data);
  }
  for (const engine::SceneObject* level : check.WholeRoots()) {
    for (const auto* spawner :
         level->GetComponentsInChildren<CarrierSpawnerComponent>(engine::Search::IncludeInactive)) {
      // The level goes along because storages are looked for only under the root that holds the
      // spawner.
      CheckSpawner(check, *spawner, *level);
    }
  }
}

}  // namespace npc
