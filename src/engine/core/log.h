// The log, and the two ways to fail: a broken precondition throws, and a guarded callback logs what it threw.
// Messages may carry <color=name>...</color> tags, which a terminal shows as colours. Safe on any thread.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Errors logged since the process started.
int LoggedErrorCount();

// Takes the messages in place of standard error, one at a time; an empty sink gives them back. Returns the old sink.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink SetLogSink(LogSink sink);

// The message with its colour tags turned into terminal escape codes.
std::string ColorTagsToAnsi(std::string_view message);

// Throws std::logic_error. The arguments are evaluated either way, so on a hot path test first and call Fail.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::logic_error(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Require(bool condition, fmt::format_string<Args...> format, Args&&... args) {
  if (!condition) Fail(format, std::forward<Args>(args)...);
}

}  // namespace engine
