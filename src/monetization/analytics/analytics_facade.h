// The way into analytics. Each event becomes one worker task, so two events of one frame may arrive in either order.
// Nothing that the workers do comes back to the game: a run plays the same however they are scheduled.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "monetization/analytics/event_codes.h"
#include "monetization/analytics/event_submitter.h"

namespace monetization {

// The resource folder with the back ends' factories and the optional table of codes.
inline constexpr std::string_view AnalyticsResourcesSubpath = "UAnalytics/";

// Main thread only; once it is initialised, workers may also read the codes.
class AnalyticsFacade {
 public:
  // Builds the chain of submitters, once. A load-time hook, and also run on demand.
  static void Init();
  // Waits for the workers, then forgets the chain and the codes.
  static void OnDomainReload();

  static const EventCodes& DefaultEventCodes();
  static const IEventSubmitter& EventSubmitter();

  static void SubmitEvent(std::string eventCode, std::optional<EventArgs> args);
  static void SubmitEvent(std::string eventCode);

 private:
  static void ConfigureEventCodes();
};

}  // namespace monetization
