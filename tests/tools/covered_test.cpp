// `covered` in the state report, on the real first level.
#include <nlohmann/json.hpp>

#include "app/types.h"
#include "engine/camera/virtual_camera.h"
#include "engine/navigation/agent.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/queries.h"
#include "frame/view.h"
#include "game/buildings/completion.h"
#include "shell/camera/cameras.h"
#include "shell/states/game_state.h"
#include "support/engine_test.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/player.h"
#include "tools/playtest/round.h"
#include "tools/playtest/state.h"
#include "tools/playtest/world_report.h"
#include "tutorial/hands.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::Not;

class CoveredTest : public support::EngineTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { app::RegisterTypes(types); }
  void SetUp() override {}  // the driver starts the game

  static SceneObject& Level() { return *frame::ObjectOf(playtest::FindPlayer()).Parent(); }
  static SceneObject& Find(std::string_view name) { return *Level().FindDescendant(name); }

  static std::vector<std::string> Covered() { return playtest::ReportState()["covered"]; }

  static SceneObject& InInterface(std::string_view name) {
    SceneObject* found = nullptr;
    for (const SceneObject* root : Scenes().AllRoots()) found = found ? found : root->FindDescendant(name);
    return *found;
  }
  static SceneObject& ExtraMoney() { return InInterface("ExtraMoney"); }

  // Starts the round with the player on the grinder's input, once the view has settled there, and gives its pad. The
  // first lesson's hand, which shows how to walk from low on the screen, is put away: it is not what is looked at here.
  static const SceneObject& StandOnGrinderInput(playtest::Driver& driver) {
    playtest::StartRound(driver);
    InInterface("DragHint").SetActive(false);
    const SceneObject& input = *Find("Grinder").FindDescendant("Input");
    frame::ObjectOf(playtest::FindPlayer()).RequireComponent<NavMeshAgent>().Warp(input.Position());
    driver.Wait(2);
    return *input.FindDescendant("Pad");
  }

  // Keeps the view where it stands, leaning towards nothing.
  static void StillView(playtest::Driver& driver) {
    auto& framing = CameraBrain::LiveCamera()->Owner().RequireComponent<shell::GoalFraming>();
    framing.portrait.maxShift = framing.portrait.maxPullBack = 0;
    framing.landscape.maxShift = framing.landscape.maxPullBack = 0;
    driver.Wait(2);
  }

  // Puts the +100 button's middle on that screen point.
  static void MoveExtraMoneyTo(Vec2 point) {
    auto& button = ExtraMoney().RequireComponent<RectTransform>();
    button.SetAnchors(Vec2(0), Vec2(0));
    button.SetPivot(Vec2(0.5F));
    button.SetAnchoredPosition(point / Canvas::ScreenScaleFactor());
  }
};

// A pad in sight must be whole: a control over a strip of it or over all of it, or the screen's edge through it, names
// it. Only what lies wholly beyond the edges is not yet in sight.
TEST_F(CoveredTest, APadIsNamedWhileAnythingOfItInSightIsCutOrCovered) {
  playtest::Driver driver(options, 30);
  SceneObject& pad = const_cast<SceneObject&>(StandOnGrinderInput(driver));
  StillView(driver);
  ASSERT_THAT(Covered(), Not(Contains("Grinder/Input/Pad")));
  const auto padArea = [&] { return OnScreen(pad, RectTransform::Of(pad)); };
  const Rect area = padArea().value();
  const Vec3 padAt = pad.Position();
  struct Case {
    std::string_view what;
    float buttonSize;     // in the pad's sizes, 0 for the button as it is
    Vec2 buttonAt;        // its middle, from the pad's middle, in the pad's sizes
    float padPastBottom;  // how far the pad's middle stands beyond the screen's bottom edge, in the pad's heights
    bool isNamed;
  };
  for (const Case& test : {
           Case{"a button over its edge", 0, Vec2(0.5F, 0), -2, true},
           Case{"a button over all of it", 2.5F, Vec2(0), -2, true},
           Case{"a button beside it", 0, Vec2(2.5F, 0), -2, false},
           Case{"its middle beyond the screen's edge and a strip in sight", 0, Vec2(2.5F, 0), 0.3F, true},
           Case{"wholly beyond the screen's edge", 0, Vec2(2.5F, 0), 1.5F, false},
       }) {
    SCOPED_TRACE(test.what);
    auto& button = ExtraMoney().RequireComponent<RectTransform>();
    const Vec2 size = button.Size();
    if (test.buttonSize > 0) button.SetSize(area.Size() * test.buttonSize / Canvas::ScreenScaleFactor());
    MoveExtraMoneyTo(area.Center() + area.Size() * test.buttonAt);
    pad.SetPosition(padAt);
    if (test.padPastBottom > -1) {
      while (padArea() && padArea()->Center().y > -test.padPastBottom * area.Size().y) {
        pad.SetPosition(pad.Position() - kForward * 0.02F);
      }
    }
    driver.Wait(0.1);
    EXPECT_EQ(testing::Value(Covered(), Contains("Grinder/Input/Pad")), test.isNamed);
    button.SetSize(size);
  }
}

