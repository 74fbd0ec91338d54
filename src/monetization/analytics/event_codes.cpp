/*
 * Gives each analytics string a name under which engine::Fields can reach it. The description is
 * nested: the asset describes one table, the table names its groups, and each group names its own
 * strings. These names follow the C++ members and are separate from the text sent with an event,
 * so changing one leaves the other as it was. A string added to a group needs a line here too, or
 * engine::Fields never hears of it.
 */
#include "monetization/analytics/event_codes.h"

#include "engine/content/fields.h"

namespace monetization {

// The names are labels for the members, not event codes: "videoAdsAvailable" leads to the member
// whose default is "video_ads_available".
void AdEventCodes::Describe(engine::Fields& fields) {
  fields("videoAdsAvailable", VideoAdsAvailable);
  fields("videoAdsStarted", VideoAdsStarted);
  fields("videoAdsWatch", VideoAdsWatch);
  fields("adRevenuePaid", AdRevenuePaid);
  fields("bannerAdClicked", BannerAdClicked);
}

// Label and default differ in more than style here: "levelStarted" holds "level_start" and
// "levelFailed" holds "level_fail".
void LevelProgressionEventCodes::Describe(engine::Fields& fields) {
  fields("levelStarted", LevelStarted);
  fields("levelCompleted", LevelCompleted);
  fields("levelFailed", LevelFailed);
  fields("levelRestarted", LevelRestarted);
}

void UserSessionTrackingEventCodes::Describe(engine::Fields& fields) { fields("appStart", AppStart); }

void UserIAPTrackingEventCodes::Describe(engine::Fields& fields) { fields("purchase", Purchase); }

void TutorialEventCodes::Describe(engine::Fields& fields) {
  fields("tutorialStart", TutorialStart);
  fields("tutorialFinish", TutorialFinish);
}

// The label "skinPurchase" leads to "skin_buy", so searching for a code that was sent will not
// find its label.
void OtherEventCodes::Describe(engine::Fields& fields) {
  fields("skinPurchase", SkinPurchase);
  fields("softCurrencySpent", SoftCurrencySpent);
  fields("shownMainMenu", ShownMainMenu);
}

void AdPropertyCodes::Describe(engine::Fields& fields) {
  fields("adType", AdType);
  fields("placement", Placement);
  fields("result", Result);
  fields("connection", Connection);
}

// In this group each label happens to equal its default, such as "networkName" for both. They are
// still two separate strings.
void AdRevenuePropertyCodes::Describe(engine::Fields& fields) {
  fields("adUnitIdentifier", AdUnitIdentifier);
  fields("currency", Currency);
  fields("networkName", NetworkName);
  fields("revenue", Revenue);
  fields("countryCode", CountryCode);
  // AdPropertyCodes has a "placement" as well. The two do not clash, because each group is
  // described under a name of its own.
  fields("placement", Placement);
}

void LevelProgressionPropertyCodes::Describe(engine::Fields& fields) {
  fields("levelNumber", LevelNumber);
  fields("levelName", LevelName);
  fields("levelType", LevelType);
  fields("locationName", LocationName);
  fields("attemptRun", AttemptRun);
  fields("timeSpent", TimeSpent);
  fields("goldSum", GoldSum);
  fields("failReason", FailReason);
}

// Labels and defaults drift furthest apart here: "appLaunches" holds "session_count" and
// "firstLaunchDate" holds "reg_day".
void UserSessionPropertyCodes::Describe(engine::Fields& fields) {
  fields("userID", UserID);
  fields("appLaunches", AppLaunches);
  fields("firstLaunchDate", FirstLaunchDate);
  fields("launchDate", LaunchDate);
  fields("daysInGame", DaysInGame);
}

void UserIAPPropertyCodes::Describe(engine::Fields& fields) {
  fields("currency", Currency);
  fields("currencyAmount", CurrencyAmount);
  fields("purchasedAt", PurchasedAt);
  fields("productType", ProductType);
  fields("productId", ProductId);
}

void TutorialPropertyCodes::Describe(engine::Fields& fields) {
  fields("tutorialName", TutorialName);
  fields("tutorialTime", TutorialTime);
}

// The last three labels are more specific than their defaults, which are just "type", "name" and
// "amount".
void OtherPropertyCodes::Describe(engine::Fields& fields) {
  fields("skinName", SkinName);
  fields("skinRarity", SkinRarity);
  fields("unlockType", UnlockType);
  fields("getGoldShown", GetGoldShown);
  fields("softCurrencyType", SoftCurrencyType);
  fields("purchasedItemName", PurchasedItemName);
  fields("softCurrencySpentAmount", SoftCurrencySpentAmount);
}

void AdTypeValues::Describe(engine::Fields& fields) {
  fields("intersitial", Intersitial);
  fields("rewarded", Rewarded);
  fields("banner", Banner);
}

// Adds the level between the asset and the groups. A group missing from this list would be
// unreachable, even with a complete Describe of its own.
void EventCodes::Describe(engine::Fields& fields) {
  fields("adEventCodes", AdEventCodes);
  fields("levelProgressionEventCodes", LevelProgressionEventCodes);
  fields("userSessionTrackingCodes", UserSessionTrackingCodes);
  fields("userIAPTrackingCodes", UserIAPTrackingCodes);
  fields("tutorialEventCodes", TutorialEventCodes);
  fields("otherEventCodes", OtherEventCodes);
  fields("adPropertyCodes", AdPropertyCodes);
  fields("adRevenuePropertyCodes", AdRevenuePropertyCodes);
  fields("levelProgressionPropertyCodes", LevelProgressionPropertyCodes);
  fields("userSessionPropertyCodes", UserSessionPropertyCodes);
  fields("userIAPPropertyCodes", UserIAPPropertyCodes);
  fields("tutorialPropertyCodes", TutorialPropertyCodes);
  fields("otherPropertyCodes", OtherPropertyCodes);
  fields("adTypeValues", AdTypeValues);
}

// The whole table sits one level down, under "eventCodes", rather than directly in the asset.
void EventCodesSO::Describe(engine::Fields& fields) { fields("eventCodes", _eventCodes); }

}  // namespace monetization
