/*
 * Hands the registry every component class that the four game headers above declare, tag
 * components included. The plain structs and the run systems declared beside them aren't
 * registered here.
 */
#include "game/transform/types.h"

#include "engine/content/registry.h"
#include "game/transform/grinder.h"
#include "game/transform/transformer.h"
#include "game/transform/unlock_flow.h"
#include "game/transform/upgraders.h"

namespace game {

void RegisterTransformTypes(engine::TypeRegistry& types) {
  types.AddAll<ResourceTransformerComponent, ResourceTransformerAnimatorComponent, TransformerInputTagComponent,
               TransformerOutputTagComponent>();
  types.AddAll<GrinderComponent, GrinderMoneyStorageComponent>();
  types.AddAll<UnlockAnimatorComponent, SpawnEffectsInstantiationReference, UpgraderComponent>();
}

}  // namespace game
