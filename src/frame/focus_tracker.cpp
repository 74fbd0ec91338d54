/*
 * Mirrors the application's focus into the world as a tagged entity, created on loss and untagged
 * on return.
 */
#include "frame/focus_tracker.h"

#include "engine/core/application.h"

namespace frame {

void ApplicationFocusTracker::OnCreate() {
  engine::App().FocusChanged.Subscribe(*this, [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
}

void ApplicationFocusTracker::OnApplicationFocus(bool hasFocus) {
  if (!_isInList) return;
  if (hasFocus) {
    for (const ecs::Entity entity : _hasNoFocus.Entities()) entity.Remove<ApplicationIsNotFocusedTag>();
  } else if (_hasNoFocus.IsEmpty()) {
    GetWorld().NewEntity(ApplicationIsNotFocusedTag{});
  }
}

}  // namespace frame
