/*
 * Adds the asset and component types of the services to the registry it is given, grouped as
 * pausing with language, vibration settings, and vibrating buttons.
 */
#include "shell/services/types.h"

#include "engine/content/registry.h"
#include "shell/services/haptic_buttons.h"
#include "shell/services/language.h"
#include "shell/services/pause.h"

namespace shell {

void RegisterServiceTypes(engine::TypeRegistry& types) {
  types.AddAll<GamePauserProvider, LocalizationConfig, ChangeLanguageServiceInitializer>();
  types.AddAll<VibroSettingsInstaller, VibroServiceProvider>();
  types.AddAll<VibroSwitchButton, VibratingButtonComponent, VibratingButtonScreenComponent>();
}

}  // namespace shell
