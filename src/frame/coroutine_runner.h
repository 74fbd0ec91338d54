// A place for routines that must outlive whoever starts them. They end with the game scene.
#pragma once

#include <memory>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "frame/systems_provider.h"

namespace frame {

class ICoroutineRunner {
 public:
  virtual engine::RoutineHandle RunCoroutine(engine::Routine routine) = 0;
  virtual void HaltCoroutine(const engine::RoutineHandle& handle) = 0;

 protected:
  ~ICoroutineRunner() = default;
};

class CoroutineRunner final : public engine::Component, public ICoroutineRunner {
 public:
  engine::RoutineHandle RunCoroutine(engine::Routine routine) override;
  void HaltCoroutine(const engine::RoutineHandle& handle) override;
};

// Binds the runner in the app container as CoroutineRunner, and injects it into its list as ICoroutineRunner.
class CoroutineRunnerProvider final : public engine::Component, public ISystemsProvider {
 public:
  engine::Ref<CoroutineRunner> coroutineRunner;

  void Describe(engine::Fields& fields) override;
  void Validate(engine::ContentCheck& check) const override;
  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override;
};

}  // namespace frame
