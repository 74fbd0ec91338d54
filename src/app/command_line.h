// What the game and its tools share as programs: reading options, finding the content, and ending with a clear message.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace app {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadUsage = 2;

// A mistake in what the user typed.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments that no one has taken yet. Options are taken before operands.
class CommandLine {
 public:
  explicit CommandLine(std::vector<std::string> arguments);

  bool TakeFlag(std::string_view name);
  // The value of `--name VALUE` or `--name=VALUE`.
  std::optional<std::string> TakeOption(std::string_view name);
  std::optional<std::string> TakeOperand();
  // Throws UsageError if anything is left.
  void Finish() const;

 private:
  std::vector<std::string> _arguments;
};

// These throw UsageError unless the whole text is a value within range.
long long ParseInteger(std::string_view text, long long lowest, long long highest);
double ParseNumber(std::string_view text, double lowest, double highest);
engine::Int2 ParseSize(std::string_view text);  // such as 720x1280

// The folders of `--content`, the first laid over the rest, or else the nearest `content` above the running program.
std::vector<std::filesystem::path> TakeContentFolders(CommandLine& commandLine);

// Answers `--help` with `usage`, else gives the exit status of `run`. An exception that leaves `run` becomes one line
// on standard error and a failing status.
int RunProgram(int argc, char** argv, std::string_view usage, const std::function<int(CommandLine&)>& run);

}  // namespace app
