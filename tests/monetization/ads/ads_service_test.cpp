/*
 * Drives the ads service through its facade with a provider that reports nothing until the test
 * invokes its events. Begin restarts the engine, writes the configuration and fetches the provider
 * that the service has built; requests then go in through the facade, and the test answers as the
 * ad network would. What is checked is the order of the completions, the time scale, the lock on
 * level loading and the visible texts, since an ad that leaves one of these behind would leave the
 * game stuck.
 */
#include "monetization/ads/ads_service.h"

#include "../monetization_test.h"
#include "engine/storage/preferences.h"
#include "engine/ui/queries.h"
#include "monetization/ads/ads_facade.h"
#include "monetization/analytics/ad_events.h"
#include "shell/levels/spawn_lock.h"

namespace monetization {
namespace {

using namespace testing;
using shell::LevelSpawnerControl;

// Does nothing by itself and never touches the time scale, so that whatever happens is the service's doing.
struct ScriptedProvider final : IAdsProvider {
  // The service may ask for these at each request, so a test can change them between two requests.
  bool HasInterstitial = true;
  bool HasRewarded = true;
  // Kind and placement of the ads that were really asked for, in order. A request that was
  // skipped, replaced or cancelled leaves no entry.
  std::vector<std::string> Shown;
  bool Banner = false;
  bool Rectangle = false;

  bool InterstitialAvailable() const override { return HasInterstitial; }
  bool RewardedAvailable() const override { return HasRewarded; }
  void ShowInterstitial(const std::string& placement) override { Shown.push_back("interstitial " + placement); }
  void ShowRewarded(const std::string& placement) override { Shown.push_back("rewarded " + placement); }
  void SetBanner(bool enabled) override { Banner = enabled; }
  void SetMRECAds(bool enabled) override { Rectangle = enabled; }
};

struct ScriptedFactory final : AMBAdsProviderFactory {
  engine::Ref<IAdsProvider> CreateProvider() override {
    // The provider sits on an object in the scene, so tests can find it with FindComponents, and
    // their Ref turns false when it is destroyed.
    return engine::SceneObject::Create("Provider").AddComponent<ScriptedProvider>();
  }
};

class AdsService : public support::MonetizationTest {
 protected:
  void RegisterTypes(engine::TypeRegistry& types) override {
    MonetizationTest::RegisterTypes(types);
    // The template written in Begin refers to the factory by this name.
    types.Add<ScriptedFactory>("ScriptedFactory");
  }

  void Begin(std::string_view config = "") {
    // The order matters: the restart ends the former service, and the template and the
    // configuration must be in place before Init builds the new one from them. The provider is
    // fetched last because the old reference is dead after a restart.
    Restart();
    results.clear();
    WriteContent("templates/Scripted", "children: [{name: Factory, components: [ScriptedFactory: {}]}]");
    ConfigureAds(fmt::format("defaultAdsProvider: templates/Scripted, {}", config));
    UAdsFacade::Init();
    provider = engine::Scenes().FindComponents<ScriptedProvider>().at(0);
    Step();
  }

  // Each completion leaves a letter in `results`: Yes or No for a reward, Done for an interstitial.
  void RequestRewarded(const std::string& other = {}) {
    // `other` is the placement for an interstitial that stands in for the reward, which is shown
    // as `other_r`. Left empty, it gives `prize_r`.
    UAdsFacade::ShowRewarded(
        "prize", [this] { results += 'Y'; }, [this] { results += 'N'; }, other);
  }
  void RequestInterstitial() {
    UAdsFacade::ShowInterstitial("break", [this] { results += 'D'; });
  }

  // Reward, Close, Failure, a wait that ends within the screen's Hiding, and one past its Timeout.
  void Play(std::string_view script) {
    for (const char step : script) {
      // A failure is sent as two events, a refused reward and then the close. The short wait after
      // each letter puts the events into separate frames, while H and T let 3.1 s and 3.6 s pass.
      if (step == 'R' || step == 'F') provider->OnShowRewarded.Invoke(step == 'R');
      if (step == 'C' || step == 'F') provider->OnCloseRewarded.Invoke();
      RunFor(step == 'T' ? 3.6 : step == 'H' ? 3.1 : 0.05);
    }
  }

  void ExpectReleased() {
    // Long enough for a running countdown or wait to end by itself, so whatever is still held
    // afterwards would be held for good.
    RunFor(5);
    EXPECT_EQ(engine::Time().Scale(), 1);
    EXPECT_FALSE(LevelSpawnerControl::IsLoadLocked());
    EXPECT_THAT(engine::VisibleTexts(), IsEmpty());
  }

