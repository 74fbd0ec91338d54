/*
 * Runs the runner's system lists inside a small engine and checks the order of their steps, the
 * times and injections their systems see, and what becomes of the world when the runner goes off.
 * A test fills a provider through AddProbe or Fill and then activates the runner, which is what
 * brings up the world that the systems run in. Step drives the frames, and the probes write what
 * they saw into locals of the test, so these must outlive the run.
 */
#include <functional>
#include <vector>

#include "engine/device/haptics.h"
#include "frame/coroutine_runner.h"
#include "frame/focus_tracker.h"
#include "frame/frame_test.h"
#include "frame/time_service.h"
#include "frame/view.h"

namespace frame {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

struct PingSignal {};

// Hands itself to the callback, so that a test's lambda can read the injected members from inside
// a running list.
class Probe final : public ecs::RunSystem {
 public:
  explicit Probe(std::function<void(Probe&)> run) : _run(std::move(run)) {}
  void Run() override { _run(*this); }

  ecs::Service<TimeService> Time{this};
  ecs::Service<ICoroutineRunner> Routines{this};
  ecs::Filter<PingSignal> Pings{this};

 private:
  std::function<void(Probe&)> _run;
};

class Runner : public support::FrameTest {
 protected:
  void AddProbe(std::string_view provider, const std::function<void(Probe&)>& run) {
    // The lambda is kept in the provider after AddProbe has returned, so it holds its own copy of
    // `run`; a reference would dangle when the caller passed a temporary.
    Provider(provider).Fill = [run](ecs::SystemGroup& group, ecs::SystemGroup& endFrame, auto&) {
      group.Add<Probe>(run);
      // The removal goes into the end-frame group of the same list, behind the provider's own
      // group, so a ping lives from its creation to the end of that list.
      endFrame.AddRemoval<PingSignal>();
    };
  }
};

TEST_F(Runner, BuildsEachListFromItsProvidersAndSkipsOtherEntries) {
  InstallAppContainer();
  // The order here is not that of the children, and the MappingRange entry is content but no
  // provider, so it must leave no step behind.
  PrepareRunner(R"({systemProviders: [Second, {type: ViewHubProvider, name: Hub}, {type: MappingRange}, First],
                    lateUpdateSystemProviders: [First]})");
  runner->SetActive(true);

  const auto lists = Startup().Lists();
  EXPECT_THAT(lists.at(0)->StepNames(),
              ElementsAre("Second", "Hub", "First", "UpdateSystemsEndFrame", "EngineTimeSystem"));
  // No provider is configured for the fixed list, yet it still gets its two closing steps.
  EXPECT_THAT(lists.at(1)->StepNames(), ElementsAre("FixedUpdateSystemsEndFrame", "FixedTimeSystem"));
  EXPECT_THAT(lists.at(2)->StepNames(), ElementsAre("First", "LateUpdateSystemsEndFrame"));
}

TEST_F(Runner, TheUpdateListReadsTheFrameBeforeAndItsSignalsAreGoneForTheLateList) {
  InstallAppContainer();
  PrepareRunner("{systemProviders: [First], lateUpdateSystemProviders: [Second]}");
  std::vector<float> update;
  std::vector<float> late;
  float fixed = 0;
  AddProbe("First", [&](Probe& probe) {
    update.push_back(probe.Time->DeltaTime);
    probe.GetWorld().NewEntity(PingSignal{});
  });
  AddProbe("Second", [&](Probe& probe) {
    late.push_back(probe.Time->DeltaTime);
    fixed = probe.Time->FixedDeltaTime;
    EXPECT_TRUE(probe.Pings.IsEmpty());
  });
  runner->SetActive(true);

  framesPerSecond = 20;
  // At 20 frames per second a frame lasts 0.05 s. The time system stands last in the update list,
  // so that list reads the values of the frame before and the late list those of the current one.
  // In the third frame, the first at scale 0, the update list still sees 0.05 while the late list
  // sees 0.
  Step(2);
  engine::Time().SetScale(0);
  Step(2);
  EXPECT_THAT(update, ElementsAre(0, FloatEq(0.05F), FloatEq(0.05F), 0));
  EXPECT_THAT(late, ElementsAre(FloatEq(0.05F), FloatEq(0.05F), 0, 0));
  EXPECT_FLOAT_EQ(fixed, 0.02F);
}

