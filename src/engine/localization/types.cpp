/*
 * Registers language sources under their home folder, along with the rule that checks their
 * translations.
 */
#include "engine/localization/types.h"

#include "engine/content/registry.h"
#include "engine/localization/localization.h"

namespace engine {

void RegisterLocalizationTypes(TypeRegistry& types) {
  types.Add<LanguageSource>().Home("translations");
  types.AddRule(CheckTranslations);
}

}  // namespace engine
