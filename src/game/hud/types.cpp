/*
 * Adds the HUD's component and widget types to the type registry, grouped by feature. The plain
 * ECS struct UpgradeButtonHider isn't in the lists, because UpgradeButtonHiderComponent puts it on
 * an entity in code.
 */
#include "game/hud/types.h"

#include "engine/content/registry.h"
#include "game/hud/emission_toggler.h"
#include "game/hud/money_widgets.h"
#include "game/hud/notifications.h"
#include "game/hud/screen_helpers.h"
#include "game/hud/state_buttons.h"
#include "game/hud/upgrade_buttons.h"

namespace game {

void RegisterHudTypes(engine::TypeRegistry& types) {
  types.AddAll<NotificationComponent, ParticleEmissionTogglerComponent>();
  types.AddAll<MyWalletUI, AddMoneyRewardedButton, StateTransitionButton, TTSButton>();
  types.AddAll<OpenUpgradeScreenButtonComponent, UpgradeButtonDisablerComponent, UpgradeButtonHiderComponent>();
  types.AddAll<CurrentLevelPanel, ScreenPivotSetterComponent, ScreenRatioBasedSprite, UISubElementsIniter>();
}

}  // namespace game
