// An analytics service that keeps everything on the device: each event is a line of JSON in the save folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/node.h"
#include "engine/storage/saved_file_appender.h"
#include "sdk/analytics_service.h"

namespace sdk {

class LocalAnalytics final : public IAnalyticsService {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  // A file that would grow past the limit takes this name, in place of the one that had it before.
  static constexpr std::string_view kRotatedFileName = "analytics.1.jsonl";
  static constexpr std::uintmax_t kMaxFileBytes = 1'000'000;

  void Initialize() override;
  void Send(const ProgressionEvent& event) override;
  void Send(const DesignEvent& event) override;
  void Send(const AdEvent& event) override;
  void Send(const BusinessEvent& event) override;

  // Hands the events that were sent since the last time to be appended, without waiting for the disk. If that fails
  // they are dropped, and it is reported once.
  void Flush();
  // The same, and returns once they are on disk.
  void FlushAndWait();

 protected:
  void OnDestroy() override { FlushAndWait(); }

 private:
  void Record(const engine::Node& event);
  void Rotate();
  void ReportOutcome();

  std::filesystem::path _folder;                     // empty until initialised
  std::unique_ptr<engine::SavedFileAppender> _file;  // made when initialised
  std::string _pending;
  std::uintmax_t _fileBytes = 0;  // counting what is pending
  bool _isFailing = false;
};

// Follows the application for the LocalAnalytics of its object: events reach the file when a frame ends and when the
// game goes to the background.
class AnalyticsSpecialEvents final : public engine::Component {
 protected:
  void OnCreate() override;
};

}  // namespace sdk
