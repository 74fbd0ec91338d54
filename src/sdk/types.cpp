/*
 * Registers the house ad network and its two views with the given registry.
 */
#include "sdk/types.h"

#include "engine/content/registry.h"
#include "sdk/house_ad_mediation.h"
#include "sdk/house_ad_views.h"

namespace sdk {

void RegisterSdkTypes(engine::TypeRegistry& types) { types.AddAll<HouseAdMediation, HouseAdScreen, HouseBanner>(); }

}  // namespace sdk