  engine::Ref<ScriptedProvider> provider;
  std::string results;
};

// The first result decides, and whatever comes after it is dropped, but for a reward after the wait gave up: that
// completes the request once more.
TEST_F(AdsService, EveryOrderOfARewardedAdsEventsCompletesOnceAndReleasesTimeAndTheLevel) {
  // T matters after a close, when the wait is running. In CTR the wait gives up with N and the
  // late reward adds Y, but in TCR the time passes before the close and the reward still comes in
  // time. In CFTR the failure has already settled the request, so the late reward is dropped. CHR
  // has its reward arrive while the screen is already hiding, which still counts.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"C", "N"},    {"F", "N"},    {"RC", "Y"},   {"CR", "Y"},   {"CHR", "Y"},  {"CT", "N"},    {"TC", "N"},
      {"RF", "Y"},   {"FR", "N"},   {"CF", "N"},   {"FC", "N"},   {"FT", "N"},   {"TF", "N"},    {"RCT", "Y"},
      {"RTC", "Y"},  {"CRT", "Y"},  {"CTR", "NY"}, {"TRC", "Y"},  {"TCR", "Y"},  {"RFT", "Y"},   {"RTF", "Y"},
      {"FRT", "N"},  {"FTR", "N"},  {"TRF", "Y"},  {"TFR", "N"},  {"CFT", "N"},  {"CTF", "N"},   {"FCT", "N"},
      {"FTC", "N"},  {"TCF", "N"},  {"TFC", "N"},  {"RCF", "Y"},  {"RFC", "Y"},  {"CRF", "Y"},   {"CFR", "N"},
      {"FRC", "N"},  {"FCR", "N"},  {"RCFT", "Y"}, {"RCTF", "Y"}, {"RFCT", "Y"}, {"RFTC", "Y"},  {"RTCF", "Y"},
      {"RTFC", "Y"}, {"CRFT", "Y"}, {"CRTF", "Y"}, {"CFRT", "N"}, {"CFTR", "N"}, {"CTRF", "NY"}, {"CTFR", "NY"},
      {"FRCT", "N"}, {"FRTC", "N"}, {"FCRT", "N"}, {"FCTR", "N"}, {"FTRC", "N"}, {"FTCR", "N"},  {"TRCF", "Y"},
      {"TRFC", "Y"}, {"TCRF", "Y"}, {"TCFR", "N"}, {"TFRC", "N"}, {"TFCR", "N"}};
  for (const char* pauseDuringWait : {"true", "false"}) {
    Begin(fmt::format("CountdownBeforeInterstitialDurationSeconds: 3, PauseGameDuringWait: {}", pauseDuringWait));
    for (const auto& [script, expected] : cases) {
      SCOPED_TRACE(script + ", pause during the wait: " + pauseDuringWait);
      results.clear();
      RequestInterstitial();  // its countdown takes the lock, and the rewarded ad cancels it
      ASSERT_TRUE(LevelSpawnerControl::IsLoadLocked());
      RequestRewarded();
      // The ad itself stops time, whichever way the wait is configured.
      ASSERT_EQ(engine::Time().Scale(), 0);
      Play(script);
      ExpectReleased();
      // There is no D in the expected results: the interstitial cancelled by the rewarded ad never
      // completes.
      EXPECT_EQ(results, expected);
    }
  }
}

TEST_F(AdsService, WhetherTimeStandsAfterACloseFollowsTheConfiguration) {
  const struct {
    const char* Config;
    float DuringAd;
    float AfterClose;
    // With the defaults, time stands during the ad and on through the wait. The second case
    // releases it at the close, and the third never stops it. Without the waiting screen, time
    // also resumes at the close, and a close with no reward calls neither completion.
    const char* Results;
  } cases[] = {{"", 0, 0, "N"},
               {"PauseGameDuringWait: false", 0, 1, "N"},
               {"UAdsPausesGameDuringAds: false", 1, 1, "N"},
               {"ShowWaitingScreenBetweenRewardClosedAndRewardGranted: false", 0, 1, ""}};
  for (const auto& [config, duringAd, afterClose, expected] : cases) {
    SCOPED_TRACE(config);
    Begin(config);
    RequestRewarded();
    EXPECT_EQ(engine::Time().Scale(), duringAd);
    Play("C");
    EXPECT_EQ(engine::Time().Scale(), afterClose);
    ExpectReleased();
    EXPECT_EQ(results, expected);
  }
}

TEST_F(AdsService, TheWaitForOneRewardDoesNotEndTheNextAd) {
  Begin();
  RequestRewarded();
  Play("C");
  // Asked while the wait for the first reward is still running.
  RequestRewarded();
  Play("T");
  // The first wait would have run out by now. Had it survived, it would have resumed time under
  // the second ad.
  EXPECT_EQ(engine::Time().Scale(), 0);
  Play("RC");
  // The single Y belongs to the second request. The first, replaced during its wait, adds no N.
  EXPECT_EQ(results, "Y");
}

TEST_F(AdsService, ACompletionThatThrowsStillResumesTime) {
  Begin();
  UAdsFacade::ShowInterstitial("break", [] { engine::Fail("its button is gone"); });
  provider->OnShowInterstitial.Invoke(true);
  ExpectReleased();
  // The exception does not reach the provider's event. It is logged once, and the release after it
  // still takes place.
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(AdsService, TheCountdownHoldsTheLevelAndShowsEachSecondBeforeTheAd) {
  Begin("CountdownBeforeInterstitialDurationSeconds: 3");
  RequestInterstitial();
  RequestInterstitial();  // takes the place of the first, and of its lock
  std::string digits;
  const double start = engine::Time().RealNow();
  ASSERT_TRUE(RunUntil([&] {
    for (const std::string& text : engine::VisibleTexts()) {
      // A digit stays visible for many frames, so it is added only when it differs from the last
      // one collected.
      if (text.size() == 1 && !digits.ends_with(text)) digits += text;
    }
    // Checked in each frame: the lock is held right up to the ad, and is free in the frame in
    // which the ad is shown.
    EXPECT_EQ(LevelSpawnerControl::IsLoadLocked(), provider->Shown.empty());
    return !provider->Shown.empty();
  }));
  EXPECT_EQ(digits, "3210");
  // Measured on the real clock, which the time scale does not touch: 3 s of counting and about 0.4
  // s more until the ad.
  EXPECT_NEAR(engine::Time().RealNow() - start, 3.4, 0.06);
  EXPECT_EQ(engine::Time().Scale(), 0);
  provider->OnShowInterstitial.Invoke(true);
  ExpectReleased();
  // One D for two requests, as the replaced one does not complete.
  EXPECT_EQ(results, "D");
}

TEST_F(AdsService, ARewardedAdCancelsACountdownThatIsAlreadyHiding) {
  Begin("CountdownBeforeInterstitialDurationSeconds: 3");
  RequestInterstitial();
  // The 3 s have run out, but the ad would come only at about 3.4 s, so this falls into the gap in
  // which the screen is closing and a cancellation must still work.
  RunFor(3.2);
  RequestRewarded();
  Play("RC");
  ExpectReleased();
  EXPECT_THAT(provider->Shown, ElementsAre("rewarded prize"));
}

TEST_F(AdsService, ACountdownTimeWithoutAScreenIsLoggedAndSkipped) {
  // Hidden before Begin, because the service looks for the screen while it starts and logs the
  // error there.
  HideResource("UAds/Countdown");
  Begin("CountdownBeforeInterstitialDurationSeconds: 3");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("countdown")));
  RequestInterstitial();
  // The ad is asked for within the request itself, with no frame in between.
  EXPECT_THAT(provider->Shown, ElementsAre("interstitial break"));
}

