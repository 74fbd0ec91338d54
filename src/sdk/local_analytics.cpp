/*
 * Turns each analytics event into a line of JSON and appends it to a file in the persistent data
 * folder. Every Send builds a Node with EventOf and passes it to Record, which adds the line to
 * _pending; Flush later hands that text to the appender. Initialize has to come before the first
 * Send, or the check in Record fails. _fileBytes covers written and pending text together, and
 * Record rotates the file before a line would take it past the limit.
 */
#include "sdk/local_analytics.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/content/node.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"

namespace sdk {
namespace {

using engine::Node;

// Visits a FieldValue. Strings need their own overload, as the template would make them Plain
// nodes; a missing value becomes a default Node.
struct ToNode {
  Node operator()(std::monostate /*missing*/) const { return {}; }
  Node operator()(const std::string& text) const { return Node::Of(Node::Kind::String, text); }

  template <class T>
  Node operator()(T value) const {
    if constexpr (std::is_floating_point_v<T>) {
      if (!std::isfinite(value)) return {};  // JSON has no way to write it
    }
    // fmt writes a bool as true or false, and a float in the fewest digits that read back the
    // same, so 0.1F gives 0.1.
    return Node::Of(Node::Kind::Plain, fmt::format("{}", value));
  }
};

void Append(Node& map, std::string key, Node value) {
  value.Key = std::move(key);
  map.Items.push_back(std::move(value));
}

void Append(Node& map, const Fields& fields) {
  for (const auto& [key, value] : fields) Append(map, key, std::visit(ToNode{}, value));
}

Node EventOf(std::string category, const Fields& members, const Fields& customFields = {}) {
  // Taken in UTC, which is what the Z at the end of the format below states.
  const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(engine::Time().UtcNow()));
  Node event = Node::Of(Node::Kind::Map);
  Append(event, {{"time", fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", now)}, {"category", std::move(category)}});
  Append(event, members);
  // Custom fields get a map of their own, so that one named `time` can't clash with the event's
  // member; with none, the map is left out.
  if (!customFields.empty()) {
    Node custom = Node::Of(Node::Kind::Map);
    Append(custom, customFields);
    Append(event, "fields", std::move(custom));
  }
  return event;
}

template <class Enum>
std::string NameOf(Enum member) {
  return std::string(engine::EnumName(member));
}

}  // namespace

void LocalAnalytics::Initialize() {
  _folder = engine::PersistentDataPath();
  std::error_code missing;
  // symlink_status doesn't follow links, so a link or a folder of this name counts as no file and
  // gives a size of 0.
  const bool isFile = std::filesystem::is_regular_file(std::filesystem::symlink_status(_folder / kFileName, missing));
  const std::uintmax_t size = isFile ? std::filesystem::file_size(_folder / kFileName, missing) : 0;
  // On failure file_size returns the largest possible value, which must not get into the count.
  _fileBytes = missing ? 0 : size;
  _file = std::make_unique<engine::SavedFileAppender>(_folder / kFileName);
}

void LocalAnalytics::Send(const ProgressionEvent& event) {
  Record(EventOf("progression", {{"status", NameOf(event.Status)}, {"progression", event.Progression}},
                 event.CustomFields));
}

void LocalAnalytics::Send(const DesignEvent& event) {
  Fields members{{"id", event.Id}};
  // An event without a value has no such member at all, rather than an empty one.
  if (event.Value) members.emplace_back("value", *event.Value);
  Record(EventOf("design", members));
}

void LocalAnalytics::Send(const AdEvent& event) {
  Record(EventOf("ad", {{"action", NameOf(event.Action)},
                        {"adType", NameOf(event.Type)},
                        {"sdkName", event.SdkName},
                        {"placement", event.Placement}}));
}

void LocalAnalytics::Send(const BusinessEvent& event) {
  Record(EventOf("business",
                 {{"currency", event.Currency},
                  {"amount", event.Amount},
                  {"itemType", event.ItemType},
                  {"itemId", event.ItemId},
                  {"cartType", event.CartType}},
                 event.CustomFields));
}

void LocalAnalytics::Flush() {
  // Before Initialize there is no appender; OnDestroy may still come through here.
  if (!_file) return;
  ReportOutcome();
  if (!_pending.empty()) _file->Append(std::exchange(_pending, {}));
}

void LocalAnalytics::FlushAndWait() {
  Flush();
  if (!_file) return;
  _file->WaitUntilIdle();
  ReportOutcome();
}

void LocalAnalytics::ReportOutcome() {
  const std::optional<std::string> failure = _file->TakeOutcome();
  // No outcome leaves _isFailing as it is. One with empty text is a success, which clears the flag
  // and lets the next failure be logged again.
  if (!failure) return;
  const bool wasFailing = std::exchange(_isFailing, !failure->empty());
  // Its own report: a failure to save progress must not hide behind it, nor it behind one.
  if (_isFailing && !wasFailing) {
    engine::LogError("Analytics events cannot be written to {} ({}), and are dropped until they can.",
                     _file->Path().string(), *failure);
  }
}

void LocalAnalytics::Record(const Node& event) {
  engine::Require(!_folder.empty(), "The analytics service has not been initialised");
  const std::string line = engine::WriteJson(event) + '\n';
  // The limit itself is allowed: at 999,900 bytes a line of 100 still fits, while one of 101
  // rotates first.
  if (_fileBytes + line.size() > kMaxFileBytes) Rotate();
  _pending += line;
  _fileBytes += line.size();
}

void LocalAnalytics::Rotate() {
  // The pending lines were counted for the old file and have to reach it before the rename.
  FlushAndWait();
  std::error_code failure;  // the file then goes on growing until the next attempt
  const std::filesystem::path rotated = _folder / kRotatedFileName;
  // A rename can't put a file in place of a folder, so a folder of that name is dealt with first.
  if (std::filesystem::is_directory(std::filesystem::symlink_status(rotated, failure))) engine::KeepAside(rotated);
  std::filesystem::rename(_folder / kFileName, rotated, failure);
  // Reset even if the rename failed, so that the next attempt comes after another kMaxFileBytes
  // and not with every event.
  _fileBytes = 0;
}

void AnalyticsSpecialEvents::OnCreate() {
  auto& service = Owner().RequireComponent<LocalAnalytics>();
  // Both subscriptions name the service as their owner, since it is what the lambdas refer to.
  engine::Phases().EndOfFrame.Subscribe(service, [&service] { service.Flush(); });
  engine::App().Suspending.Subscribe(service, [&service] { service.FlushAndWait(); });
}

}  // namespace sdk
