// `covered` in the state report, on the real first level.
#include <nlohmann/json.hpp>

#include "app/types.h"
#include "engine/navigation/agent.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/queries.h"
#include "frame/view.h"
#include "support/engine_test.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/player.h"
#include "tools/playtest/round.h"
#include "tools/playtest/state.h"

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

  // Puts the +100 button's middle on that screen point.
  static void MoveExtraMoneyTo(Vec2 point) {
    auto& button = ExtraMoney().RequireComponent<RectTransform>();
    button.SetAnchors(Vec2(0), Vec2(0));
    button.SetPivot(Vec2(0.5F));
    button.SetAnchoredPosition(point / Canvas::ScreenScaleFactor());
  }
};

TEST_F(CoveredTest, APadThatAControlLiesOverIsNamedUntilTheControlMovesAway) {
  playtest::Driver driver(options, 30);
  const SceneObject& pad = StandOnGrinderInput(driver);
  EXPECT_THAT(Covered(), Not(Contains("Grinder/Input/Pad")));

  const Rect area = OnScreen(pad, RectTransform::Of(pad)).value();
  MoveExtraMoneyTo(area.Center());
  driver.Wait(0.1);
  EXPECT_THAT(Covered(), Contains("Grinder/Input/Pad"));

  MoveExtraMoneyTo(Vec2(Screen().Size()) * 0.5F + Vec2(0, Screen().Size().y * 0.3F));
  driver.Wait(0.1);
  EXPECT_THAT(Covered(), Not(Contains("Grinder/Input/Pad")));
}

// What the view is still gliding to bring in is judged from where it comes to rest, and the view is left where it was.
TEST_F(CoveredTest, AViewNearItsRestIsJudgedFromThere) {
  playtest::Driver driver(options, 30);
  const SceneObject& pad = StandOnGrinderInput(driver);
  const auto padArea = [&] { return OnScreen(pad, RectTransform::Of(pad)).value(); };
  const Rect atRest = padArea();
  MoveExtraMoneyTo(atRest.Center() + Vec2(atRest.Size().x / 2 + 60 * Canvas::ScreenScaleFactor(), 0));
  driver.Wait(0.1);
  const Rect button = OnScreen(ExtraMoney(), RectTransform::Of(ExtraMoney())).value();
  ASSERT_GT(button.Min.x, atRest.Max.x);
  ASSERT_THAT(Covered(), Not(Contains("Grinder/Input/Pad")));

  // Lagging 0.9 m to the left, the view shows the pad under the button.
  SceneObject& camera = Camera::Main()->Owner();
  const Vec3 lagging = camera.Position() - Vec3(0.9F, 0, 0);
  camera.SetPosition(lagging);
  ASSERT_GT(padArea().Max.x, button.Min.x);
  EXPECT_THAT(Covered(), Not(Contains("Grinder/Input/Pad")));
  EXPECT_EQ(camera.Position(), lagging);
}

}  // namespace
