/*
 * Passes each event on along the submitter chain, then translates it for the analytics service.
 * Codes that have a processor become progression, ad or business events; other codes become design
 * events. The translation happens on the calling thread, while the sending is queued to
 * MainThreadDispatcher, which has to be initialized before events are submitted from other
 * threads. The factory at the end builds the service on a scene object of its own and wraps it in
 * the submitter.
 */
#include "monetization/analytics/sdk_bridge.h"

#include <fmt/format.h>

#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "monetization/analytics/analytics_facade.h"
#include "monetization/analytics/main_thread_dispatcher.h"
#include "sdk/local_analytics.h"

namespace monetization {
namespace {

constexpr const char* kUndefined = "undefined";
constexpr const char* kAdSdkName = "adsSDK";
constexpr std::int32_t kMissingNumber = -1;
constexpr std::int64_t kHundredths = 100;

// In C++ bool counts as arithmetic, so it has to be excluded by name. The result is a float, which
// holds whole numbers exactly up to 16777216; 16777217 is already rounded.
std::optional<float> AsNumber(const sdk::FieldValue& value) {
  return std::visit(
      []<class T>([[maybe_unused]] const T& held) -> std::optional<float> {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) return static_cast<float>(held);
        return std::nullopt;
      },
      value);
}

const sdk::FieldValue* Find(const EventArgs& args, const std::string& key) {
  for (const auto& [name, value] : args) {
    if (name == key) return &value;
  }
  return nullptr;
}

// A value of another type counts as missing.
template <class T>
T ValueOr(const EventArgs& args, const std::string& key, T fallback) {
  // Find returns null for a missing key, and get_if accepts that and returns null as well, so a
  // missing value and one of the wrong type take the same path.
  const T* value = std::get_if<T>(Find(args, key));
  return value != nullptr ? *value : fallback;
}

std::string TextOrUndefined(const EventArgs& args, const std::string& key) {
  return ValueOr<std::string>(args, key, kUndefined);
}

}  // namespace

bool ObjectTypeChecker::IsNumber(const sdk::FieldValue& value) { return AsNumber(value).has_value(); }

// The ad type mapping is built from _codes, so _codes must stay declared before _adTypeMapping in
// the class: members are initialized in the order of their declaration.
SdkEventsSubmitterDecorator::SdkEventsSubmitterDecorator(engine::Ref<sdk::IAnalyticsService> service)
    : _service(service),
      _codes(AnalyticsFacade::DefaultEventCodes()),
      _adTypeMapping{{_codes.AdTypeValues.Banner, sdk::AdType::Banner},
                     {_codes.AdTypeValues.Intersitial, sdk::AdType::Interstitial},
                     {_codes.AdTypeValues.Rewarded, sdk::AdType::RewardedVideo}} {
  using Self = SdkEventsSubmitterDecorator;
  AddProcessor(_codes.AdEventCodes.VideoAdsWatch, &Self::ProcessVideoAdsWatchEvent);
  AddProcessor(_codes.LevelProgressionEventCodes.LevelStarted, &Self::ProcessLevelStartedEvent);
  AddProcessor(_codes.LevelProgressionEventCodes.LevelCompleted, &Self::ProcessLevelCompletedEvent);
  AddProcessor(_codes.LevelProgressionEventCodes.LevelFailed, &Self::ProcessLevelFailedEvent);
  AddProcessor(_codes.UserIAPTrackingCodes.Purchase, &Self::ProcessPurchaseEvent);
}

void SdkEventsSubmitterDecorator::AddProcessor(const std::string& eventCode, Processor processor) {
  // An existing entry is not replaced by emplace; its flag tells whether the code was new.
  const bool isNew = _customProcessors.emplace(eventCode, processor).second;
  engine::Require(isNew, "Two analytics events share the code \"{}\"", eventCode);
}

template <class Event>
void SdkEventsSubmitterDecorator::Queue(Event event) const {
  // The action owns its event, because it runs after the caller's arguments may be gone. The
  // service is not touched until then.
  MainThreadDispatcher::Enqueue([service = _service, event = std::move(event)] { service->Send(event); });
}

// The base class gets the event first, whatever becomes of it here. Absent arguments are treated
// as an empty list: a processor then fills in its fallbacks, while a design event, which needs an
// argument, is not queued.
void SdkEventsSubmitterDecorator::SubmitEvent(const std::string& eventCode,
                                              const std::optional<EventArgs>& args) const {
  EventSubmitterDecorator::SubmitEvent(eventCode, args);
  const EventArgs none;
  const EventArgs& given = args ? *args : none;
  if (const auto processor = _customProcessors.find(eventCode); processor != _customProcessors.end()) {
    (this->*processor->second)(given);
  } else {
    SendDesignEvent(eventCode, given);
  }
}