TEST_F(Runner, AnInjectionReachesEarlierProvidersOfItsOwnListOnly) {
  const AppContainer& app = InstallAppContainer();
  // Written out by hand because PrepareRunner has no third provider. Routines is listed after
  // First, so First can only get the coroutine runner if injection waits for the whole list.
  runner = Spawn(R"(
active: false
components: [EcsStartup: {systemProviders: [First, Routines], lateUpdateSystemProviders: [Second]}]
children:
  - {name: First, components: [TestProvider: {}]}
  - {name: Second, components: [TestProvider: {}]}
  - name: Routines
    components: [CoroutineRunnerProvider: {coroutineRunner: Host}]
    children: [{name: Host, components: [CoroutineRunner: {}]}])");
  std::vector<bool> hasRunner;
  for (const char* name : {"First", "Second"}) {
    AddProbe(name, [&](Probe& probe) { hasRunner.push_back(static_cast<bool>(probe.Routines)); });
  }
  runner->SetActive(true);
  Step();

  // First has the service and Second, in the late list, does not, although both ran in the same
  // frame.
  EXPECT_THAT(hasRunner, ElementsAre(true, false));
  EXPECT_EQ(app.Component<CoroutineRunner>()->Owner().Name(), "Host");
}

TEST_F(Runner, SwitchingItOffFromASystemEndsTheWorldWithItsObjectsAndOnBuildsANewOne) {
  InstallAppContainer();
  PrepareRunner("{systemProviders: [First]}");
  // The runner is switched off from inside its own list, so the world has to end while one of its
  // systems is being run.
  AddProbe("First", [&](Probe&) { runner->SetActive(false); });
  runner->SetActive(true);
  // The object is no child of the runner. It goes because Spawn binds it to an entity of the
  // world, and the Ref turns false once it is destroyed.
  const engine::Ref<engine::SceneObject> object = Spawn("components: [ViewElement: {}]");
  const ecs::Entity entity = World().NewEntity();
  object->RequireComponent<ViewElement>().Spawn(entity, World());

  Step();
  EXPECT_EQ(Startup().GetWorld(), nullptr);
  EXPECT_FALSE(entity.IsAlive());
  EXPECT_FALSE(object);

  runner->SetActive(true);
  // Nothing of the old world is carried over, not even the entity made by the test.
  EXPECT_EQ(World().EntityCount(), 0);
}

TEST_F(Runner, WithoutTheAppContainerItWarnsOnceAndGoesBackToTheInitScene) {
  // The second scene has a runner but no container, and the first is the one to fall back to.
  WriteContent("config/SceneList", "scenes: [Empty, Alone]");
  WriteContent("scenes/Empty", "children: []");
  WriteContent("scenes/Alone", R"(
children: [{name: Runner, components: [EcsStartup: {systemProviders: [{type: ObjectsLifetimeServiceProvider}]}]}])");
  Start(kGameSceneIndex);
  Step(2);

  EXPECT_THAT(TakeLog(engine::LogLevel::Warning),
              ElementsAre("<color=darkblue>Keystrand:</color> App container not initialized, resolved via init scene "
                          "load"));
  EXPECT_EQ(engine::Haptics().VibrationCount(), 1);
  EXPECT_EQ(engine::Scenes().Active().Index(), kInitSceneIndex);
}

TEST_F(Runner, AFocusTrackerTagsTheWorldOnlyWhileItIsInAList) {
  InstallAppContainer();
  PrepareRunner("{systemProviders: [First]}");
  auto& tracker = runner->AddComponent<ApplicationFocusTracker>();
  // The tracker is a component owned by the runner's object, so the group borrows it and must not
  // delete it.
  Provider("First").Fill = [&](ecs::SystemGroup& group, auto&, auto&) { group.AddBorrowed(tracker); };
  runner->SetActive(true);
  const ecs::Filter<ApplicationIsNotFocusedTag> tags(World());

  engine::App().SetFocus(false);
  EXPECT_EQ(tags.Count(), 1);
  engine::App().SetFocus(true);
  EXPECT_EQ(tags.Count(), 0);
  runner->SetActive(false);
  // There is no world to tag any more. Nothing is expected of this call but that it does not fail,
  // and `tags` is not read again because its world has ended.
  engine::App().SetFocus(false);
}

}  // namespace
}  // namespace frame
