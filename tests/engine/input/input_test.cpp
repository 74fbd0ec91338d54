/*
 * Checks the path from queued key and pointer inputs to button states and to the callbacks of
 * actions read from a JSON definition. A test passes a frame's inputs to one Frame call, which
 * queues them in order and steps the engine once; it then reads the state or the text that the
 * callbacks left. The definition is loaded and enabled afresh for each test, so no phase or
 * subscription carries over. Whether inputs share a frame matters in many of these tests, so
 * splitting or joining Frame calls changes what is tested.
 */
#include "engine/input/input.h"

#include "engine/input/actions.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace support;
using namespace testing;
using enum PointerChange;

// Press has initialStateCheck off while Walk has it on; the test about disabling rests on this
// difference. The two Press bindings spell their control differently, and both must work, so case
// does not matter in a path.
constexpr std::string_view kControls = R"({"name": "Controls", "maps": [{
  "name": "Play",
  "actions": [{"name": "Press", "type": "Button", "initialStateCheck": false},
              {"name": "Position", "type": "Value", "initialStateCheck": true},
              {"name": "Walk", "type": "Value", "initialStateCheck": true}],
  "bindings": [{"path": "<Touchscreen>/position", "action": "Position"},
               {"path": "<Mouse>/position", "action": "Position"},
               {"path": "2DVector", "action": "Walk", "isComposite": true},
               {"name": "up", "path": "<Keyboard>/w", "action": "Walk", "isPartOfComposite": true},
               {"name": "down", "path": "<Keyboard>/s", "action": "Walk", "isPartOfComposite": true},
               {"name": "right", "path": "<Keyboard>/d", "action": "Walk", "isPartOfComposite": true},
               {"path": "<Touchscreen>/Press", "action": "Press"},
               {"path": "<Mouse>/press", "action": "Press"}]}]})";

class InputTest : public EngineTest {
 protected:
  void SetUp() override {
    // The engine has to be up before the controls are loaded and enabled.
    EngineTest::SetUp();
    controls.emplace(kControls).Enable();
  }

  InputAction& Action(std::string_view name) { return controls->FindActionMap("Play").FindAction(name); }

  // Notes the action's callbacks in `heard`.
  void Listen(std::string_view name) {
    InputAction& action = Action(name);
    _subscriptions.push_back(action.Started.Subscribe([this](auto&) { heard += "started "; }));
    _subscriptions.push_back(action.Performed.Subscribe([this](auto&) { heard += "performed "; }));
    _subscriptions.push_back(action.Canceled.Subscribe([this](auto&) { heard += "canceled "; }));
  }

  // The inputs are queued from left to right and share one frame. A call without inputs is a frame
  // in which nothing new happens.
  template <class... Inputs>
  void Frame(const Inputs&... inputs) {
    (Input().Queue(inputs), ...);
    Step();
  }

  // The order is pressed, held, released, which the tuples in the tests rely on.
  static auto Button() {
    const ButtonState& button = Input().PrimaryButton();
    return std::tuple(button.PressedThisFrame, button.Held, button.ReleasedThisFrame);
  }

  std::optional<InputActionAsset> controls;
  std::string heard;

 private:
  // Declared after heard and controls and so destroyed before them, since the callbacks write to
  // the one and belong to actions of the other.
  std::vector<Subscription> _subscriptions;
};

TEST_F(InputTest, PressesAndReleasesShowForOneFrameEvenWhenTheyShareIt) {
  Frame(PointerInput{Pressed, {5, 6}});
  EXPECT_THAT(Button(), FieldsAre(true, true, false));
  Frame();
  EXPECT_THAT(Button(), FieldsAre(false, true, false));
  Frame(PointerInput{Released, {5, 6}});
  EXPECT_THAT(Button(), FieldsAre(false, false, true));

  Listen("Press");
  // Both edges fall into one frame, so the button counts as pressed and released but not as held
  // at its end. The action still goes through all three callbacks.
  Frame(PointerInput{Pressed, {5, 6}}, PointerInput{Released, {5, 6}});
  EXPECT_THAT(Button(), FieldsAre(true, false, true));
  EXPECT_EQ(heard, "started performed canceled ");
  // A release without a press before it leaves no trace.
  Frame(PointerInput{Released, {5, 6}});
  EXPECT_THAT(Button(), FieldsAre(false, false, false));
}

TEST_F(InputTest, ThePositionFollowsTheDeviceInUseAndIsFreshWhenAPressStarts) {
  Vec2 pressedAt{};
  const Subscription press =
      Action("Press").Started.Subscribe([&](auto&) { pressedAt = Action("Position").ReadVector2(); });
  Frame(PointerInput{Moved, {700, 900}});
  // The callback must read (10, 20): the position of the press itself, not the mouse's old (700,
  // 900) and not (30, 40), which is queued later in the same frame.
  Frame(PointerInput{Pressed, {10, 20}, PointerDevice::Touchscreen},
        PointerInput{Moved, {30, 40}, PointerDevice::Touchscreen});
  EXPECT_EQ(pressedAt, Vec2(10, 20));

  Frame(PointerInput{Released, {701, 901}});  // the mouse, while the finger is down
  EXPECT_EQ(Action("Position").ReadVector2(), Vec2(30, 40));
  EXPECT_EQ(Action("Press").Phase(), InputActionPhase::Performed);
}

