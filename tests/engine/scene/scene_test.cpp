/*
 * Builds small scenes from text or code, steps frames and checks which callbacks come and in what
 * order. Diarist and Ticker write to one global Journal, and TakeJournal empties it as it reads,
 * so that a check sees only what came after the previous one. Both can also run a function that a
 * test hands them, after their line is written, which lets a test change the scene in the middle
 * of a callback.
 */
#include "engine/scene/listed.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using support::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

struct Journal {
  std::vector<std::string> Lines;
};

class Diarist final : public Component {
 public:
  std::function<void()> DuringUpdate;
  std::function<void()> DuringDestroy;

 private:
  void Note(const char* what) const { Global<Journal>().Lines.push_back(Owner().Name() + " " + what); }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }

  void OnDestroy() override {
    Note("destroy");
    if (DuringDestroy) DuringDestroy();
  }

  void OnUpdate() override {
    Note("update");
    if (DuringUpdate) DuringUpdate();
  }
};

class Watcher final : public Component {
 public:
  int Notices = 0;

 private:
  void OnCreate() override { WatchTransform(); }
  void OnTransformChanged() override { ++Notices; }
};

class Ticker final : public Stepped<Ticker, &FramePhases::Animation> {
 public:
  std::function<void()> DuringStep;

 private:
  void Step() override {
    Global<Journal>().Lines.push_back(Owner().Name());
    if (DuringStep) DuringStep();
  }
};

class SceneTest : public support::EngineTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { types.Add<Diarist>(); }

  static std::vector<std::string> TakeJournal() { return std::exchange(Global<Journal>().Lines, {}); }

  void WriteScenes() {
    // The order in this list gives the index, so Load(1) below means Second.
    WriteContent("config/SceneList", "scenes: [First, Second]");
    WriteContent("scenes/First", "children: [{name: A, components: [Diarist: {}]}, {name: Kept}]");
    WriteContent("scenes/Second", "children: [{name: B, components: [Diarist: {}]}]");
  }
};

TEST_F(SceneTest, CallbacksFollowTheLifeOfAnObject) {
  const Ref<SceneObject> a = Spawn(R"(
name: A
components: [Diarist: {}]
children:
  - {name: B, components: [Diarist: {enabled: false}]}
  - {name: C, active: false, components: [Diarist: {}]})");
  // B's component is disabled, so it is created but not enabled. C is inactive, so its component
  // is not even created, and gets no destroy call later either.
  EXPECT_THAT(TakeJournal(), ElementsAre("A create", "B create", "A enable"));

  Step();
  a->SetActive(false);
  a->SetActive(true);
  Step();
  // The start call comes once, in the first frame; enabling again does not repeat it.
  EXPECT_THAT(TakeJournal(), ElementsAre("A start", "A update", "A disable", "A enable", "A update"));

  // Destroy takes effect in the next frame, which still updates the object first. Until then the
  // reference holds; afterwards it is false, and using it throws.
  a->Destroy();
  EXPECT_TRUE(a);
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("A update", "A disable", "A destroy", "B destroy"));
  EXPECT_FALSE(a);
  EXPECT_THROW(a->Name(), std::logic_error);
}

TEST_F(SceneTest, ALastCallbackMayRescueAnObjectOrBringAnotherDownWithIt) {
  SceneObject& holder = SceneObject::Create("Holder");
  auto& farewell = holder.AddComponent<Diarist>();
  const Ref<Diarist> rescued = SceneObject::Create("Rescued", &holder).AddComponent<Diarist>();
  const Ref<Diarist> bystander = SceneObject::Create("Bystander").AddComponent<Diarist>();
  // Holder gets its destroy call before its children are dealt with, so what hangs below it can
  // still change: Rescued leaves and lives on, Bystander joins and goes too.
  farewell.DuringDestroy = [&] {
    rescued->Owner().SetParent(nullptr);
    bystander->Owner().SetParent(&holder);
  };
  holder.Destroy();
  Step();
  EXPECT_TRUE(rescued->IsLive());
  EXPECT_THAT(TakeJournal(), testing::Contains("Bystander destroy"));
}

