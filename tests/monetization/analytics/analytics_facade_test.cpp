/*
 * Sends events through AnalyticsFacade and checks what reaches the log, the recorded events and
 * the analytics file. An event passes through a chain of submitters, whose factories are found as
 * assets or components under UAnalytics. The test links put their output on the
 * MainThreadDispatcher queue, which is drained when a frame runs, so a test has to step before it
 * can see their work.
 */
#include "monetization/analytics/analytics_facade.h"

#include "../monetization_test.h"
#include "engine/core/tasks.h"
#include "monetization/analytics/level_progression.h"
#include "monetization/analytics/main_thread_dispatcher.h"

namespace monetization {
namespace {

using namespace testing;
using namespace std::string_literals;
using engine::LogLevel;

// A back end that logs its name for each event, and can't handle the event "bad".
class NamedLink final : public EventSubmitterDecorator {
 public:
  explicit NamedLink(std::string name) : _name(std::move(name)) {}

  using EventSubmitterDecorator::SubmitEvent;
  void SubmitEvent(const std::string& eventCode) const override {
    // The wrapped link handles the event before this one does, so names are logged from the
    // innermost link outwards, and an exception thrown further in also ends the call here before
    // this link does its own work.
    EventSubmitterDecorator::SubmitEvent(eventCode);
    engine::Require(eventCode != "bad", "cannot handle it");
    // The action takes its own copy of the name, because it runs later and must not depend on this
    // link still existing.
    MainThreadDispatcher::Enqueue([name = _name] { engine::LogInfo("{}", name); });
  }

 private:
  std::string _name;
};

// An asset link is named after the asset itself and a component link after the object that owns
// it, so the log shows which resource each link came from.
struct AssetLink final : ASOEventSubmitterDecoratorFactory {
  std::unique_ptr<EventSubmitterDecorator> CreateSubmitter() override { return std::make_unique<NamedLink>(Name()); }
};

struct ComponentLink final : AMBEventSubmitterDecoratorFactory {
  std::unique_ptr<EventSubmitterDecorator> CreateSubmitter() override {
    return std::make_unique<NamedLink>(Owner().Name());
  }
};

class Analytics : public support::MonetizationTest {
 protected:
  void RegisterTypes(engine::TypeRegistry& types) override {
    MonetizationTest::RegisterTypes(types);
    // These strings must match the type names used in the content that the tests write.
    types.Add<AssetLink>("AssetLink");
    types.Add<ComponentLink>("ComponentLink");
  }

