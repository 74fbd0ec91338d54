/*
 * Registers the tutorial's components, so that content files can name them, and adds its two
 * content rules; a new component type needs a place in this list.
 */
#include "tutorial/types.h"

#include "engine/content/registry.h"
#include "tutorial/arrow.h"
#include "tutorial/content_rules.h"
#include "tutorial/hands.h"
#include "tutorial/object_rules.h"
#include "tutorial/texts.h"

namespace tutorial {

void RegisterTutorialTypes(engine::TypeRegistry& types) {
  types.AddAll<TutorialArrowComponent, TutorialTargetComponent, TutorialHandComponent, TutorialHandAUIEntity,
               TutorialTextComponent, TutorialReminderComponent, ObjectTogglerComponent>();
  types.AddRule(CheckTutorialTargets);
  types.AddRule(CheckCutsceneTargets);
}

}  // namespace tutorial
