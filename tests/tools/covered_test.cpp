// `covered` in the state report, on the real first level.
#include <nlohmann/json.hpp>

#include "app/types.h"
#include "engine/navigation/agent.h"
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

  // Puts the +100 button's middle on that screen point.
  static void MoveExtraMoneyTo(Vec2 point) {
    SceneObject* found = nullptr;
    for (const SceneObject* root : Scenes().AllRoots()) found = found ? found : root->FindDescendant("ExtraMoney");
    auto& button = found->RequireComponent<RectTransform>();
    button.SetAnchors(Vec2(0), Vec2(0));
    button.SetPivot(Vec2(0.5F));
    button.SetAnchoredPosition(point / Canvas::ScreenScaleFactor());
  }
};

TEST_F(CoveredTest, APadThatAControlLiesOverIsNamedUntilTheControlMovesAway) {
  playtest::Driver driver(options, 30);
  playtest::StartRound(driver);
  SceneObject& grinder = Find("Grinder");
  frame::ObjectOf(playtest::FindPlayer())
      .RequireComponent<NavMeshAgent>()
      .Warp(grinder.FindDescendant("Input")->Position());
  driver.Wait(2);
  EXPECT_THAT(Covered(), Not(Contains("Grinder/Input/Pad")));

  const SceneObject& pad = *grinder.FindDescendant("Input")->FindDescendant("Pad");
  const Rect area = OnScreen(pad, RectTransform::Of(pad)).value();
  MoveExtraMoneyTo(area.Center());
  driver.Wait(0.1);
  EXPECT_THAT(Covered(), Contains("Grinder/Input/Pad"));

  MoveExtraMoneyTo(Vec2(Screen().Size()) * 0.5F + Vec2(0, Screen().Size().y * 0.3F));
  driver.Wait(0.1);
  EXPECT_THAT(Covered(), Not(Contains("Grinder/Input/Pad")));
}

}  // namespace
