/*
 * Sets application-wide frame pacing, which outlasts the component: InitService() writes both
 * settings once and then destroys its own component.
 */
#include "frame/service_initializers.h"

#include "engine/content/fields.h"
#include "engine/core/application.h"

namespace frame {

void FPSLocker::Describe(engine::Fields& fields) { fields("targetFPS", _targetFPS); }

void FPSLocker::InitService() {
  engine::App().VSyncCount = 0;
  engine::App().TargetFrameRate = _targetFPS;
  Destroy();
}

}  // namespace frame
