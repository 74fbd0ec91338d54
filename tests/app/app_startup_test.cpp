/*
 * Checks that start-up runs its service initialisers one after another and then loads the game
 * scene. The Gate is an initialiser that a test can hold shut, open or break, and the frame-rate
 * locker behind it shows whether start-up has got past it. SetUp leaves the gate shut for two
 * seconds before each test begins.
 */
#include "app/app_startup.h"

#include <stdexcept>

#include "app/types.h"
#include "frame/frame_test.h"
#include "frame/service_initializers.h"

namespace app {
namespace {

class Gate final : public frame::AsyncMonoServiceInitializer, public frame::IComponent {
 public:
  engine::Routine InitService() override {
    while (!IsOpen) co_await engine::NextFrame{};
    // Reached only once the gate is open, so a broken gate that is still shut goes on waiting.
    if (IsBroken) throw std::runtime_error("the gate is broken");
  }
  void Register(frame::IContainer& container) override { container.Bind<Gate>(this); }

  bool IsOpen = false;
  bool IsBroken = false;
};

class Startup : public support::EngineTest {
 protected:
  void RegisterTypes(engine::TypeRegistry& types) override {
    app::RegisterTypes(types);
    types.Add<Gate>();
  }

  void SetUp() override {
    WriteContent("config/SceneList", "scenes: [Init, Game]");
    WriteContent("scenes/Game", "children: [{name: Runner, components: [EcsStartup: {}]}]");
    WriteContent("scenes/Init", R"(
children:
  - name: Startup
    components: [AppStartup: {appContainer: App, ServicesToInitBeforeAppStartup: [Gate, {type: MappingRange}, Locker]}]
  - {name: App, components: [AppContainer: {}]}
  - {name: Gate, components: [Gate: {}]}
  - {name: Locker, components: [FPSLocker: {}]})");
    Restart();
    Start();
    RunFor(2);
  }

  template <class T>
  static T& The() {
    return *engine::Scenes().FindComponents<T>().at(0);
  }

  static int SceneIndex() { return engine::Scenes().Active().Index(); }
};

TEST_F(Startup, WaitsForEachInitialiserInTurnAndThenLoadsTheGameSceneAfterItsDelay) {
  // The locker comes after the gate in the list, so an untouched frame rate shows that the shut
  // gate holds it up.
  EXPECT_EQ(engine::App().TargetFrameRate, 0);
  EXPECT_FALSE(frame::AppContainer::Instance());

  The<Gate>().IsOpen = true;
  RunFor(0.85);
  EXPECT_EQ(engine::App().TargetFrameRate, 60);
  EXPECT_EQ(engine::App().VSyncCount, 0);
  EXPECT_TRUE(engine::Scenes().FindComponents<frame::FPSLocker>().empty());
  EXPECT_TRUE(frame::AppContainer::Instance()->Component<Gate>());
  EXPECT_EQ(SceneIndex(), 0);

  // This makes one second since the gate opened: the scene must change between 0.85 and 1 second.
  RunFor(0.15);
  EXPECT_EQ(SceneIndex(), 1);
  EXPECT_NE(The<frame::EcsStartup>().GetWorld(), nullptr);
}

TEST_F(Startup, AFailingInitialiserIsReportedAndEndsIt) {
  The<Gate>().IsOpen = The<Gate>().IsBroken = true;
  RunFor(2);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("the gate is broken")));
  EXPECT_FALSE(frame::AppContainer::Instance());
  EXPECT_EQ(SceneIndex(), 0);
}

}  // namespace
}  // namespace app
