// What the game asks of an analytics service. Every call is made on the main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/content/enum.h"
#include "engine/scene/component.h"

namespace sdk {

// std::monostate is a missing value.
using FieldValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint64_t, float, double, std::string>;
// Named values, in the order in which they were added.
using Fields = std::vector<std::pair<std::string, FieldValue>>;

enum class ProgressionStatus { Start, Complete, Fail };
ENGINE_DESCRIBE_ENUM(ProgressionStatus, Start, Complete, Fail)

enum class AdAction { Show };
ENGINE_DESCRIBE_ENUM(AdAction, Show)

enum class AdType { Undefined, Banner, Interstitial, RewardedVideo };
ENGINE_DESCRIBE_ENUM(AdType, Undefined, Banner, Interstitial, RewardedVideo)

struct ProgressionEvent {
  ProgressionStatus Status = ProgressionStatus::Start;
  std::string Progression;
  Fields CustomFields;
};

struct DesignEvent {
  std::string Id;  // parts joined by colons
  std::optional<float> Value = {};
};

struct AdEvent {
  AdAction Action = AdAction::Show;
  AdType Type = AdType::Undefined;
  std::string SdkName;
  std::string Placement;
};

struct BusinessEvent {
  std::string Currency;
  std::int64_t Amount = 0;  // hundredths of the currency's unit
  std::string ItemType;
  std::string ItemId;
  std::string CartType;
  Fields CustomFields;
};

class IAnalyticsService : public engine::Component {
 public:
  virtual void Initialize() = 0;
  virtual void Send(const ProgressionEvent& event) = 0;
  virtual void Send(const DesignEvent& event) = 0;
  virtual void Send(const AdEvent& event) = 0;
  virtual void Send(const BusinessEvent& event) = 0;
};

}  // namespace sdk
