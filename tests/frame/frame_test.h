// The fixture for anything that runs in the runner's lists: an engine with the frame's types, and a provider that the
// test fills.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/content/fields.h"
#include "frame/ecs_startup.h"
#include "frame/systems_provider.h"
#include "frame/types.h"
#include "support/engine_test.h"

namespace support {

// Its group is named after its object.
class TestProvider final : public engine::Component, public frame::ISystemsProvider {
 public:
  std::function<void(ecs::SystemGroup& group, ecs::SystemGroup& endFrame, ecs::SystemGroup& mainSystems)> Fill;

  std::unique_ptr<ecs::SystemGroup> GetSystems(ecs::World& world, ecs::SystemGroup& endFrame,
                                               ecs::SystemGroup& mainSystems) override {
    auto group = std::make_unique<ecs::SystemGroup>(world, Owner().Name());
    if (Fill) Fill(*group, endFrame, mainSystems);
    return group;
  }
};

class FrameTest : public EngineTest {
 protected:
  void RegisterTypes(engine::TypeRegistry& types) override {
    frame::RegisterFrameTypes(types);
    types.Add<TestProvider>();
  }

  static frame::AppContainer& InstallAppContainer() {
    auto& container = engine::SceneObject::Create("App").AddComponent<frame::AppContainer>();
    container.Init();
    return container;
  }

  // A runner with these fields, and under it the providers First and Second. It waits to be switched on.
  void PrepareRunner(const std::string& fields) {
    runner = Spawn("active: false\ncomponents: [EcsStartup: " + fields + R"(]
children:
  - {name: First, components: [TestProvider: {}]}
  - {name: Second, components: [TestProvider: {}]})");
  }

  TestProvider& Provider(std::string_view name) const { return runner->Find(name)->RequireComponent<TestProvider>(); }
  frame::EcsStartup& Startup() const { return runner->RequireComponent<frame::EcsStartup>(); }
  ecs::World& World() const { return *Startup().GetWorld(); }

  engine::Ref<engine::SceneObject> runner;
};

}  // namespace support
