/*
 * Passes one registry through the registration functions of the other modules, from the SDK and
 * the frame to the tutorial, then adds the app's own types to it. Nothing is kept here: the caller
 * owns the registry, and it alone carries the result.
 */
#include "app/types.h"

#include "app/app_startup.h"
#include "app/game_factory.h"
#include "app/mechanic_providers.h"
#include "app/ov_provider.h"
#include "engine/content/registry.h"
#include "frame/types.h"
#include "game/buildings/types.h"
#include "game/hud/types.h"
#include "game/mining/types.h"
#include "game/player/types.h"
#include "game/stairs/types.h"
#include "game/states/types.h"
#include "game/transform/types.h"
#include "mechanic/types.h"
#include "monetization/ads/types.h"
#include "monetization/analytics/types.h"
#include "npc/carriers/types.h"
#include "npc/clients/types.h"
#include "npc/hire/types.h"
#include "sdk/types.h"
#include "shell/types.h"
#include "tutorial/types.h"

namespace app {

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
  // Only the app's own classes are named here. A type of another module goes through that module's
  // function above, so this list stays the same when such a type is added.
  types
      .AddAll<AppStartup, OVProvider, MyServicesProvider, ArcadeIdleMechanicProvider, ArcadeIdleMechanicLateProvider>();
}

}  // namespace app
