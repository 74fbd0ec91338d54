/*
 * Checks what paying at a zone reveals and what an upgrade shows on its machine, and that both
 * outlast a new start of the level. The tests put money in the wallet and the player in the
 * mixer's zone, then wait for the mixer's works to become active. The effect follows the reveal
 * after a delay, so the tests let time pass before they count effects.
 */
#include "app/transform/workshop_test.h"
#include "engine/device/haptics.h"
#include "frame/particles.h"
#include "game/transform/unlock_flow.h"
#include "game/transform/upgraders.h"
#include "shell/states/game_state.h"

namespace {

using namespace game;
using support::IsNear;
using testing::Contains;

class UnlockingTest : public support::WorkshopTest {
 protected:
  void PayForTheMixer() {
    // Five times the cost, so that a zone which took too much would show in what is left.
    Wallet().SetAmount(100);
    StandAt("CementMixer/UnlockZone");
  }

  static bool IsMixerShown() { return Piece("CementMixer/Works").IsActive(); }

  static int UnlockEffectsPlaying() {
    int count = 0;
    // Effects that lie in the pool still exist as entities and must not be counted as playing.
    for (auto [entity, effect] : ecs::Filter<frame::VFXParticle>::Without<frame::InPool>(World())) {
      count += effect.ParticleType == frame::ParticleType::UnlockResourceTransformer ? 1 : 0;
    }
    return count;
  }

  // Whether the player can be put down in the middle of the mixer.
  static bool IsMixerInTheWay() {
    const engine::Vec3 middle = Piece("CementMixer/Machine").Position();
    // This really moves the player, so a test has to place him again afterwards. If the mixer
    // blocks the spot, he ends up more than half a metre from it.
    StandAt(middle);
    return glm::distance(Piece("Player").Position(), middle) > 0.5F;
  }
};

TEST_F(UnlockingTest, AZoneTakesExactlyItsCostAndRevealsAWorkingMachineForGood) {
  Play();
  EXPECT_FALSE(IsMixerShown());
  EXPECT_FALSE(IsMixerInTheWay());

  PayForTheMixer();
  ASSERT_TRUE(RunUntil(IsMixerShown));
  EXPECT_THAT(engine::Haptics().Played(), Contains(engine::HapticPreset::Success));
  RunFor(0.3);
  EXPECT_EQ(UnlockEffectsPlaying(), 1);
  // He still stands in the zone for these two seconds, yet the wallet must stay at 100 - 20 = 80.
  RunFor(2);
  EXPECT_EQ(Wallet().Amount(), 100 - kMixerCost);
  EXPECT_THAT(Piece("CementMixer/Works").LocalScale(), IsNear(engine::kOne, 1e-4));
  EXPECT_TRUE(IsMixerInTheWay());

  Stock("Player", Resource::Stone, 1);
  StandAt("CementMixer/Input");
  EXPECT_TRUE(RunUntil([] { return Held("CementMixer/Output", Resource::StoneBrick) == 1; }));

  Play();
  EXPECT_TRUE(IsMixerShown());
  EXPECT_EQ(Held("CementMixer/Output", Resource::StoneBrick), 1);
}

TEST_F(UnlockingTest, ALevelMayEndBetweenTheRevealAndItsEffect) {
  Play();
  Piece("CementMixer/UnlockZone").RequireComponent<UnlockAnimatorComponent>().particleStartDelay = 5;
  PayForTheMixer();
  ASSERT_TRUE(RunUntil(IsMixerShown));
  shell::StateFactory::CreateState<shell::RestartRoundState>(World());
  // Runs past the 5 s delay, when the effect would have started had the level gone on.
  RunFor(5.2);
  EXPECT_EQ(UnlockEffectsPlaying(), 0);
}

TEST_F(UnlockingTest, AnUpgraderShowsItsOwnUpgradesLevelAndAgainAfterARestart) {
  const auto shown = [] {
    std::vector<std::string> names;
    Piece("WoodCutter/AddOns").Walk(engine::Search::ActiveOnly, [&](const engine::SceneObject& object) {
      // Names the leaves alone, so a group that merely holds add-ons does not appear in the list.
      if (object.Children().empty()) names.push_back(object.Name());
    });
    return names;
  };
  Play();
  EXPECT_THAT(shown(), testing::IsEmpty());

  Upgrade(UpgradeTypes::WoodCutterCapacity, 2);
  // Another machine's upgrade, which must add nothing to the wood cutter.
  Upgrade(UpgradeTypes::FurnaceSpeed, 1);
  Step(2);
  // A level far beyond the two add-ons leaves just those two shown.
  Piece("WoodCutter/CapacityUpgrader").RequireComponent<UpgraderComponent>().SetLevel(99);
  EXPECT_THAT(shown(), testing::ElementsAre("Capacity1", "Capacity2"));

  Play();
  EXPECT_THAT(shown(), testing::ElementsAre("Capacity1", "Capacity2"));
}

}  // namespace
