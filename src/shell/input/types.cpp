/*
 * Registers the input providers, the joystick's config and panel, and the view components for
 * physics and pointers. Systems are not listed, as the providers create them.
 */
#include "shell/input/types.h"

#include "engine/content/registry.h"
#include "shell/input/joystick_panel.h"
#include "shell/input/physics_bridges.h"
#include "shell/input/taps.h"
#include "shell/input/touch_controls.h"

namespace shell {

void RegisterInputTypes(engine::TypeRegistry& types) {
  types.AddAll<InputSystemsProvider, UserInputSystems, UPointerListener>();
  types.AddAll<RigidbodyRef, TriggerListener, CollisionListener, UPhysicsProvider>();
  types.AddAll<JoystickConfig, JoystickProvider, JoystickPanel>();
}

}  // namespace shell
