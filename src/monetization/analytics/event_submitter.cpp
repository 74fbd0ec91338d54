/*
 * Turns events into log lines and passes them along the chain. Text is put together on the calling
 * thread, and only the finished string is queued for the main thread, where the engine's log is
 * called. The decorator adds nothing itself: it forwards to the submitter it owns.
 */
#include "monetization/analytics/event_submitter.h"

#include <fmt/format.h>

#include <variant>

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "monetization/analytics/main_thread_dispatcher.h"

namespace monetization {
namespace {

struct TextOf {
  std::string operator()(std::monostate /*missing*/) const { return {}; }
  // Preferred over the generic overload for a bool, which fmt would print in lower case.
  std::string operator()(bool value) const { return value ? "True" : "False"; }
  std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

void LogOnMainThread(std::string text) {
  MainThreadDispatcher::Enqueue(
      [text = std::move(text)] { engine::LogInfo("<color=teal>UAnalytics Event:</color> {}", text); });
}

}  // namespace

std::string ValueText(const sdk::FieldValue& value) { return std::visit(TextOf{}, value); }

void DebugLogEventSubmitter::SubmitEvent(const std::string& eventCode, const std::optional<EventArgs>& args) const {
  LogOnMainThread(fmt::format("{} \nArgs:\n{}", eventCode, ArgsToString(args)));
}

void DebugLogEventSubmitter::SubmitEvent(const std::string& eventCode) const { LogOnMainThread("Event: " + eventCode); }

std::string DebugLogEventSubmitter::ArgsToString(const std::optional<EventArgs>& args) {
  // Absent arguments read "null", while an empty list gives an empty string.
  if (!args) return "null";
  std::string text;
  for (const auto& [key, value] : *args) {
    // The line break goes before each entry but the first, as in "[level_number | 7]" followed by
    // "[attempt_run | 2]" on the next line.
    text += fmt::format("{}[{} | {}]", text.empty() ? "" : "\n", key, ValueText(value));
  }
  return text;
}

void EventSubmitterDecorator::SubmitEvent(const std::string& eventCode, const std::optional<EventArgs>& args) const {
  // Without an inner submitter the event ends here.
  if (_eventSubmitter) _eventSubmitter->SubmitEvent(eventCode, args);
}

void EventSubmitterDecorator::SubmitEvent(const std::string& eventCode) const {
  if (_eventSubmitter) _eventSubmitter->SubmitEvent(eventCode);
}

void ASOEventSubmitterDecoratorFactory::Describe(engine::Fields& fields) {
  fields("initialisationOrder", _initialisationOrder);
}

void AMBEventSubmitterDecoratorFactory::Describe(engine::Fields& fields) {
  fields("initialisationOrder", _initialisationOrder);
}

}  // namespace monetization
