/*
 * Adds the hiring components to the given type registry in two batches: the carrier button with
 * its timer text, then the rehire types.
 */
#include "npc/hire/types.h"

#include "engine/content/registry.h"
#include "npc/hire/hire_button.h"
#include "npc/hire/hire_timer.h"
#include "npc/hire/rehire_rows.h"
#include "npc/hire/rehire_screen.h"

namespace npc {

void RegisterHireTypes(engine::TypeRegistry& types) {
  types.AddAll<HireCarrierButtonComponent, TimerNotificationTextComponent>();
  types.AddAll<OpenRehireScreenButtonComponent, RehireScreenTagComponent, RehireButton>();
}

}  // namespace npc
