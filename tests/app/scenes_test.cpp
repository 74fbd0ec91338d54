/*
 * Starts the game scene directly and follows the detour through the init scene, past the consent
 * dialog and back. Reaches runs frames until the wanted scene is active or its time limit passes,
 * so it serves both to wait for a scene and to show that one is not entered.
 */
#include "app/types.h"
#include "engine/ui/pointer.h"
#include "engine/ui/queries.h"
#include "frame/systems_provider.h"
#include "support/engine_test.h"

namespace app {
namespace {

class GameScenes : public support::EngineTest {
 protected:
  void RegisterTypes(engine::TypeRegistry& types) override { app::RegisterTypes(types); }

  bool Reaches(int scene) {
    return RunUntil([scene] { return engine::Scenes().Active().Index() == scene; }, 3);
  }
};

TEST_F(GameScenes, TheGameSceneStartedAloneWarnsAndGoesThroughTheInitScene) {
  Start(frame::kGameSceneIndex);
  ASSERT_TRUE(Reaches(frame::kInitSceneIndex));
  EXPECT_THAT(TakeLog(engine::LogLevel::Warning),
              testing::Contains(testing::HasSubstr("App container not initialized")));

  EXPECT_FALSE(Reaches(frame::kGameSceneIndex)) << "it waits for consent";
  engine::SendPointerEvent(*engine::FindVisible("Accept").value().Target, engine::PointerMessage::Click);
  EXPECT_TRUE(Reaches(frame::kGameSceneIndex));
  // Running on after the arrival shows that the game scene stays active and is not sent back
  // again.
  RunFor(2);
  EXPECT_EQ(engine::Scenes().Active().Index(), frame::kGameSceneIndex);
}

}  // namespace
}  // namespace app
