/*
 * Drives ads from request to result through UAdsFacade, against a house network whose Faults make
 * loads, shows, closes and rewards go wrong on demand. The callbacks append one letter per outcome
 * to a shared string, Y or N for a rewarded ad and D for an interstitial, so a single comparison
 * checks both the number and the order of the answers. A typical test loads the ads, sets the
 * faults, makes a request, lets time pass, closes the ad and then checks that the game has been
 * released.
 */
#include "monetization/ads/mediation_provider.h"

#include "../monetization_test.h"
#include "engine/input/input.h"
#include "engine/ui/queries.h"
#include "monetization/ads/ads_facade.h"
#include "sdk/house_ad_views.h"
#include "shell/levels/spawn_lock.h"

namespace monetization {
namespace {

using namespace testing;

const sdk::AdError kError{7, "no luck"};

// The shipped content from end to end: the facade, the provider and the house network.
class Mediation : public support::MonetizationTest {
 protected:
  void RequestRewarded() {
    UAdsFacade::ShowRewarded("prize", [this](bool hasReward) { results += hasReward ? 'Y' : 'N'; });
  }
  void RequestInterstitial() {
    UAdsFacade::ShowInterstitial("break", [this] { results += 'D'; });
  }

  static MediationSDKProvider& Provider() { return Network().Owner().RequireComponent<MediationSDKProvider>(); }

  // Counts inactive views too, so a view created twice or left behind is noticed even when nothing
  // is on screen.
  static size_t BannerViews() {
    return engine::Scenes().FindComponents<sdk::HouseBanner>(engine::Search::IncludeInactive).size();
  }

  // Six seconds outlast both the 4-second reward delay and the 3.4-second countdown that callers
  // rely on, so the results are final when they are compared afterwards.
  void ExpectReleased() {
    RunFor(6);
    EXPECT_EQ(engine::Time().Scale(), 1);
    EXPECT_FALSE(shell::LevelSpawnerControl::IsLoadLocked());
    EXPECT_FALSE(IsVisible("CloseAd"));
  }