TEST_F(AdsService, OneKindStandsInForTheOtherOnlyIfThatIsAllowed) {
  Begin();
  provider->HasRewarded = false;
  RequestRewarded();
  // A reward is not turned into an interstitial on its own: the option has to allow it.
  EXPECT_THAT(provider->Shown, IsEmpty());

  Begin("UseRewardedAndInterstitialAdsInterchangeably: true");
  provider->HasRewarded = false;
  RequestRewarded();
  RequestRewarded("other");
  // Completes the later of the two requests, so there is one Y.
  provider->OnShowInterstitial.Invoke(true);
  provider->HasInterstitial = false;
  // Neither kind is available at this point, so the request shows nothing and adds no result.
  RequestInterstitial();
  provider->HasRewarded = true;
  RequestInterstitial();
  // Even a failed rewarded ad completes the interstitial it stands in for, because that has no
  // outcome to withhold. This gives the D.
  Play("F");
  EXPECT_THAT(provider->Shown, ElementsAre("interstitial prize_r", "interstitial other_r", "rewarded break_i"));
  EXPECT_EQ(results, "YD");
}

TEST_F(AdsService, NoAdsTreatsEachKindAsConfigured) {
  const struct {
    const char* Behaviour;
    const char* Results;
    size_t Shown;
    // Whether banner and rectangle are on in both rounds below, before and after the switch to no
    // ads.
    bool Banners;
  } cases[] = {
      {"{}", "D", 1, false},
      {"{Interstitial: TotalSkip, Rewarded: TotalSkip}", "", 0, false},
      {"{Interstitial: ShowAdAsUsual, Rewarded: ExecuteAction, Banner: Enabled, MREC: Enabled}", "Y", 1, true}};
  for (const auto& [behaviour, expected, shown, banners] : cases) {
    SCOPED_TRACE(behaviour);
    Begin(fmt::format("NoAdsBehaviourConfig: {}", behaviour));
    // The flag is stored and outlasts the restart in Begin, so it has to be cleared for each case.
    UAdsFacade::SetNoAds(false);
    for (int time = 0; time < 2; ++time) {
      UAdsFacade::ShowBanner();
      UAdsFacade::ShowMRECAds();
      // The first round switches no ads on while both are showing, so they must be taken down at
      // once. The second asks for them again with the flag already set.
      if (time == 0) UAdsFacade::SetNoAds(true);
      EXPECT_THAT((std::array{provider->Banner, provider->Rectangle}), Each(banners));
    }
    RequestInterstitial();
    RequestRewarded();
    EXPECT_EQ(results, expected);
    EXPECT_THAT(provider->Shown, SizeIs(shown));
  }
  Begin();
  EXPECT_TRUE(UAdsFacade::NoAdsEnabled());
  // The flag is kept under this key. With another key, a flag that was stored before would no
  // longer be found.
  EXPECT_EQ(engine::Preferences().GetInt("wh_jgzh"), 1);
}