// The view is judged from where it comes to rest while it is less than a metre from there, and left where it was.
TEST_F(CoveredTest, AViewWithinAMetreOfItsRestIsJudgedFromThere) {
  playtest::Driver driver(options, 30);
  const SceneObject& pad = StandOnGrinderInput(driver);
  StillView(driver);
  const Rect atRest = OnScreen(pad, RectTransform::Of(pad)).value();
  const Vec2 buttonSize = OnScreen(ExtraMoney(), RectTransform::Of(ExtraMoney())).value().Size();
  MoveExtraMoneyTo(Vec2(atRest.Max.x - 10 + buttonSize.x / 2, atRest.Center().y));
  driver.Wait(0.1);
  ASSERT_THAT(Covered(), Contains("Grinder/Input/Pad"));

  // Lagging to the right, the view shows the pad clear of the button, but it is on its way to where it is not.
  SceneObject& camera = Camera::Main()->Owner();
  const Vec3 rest = camera.Position();
  for (const float lag : {0.9F, 1.1F}) {
    SCOPED_TRACE(lag);
    camera.SetPosition(rest + kRight * lag);
    const Rect lagging = OnScreen(pad, RectTransform::Of(pad)).value();
    const Rect button = OnScreen(ExtraMoney(), RectTransform::Of(ExtraMoney())).value();
    ASSERT_LT(lagging.Max.x, button.Min.x);
    EXPECT_EQ(testing::Value(Covered(), Contains("Grinder/Input/Pad")), lag < 1);
    EXPECT_EQ(camera.Position(), rest + kRight * lag);
  }
}

// A hand that shows is named, like what it points at, under a control or under a sign of something else in the world.
TEST_F(CoveredTest, AHandAndWhatItPointsAtAreNamedUnderAControlOrAnotherSign) {
  playtest::Driver driver(options, 30);
  StandOnGrinderInput(driver);
  // Far enough south that the grinder's pad is no zone round him, and it counts as what the hand points at.
  frame::ObjectOf(playtest::FindPlayer())
      .RequireComponent<NavMeshAgent>()
      .Warp(Find("Grinder").Position() - kForward * 8.0F);
  StillView(driver);
  SceneObject& hand = *Find("Grinder").FindDescendant("SellHand");
  hand.RequireComponent<tutorial::TutorialHandComponent>().ToggleHand(true);
  driver.Wait(1);
  ASSERT_THAT(Covered(), Not(Contains("Grinder/SellHand")));
  ASSERT_THAT(Covered(), Not(Contains("Grinder/Input/Pad")));

  const auto middleOf = [](const SceneObject& object) {
    return OnScreen(object, RectTransform::Of(object)).value().Center();
  };
  const SceneObject& pad = *Find("Grinder").FindDescendant("Input")->FindDescendant("Pad");
  MoveExtraMoneyTo(middleOf(pad) - Vec2(0, 40));
  driver.Wait(0.1);
  EXPECT_THAT(Covered(), Contains("Grinder/Input/Pad"));
  MoveExtraMoneyTo(Vec2(Screen().Size()) * 0.5F + Vec2(0, Screen().Size().y * 0.3F));
  driver.Wait(0.1);
  ASSERT_THAT(Covered(), Not(Contains("Grinder/Input/Pad")));

  // A second hand beside it, as when two steps' hands show at once, and then the sign that it points at.
  SceneObject& other = *Find("Grinder").FindDescendant("MoneyHand");
  other.RequireComponent<tutorial::TutorialHandComponent>().ToggleHand(true);
  other.SetPosition(hand.Position() + kRight * 0.3F);
  driver.Wait(1);
  EXPECT_THAT(Covered(), Contains("Grinder/SellHand"));
  other.SetPosition(hand.Position() + kRight * 20.0F);
  SceneObject& counter = *Find("Grinder").FindDescendant("Money")->FindDescendant("Counter");
  counter.SetPosition(hand.Position());
  driver.Wait(0.1);
  EXPECT_THAT(Covered(), Not(Contains("Grinder/SellHand")));
  MoveExtraMoneyTo(middleOf(hand));
  driver.Wait(0.1);
  EXPECT_THAT(Covered(), Contains("Grinder/SellHand"));
}

