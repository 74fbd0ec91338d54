/*
 * Covers the two ways to hire a carrier, the button beside it and the rehire screen, along with
 * the countdown that opens that screen by itself. Tests about watching ads launch with Play, where
 * an ad has to be closed by hand, while the others use Begin, whose template rewards at once.
 * Configure fixes the distances and delays that the waits in the tests are worked out from, so a
 * change to one calls for a change to the other.
 */
#include "app/carriers/carriers_test.h"
#include "engine/ui/queries.h"
#include "monetization/ads/ads_facade.h"
#include "npc/hire/auto_press.h"
#include "npc/hire/hire_button.h"
#include "sdk/house_ad_mediation.h"
#include "shell/input/joystick.h"

namespace {

using namespace npc;
using testing::Contains;
using testing::Not;

class HireTest : public support::CarriersTest {
 protected:
  void Configure() override {
    CarriersTest::Configure();
    auto& config = Config<game::GameConfig>();
    // The tests stand at 4.2, just outside this distance, and at 2, well inside it.
    config.distanceToPlayerToShowCarrierHireButton = 4;
    config.timeUntilHireScreenOpenAfterForceCloseAutoPressInSeconds = 20;
    config.startAutoPressForeshadowAnimationIn = 3;
  }

  void StandNear(Kind kind, float metres) { StandAt(frame::PositionOf(Carrier(kind)) - engine::Vec3(0, 0, metres)); }

  static bool ShowsAdIcon(Kind kind) { return Carrier(kind).Get<HireCarrierButtonView>().View->adIcon->IsEnabled(); }

  static bool IsScreenOpen() {
    // The entity may not exist before the screen is first opened, so its life is checked before
    // its component is read.
    const ecs::Entity screen = ecs::Filter<RehireScreenTag>(World()).First();
    return screen.IsAlive() && screen.Get<shell::UIScreen>().Active;
  }