  std::string results;
};

TEST_F(Mediation, ARewardedAdPaysOnlyIfItWasWatchedAndIsThenLoadedAgain) {
  // Closing at 2.8 seconds earns nothing and closing at 3.1 does, so the ad counts as watched
  // somewhere in between. With a delay of 4 seconds the wait runs out first: N is reported, and
  // the late reward still adds its Y afterwards.
  const struct {
    const char* Name;
    double WatchSeconds;
    sdk::MediationFaults Faults;
    const char* Results;
  } cases[] = {{"watched", 3.1, {}, "Y"},
               {"closed early", 2.8, {}, "N"},
               {"closed with an error", 3.1, {.CloseError = kError}, "Y"},
               {"late reward", 3.1, {.RewardDelay = 2}, "Y"},
               {"reward after the timeout", 3.1, {.RewardDelay = 4}, "NY"},
               {"lost reward", 3.1, {.RewardIsLost = true}, "N"}};
  LoadAds();
  for (const auto& [name, watchSeconds, faults, expected] : cases) {
    SCOPED_TRACE(name);
    results.clear();
    Network().Faults = faults;
    // From the second case on, this holds only if the ad used up by the case before was replaced
    // by a new load.
    ASSERT_TRUE(UAdsFacade::RewardedAvailable());
    RequestRewarded();
    // The repeated request must be dropped; if it were answered too, the results would hold an
    // extra letter.
    RequestRewarded();  // a double tap
    RunFor(watchSeconds);
    EXPECT_EQ(engine::Time().Scale(), 0);
    Click("CloseAd");
    ExpectReleased();
    EXPECT_EQ(results, expected);
  }
}

TEST_F(Mediation, TimeStandsWhileTheRewardIsAwaitedAndALateRewardPaysNoOtherAd) {
  LoadAds();
  Network().Faults.RewardDelay = 5;  // past the wait, and into the next ad
  RequestRewarded();
  RunFor(3.1);
  Click("CloseAd");
  RunFor(1);
  EXPECT_THAT(engine::VisibleTexts(), Contains(HasSubstr("reward")));
  EXPECT_EQ(engine::Time().Scale(), 0);
  // With the second before, 3.5 seconds have passed since the close. That is past the wait, so N
  // is reported and time runs again, although the 5-second reward is still to come.
  RunFor(2.5);
  EXPECT_EQ(results, "N");
  EXPECT_EQ(engine::Time().Scale(), 1);

  Network().Faults = {};
  ASSERT_TRUE(UAdsFacade::RewardedAvailable());
  RequestRewarded();
  RunFor(2);  // the first ad's reward arrives while this one shows
  Click("CloseAd");
  ExpectReleased();
  EXPECT_EQ(results, "NN") << "the second ad was closed before it was watched";
}

TEST_F(Mediation, AnInterstitialIsReportedAsWatchedOnlyIfItAppeared) {
  LoadAds();
  RequestInterstitial();
  ASSERT_TRUE(RunUntil([] { return IsVisible("CloseAd"); }));
  Click("CloseAd");
  ExpectReleased();

  Network().Faults.ShowError = kError;
  RequestInterstitial();
  ExpectReleased();
  // Both requests add a D, because the callback only says that the break is over. What tells them
  // apart is the recorded event, which the failed show must not produce.
  EXPECT_EQ(results, "DD");
  EXPECT_FALSE(UAdsFacade::InterstitialAvailable());
  EXPECT_THAT(RecordedEvents(), Contains(HasSubstr("adType:Interstitial")).Times(1));
}

TEST_F(Mediation, ARequestThatEndsWithNoAdShownEndsAsAFailure) {
  // The loaded ad expires during the countdown in each case. At 3.3 seconds only 0.1 is left, so
  // its replacement is still loading at the hand-over; at 1 second there is time for the new load
  // to fail or throw first.
  const struct {
    const char* Name;
    double ExpireAfter;  // into the countdown, which hands over at 3.4 s
    sdk::MediationFaults Faults;
  } cases[] = {{"still loading", 3.3, {}},
               {"the load fails", 1, {.LoadError = kError}},
               {"the load throws", 1, {.LoadThrows = true}}};
  for (const auto& [name, expireAfter, faults] : cases) {
    SCOPED_TRACE(name);
    // Each case needs a new run, since the one before ends with an interstitial still on screen.
    Restart();
    results.clear();
    LoadAds();
    RequestInterstitial();
    RunFor(expireAfter);
    Network().Faults = faults;
    Network().ExpireLoadedAds();
    ExpectReleased();
    EXPECT_EQ(results, "D");

    Network().Faults = {};
    Provider().ShowInterstitial("break");  // no load was left marked as under way
    EXPECT_TRUE(RunUntil([] { return IsVisible("CloseAd"); }));
  }
}

TEST_F(Mediation, TwoAdsAskedForAtOnceShowOneAfterTheOther) {
  // With no countdown the interstitial opens without delay, so 3.2 seconds per pass are enough to
  // watch each ad to its end.
  ConfigureAds("CountdownBeforeInterstitialDurationSeconds: 0");
  LoadAds();
  RequestInterstitial();
  RequestRewarded();
  for (int ad = 0; ad < 2; ++ad) {
    RunFor(3.2);
    EXPECT_EQ(engine::Time().Scale(), 0);
    Click("CloseAd");
  }
  ExpectReleased();
  EXPECT_EQ(results, "DY");
}

TEST_F(Mediation, AFailedRewardedShowGivesNoRewardAndNoWait) {
  LoadAds();
  Network().Faults.ShowError = kError;
  RequestRewarded();
  // Two frames are far shorter than the wait for a reward, so an answer by now shows that the wait
  // was skipped.
  Step(2);
  EXPECT_EQ(results, "N");
  EXPECT_EQ(engine::Time().Scale(), 1);
}

TEST_F(Mediation, AFailedStartLeavesNoAdsAndNeverLogsTheIdentity) {
  // Logging is switched on to give the identity a chance to reach the log. Both values contain the
  // word that the last check searches for.
  WriteContent("resources/UAds/MediationSDKProviderFactory", "providerPrefab: Logged");
  WriteContent("templates/Logged", R"(
template: ads/MediationProvider
components: [HouseAdMediation: {logging: true, applicationId: secret-id, applicationSignature: secret-signature}])");
  Network().Faults.StartError = "offline";
  LoadAds();
  Provider().ShowRewarded("prize");
  Network().UnexpectedSystemError.Invoke("on fire");

  EXPECT_FALSE(UAdsFacade::RewardedAvailable() || UAdsFacade::InterstitialAvailable());
  EXPECT_EQ(BannerViews(), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("Mediation SDK failed to initialize with error: offline",
                                        "Tried to show rewarded when Mediation SDK is not initialized",
                                        "Mediation SDK unexpected system error: on fire"));
  EXPECT_THAT(TakeLog(engine::LogLevel::Info), Each(Not(HasSubstr("secret"))));
}

TEST_F(Mediation, TheGameGetsNoInputWhileAnAdShows) {
  using engine::PointerChange;
  engine::InputDevices& input = engine::Input();
  const auto point = [&](PointerChange change) { input.Queue(engine::PointerInput{change, {360, 640}}); };
  LoadAds();
  // Pointer and key go down before the ad opens, so the game must see them as let go during the ad
  // although no release was queued.
  point(PointerChange::Pressed);
  input.Queue(engine::KeyInput{engine::Key::W, true});
  RequestRewarded();
  RunFor(3.2);
  EXPECT_FALSE(input.PrimaryButton().Held);
  EXPECT_FALSE(input.IsHeld(engine::Key::W));

  point(PointerChange::Released);
  Click("CloseAd");
  EXPECT_FALSE(input.PrimaryButton().PressedThisFrame);
  EXPECT_EQ(results, "Y");

  // No release of W was ever queued, so the key counts as held again once the ad is gone, and a
  // new press is delivered as usual.
  point(PointerChange::Pressed);
  Step();
  EXPECT_TRUE(input.PrimaryButton().PressedThisFrame);
  EXPECT_TRUE(input.IsHeld(engine::Key::W));
}

TEST_F(Mediation, ABannerThatWasHiddenWhileItLoadedStaysHidden) {
  Network();
  // The view exists before its content has loaded, so the hiding comes in mid-load, and the second
  // that follows gives the load time to finish.
  ASSERT_TRUE(RunUntil([] { return BannerViews() == 1; }));
  UAdsFacade::HideBanner();
  RunFor(1);
  EXPECT_FALSE(IsVisible("BannerAd"));

  UAdsFacade::ShowBanner();
  Click("BannerAd");
  EXPECT_THAT(RecordedEvents(), AllOf(Contains(HasSubstr("adType:Banner")).Times(1),
                                      Contains("design,id:banner_ads_clicked:result:clicked")));
}

TEST_F(Mediation, TheRectangleReplacesTheBanner) {
  ConfigureAds("EnableBannerOnStart: true, EnableMRECOnStart: true");
  LoadAds();
  EXPECT_TRUE(IsVisible("BannerAd"));
  UAdsFacade::HideMRECAds();
  UAdsFacade::ShowMRECAds();
  RunFor(1);
  EXPECT_TRUE(IsVisible("RectangleAd"));
  EXPECT_FALSE(IsVisible("BannerAd"));
  EXPECT_EQ(BannerViews(), 1);
}

}  // namespace
}  // namespace monetization
