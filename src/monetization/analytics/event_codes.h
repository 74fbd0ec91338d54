// The vocabulary of analytics: every event code, argument key and ad-type value. Read it through
// AnalyticsFacade::DefaultEventCodes, so that an EventCodesSO asset applies everywhere.
#pragma once

#include <string>

#include "engine/content/asset.h"

namespace monetization {

// The three video codes name a stage of an ad, not its kind. The kind is a separate argument, with
// AdPropertyCodes::AdType as its key and one of AdTypeValues as its value.
struct AdEventCodes {
  std::string VideoAdsAvailable = "video_ads_available";
  std::string VideoAdsStarted = "video_ads_started";
  std::string VideoAdsWatch = "video_ads_watch";
  std::string AdRevenuePaid = "ad_revenue_paid";
  std::string BannerAdClicked = "banner_ads_clicked";

  void Describe(engine::Fields& fields);
};

// LevelProgressionTracker sends these. The start event describes only the level, while the other
// three also carry the attempt and the time spent.
struct LevelProgressionEventCodes {
  std::string LevelStarted = "level_start";
  std::string LevelCompleted = "level_complete";
  std::string LevelFailed = "level_fail";
  std::string LevelRestarted = "level_restart";

  void Describe(engine::Fields& fields);
};

struct UserSessionTrackingEventCodes {
  std::string AppStart = "app_start";

  void Describe(engine::Fields& fields);
};

struct UserIAPTrackingEventCodes {
  // The only default code with a capital letter, so a comparison that respects case has to spell
  // it this way.
  std::string Purchase = "Purchase";

  void Describe(engine::Fields& fields);
};

struct TutorialEventCodes {
  std::string TutorialStart = "tutorial_start";
  std::string TutorialFinish = "tutorial_finish";

  void Describe(engine::Fields& fields);
};

struct OtherEventCodes {
  std::string SkinPurchase = "skin_buy";
  std::string SoftCurrencySpent = "soft_spent";
  std::string ShownMainMenu = "main_menu";

  void Describe(engine::Fields& fields);
};

// Keys of arguments, not event codes.
struct AdPropertyCodes {
  std::string AdType = "ad_type";
  std::string Placement = "placement";
  std::string Result = "result";
  std::string Connection = "connection";

  void Describe(engine::Fields& fields);
};

// These keys are in camel case, unlike the snake case of the other groups. Currency and Placement
// have the same defaults as their namesakes in other groups, but are set independently of them.
struct AdRevenuePropertyCodes {
  std::string AdUnitIdentifier = "adUnitIdentifier";
  std::string Currency = "currency";
  std::string NetworkName = "networkName";
  std::string Revenue = "revenue";
  std::string CountryCode = "countryCode";
  std::string Placement = "placement";

  void Describe(engine::Fields& fields);
};

// The first four keys go with every event of LevelProgressionTracker.
struct LevelProgressionPropertyCodes {
  std::string LevelNumber = "level_number";
  std::string LevelName = "level_name";
  std::string LevelType = "level_type";
  std::string LocationName = "location_name";
  // The count starts at 1 with the first start of a level.
  std::string AttemptRun = "attempt_run";
  // Whole seconds since the last start event.
  std::string TimeSpent = "time_spent";
  std::string GoldSum = "gold_sum";
  std::string FailReason = "fail_reason";

  void Describe(engine::Fields& fields);
};

// Several members are named differently from what is sent: AppLaunches goes out as "session_count"
// and FirstLaunchDate as "reg_day". Go by the string when matching received data.
struct UserSessionPropertyCodes {
  std::string UserID = "user_id";
  std::string AppLaunches = "session_count";
  std::string FirstLaunchDate = "reg_day";
  std::string LaunchDate = "launch_day";
  std::string DaysInGame = "days_in_game";

  void Describe(engine::Fields& fields);
};

struct UserIAPPropertyCodes {
  std::string Currency = "currency";
  std::string CurrencyAmount = "currency_amount";
  std::string PurchasedAt = "purchased_at";
  std::string ProductType = "product_type";
  std::string ProductId = "product_id";

  void Describe(engine::Fields& fields);
};

struct TutorialPropertyCodes {
  std::string TutorialName = "tutorial_name";
  std::string TutorialTime = "time";

  void Describe(engine::Fields& fields);
};

// "type", "name" and "amount" are so general that they make sense only together with the code of
// their event.
struct OtherPropertyCodes {
  std::string SkinName = "skin_name";
  std::string SkinRarity = "skin_rarity";
  std::string UnlockType = "unlock_type";
  std::string GetGoldShown = "get_gold_shown";
  std::string SoftCurrencyType = "type";
  std::string PurchasedItemName = "name";
  std::string SoftCurrencySpentAmount = "amount";

  void Describe(engine::Fields& fields);
};

// These are argument values, unlike the property groups above, which hold keys.
struct AdTypeValues {
  std::string Intersitial = "interstitial";
  std::string Rewarded = "rewarded";
  std::string Banner = "banner";

  void Describe(engine::Fields& fields);
};

// Most members share the name of their type, so the types are written with their namespace. Inside
// the struct the bare name means the member. A default-constructed table is complete and ready for
// use, which is what the facade falls back on without an asset.
struct EventCodes {
  monetization::AdEventCodes AdEventCodes;
  monetization::LevelProgressionEventCodes LevelProgressionEventCodes;
  monetization::UserSessionTrackingEventCodes UserSessionTrackingCodes;
  monetization::UserIAPTrackingEventCodes UserIAPTrackingCodes;
  monetization::TutorialEventCodes TutorialEventCodes;
  monetization::OtherEventCodes OtherEventCodes;
  monetization::AdPropertyCodes AdPropertyCodes;
  monetization::AdRevenuePropertyCodes AdRevenuePropertyCodes;
  monetization::LevelProgressionPropertyCodes LevelProgressionPropertyCodes;
  monetization::UserSessionPropertyCodes UserSessionPropertyCodes;
  monetization::UserIAPPropertyCodes UserIAPPropertyCodes;
  monetization::TutorialPropertyCodes TutorialPropertyCodes;
  monetization::OtherPropertyCodes OtherPropertyCodes;
  monetization::AdTypeValues AdTypeValues;

  void Describe(engine::Fields& fields);
};

// Replaces the defaults when it lies in the analytics resource folder.
class EventCodesSO final : public engine::Asset {
 public:
  void Describe(engine::Fields& fields) override;
  // The method hides the type of the same name inside this class, hence the qualified return type.
  // The reference points into the asset, so it is valid only as long as the asset is.
  const monetization::EventCodes& EventCodes() const { return _eventCodes; }

 private:
  // Starts out with all the defaults, before Describe gets to it.
  monetization::EventCodes _eventCodes;
};

}  // namespace monetization
