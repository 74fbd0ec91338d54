/*
 * Adds three animation types to the registry it is given, two of them with a home folder.
 */
#include "engine/animation/types.h"

#include "engine/animation/animator.h"
#include "engine/content/registry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
  types.Add<Animator>();
  types.Add<AnimationClip>().Home("animation");
  types.Add<AnimatorController>().Home("animation/controllers");
}

}  // namespace engine
