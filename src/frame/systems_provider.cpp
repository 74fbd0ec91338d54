/*
 * Looks only at AppContainer::Instance(), so each call repeats the warning, the vibration and the
 * scene load until an app container has been installed.
 */
#include "frame/systems_provider.h"

#include "engine/core/log.h"
#include "engine/device/haptics.h"
#include "engine/scene/scenes.h"
#include "frame/scene_containers.h"

namespace frame {

bool EnsureAppContainer() {
  if (AppContainer::Instance()) return true;
  engine::LogWarning("<color=darkblue>Keystrand:</color> App container not initialized, resolved via init scene load");
  engine::Haptics().Vibrate();
  engine::Scenes().Load(kInitSceneIndex);
  return false;
}

}  // namespace frame