TEST_F(InputTest, KeysMakeAUnitDirectionThatStartsOnceAndStaysStarted) {
  Listen("Walk");
  Frame(KeyInput{Key::W, true});
  EXPECT_EQ(Action("Walk").ReadVector2(), Vec2(0, 1));
  Frame(KeyInput{Key::D, true});
  Frame();
  // Up and right add to (1, 1), which is scaled to length one: 1 / 1.4142 = 0.7071 each.
  EXPECT_THAT(Action("Walk").ReadVector2(), IsNear(Vec2(0.7071F), 1e-4));
  EXPECT_EQ(Action("Walk").Phase(), InputActionPhase::Started);

  // W is still down from the first frame, so up and down now add to zero. That cancels the action
  // although two keys are held.
  Frame(KeyInput{Key::D, false}, KeyInput{Key::S, true});
  EXPECT_EQ(Action("Walk").Phase(), InputActionPhase::Waiting) << "opposite keys cancel out";
  EXPECT_EQ(heard, "started performed performed performed canceled ");
}

TEST_F(InputTest, AKeyStruckBetweenTwoFramesIsDownForOne) {
  // The release is held over to the next frame. Applied at once, it would hide the tap from code
  // that looks at the state once a frame.
  Frame(KeyInput{Key::W, true}, KeyInput{Key::W, false});
  EXPECT_EQ(Action("Walk").Phase(), InputActionPhase::Started);
  Frame();
  EXPECT_EQ(Action("Walk").Phase(), InputActionPhase::Waiting);
}

TEST_F(InputTest, DisablingCancelsAndOnlyAnActionThatChecksItsStateResumes) {
  Frame(KeyInput{Key::W, true}, PointerInput{Pressed, {5, 6}});
  // Listening begins after Walk has started, so the first callback heard is the cancel that comes
  // from disabling.
  Listen("Walk");
  controls->Disable();
  Frame();
  EXPECT_EQ(Action("Walk").ReadVector2(), Vec2(0));

  controls->Enable();
  Frame();
  // W and the pointer were never let go. Walk checks the state on enabling and starts again, while
  // Press waits for a new press.
  EXPECT_EQ(heard, "canceled started performed ");
  EXPECT_EQ(Action("Press").Phase(), InputActionPhase::Waiting);
}

TEST_F(InputTest, ACaptureCancelsThePressAndHidesOneThatBeginsUnderIt) {
  Frame(PointerInput{Pressed, {1, 1}}, KeyInput{Key::W, true});
  // Captures add up: the input stays hidden until both are canceled. The pointer shows a release
  // in the frame after the first one, though the finger has not lifted.
  Subscription first = Input().CaptureForInterface();
  Subscription second = Input().CaptureForInterface();
  Frame();
  EXPECT_EQ(Button(), std::tuple(false, false, true));
  EXPECT_EQ(Action("Walk").ReadVector2(), Vec2(0));

  first.Cancel();
  Frame(PointerInput{Released, {1, 1}}, PointerInput{Pressed, {2, 2}});
  EXPECT_EQ(Button(), std::tuple(false, false, false));
  // The raw list still has both inputs, as the interface needs them while the game sees none.
  EXPECT_THAT(Input().PointerInputs(), SizeIs(2));

  second.Cancel();
  // The press at (2, 2) began under the capture, so it stays hidden to its end, even with the
  // capture gone. Walk comes back at once because W is still held.
  Frame(PointerInput{Moved, {3, 3}}, PointerInput{Released, {3, 3}});
  EXPECT_EQ(Button(), std::tuple(false, false, false));
  EXPECT_EQ(Action("Walk").ReadVector2(), Vec2(0, 1));
  Frame(PointerInput{Pressed, {4, 4}});
  EXPECT_EQ(Button(), std::tuple(true, true, false));
}

TEST_F(InputTest, AFaultyDefinitionIsRefusedWithWhatIsWrong) {
  const std::vector<std::pair<std::string, std::string>> faults = {
      {"<Mouse>/press", "<Mouse>/wheel"}, {"2DVector", "3DVector"}, {"right", "sideways"}, {"Button", "Lever"}};
  for (const auto& [right, wrong] : faults) {
    // Each fault goes into a fresh copy, so the definition has one mistake at a time, and the
    // message must name the faulty word.
    std::string text(kControls);
    text.replace(text.find(right), right.size(), wrong);
    EXPECT_THAT([&] { InputActionAsset{text}; }, ThrowsMessage<std::runtime_error>(HasSubstr(wrong)));
  }
  EXPECT_THROW(InputActionAsset{"{\"name\": 3}"}, std::runtime_error);
  EXPECT_THROW(Action("Jump"), InputActionNotFound);
  EXPECT_THROW(controls->FindActionMap("Menu"), InputActionNotFound);
}

}  // namespace
