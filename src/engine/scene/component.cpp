#include "engine/scene/component.h"

#include <utility>

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schedule.h"

namespace engine {

std::string Component::Path() const { return _owner->Path() + ":" + TypeName(typeid(*this)); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshLiveness();
}

void Component::Destroy() {
  if (!std::exchange(_doomed, true)) Scenes()._doomedComponents.emplace_back(this);
}

void Component::WatchTransform() {
  _watchesTransform = true;
  _owner->_hasTransformWatchers = true;
}

void Component::CreateIfDue() {
  if (_created || _ended || !_owner->IsActive()) return;
  _created = true;
  Guarded(this, [this] { OnCreate(); });
}

// Brings the callbacks in step with the flags, so it is safe to call at any time, and from a callback.
void Component::RefreshLiveness() {
  const bool live = _created && !_ended && _enabled && _owner->IsActive();
  if (std::exchange(_live, live) == live) return;
  if (live) Global<ComponentSchedule>().Enlist(*this);
  Guarded(this, [&] { live ? OnEnable() : OnDisable(); });
}

void Component::End() {
  if (std::exchange(_ended, true)) return;
  RefreshLiveness();
  if (_created) Guarded(this, [this] { OnDestroy(); });
}

}  // namespace engine
