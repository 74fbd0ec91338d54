// What the game and its tools share as programs: reading options, finding the content, and ending with a clear message.
#pragma once

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace app {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadUsage = 2;

// The screen that the interface is designed for, in pixels.
inline constexpr glm::ivec2 kDefaultScreenSize{720, 1280};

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
glm::ivec2 ParseSize(std::string_view text);  // such as 720x1280

// The size of `--size`, or else the default.
glm::ivec2 TakeScreenSize(CommandLine& commandLine);
// The folder of `--content`, or else the nearest `content` beside or above the running program.
std::filesystem::path TakeContentFolder(CommandLine& commandLine);

// Answers `--help` with `usage`, else gives the exit status of `run`. An exception that leaves `run` becomes one line
// on standard error and a failing status.
int RunProgram(int argc, char** argv, std::string_view usage, const std::function<int(CommandLine&)>& run);

}  // namespace app
