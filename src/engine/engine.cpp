#include "engine/engine.h"

#include "engine/content/library.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/tasks.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schedule.h"
#include "engine/types.h"

namespace engine {

Engine::Engine(const EngineOptions& options) {
  Require(FindGlobal<SceneManager>() == nullptr, "an engine is running already");
  detail::DestroyGlobals();  // whatever was touched while no engine ran

  // Made first, these end last: every other Global may use them in its destructor.
  App().SaveDir = options.SaveDir;
  Time().SetCalendar(options.UtcAtStart, options.UtcOffset);
  Rng() = Random(options.Seed);
  Screen().Resize(options.ScreenSize);
  Phases();
  Tasks().Start();  // a system that can't start a thread ends the start here, and not in the middle of play
  Content().SetFolders(options.ContentDirs);
  RegisterEngineTypes(Content().Types());
  if (options.RegisterTypes) options.RegisterTypes(Content().Types());
  Global<ComponentSchedule>();
  Scenes();
}

Engine::~Engine() {
  App().Quitting.Invoke();
  Tasks().WaitUntilIdle();
  App().TasksFinished.Invoke();
  Scenes().DestroyAll();
  Tasks().WaitUntilIdle();
  detail::DestroyGlobals();
}

void Engine::Start(int sceneIndex) {
  for (const auto& hook : Content().Types().LoadHooks()) Guarded(nullptr, hook);
  Scenes().LoadNow(sceneIndex);
}

void Engine::Step(double realSeconds) {
  const FramePhases& phases = Phases();
  auto& components = Global<ComponentSchedule>();

  Time().Advance(realSeconds);
  Scenes().AdvanceLoads();
  phases.Input.Invoke();
  phases.Pointer.Invoke();
  while (Time().TakeFixedStep()) {
    components.FixedUpdate();
    phases.Physics.Invoke();
  }
  components.Start();
  components.Update();
  phases.Routines.Invoke();
  phases.Tweens.Invoke();
  phases.Navigation.Invoke();
  phases.Animation.Invoke();
  phases.Particles.Invoke();
  components.LateUpdate();
  phases.Camera.Invoke();
  Scenes().DestroyPending();
  phases.EndOfFrame.Invoke();
}

}  // namespace engine
