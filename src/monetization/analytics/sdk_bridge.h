// The link of the submitter chain that turns the game's events into those of the analytics service.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "monetization/analytics/event_codes.h"
#include "monetization/analytics/event_submitter.h"
#include "sdk/analytics_service.h"

namespace monetization {

struct ObjectTypeChecker {
  // Booleans and texts are not numbers.
  static bool IsNumber(const sdk::FieldValue& value);
};

// Level starts, completions and failures, watched ads and purchases have events of their own. Anything else becomes one
// design event for each argument.
class SdkEventsSubmitterDecorator final : public EventSubmitterDecorator {
 public:
  explicit SdkEventsSubmitterDecorator(engine::Ref<sdk::IAnalyticsService> service);

  void SubmitEvent(const std::string& eventCode, const std::optional<EventArgs>& args) const override;
  void SubmitEvent(const std::string& eventCode) const override;

 private:
  using Processor = void (SdkEventsSubmitterDecorator::*)(const EventArgs&) const;

  void AddProcessor(const std::string& eventCode, Processor processor);

  void SendDesignEvent(const std::string& eventCode, const EventArgs& args) const;
  void ProcessLevelStartedEvent(const EventArgs& args) const;
  void ProcessLevelCompletedEvent(const EventArgs& args) const;
  void ProcessLevelFailedEvent(const EventArgs& args) const;
  void ProcessProgressionEvent(sdk::ProgressionStatus status, const EventArgs& args) const;
  void ProcessVideoAdsWatchEvent(const EventArgs& args) const;
  void ProcessAdEvent(sdk::AdAction action, const EventArgs& args) const;
  void ProcessPurchaseEvent(const EventArgs& args) const;

  template <class Event>
  void Queue(Event event) const;

  engine::Ref<sdk::IAnalyticsService> _service;  // followed on the main thread only
  const EventCodes& _codes;
  std::map<std::string, Processor> _customProcessors;
  std::map<std::string, sdk::AdType> _adTypeMapping;
};

class SdkEventSubmitterDecoratorFactory final : public ASOEventSubmitterDecoratorFactory {
 public:
  std::unique_ptr<EventSubmitterDecorator> CreateSubmitter() override;
};

}  // namespace monetization