// A notice on a canvas of its own, as the banner is, names the controls of the play screen that it lies over, wherever
// the view stands; the play screen's own buttons lie beside each other by design.
TEST_F(CoveredTest, AControlUnderTheBannerIsNamed) {
  playtest::Driver driver(options, 30);
  StandOnGrinderInput(driver);
  const auto isVibrationNamed = [] {
    return std::ranges::any_of(Covered(), [](const std::string& name) { return name.ends_with("/Vibration"); });
  };
  ASSERT_FALSE(isVibrationNamed());
  auto& vibration = InInterface("Vibration").RequireComponent<RectTransform>();
  const Vec2 vibrationAt = OnScreen(vibration.Owner(), RectTransform::Of(vibration.Owner())).value().Center();
  MoveExtraMoneyTo(vibrationAt);
  driver.Wait(0.1);
  EXPECT_FALSE(isVibrationNamed());

  const SceneObject& banner = InInterface("BannerAd");
  ASSERT_TRUE(banner.IsActive());
  const Vec2 bannerAt = OnScreen(banner, RectTransform::Of(banner)).value().Center();
  vibration.SetAnchors(Vec2(0), Vec2(0));
  vibration.SetPivot(Vec2(0.5F));
  vibration.SetAnchoredPosition(bannerAt / Canvas::ScreenScaleFactor());
  driver.Wait(0.1);
  EXPECT_TRUE(isVibrationNamed());
  // Far from its rest, as on its way back from a flight, the view is not judged, but the screen is.
  SceneObject& camera = Camera::Main()->Owner();
  camera.SetPosition(camera.Position() + kRight * 5.0F);
  EXPECT_TRUE(isVibrationNamed());
}

// Once the building is won, any sign of the round still standing in view is named.
TEST_F(CoveredTest, ASignInViewOfTheWinScreenIsNamed) {
  playtest::Driver driver(options, 30);
  StandOnGrinderInput(driver);
  ecs::World& world = *playtest::FindWorld();
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        world.NewEntity(game::CompleteCurrentStageSignal{});
        return !ecs::Filter<shell::RoundCompletedState>(world).IsEmpty();
      },
      30));
  driver.Wait(4);
  SceneObject& hand = *Find("Grinder").FindDescendant("SellHand");
  hand.RequireComponent<tutorial::TutorialHandComponent>().ToggleHand(true);
  const SceneObject& building = *CameraBrain::LiveCamera()->follow;
  hand.SetPosition(building.Position() + Vec3(0, 1, 0));
  driver.Wait(1);
  // The win screen keeps the signs of play out of its view; one that stood there all the same would be named.
  EXPECT_THAT(Covered(), Not(Contains("Grinder/SellHand")));
  for (WorldSignsHider* hider : Scenes().FindComponents<WorldSignsHider>()) hider->SetEnabled(false);
  driver.Wait(0.1);
  EXPECT_THAT(Covered(), Contains("Grinder/SellHand"));
  hand.SetPosition(building.Position() + kForward * 80.0F);
  driver.Wait(0.1);
  EXPECT_THAT(Covered(), Not(Contains("Grinder/SellHand")));
}

}  // namespace