TEST_F(AdsService, TheShowRuleSparesTheFirstLevelAndSpacesAdsFromTheEndOfTheLast) {
  const auto passes = [this](int level, double afterSeconds) {
    RunFor(afterSeconds);
    UAdsFacade::ConditionalShowInterstitial(level, "break");
    // Emptying the list along with the check makes each call report its own ad alone.
    return !std::exchange(provider->Shown, {}).empty();
  };
  Begin();
  // The gap lies between 29 and 31 s and already applies to the time since the start.
  EXPECT_FALSE(passes(2, 29));
  EXPECT_FALSE(passes(1, 2));
  // No time is added here: 31 s have passed since the start, so the call for level 1 was refused
  // for its level and did not restart the clock.
  EXPECT_TRUE(passes(2, 0));
  RunFor(10);
  provider->OnShowInterstitial.Invoke(true);
  // The 10 s that the ad was on do not count, since the gap starts at its end.
  EXPECT_FALSE(passes(2, 29));
  // A rewarded result restarts the gap as well. Without that, the next call would come 58 s after
  // the interstitial and pass.
  Play("R");
  EXPECT_FALSE(passes(2, 29));
  EXPECT_TRUE(passes(2, 2));

  Begin("InterstitialShowDeciderConfig: {IgnoreFirstCall: true, TimeBetweenAds: 0}");
  // The first call is dropped even with a gap of 0, and the second passes at once.
  EXPECT_FALSE(passes(5, 0));
  EXPECT_TRUE(passes(5, 0));
}

TEST_F(AdsService, AnInvalidProviderFallsBackToTheFolderAndThenToTheFake) {
  // A valid path, but to content that is no provider, so the service has to look further.
  ConfigureAds("defaultAdsProvider: config/Palette");
  EXPECT_FALSE(UAdsFacade::RewardedAvailable());  // the house network, which is still starting
  EXPECT_THAT(TakeLog(engine::LogLevel::Info), Contains(StartsWith("No valid explicit ads provider present")));

  HideResource("UAds/MediationSDKProviderFactory");
  // Init is not called after this restart, so the first request has to build the service.
  Restart();
  RequestRewarded();
  RequestInterstitial();
  // The fake completes both requests at once, before any frame has run.
  EXPECT_EQ(results, "YD");
  ExpectReleased();
}

TEST_F(AdsService, AfterDeInitTheNextRequestBuildsOneNewService) {
  Begin();
  const engine::Ref<UAds> old = UAdsFacade::UAdsInstance();
  UAdsFacade::DeInit();
  // Destruction takes effect in the frame, so the references are tested after it.
  Step();
  EXPECT_FALSE(old);
  EXPECT_FALSE(provider);

  RequestRewarded();
  // The request builds the service without Init. A second provider would mean that it was built
  // twice or that the old one was left over.
  ASSERT_THAT(engine::Scenes().FindComponents<ScriptedProvider>(), SizeIs(1));
  // Play sends its events through this member, which still refers to the destroyed provider.
  provider = engine::Scenes().FindComponents<ScriptedProvider>().front();
  Play("RC");
  EXPECT_EQ(results, "Y");
  ExpectReleased();
}

