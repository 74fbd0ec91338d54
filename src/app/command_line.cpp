/*
 * Turns a program's arguments into checked values, and its exceptions into exit statuses.
 * RunProgram wraps the arguments in a CommandLine and hands it to the caller's function, which
 * takes what it knows. Each take erases what it returns, so Finish can refuse whatever is left.
 * Bad input throws UsageError, which RunProgram tells from other failures by its type.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>

namespace app {
namespace {

constexpr int kShortestSide = 16;  // pixels
constexpr int kLongestSide = 8192;

// from_chars uses no locale and skips no leading space, so " 5" and "+5" are refused.
template <class T>
std::optional<T> Parse(std::string_view text, T lowest, T highest) {
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The end check refuses trailing text: "12px" stops at the p. A NaN parses as a double but fails
  // the comparisons, so it is refused too.
  if (result.ec == std::errc() && result.ptr == end && value >= lowest && value <= highest) return value;
  return std::nullopt;
}

// For /a/b/game it tries /a/b/content, /a/content and /content. The loop ends at the root, which
// has no relative path.
std::filesystem::path FindContentFolder() {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  for (std::filesystem::path folder = program; folder.has_relative_path();) {
    folder = folder.parent_path();
    if (std::filesystem::is_directory(folder / "content")) return folder / "content";
  }
  throw std::runtime_error(
      fmt::format("there is no content folder near {}: name one with --content", program.string()));
}

}  // namespace

CommandLine::CommandLine(std::vector<std::string> arguments) : _arguments(std::move(arguments)) {}

// Erases every repeat, so a flag given twice leaves nothing for Finish to refuse.
bool CommandLine::TakeFlag(std::string_view name) { return std::erase(_arguments, name) > 0; }

// Takes the first match only. A repeated option stays for the next call, or for Finish.
std::optional<std::string> CommandLine::TakeOption(std::string_view name) {
  const std::string joined = fmt::format("{}=", name);
  auto argument =
      std::ranges::find_if(_arguments, [&](auto& text) { return text == name || text.starts_with(joined); });
  if (argument == _arguments.end()) return std::nullopt;

  std::string value = *argument == name ? "" : argument->substr(joined.size());
  // A following argument that starts with "--" counts as the next option, not as the value; "-5"
  // is accepted.
  if (*argument == name && argument + 1 != _arguments.end() && !argument[1].starts_with("--")) {
    // erase gives the position after the name, which is the value, so the erase below removes that
    // as well.
    argument = _arguments.erase(argument);
    value = *argument;
  }
  if (value.empty()) throw UsageError(fmt::format("{} needs a value", name));
  _arguments.erase(argument);
  return value;
}

std::optional<std::string> CommandLine::TakeOperand() {
  if (_arguments.empty() || _arguments.front().starts_with('-')) return std::nullopt;
  std::string operand = std::move(_arguments.front());
  _arguments.erase(_arguments.begin());
  return operand;
}

void CommandLine::Finish() const {
  if (!_arguments.empty()) throw UsageError(fmt::format("unexpected \"{}\" (try --help)", _arguments.front()));
}

long long ParseInteger(std::string_view text, long long lowest, long long highest) {
  if (const auto value = Parse(text, lowest, highest)) return *value;
  throw UsageError(fmt::format("\"{}\" is not a whole number from {} to {}", text, lowest, highest));
}

double ParseNumber(std::string_view text, double lowest, double highest) {
  if (const auto value = Parse(text, lowest, highest)) return *value;
  throw UsageError(fmt::format("\"{}\" is not a number from {} to {}", text, lowest, highest));
}

engine::Int2 ParseSize(std::string_view text) {
  if (const size_t cross = text.find('x'); cross != std::string_view::npos) {
    const auto width = Parse(text.substr(0, cross), kShortestSide, kLongestSide);
    // A second x lands in this half: in 20x30x40 the height text is "30x40", which Parse refuses.
    const auto height = Parse(text.substr(cross + 1), kShortestSide, kLongestSide);
    if (width && height) return {*width, *height};
  }
  throw UsageError(fmt::format("\"{}\" is not a size such as 720x1280, with sides from {} to {}", text, kShortestSide,
                               kLongestSide));
}

std::vector<std::filesystem::path> TakeContentFolders(CommandLine& commandLine) {
  std::vector<std::filesystem::path> folders;
  while (const auto folder = commandLine.TakeOption("--content")) {
    if (!std::filesystem::is_directory(*folder)) throw UsageError(fmt::format("there is no folder {}", *folder));
    folders.emplace_back(*folder);
  }
  if (folders.empty()) folders.push_back(FindContentFolder());
  return folders;
}

int RunProgram(int argc, char** argv, std::string_view usage, const std::function<int(CommandLine&)>& run) {
  try {
    CommandLine commandLine(std::vector<std::string>(argv + 1, argv + argc));
    // Help is looked for before anything else is read, so it is shown even beside a wrong option.
    if (!commandLine.TakeFlag("--help") && !commandLine.TakeFlag("-h")) return run(commandLine);
    fmt::print("{}", usage);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", std::filesystem::path(argv[0]).filename().string(), error.what());
    return dynamic_cast<const UsageError*>(&error) ? kExitBadUsage : kExitFailure;
  }
}

}  // namespace app