  // The wait comes first because background tasks may still queue actions, and the step then runs
  // them. Taking the log also empties it, so each call returns only what was logged since the last
  // one.
  std::vector<std::string> DeliveredLog() {
    engine::Tasks().WaitUntilIdle();
    Step();
    return TakeLog(LogLevel::Info);
  }
};

TEST_F(Analytics, WithoutABackEndEventsAreOnlyLogged) {
  HideResource("UAnalytics/SdkEventSubmitterDecoratorFactory");
  AnalyticsFacade::SubmitEvent("full", EventArgs{{"z", true}, {"a", {}}, {"n", 2.5}});
  AnalyticsFacade::SubmitEvent("none", std::nullopt);
  AnalyticsFacade::SubmitEvent("bare");

  const std::string tag = "<color=teal>UAnalytics Event:</color> ";
  // Exactly three lines are allowed, so without a back end the chain isn't listed either. An empty
  // value prints nothing after the bar, absent arguments print null, and the call without
  // arguments uses a shorter form.
  EXPECT_THAT(DeliveredLog(), UnorderedElementsAre(tag + "full \nArgs:\n[z | True]\n[a | ]\n[n | 2.5]",
                                                   tag + "none \nArgs:\nnull", tag + "Event: bare"));
}

TEST_F(Analytics, AfterAReloadTheChainIsBuiltAnewAndEachEventPassesItOnce) {
  AnalyticsFacade::SubmitEvent("before");
  DeliveredLog();
  AnalyticsFacade::OnDomainReload();
  MainThreadDispatcher::OnDomainReload();

  AnalyticsFacade::SubmitEvent("after");
  // The first listing of the chain was taken with the earlier log, so seeing it here means that
  // the chain was built again. Had the old links stayed in place, the second event would be
  // recorded twice.
  EXPECT_THAT(DeliveredLog(), ElementsAre(HasSubstr("Sumbitters:"), EndsWith("Event: after")));
  EXPECT_THAT(RecordedEvents(), ElementsAre(HasSubstr("before"), HasSubstr("after")));
}

TEST_F(Analytics, LinksFollowTheirOrderAndAssetsComeBeforeComponents) {
  // C and B share order 1, and the tie is settled by kind: the asset C goes before the component
  // B, and A with order 5 comes last. The names run the other way, so alphabetical order can't
  // explain the result.
  WriteContent("resources/UAnalytics/A", "{type: AssetLink, initialisationOrder: 5}");
  WriteContent("resources/UAnalytics/B", "{type: Template, components: [ComponentLink: {initialisationOrder: 1}]}");
  WriteContent("resources/UAnalytics/C", "{type: AssetLink, initialisationOrder: 1}");
  AnalyticsFacade::SubmitEvent("good");
  EXPECT_THAT(DeliveredLog(), ElementsAre(HasSubstr("Sumbitters:</color> \n[monetization.SdkEventSubmitterDecorator"),
                                          EndsWith("Event: good"), "C", "B", "A"));

  AnalyticsFacade::SubmitEvent("bad");
  // C, the innermost test link, refuses the event first, so no name is logged and there is one
  // error instead of three.
  EXPECT_THAT(DeliveredLog(), ElementsAre(EndsWith("Event: bad")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot handle it")));
}

TEST_F(Analytics, AnActionMayQueueAnotherAndAFailureDefersTheRestByAFrame) {
  std::string ran;
  // The nested action joins the end of the queue, behind the second one, yet still runs in the
  // same frame.
  MainThreadDispatcher::Enqueue([&] { MainThreadDispatcher::Enqueue([&] { ran += "nested "; }); });
  MainThreadDispatcher::Enqueue([&] { ran += "second "; });
  Step();
  EXPECT_EQ(ran, "second nested ");

  MainThreadDispatcher::Enqueue([] { engine::Fail("broken"); });
  MainThreadDispatcher::Enqueue([&] { ran = "later"; });
  Step();
  EXPECT_NE(ran, "later");
  Step();
  EXPECT_EQ(ran, "later");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Analytics, EveryEventReachesTheFileEvenIfTheGameQuitsAtOnce) {
  constexpr int kEvents = 600;
  for (int i = 0; i < kEvents; ++i) {
    AnalyticsFacade::SubmitEvent("burst", EventArgs{{"number", i}});
    // Frames run after events 0, 50 and so on up to 550, so the last 49 events and the final one
    // get no frame of their own before the game quits.
    if (i % 50 == 0) Step();
  }
  // After this failure there is no next frame to which the rest could be deferred, yet the event
  // below must still reach the file.
  MainThreadDispatcher::Enqueue([] { engine::Fail("in the last drain"); });
  AnalyticsFacade::SubmitEvent("last");
  Quit();

  const std::vector<std::string> events = ReadAnalyticsFile();
  // The set makes the order irrelevant: 601 different lines mean that all 600 numbers and the
  // final event arrived.
  EXPECT_THAT(std::set(events.begin(), events.end()), AllOf(SizeIs(kEvents + 1), Contains("design,id:last")));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Analytics, TheBridgeMapsEachEventToItsKind) {
  // The level number is taken only from a plain int: a 64-bit 3 gives level_-1, as absent
  // arguments do, though it still appears among the fields. Purchase amounts are multiplied by
  // 100, so 5 becomes 500, and a missing amount comes out as -100. Unknown codes give one design
  // event per argument, so empty arguments give none.
  const struct {
    std::string Code;
    std::optional<EventArgs> Args;
    std::vector<std::string> Expected;
  } cases[] = {
      {"level_start",
       EventArgs{{"level_number", 3}, {"level_type", "regular"s}},
       {"progression,status:Start,progression:level_3,fields:{level_number:3,level_type:regular}"}},
      {"level_complete", std::nullopt, {"progression,status:Complete,progression:level_-1"}},
      {"level_fail",
       EventArgs{{"level_number", std::int64_t{3}}},
       {"progression,status:Fail,progression:level_-1,fields:{level_number:3}"}},
      {"video_ads_watch",
       EventArgs{{"ad_type", "rewarded"s}, {"placement", "item_upgrade"s}},
       {"ad,action:Show,adType:RewardedVideo,sdkName:adsSDK,placement:item_upgrade"}},
      {"video_ads_watch",
       EventArgs{{"ad_type", "hologram"s}, {"placement", 4}},
       {"ad,action:Show,adType:Undefined,sdkName:adsSDK,placement:undefined"}},
      {"Purchase",
       EventArgs{{"currency", "EUR"s},
                 {"currency_amount", 5},
                 {"purchased_at", "shop"s},
                 {"product_type", "pack"s},
                 {"product_id", "gold"s},
                 {"user_id", "me"s}},
       {"business,currency:EUR,amount:500,itemType:pack,itemId:gold,cartType:shop,fields:{user_id:me}"}},
      {"Purchase",
       EventArgs{},
       {"business,currency:undefined,amount:-100,itemType:undefined,itemId:undefined,cartType:undefined,"
        "fields:{user_id:undefined}"}},
      {"other",
       EventArgs{{"real", 2.5}, {"flag", true}, {"missing", {}}},
       {"design,id:other:real,value:2.5", "design,id:other:flag:True", "design,id:other:missing:"}},
      {"other", EventArgs{}, {}},
  };
  // RecordedEvents returns everything recorded so far, so the expected list grows with each case,
  // which also reveals any extra line.
  std::vector<std::string> expected;
  for (const auto& [code, args, lines] : cases) {
    AnalyticsFacade::SubmitEvent(code, args);
    expected.insert(expected.end(), lines.begin(), lines.end());
    ASSERT_EQ(RecordedEvents(), expected) << code;
  }
}

TEST_F(Analytics, ARenamedCodeIsUsedByTheTrackerAndTheBridgeAlike) {
  // If the bridge still looked for the old code, the renamed event would be recorded as a design
  // event and not as a level start.
  WriteContent("resources/UAnalytics/EventCodesSO", "eventCodes: {levelProgressionEventCodes: {levelStarted: go}}");
  LevelProgressionTracker::SubmitLevelStartedEvent();
  EXPECT_THAT(RecordedEvents(), ElementsAre(StartsWith("progression,status:Start,progression:level_1,")));
  EXPECT_THAT(TakeLog(LogLevel::Info), Contains(HasSubstr("</color> go \n")));
}

}  // namespace
}  // namespace monetization
