/*
 * Fills a type registry with the engine's content types. Four are entered here, and the rest by
 * one function for each subsystem, so a new type in such a subsystem is added to that function and
 * this list stays as it is.
 */
#include "engine/types.h"

#include "engine/animation/types.h"
#include "engine/camera/types.h"
#include "engine/content/palette.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/localization/types.h"
#include "engine/navigation/types.h"
#include "engine/particles/types.h"
#include "engine/physics/types.h"
#include "engine/render/types.h"
#include "engine/ui/types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
  types.Add<Template>().Home("templates");
  types.Add<SceneFile>().Home("scenes");
  types.AddAll<SceneList, Palette>();
  RegisterRenderTypes(types);
  RegisterPhysicsTypes(types);
  RegisterNavigationTypes(types);
  RegisterLocalizationTypes(types);
  RegisterUiTypes(types);
  RegisterAnimationTypes(types);
  RegisterParticleTypes(types);
  RegisterCameraRigTypes(types);
}

}  // namespace engine