// Used as a StrictMock, so a report that the test does not expect fails it instead of passing
// unseen.
struct MockAnalytics : IAnalyticsProvider {
  MOCK_METHOD(void, OnInterstitialAdsAvailable, (const std::string&, bool), (override));
  MOCK_METHOD(void, OnInterstitialAdsStarted, (const std::string&, const std::string&), (override));
  MOCK_METHOD(void, OnInterstitialAdsWatched, (const std::string&, const std::string&), (override));
  MOCK_METHOD(void, OnRewardedAdsAvailable, (const std::string&, bool), (override));
  MOCK_METHOD(void, OnRewardedAdsStarted, (const std::string&, const std::string&), (override));
  MOCK_METHOD(void, OnRewardedAdsWatched, (const std::string&, const std::string&), (override));
  MOCK_METHOD(void, OnAdRevenuePaid, (const sdk::Fields&), (override));
  MOCK_METHOD(void, OnBannerLoad, (), (override));
  MOCK_METHOD(void, OnBannerAdClicked, (), (override));
};

TEST_F(AdsService, AProviderThatWasThereHearsEveryReportBesideTheTracker) {
  // Without this factory the service starts with no analytics provider, which is what makes the
  // first Bind answer Installed.
  HideResource("UAds/UAnalyticsProviderFactory");
  Begin();
  EXPECT_EQ(UAnalyticsBinder::Bind(), UAnalyticsBinder::Outcome::Installed);
  const auto earlier = std::make_shared<StrictMock<MockAnalytics>>();
  // Replaces the tracker that was just installed, so the next Bind finds a foreign provider and
  // wraps it. The third Bind must not wrap again, or each report would be passed on twice.
  UAdsFacade::UAdsInstance().SetAnalyticsProvider(earlier);
  EXPECT_EQ(UAnalyticsBinder::Bind(), UAnalyticsBinder::Outcome::Wrapped);
  EXPECT_EQ(UAnalyticsBinder::Bind(), UAnalyticsBinder::Outcome::AlreadyPresent);

  // From here on the calls must come in the order written, once each.
  const InSequence inOrder;
  EXPECT_CALL(*earlier, OnInterstitialAdsAvailable("break", true));
  EXPECT_CALL(*earlier, OnInterstitialAdsStarted("break", "start"));
  EXPECT_CALL(*earlier, OnInterstitialAdsWatched("break", "watched"));
  EXPECT_CALL(*earlier, OnRewardedAdsAvailable("prize", true));
  EXPECT_CALL(*earlier, OnRewardedAdsStarted("prize", "start"));
  EXPECT_CALL(*earlier, OnRewardedAdsWatched("prize", "watched"));
  // An unavailable ad is reported as such, and no start follows.
  EXPECT_CALL(*earlier, OnRewardedAdsAvailable("prize", false));
  EXPECT_CALL(*earlier, OnAdRevenuePaid(SizeIs(1)));
  EXPECT_CALL(*earlier, OnBannerLoad());
  EXPECT_CALL(*earlier, OnBannerAdClicked());
  RequestInterstitial();
  provider->OnShowInterstitial.Invoke(true);
  RequestRewarded();
  // The close comes before the reward, and the ad is still reported as watched once.
  Play("CR");
  provider->HasRewarded = false;
  RequestRewarded();
  provider->OnAdRevenuePaid.Invoke({{"revenue", 0.5}});
  provider->OnBannerLoad.Invoke();
  provider->OnBannerClick.Invoke();

  // The tracker gets the same reports as the earlier provider. It may record other events too, so
  // the list is checked as a subset.
  EXPECT_THAT(RecordedEvents(),
              IsSupersetOf(
                  {"design,id:video_ads_available:result:success", "design,id:video_ads_available:result:not_available",
                   "design,id:video_ads_started:ad_type:interstitial", "design,id:video_ads_started:placement:prize",
                   "ad,action:Show,adType:Interstitial,sdkName:adsSDK,placement:break",
                   "ad,action:Show,adType:RewardedVideo,sdkName:adsSDK,placement:prize",
                   "ad,action:Show,adType:Banner,sdkName:adsSDK,placement:banner",
                   "design,id:ad_revenue_paid:revenue,value:0.5", "design,id:banner_ads_clicked:result:clicked"}));
}

}  // namespace
}  // namespace monetization
