/*
 * Feeds queued pointer, key and physics input to the shell and checks the components that come
 * out. The joystick tests go from a config through a drag to JoystickData and to where the stick
 * is drawn. The others cover signals, which last for one run, and the link from a trigger back to
 * an entity.
 */
#include "shell/input/joystick.h"
#include "shell/input/physics_bridges.h"
#include "shell/input/touch_controls.h"
#include "shell/shell_test.h"
#include "shell/ui/screens.h"

namespace shell {
namespace {

using engine::Vec2;
using support::IsNear;

const Vec2 kCentre{300, 400};

class Joystick : public support::ShellTest {
 protected:
  // Starts the game anew with this config, so one test can go through several, and shows the
  // screen that holds the stick.
  void Begin(std::string_view config) {
    WriteContent("config/JoystickConfig", config);
    Restart();
    RunWithScreens("{template: ui/Screen, children: [{name: Stick, template: ui/Joystick}]}", "template: ui/Screen",
                   "{type: UserInputSystems}, {type: InputSystemsProvider}, "
                   "{type: JoystickProvider, joystickConfig: config/JoystickConfig},");
    Send(ShowScreenTag{});
  }

  // Returns a copy, so call it again after each step to see new values.
  JoystickData Data() const { return ecs::Filter<JoystickData>(World()).First().Get<JoystickData>(); }
  Vec2 Drawn(std::string_view part) const { return Vec2(Named(part)->Position()); }
};

TEST_F(Joystick, ADragBecomesAStickValue) {
  // Input is the drag divided by the radius and held to length 1: 64 / 128 = 0.5, while 256 / 128
  // is cut to 1. Rows without a radius give the same 128. A value at the dead zone, 32 / 128 =
  // 0.25, counts as zero, and 48 / 128 = 0.375 passes unscaled. Snapping turns an axis into -1, 0
  // or 1, and drops the weaker one when the drag runs almost along the other, as in {12, 115}.
  const struct {
    std::string_view Config;
    Vec2 Drag;
    Vec2 Input;
  } cases[] = {
      {"Radius: 128", {64, 0}, {0.5F, 0}},
      {"Radius: 128", {0, -256}, {0, -1}},
      {"DeadZone: 0.25", {32, 0}, {0, 0}},
      {"DeadZone: 0.25", {48, 0}, {0.375F, 0}},
      {"{axisOptions: Horizontal, SnapX: true}", {-5, 100}, {-1, 0}},
      {"{SnapX: true, SnapY: true}", {64, 64}, {1, 1}},
      {"{SnapX: true, SnapY: true}", {12, 115}, {0, 1}},
      {"{SnapX: true, SnapY: true}", {-115, -12}, {-1, 0}},
  };
  for (const auto& drag : cases) {
    SCOPED_TRACE(drag.Config);
    Begin(drag.Config);
    Press(kCentre);
    Drag(kCentre + drag.Drag);
    EXPECT_THAT(Data().Input, IsNear(drag.Input, 1e-5F));
    Release();
    EXPECT_EQ(Data().Input, Vec2(0));
    // The delta is the earlier value minus the new one, so a release from 0.5 gives 0.5 - 0.
    EXPECT_THAT(Data().InputDelta, IsNear(drag.Input, 1e-5F));
  }
}

TEST_F(Joystick, ItAppearsUnderThePointerAndItsHandleStaysThereAtAnyWindowSize) {
  Begin("Radius: 128");
  // The sizes differ in shape as well as scale, so a stick placed without converting window to
  // canvas units would miss the pointer.
  for (const engine::Int2 size : {engine::Int2(720, 1280), engine::Int2(1080, 2400), engine::Int2(800, 450)}) {
    engine::Screen().Resize(size);
    Step();
    EXPECT_FALSE(Named("Frame")->IsActive());
    Press(kCentre);
    Drag(kCentre + Vec2(40, -30));
    EXPECT_TRUE(Named("Frame")->IsActive());
    EXPECT_THAT(Drawn("Frame"), IsNear(kCentre, 0.01F));
    EXPECT_THAT(Drawn("Handle"), IsNear(kCentre + Vec2(40, -30), 0.01F));
    Release();
  }
}

TEST_F(Joystick, ADynamicCentreFollowsAndOneSwitchedOnInMidDragStartsFromThePointer) {
  Begin("{isDynamic: true, MoveThreshold: 1}");
  Press(kCentre);
  Drag(kCentre + Vec2(256, 0));
  // The pointer is 256 away and the radius is 128, so the centre moves by the 128 in excess.
  EXPECT_THAT(Drawn("Frame"), IsNear(kCentre + Vec2(128, 0), 0.01F));

  // This is the object the running joystick reads, so the changes below take effect in mid-drag.
  auto& config = engine::Content().Load<JoystickConfig>("config/JoystickConfig");
  config.isEnabled = false;
  Drag({100, 100});
  EXPECT_EQ(Data().Input, Vec2(0));
  EXPECT_FALSE(Named("Frame")->IsActive());

  config.isEnabled = true;
  // The new centre is where the pointer last was, {100, 100}, which makes this move 64 / 128 =
  // 0.5.
  Drag({100, 164});
  EXPECT_EQ(Data().Input, Vec2(0, 0.5F));
  EXPECT_TRUE(Named("Frame")->IsActive());
}

using Input = support::ShellTest;

TEST_F(Input, APressAndReleaseInOneFrameGiveBothTapsForOneRun) {
  Run("{type: UserInputSystems}");
  // Queued without a step, so the release below falls in the same frame.
  engine::Input().Queue(engine::PointerInput{engine::PointerChange::Pressed, kCentre});
  Release();
  EXPECT_EQ(Count<OnScreenTapDown>(), 1);
  EXPECT_EQ(Count<OnScreenTapUp>(), 1);
  EXPECT_EQ(Count<OnScreenHold>(), 0);
  Step();
  EXPECT_EQ(World().EntityCount(), 0);
}

TEST_F(Input, ActionsSignalWhenTheyStartAndEndWithTheRunner) {
  Run("{type: InputSystemsProvider}");
  std::vector<Vec2> heard;
  const auto listening = engine::Phases().Pointer.Subscribe([&] {
    // The phase is still raised after the runner is switched off, when there is no world to
    // filter.
    if (Startup().GetWorld() == nullptr) return;
    for (auto [entity, key] : ecs::Filter<KeyboardMovePressDownSignal>(World())) heard.push_back(key.Direction);
    for (auto [entity, press] : ecs::Filter<ScreenPressDownSignal>(World())) heard.push_back(press.Position);
  });
  // W is still held when D goes down, so D gives no second press signal and only (0, 1) is heard.
  for (const engine::Key key : {engine::Key::W, engine::Key::D}) {
    engine::Input().Queue(engine::KeyInput{key, true});
    Step();
  }
  Tap(kCentre);

  runner->SetActive(false);
  Tap(kCentre);
  EXPECT_THAT(heard, testing::ElementsAre(Vec2(0, 1), kCentre));
  EXPECT_EQ(TouchControlsView::TouchControls(), nullptr);
}

TEST_F(Input, ATriggerNamesTheEntityOfWhatEnteredIt) {
  ecs::World world;
  const auto bind = [&](std::string_view yaml) {
    const ecs::Entity entity = world.NewEntity();
    Spawn(yaml).RequireComponent<frame::ViewElement>().Spawn(entity, world);
    return entity;
  };
  // Neither object is given a position, so they overlap from the start. The walker's collider sits
  // on a child, so the trigger has to find the entity through the rigidbody above it.
  const ecs::Entity zone =
      bind("components: [ViewElement: {}, SphereCollider: {isTrigger: true}, TriggerListener: {}]");
  const ecs::Entity walker = bind(R"(
components: [ViewElement: {}, Rigidbody: {isKinematic: true}, RigidbodyRef: {}]
children: [{name: Body, components: [SphereCollider: {}]}])");
  RunFor(0.1);
  EXPECT_TRUE(walker.Get<RigidbodyComponent>().Rigidbody);
  EXPECT_EQ(zone.Get<Triggered>().Other, walker);
}

}  // namespace
}  // namespace shell