  // The value is exactly 1 while the button does not pulse.
  static float PulseScale() { return ObjectNamed("RehirePulse").LocalScale().x; }
};

TEST_F(HireTest, TheWoodCarriersFirstHireIsFreeAndTheNextCostsAnAdEvenAfterARestart) {
  // 150 seconds are two and a half minutes, which the offer shows as 2 min and the running timer,
  // a little over a second in, as 2:29.
  hireSeconds = 150;
  Play();
  StandNear(Kind::WoodCarrier, 4.2F);
  EXPECT_FALSE(IsVisible("Hire"));
  StandNear(Kind::WoodCarrier, 2);
  EXPECT_THAT(engine::VisibleTexts(), Contains("2 min"));
  EXPECT_FALSE(ShowsAdIcon(Kind::WoodCarrier));
  EXPECT_TRUE(ShowsAdIcon(Kind::StoneCarrier));

  Click("Hire");
  RunFor(1.5);
  EXPECT_FALSE(IsResting(Kind::WoodCarrier));
  EXPECT_FALSE(IsVisible("Hire"));
  EXPECT_THAT(engine::VisibleTexts(), Contains("2:29\nmin"));

  // Launches again, and the spent free hire has to be remembered across that.
  Play();
  StandNear(Kind::WoodCarrier, 2);
  EXPECT_TRUE(ShowsAdIcon(Kind::WoodCarrier));
  Click("Hire");
  // One second is too short to earn the reward, whereas the five seconds given to the later ad are
  // enough.
  RunFor(1);
  Click("CloseAd");
  RunFor(1);
  EXPECT_TRUE(IsResting(Kind::WoodCarrier)) << "the ad was closed before its reward";

  RunFor(3);  // the next ad loads
  Click("Hire");
  RunFor(5);
  Click("CloseAd");
  EXPECT_TRUE(RunUntil([] { return !IsResting(Kind::WoodCarrier); }, 1));
}

TEST_F(HireTest, AFreeHireWaitsForNoAdAndOneThatCostsAnAdWaitsForOneToLoad) {
  Play();
  sdk::HouseAdMediation& network = *engine::Scenes().FindComponents<sdk::HouseAdMediation>().at(0);
  // The error is set before the loaded ads expire, so that the attempt to replace them fails as
  // well.
  network.Faults.LoadError = sdk::AdError{3, "no fill"};
  network.ExpireLoadedAds();
  RunFor(1);
  ASSERT_FALSE(monetization::UAdsFacade::RewardedAvailable());
  const auto canTap = [](Kind kind) {
    return Carrier(kind).Get<HireCarrierButtonView>().View->button->IsInteractable();
  };
  StandNear(Kind::StoneCarrier, 2);
  EXPECT_FALSE(canTap(Kind::StoneCarrier));

  StandNear(Kind::WoodCarrier, 2);
  EXPECT_TRUE(canTap(Kind::WoodCarrier));
  Click("Hire");
  RunFor(1.5);
  EXPECT_FALSE(IsResting(Kind::WoodCarrier));
}

TEST_F(HireTest, TheRehireScreenHiresFromAfarAndSaysWhoIsWorking) {
  // Short enough to run out within the test: the waits up to the last check of the working
  // carriers add up to about 2.3 seconds, and the 8 that follow outlast the two hired from the
  // screen.
  hireSeconds = 8;
  Begin();
  Hire(Kind::WoodCarrier);
  RunFor(0.6);
  Click("Rehire");
  RunFor(0.7);
  const auto working = [] { return std::ranges::count(engine::VisibleTexts(), "Is working"); };
  EXPECT_EQ(working(), 1) << "it was hired before the screen was first made";
  EXPECT_FALSE(Config<shell::JoystickConfig>().isEnabled);

  Click("HireStoneCarrier");
  Click("HireMinesCarrier");
  RunFor(0.1);
  EXPECT_EQ(working(), 3);
  for (const char* row : {"HireWoodCarrier", "HireStoneCarrier", "HireMinesCarrier"}) {
    EXPECT_FALSE(IsVisible(std::string(row) + "/Offer/AdIcon")) << row << " is working and offers no ad";
  }
  RunFor(0.9);
  EXPECT_FALSE(IsResting(Kind::StoneCarrier));
  EXPECT_FALSE(IsVisible("Rehire")) << "only the building's helper rests";

  RunFor(8);
  EXPECT_EQ(working(), 0);
  EXPECT_FALSE(IsVisible("Timer"));
  EXPECT_TRUE(IsVisible("HireStoneCarrier/Offer/AdIcon"));
  Click("Close");
  RunFor(0.5);
  EXPECT_TRUE(IsVisible("Rehire"));
  EXPECT_TRUE(Config<shell::JoystickConfig>().isEnabled);
}

TEST_F(HireTest, WithEveryoneRestingTheButtonPulsesAndOpensTheScreenAndWaitsLongerAfterARefusal) {
  autoPressSeconds = 10;
  Begin();
  // The pulse is due 3 seconds before the opening at 10, thus at 7. After 6.5 seconds it has not
  // begun. Starting near 7, another 2.7 seconds lead to about 9.7, when the screen is still shut,
  // and it opens within the next second.
  RunFor(6.5);
  EXPECT_EQ(PulseScale(), 1);
  EXPECT_TRUE(RunUntil([] { return PulseScale() != 1; }, 1));
  RunFor(2.7);
  EXPECT_FALSE(IsScreenOpen());
  ASSERT_TRUE(RunUntil(IsScreenOpen, 1));
  RunFor(1);
  EXPECT_EQ(PulseScale(), 1);

  Click("Close");
  // After a refusal the delay is 20 seconds instead of 10, so 19.5 must still find the screen
  // shut.
  RunFor(19.5);
  EXPECT_FALSE(IsScreenOpen());
  EXPECT_TRUE(RunUntil(IsScreenOpen, 1.5));
}

TEST_F(HireTest, TheRehireScreenClosesWhenTheRoundIsWonBehindIt) {
  Begin();
  RunFor(0.6);
  Click("Rehire");
  ASSERT_TRUE(RunUntil(IsScreenOpen, 1));
  RunFor(1);
  // Wins the round while the screen is open. The joystick that the screen had switched off must
  // come back with its closing.
  shell::StateFactory::CreateState<shell::RoundCompletedState>(World());
  RunFor(1);
  EXPECT_FALSE(IsScreenOpen());
  EXPECT_TRUE(Config<shell::JoystickConfig>().isEnabled);
}

TEST_F(HireTest, AStoreHoldsTheCountdownAndAHireEndsIt) {
  autoPressSeconds = 5;
  Begin();
  World().NewEntity(shell::ShowScreenTag::Of(shell::Layers::UpgradesLayer, 1));
  // Twice the countdown passes under the store without using it up.
  RunFor(10);
  Click("Close");
  // 3.5 of the 5 seconds have now run: too few to open the screen, but past the 2 at which the
  // pulse starts.
  RunFor(3.5);
  EXPECT_FALSE(IsScreenOpen());
  EXPECT_EQ(Count<AutoPressForeshadowAnimation>(), 1);

  Hire(Kind::WoodCarrier);
  // The carrier works for 60 seconds, so it is not back at rest within these ten.
  EXPECT_FALSE(RunUntil([] { return IsScreenOpen() || PulseScale() != 1; }, 10));
}

}  // namespace
