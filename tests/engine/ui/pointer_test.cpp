/*
 * Feeds touches into the input queue and checks which object hears of them, in which order, and
 * which button is clicked. Recorder writes each event into a global list that TakeHeard() empties,
 * while Clicked() subscribes to the buttons in the scene, taps and returns the name of the one
 * that fired. The later tests cover what may stand in a tap's way, buttons in the world seen
 * through a camera, colour fades, and the queries that tell what is visible, covered or clickable.
 */
#include "engine/ui/pointer.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/queries.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

// The middle of the 720 x 1280 screen, over a centred target; the corner is well outside a target
// 100 wide.
const Vec2 kMiddle{360, 640};
const Vec2 kCorner{5, 5};

// Leaves an empty list behind, so each expectation sees just the events since the one before it.
std::vector<std::string> TakeHeard() { return std::exchange(Global<std::vector<std::string>>(), {}); }

class Recorder final : public Button {
 public:
  void OnPointerEnter(const PointerEvent& /*event*/) override { Record("enter"); }
  void OnPointerDown(const PointerEvent& /*event*/) override { Record("down"); }
  void OnPointerUp(const PointerEvent& /*event*/) override { Record("up"); }
  void OnPointerClick(const PointerEvent& /*event*/) override { Record("click"); }
  void OnPointerExit(const PointerEvent& /*event*/) override { Record("exit"); }

 private:
  // The list lives outside the component, so it can still be read after the Recorder is destroyed.
  static void Record(const char* what) { Global<std::vector<std::string>>().emplace_back(what); }
};

class PointerTest : public support::EngineTest {
 protected:
  // Without this the scene text below could not name Recorder as a component.
  void RegisterTypes(TypeRegistry& types) override { types.Add<Recorder>("Recorder"); }

  // Target has no image of its own: its child Face is what the pointer hits, and the events go up
  // to the Recorder on the parent.
  SceneObject& SpawnRecorder() {
    return Spawn(R"({canvas: {}, children: [
      {name: Target, components: [Recorder: {}], children: [{name: Face, rect: {size: 100}, image: {}}]}]})");
  }

  void Point(PointerChange change, Vec2 position) {
    Input().Queue(PointerInput{change, position, PointerDevice::Touchscreen});
    // A frame for each change, so a press and its release are handled in separate frames.
    Step();
  }

  void Tap(Vec2 position) {
    Point(PointerChange::Pressed, position);
    Point(PointerChange::Released, position);
  }

  // The name of the button that a tap clicks.
  std::string Clicked(Vec2 position) {
    std::string name;
    std::vector<Subscription> listeners;
    for (Button* button : Scenes().FindComponents<Button>()) {
      // Names are appended, so two buttons clicked by one tap would give a joined name and fail
      // the comparison; an empty result means that none was clicked.
      listeners.push_back(button->Clicked.Subscribe([&name, button] { name += button->Owner().Name(); }));
    }
    Tap(position);
    return name;
  }
};

TEST_F(PointerTest, OnlyAReleaseOverThePressedObjectClicks) {
  SpawnRecorder();
  Tap(kMiddle);
  EXPECT_THAT(TakeHeard(), ElementsAre("enter", "down", "up", "click", "exit"));

  Point(PointerChange::Pressed, kMiddle);
  Point(PointerChange::Released, kCorner);
  // Leaving the target brings the exit before the up, and no click; a cancelled press below ends
  // the same way.
  EXPECT_THAT(TakeHeard(), ElementsAre("enter", "down", "exit", "up"));

  Point(PointerChange::Pressed, kCorner);
  Point(PointerChange::Released, kMiddle);
  // A finger that was pressed elsewhere enters the target but does not press it.
  EXPECT_THAT(TakeHeard(), ElementsAre("enter", "exit"));

  Point(PointerChange::Pressed, kMiddle);
  Point(PointerChange::Canceled, kMiddle);
  EXPECT_THAT(TakeHeard(), ElementsAre("enter", "down", "exit", "up"));
}

TEST_F(PointerTest, APressEndsEvenIfItsObjectIsHiddenOrGone) {
  SceneObject& canvas = SpawnRecorder();
  Point(PointerChange::Pressed, kMiddle);
  canvas.SetActive(false);
  Point(PointerChange::Released, kMiddle);
  EXPECT_THAT(TakeHeard(), ElementsAre("enter", "down", "exit", "up"));

  canvas.SetActive(true);
  Point(PointerChange::Pressed, kMiddle);
  canvas.Destroy();
  // A destroyed object hears nothing more, unlike the hidden one above, which still gets its exit
  // and up; the later release must cope with the target being gone.
  Step();
  Point(PointerChange::Released, kMiddle);
  EXPECT_THAT(TakeHeard(), ElementsAre("enter", "down"));
}

