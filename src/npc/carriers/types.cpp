/*
 * Registers the carriers' component types with the content registry, and with them the rule that
 * checks carriers, so that one call covers both.
 */
#include "npc/carriers/types.h"

#include "engine/content/registry.h"
#include "npc/carriers/building_helper.h"
#include "npc/carriers/carrier.h"
#include "npc/carriers/content_rules.h"
#include "npc/carriers/spawner.h"

namespace npc {

void RegisterCarrierTypes(engine::TypeRegistry& types) {
  types
      .AddAll<CarrierComponent, CarrierRestComponent, CarrierSpawnerComponent, HireResourceHelperButtonDataComponent>();
  types.AddRule(CheckCarriers);
}

}  // namespace npc