TEST_F(SceneTest, SteppedComponentsKeepTheirOrderAsOthersComeAndGo) {
  std::vector<Ticker*> tickers;
  for (const char* name : {"A", "B", "C", "D", "E"})
    tickers.push_back(&SceneObject::Create(name).AddComponent<Ticker>());
  // Runs while the frame is going through the tickers. C leaves and comes back behind E, so this
  // frame gives A, B, E, and C has its turn only in the next one, after E.
  tickers[1]->DuringStep = [&] {
    for (const int leaver : {0, 1, 2, 3}) tickers[leaver]->SetEnabled(false);
    tickers[2]->SetEnabled(true);
  };
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("A", "B", "E"));
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("E", "C"));

  tickers[2]->SetEnabled(false);
  EXPECT_EQ(Ticker::Newest(), tickers[4]);
}

TEST_F(SceneTest, AnUpdateMayChangeTheSceneOrThrowAndTheFrameGoesOn) {
  auto& first = SceneObject::Create("First").AddComponent<Diarist>();
  auto& second = SceneObject::Create("Second").AddComponent<Diarist>();
  SceneObject::Create("Third").AddComponent<Diarist>();
  Step();
  first.DuringUpdate = [&] {
    second.SetEnabled(false);
    SceneObject::Create("New").AddComponent<Diarist>();
    Fail("tripped");
  };
  TakeJournal();
  Step();

  // New is created and enabled at once, but gets no start or update in the frame that made it.
  EXPECT_THAT(TakeJournal(), ElementsAre("First update", "Second disable", "New create", "New enable", "Third update"));
  EXPECT_THAT(TakeErrors(), ElementsAre("First:Diarist: tripped"));
}

TEST_F(SceneTest, ChangingTheParentKeepsTheWorldPlacement) {
  SceneObject& parent = Spawn("{position: [1, 0, 0], rotation: 90, scale: 2}");
  SceneObject& child = Spawn("{position: [3, 0, 0]}");
  child.SetParent(&parent);

  // The child is 2 away from the parent along x. The parent's scale of 2 makes that 1, and undoing
  // its turn of 90 degrees carries x to z.
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 1), 1e-5));
  EXPECT_THAT(child.Forward(), IsNear(kForward, 1e-5));
  EXPECT_THAT(child.Scale(), IsNear(kOne, 1e-5));
  parent.SetPosition({0, 5, 0});
  EXPECT_THAT(child.Position(), IsNear(Vec3(2, 5, 0), 1e-5));
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, AWatcherHearsOnceOfEachMoveSinceItLastLooked) {
  SceneObject& parent = SceneObject::Create("Parent");
  auto& watcher = SceneObject::Create("Child", &parent).AddComponent<Watcher>();
  for (int look = 1; look <= 2; ++look) {
    // Reading the position arms the next notice, so the two moves that follow give one between
    // them.
    watcher.Owner().Position();
    parent.SetLocalPosition(Vec3(look, 0, 0));
    parent.SetLocalPosition(Vec3(look, 1, 0));
    EXPECT_EQ(watcher.Notices, look);
  }
}

TEST_F(SceneTest, ALoadReplacesEverythingThatIsNotKept) {
  WriteScenes();
  Start();
  const Ref<SceneObject> kept = *Scenes().Active().Roots()[1];
  Scenes().KeepAcrossLoads(*kept);
  // The load waits for the next frame: the calls that end A are still to come when TakeJournal
  // clears the journal.
  Scenes().Load(1);
  TakeJournal();
  Step();

  EXPECT_THAT(TakeJournal(), ElementsAre("A disable", "A destroy", "B create", "B enable", "B start", "B update"));
  EXPECT_EQ(Scenes().Active().Index(), 1);
  EXPECT_TRUE(kept->IsActive());
  EXPECT_EQ(Scenes().ObjectCount(), 2);
}

TEST_F(SceneTest, AdditiveScenesComeAndGoAndAMissingOneNeverCompletes) {
  WriteScenes();
  Start();
  const SceneOperation missing = Scenes().LoadAdditiveAsync("Nowhere");
  const SceneOperation load = Scenes().LoadAdditiveAsync("Second");
  ASSERT_TRUE(RunUntil([&] { return load->IsDone; }));
  EXPECT_TRUE(missing->HasFailed && !missing->IsDone);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Nowhere")));

  // Second becomes the active scene, so that unloading it has to hand that role back to First.
  Scenes().SetActive(*Scenes().Loaded().back());
  const SceneOperation unload = Scenes().UnloadAsync("Second");
  ASSERT_TRUE(RunUntil([&] { return unload->IsDone; }));
  EXPECT_EQ(Scenes().Active().Name(), "First");
  EXPECT_EQ(Scenes().ObjectCount(), 2);
}

}  // namespace
