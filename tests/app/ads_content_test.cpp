#include "app/types.h"
#include "engine/content/check.h"
#include "support/engine_test.h"

namespace app {
namespace {

// The content check runs its rules only once every file has loaded, which takes all of the game's types.
class AdsContent : public support::EngineTest {
 protected:
  void RegisterTypes(engine::TypeRegistry& types) override { app::RegisterTypes(types); }
};

TEST_F(AdsContent, ACountdownTimeWithoutACountdownScreenIsAFault) {
  WriteContent("resources/UAds/Countdown", "type: Template");
  EXPECT_THAT(engine::ContentCheck::Run(), testing::Contains(testing::HasSubstr("no countdown screen")));
}

}  // namespace
}  // namespace app
