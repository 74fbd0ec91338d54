#include "app/app_startup.h"

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "engine/content/library.h"
#include "engine/scene/scenes.h"
#include "frame/service_initializers.h"
#include "frame/systems_provider.h"
#include "monetization/analytics/user_session.h"

namespace app {
namespace {

constexpr float kLoadDelay = 0.89F;              // seconds
constexpr size_t kBytesParsedInAFrame = 16'000;  // about 6 ms

// While the title shows there is nothing else to do, and later no frame has the time. The share is counted in bytes
// and not on the clock, so that the frames are the same on every machine.
engine::Routine ParseContentAhead() {
  size_t bytes = 0;
  for (const std::string& file : engine::Content().ListFiles("")) {
    bytes += engine::Content().ParseAhead(file);
    if (bytes < kBytesParsedInAFrame) continue;
    bytes = 0;
    co_await engine::NextFrame{};
  }
}

}  // namespace

void AppStartup::Describe(engine::Fields& fields) {
  fields("ServicesToInitBeforeAppStartup", ServicesToInitBeforeAppStartup);
  fields("appContainer", appContainer);
}

// Without a container the game scene would send the player straight back here, for ever.
void AppStartup::Validate(engine::ContentCheck& check) const { check.ExpectSet(appContainer, *this, "appContainer"); }

void AppStartup::OnStart() {
  engine::StartRoutine(*this, Start());
  engine::StartRoutine(*this, ParseContentAhead());
}

engine::Routine AppStartup::Start() {
  _loadStarted = false;
  co_await InitServices();
  if (appContainer) appContainer->Init();
  InitCallback();
}

engine::Routine AppStartup::InitServices() {
  for (const auto& entry : ServicesToInitBeforeAppStartup) {
    if (auto* async = entry.As<frame::IAsyncServiceInitializer>()) {
      co_await async->InitService();
    } else if (auto* sync = entry.As<frame::ISyncServiceInitializer>()) {
      sync->InitService();
    }
    if (auto* component = entry.As<frame::IComponent>()) {
      appContainer->Install();  // there is nothing to bind into before that
      component->Register(*appContainer);
    }
  }
}

void AppStartup::InitCallback() {
  if (_loadStarted) return;
  monetization::UserSessionStatsTracker::SubmitAppStartedEvent();
  engine::CallAfter(*this, kLoadDelay, LoadGame);
  _loadStarted = true;
}

void AppStartup::LoadGame() { engine::Scenes().Load(frame::kGameSceneIndex); }

}  // namespace app
