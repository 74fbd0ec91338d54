/*
 * Runs routines on a scene component instead of on their caller, and publishes that component in
 * two ways: to the app container for scene code and to the main system list for systems.
 */
#include "frame/coroutine_runner.h"

#include <utility>

#include "engine/content/check.h"
#include "engine/content/fields.h"
#include "frame/scene_containers.h"

namespace frame {

engine::RoutineHandle CoroutineRunner::RunCoroutine(engine::Routine routine) {
  return engine::StartRoutine(*this, std::move(routine));
}

void CoroutineRunner::HaltCoroutine(const engine::RoutineHandle& handle) { handle.Stop(); }

void CoroutineRunnerProvider::Describe(engine::Fields& fields) { fields("coroutineRunner", coroutineRunner); }

void CoroutineRunnerProvider::Validate(engine::ContentCheck& check) const {
  check.ExpectSet(coroutineRunner, *this, "coroutineRunner");
}

std::unique_ptr<ecs::SystemGroup> CoroutineRunnerProvider::GetSystems(ecs::World& world, ecs::SystemGroup& /*endFrame*/,
                                                                      ecs::SystemGroup& mainSystems) {
  // Without an app container only the systems get the runner.
  if (const auto app = AppContainer::Instance()) app->Bind<CoroutineRunner>(coroutineRunner);
  // Borrowed, because the scene owns the component. The reference must be set by now.
  mainSystems.InjectBorrowed<ICoroutineRunner>(*coroutineRunner);
  // An empty group, as this provider only shares a service.
  return std::make_unique<ecs::SystemGroup>(world, "CoroutineRunnerService");
}

}  // namespace frame
