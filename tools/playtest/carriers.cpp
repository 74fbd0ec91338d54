/*
 * Writes one entry per carrier into the report, read straight from the carrier's components.
 */
#include "tools/playtest/carriers.h"

#include <nlohmann/json.hpp>

#include "mechanic/resources/inventory.h"
#include "mechanic/zones/zone.h"
#include "npc/carriers/carrier.h"
#include "tools/playtest/world_report.h"

namespace playtest {

// With no world or no carriers the `carriers` key is never created, so a reader must allow for its
// absence. Otherwise the first push_back turns the new null value into an array.
void ReportCarriers(Json& state) {
  ecs::World* world = FindWorld();
  if (world == nullptr) return;

  const ecs::Filter<mechanic::CarrierTag, npc::CarrierTypeComponent> carriers(*world);
  for (auto [carrier, kind] : carriers) {
    const engine::Vec3 position = frame::PositionOf(carrier);
    state["carriers"].push_back({{"type", static_cast<int>(kind.Type)},
                                 {"resting", carrier.Has<mechanic::IsRestingTag>()},
                                 {"load", mechanic::InventoryOf(carrier).ResourceAmount()},
                                 {"locked", carrier.Has<mechanic::LockedTag>()},
                                 {"position", {Rounded(position.x), Rounded(position.y), Rounded(position.z)}}});
  }
}

}  // namespace playtest