TEST_F(PointerTest, TheFrontmostShownTargetTakesTheTap) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"button: {}, image: {}", "Front"},
      {"image: {}", "Back"},
      {"image: {takesTaps: true}", ""},
      {"button: {interactable: false}, image: {}", ""},
      {"button: {}, image: {enabled: false}", "Back"},
      {"button: {}, image: {}, scale: 0", "Back"},
      {"button: {}, image: {}, canvas: {enabled: false}", "Back"},
      {"button: {}, image: {}, canvas: {sortOrder: -1}", "Back"},
      {"button: {}, image: {}, components: [PointerRaycaster: {enabled: false}]", "Back"},
      {"button: {}, image: {}, components: [CanvasGroup: {alpha: 0}]", "Back"},
  };
  // Front is the later sibling and so lies over Back. An empty name means that Front stops the tap
  // without being clicked, as a button that is not interactable does; Back is clicked where Front
  // is not shown, lies behind or lets taps through.
  for (const auto& [front, clicked] : cases) {
    Restart();
    Spawn("{canvas: {}, children: [{name: Back, button: {}, image: {}}, {name: Front, " + front + "}]}");
    EXPECT_EQ(Clicked(kMiddle), clicked) << front;
  }
}

TEST_F(PointerTest, WorldButtonsAreTappedThroughTheCameraNearestFirst) {
  const std::string marker = "canvas: {mode: World}, rect: {size: 100}, button: {}, image: {}}";
  Spawn("{name: Near, position: [1, 0, 0], " + marker);
  Spawn("{name: Far, position: [1, 0, 1], " + marker);
  // Seen from the camera at z = -10, this lies exactly opposite to Near: the offsets (-1, -10) and
  // (1, 10) give the same ratio. A projection that ignored the sign of the depth would put it on
  // Near's screen point.
  Spawn("{name: Behind, position: [-1, 0, -20], " + marker);
  EXPECT_EQ(Clicked(kMiddle), "");

  const auto& camera = Spawn("{position: [0, 0, -10], components: [Camera: {}]}").RequireComponent<Camera>();
  const Vec2 point(camera.WorldToScreenPoint({1, 0, 0}));
  EXPECT_EQ(Clicked(point), "Near");
  // The marker's 100 design pixels are one world unit, so Near spans x from 0.5 to 1.5 and 1.55
  // just misses it.
  EXPECT_EQ(Clicked(Vec2(camera.WorldToScreenPoint({1.55F, 0, 0}))), "");
  EXPECT_THAT(FindVisible("Near").value().Point, support::IsNear(point, 0.01F));
  EXPECT_FALSE(FindVisible("Behind"));

  // A canvas on the screen lies in front of the world even with a negative sort order.
  Spawn("{name: Dimmer, canvas: {sortOrder: -5}, image: {takesTaps: true}}");
  EXPECT_EQ(Clicked(point), "");
}

TEST_F(PointerTest, AButtonFadesToItsPressedColourWhileTheGameIsPaused) {
  SceneObject& object = Spawn("{canvas: {}, image: {}, button: {colors: {pressed: '#000000', fadeDuration: 0.2}}}");
  Time().SetScale(0);
  SendPointerEvent(object, PointerMessage::Down);
  RunFor(0.1);
  // Halfway through the 0.2 s fade from white to black, although the game's time stands still.
  EXPECT_NEAR(object.RequireComponent<Graphic>().Tint().R, 0.5F, 0.1F);

  SendPointerEvent(object, PointerMessage::Up);
  RunFor(0.25);
  EXPECT_EQ(object.RequireComponent<Graphic>().Tint(), Color{});
}

TEST_F(PointerTest, QueriesTellWhatCanBeTappedAndWhatCoversIt) {
  SceneObject& canvas = Spawn(R"({canvas: {}, children: [
    {name: Hud, children: [{name: Buy, rect: {size: 200}, image: {}, button: {}}]},
    {name: Store, active: false, children: [
      {name: Dimmer, template: ui/Dimmer}, {name: Close, rect: {anchor: topRight, size: 100}, image: {}, button: {}}]}]})");
  EXPECT_EQ(FindVisible("Hud/Buy").value().Cover, nullptr);
  EXPECT_EQ(Clicked(FindVisible("Buy").value().Point), "Buy");
  EXPECT_FALSE(FindVisible("Close"));

  canvas.Find("Store")->SetActive(true);
  // A covered button still counts as visible and reports what covers it, but is missing from the
  // clickable objects.
  EXPECT_EQ(FindVisible("Buy").value().Cover, canvas.Find("Store/Dimmer"));
  EXPECT_THAT(ClickableObjects(), ElementsAre(testing::Field(&TapTarget::Target, canvas.Find("Store/Close"))));
}

}  // namespace
