/*
 * Passes messages to the sink that a host has set, or prints them to stderr if there is none. Both
 * ways share one state, whose lock lets messages from several threads through one at a time.
 * Printing turns colour tags into terminal codes, but only if stderr is a terminal; otherwise, and
 * for a sink, the text keeps its tags.
 */
#include "engine/core/log.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct LogState {
  // Guards the sink and is held while it runs. It isn't recursive, so a sink must not call Log or
  // SetLogSink itself.
  std::mutex Mutex;
  LogSink Sink;
  // Atomic, because it is raised and read without the lock.
  std::atomic<int> Errors = 0;
};

// The one thing that outlives an engine: hosts report through it before there is one and after.
LogState& State() {
  static LogState state;
  return state;
}

std::string_view AnsiCode(std::string_view color) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kCodes{{{"red", "31"},
                                                                                         {"green", "32"},
                                                                                         {"orange", "33"},
                                                                                         {"yellow", "93"},
                                                                                         {"darkblue", "34"},
                                                                                         {"blue", "94"},
                                                                                         {"purple", "35"},
                                                                                         {"magenta", "95"},
                                                                                         {"teal", "36"},
                                                                                         {"cyan", "96"}}};
  for (const auto& [name, code] : kCodes) {
    if (name == color) return code;
  }
  return "1";  // any other colour stands out in bold
}

void Print(LogLevel level, std::string_view message) {
  static const bool isTerminal = isatty(STDERR_FILENO) != 0;
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // Put together first and written with one call, so the line goes out as a whole.
  const std::string line = prefix + (isTerminal ? ColorTagsToAnsi(message) : std::string(message)) + '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  LogState& state = State();
  // Counted before the sink is chosen, so errors that a sink swallows count too.
  if (level == LogLevel::Error) ++state.Errors;
  const std::lock_guard lock(state.Mutex);
  if (state.Sink) {
    state.Sink(level, message);
  } else {
    Print(level, message);
  }
}

int LoggedErrorCount() { return State().Errors; }

LogSink SetLogSink(LogSink sink) {
  const std::lock_guard lock(State().Mutex);
  // The caller gets the former sink and can put it back later. An empty one brings back printing
  // to stderr.
  return std::exchange(State().Sink, std::move(sink));
}

std::string ColorTagsToAnsi(std::string_view message) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  constexpr std::string_view kReset = "\033[0m";
  std::string result;
  bool isColored = false;
  while (!message.empty()) {
    // An opening tag without its `>` isn't taken for a tag and goes out character by character
    // like other text.
    const size_t tagEnd = message.starts_with(kOpen) ? message.find('>') : std::string_view::npos;
    if (tagEnd != std::string_view::npos) {
      // `<color=red>x</color>` becomes `\\033[31mx\\033[0m`.
      result += fmt::format("\033[{}m", AnsiCode(message.substr(kOpen.size(), tagEnd - kOpen.size())));
      message.remove_prefix(tagEnd + 1);
      isColored = true;
    } else if (message.starts_with(kClose)) {
      result += kReset;
      message.remove_prefix(kClose.size());
      isColored = false;
    } else {
      result += message.front();
      message.remove_prefix(1);
    }
  }
  // A colour that the message leaves open would otherwise run on into whatever the terminal shows
  // next.
  if (isColored) result += kReset;
  return result;
}

}  // namespace engine
