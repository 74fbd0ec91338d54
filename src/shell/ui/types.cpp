/*
 * Registers the concrete component types of screens, switchers and buttons for use in content.
 * InstantSwitcher and TimedSwitcher are absent because they are abstract; a new switcher derived
 * from them belongs in these lists.
 */
#include "shell/ui/types.h"

#include "engine/content/registry.h"
#include "shell/ui/buttons.h"
#include "shell/ui/safe_area.h"
#include "shell/ui/screen_buttons.h"
#include "shell/ui/screen_switching.h"
#include "shell/ui/switchers.h"

namespace shell {

void RegisterUiTypes(engine::TypeRegistry& types) {
  types.AddAll<ECSUIScreen, ScreensCollection, ScreenCollectionLayer, UICoreSystemsProvider, SafeArea>();
  types.AddAll<ActiveSwitcher, CanvasSwitcher, RaycasterSwitcher>();
  types.AddAll<MoveScreenSwitch, SleepSwithcer, EngineAnimScreenSwitch, VibroEffectForScreen>();
  types.AddAll<ShowScreenButton, ButtonWithPointerEvents, ButtonPressScaler, ButtonSubGraphicsColorer>();
}

}  // namespace shell
