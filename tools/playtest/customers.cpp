/*
 * Counts the entities tagged as clients; without a world it leaves `customers` unset.
 */
#include "tools/playtest/customers.h"

#include <nlohmann/json.hpp>

#include "npc/clients/client.h"
#include "tools/playtest/world_report.h"

namespace playtest {

void ReportCustomers(Json& state) {
  if (ecs::World* world = FindWorld()) state["customers"] = ecs::Filter<npc::ClientTag>(*world).Count();
}

}  // namespace playtest