void SdkEventsSubmitterDecorator::SubmitEvent(const std::string& eventCode) const {
  EventSubmitterDecorator::SubmitEvent(eventCode);
  // The code goes out alone as a design event, without a look at the processors.
  Queue(sdk::DesignEvent{eventCode});
}

// A number travels as the event's value, anything else as part of its name. For the code "shop",
// an argument count = 3 gives "shop:count" with the value 3, and tab = "hats" gives
// "shop:tab:hats".
void SdkEventsSubmitterDecorator::SendDesignEvent(const std::string& eventCode, const EventArgs& args) const {
  for (const auto& [key, value] : args) {
    if (ObjectTypeChecker::IsNumber(value)) {
      Queue(sdk::DesignEvent{fmt::format("{}:{}", eventCode, key), AsNumber(value)});
    } else {
      Queue(sdk::DesignEvent{fmt::format("{}:{}:{}", eventCode, key, ValueText(value))});
    }
  }
}

void SdkEventsSubmitterDecorator::ProcessLevelStartedEvent(const EventArgs& args) const {
  ProcessProgressionEvent(sdk::ProgressionStatus::Start, args);
}

void SdkEventsSubmitterDecorator::ProcessLevelCompletedEvent(const EventArgs& args) const {
  ProcessProgressionEvent(sdk::ProgressionStatus::Complete, args);
}

void SdkEventsSubmitterDecorator::ProcessLevelFailedEvent(const EventArgs& args) const {
  ProcessProgressionEvent(sdk::ProgressionStatus::Fail, args);
}

void SdkEventsSubmitterDecorator::ProcessProgressionEvent(sdk::ProgressionStatus status, const EventArgs& args) const {
  // Level 7 is reported as "level_7". A level that is missing, or is not a 32-bit integer, becomes
  // "level_-1". The full arguments go along in either case.
  const std::int32_t level = ValueOr(args, _codes.LevelProgressionPropertyCodes.LevelNumber, kMissingNumber);
  Queue(sdk::ProgressionEvent{status, fmt::format("level_{}", level), args});
}

void SdkEventsSubmitterDecorator::ProcessVideoAdsWatchEvent(const EventArgs& args) const {
  ProcessAdEvent(sdk::AdAction::Show, args);
}

void SdkEventsSubmitterDecorator::ProcessAdEvent(sdk::AdAction action, const EventArgs& args) const {
  const AdPropertyCodes& keys = _codes.AdPropertyCodes;
  const auto mapped = _adTypeMapping.find(ValueOr<std::string>(args, keys.AdType, {}));
  // An ad type that is absent or not in the mapping is sent as Undefined, so the event itself is
  // not lost.
  const bool isKnown = Find(args, keys.AdType) != nullptr && mapped != _adTypeMapping.end();
  Queue(sdk::AdEvent{action, isKnown ? mapped->second : sdk::AdType::Undefined, kAdSdkName,
                     TextOrUndefined(args, keys.Placement)});
}

// The amount is read as a 32-bit integer and multiplied in 64 bits, so it can't overflow: 5
// becomes 500. Without a usable amount the result is -100. Missing texts are sent as "undefined".
void SdkEventsSubmitterDecorator::ProcessPurchaseEvent(const EventArgs& args) const {
  const UserIAPPropertyCodes& keys = _codes.UserIAPPropertyCodes;
  const std::string& userKey = _codes.UserSessionPropertyCodes.UserID;
  Queue(sdk::BusinessEvent{.Currency = TextOrUndefined(args, keys.Currency),
                           .Amount = ValueOr(args, keys.CurrencyAmount, kMissingNumber) * kHundredths,
                           .ItemType = TextOrUndefined(args, keys.ProductType),
                           .ItemId = TextOrUndefined(args, keys.ProductId),
                           .CartType = TextOrUndefined(args, keys.PurchasedAt),
                           .CustomFields = {{userKey, TextOrUndefined(args, userKey)}}});
}

std::unique_ptr<EventSubmitterDecorator> SdkEventSubmitterDecoratorFactory::CreateSubmitter() {
  engine::SceneObject& host = engine::SceneObject::Create("AnalyticsSdk");
  auto& service = host.AddComponent<sdk::LocalAnalytics>();
  host.AddComponent<sdk::AnalyticsSpecialEvents>();
  // The submitter goes on using the service after this scene is gone, so the object that carries
  // it has to survive scene changes.
  engine::Scenes().KeepAcrossLoads(host);
  service.Initialize();
  return std::make_unique<SdkEventsSubmitterDecorator>(service);
}

}  // namespace monetization
