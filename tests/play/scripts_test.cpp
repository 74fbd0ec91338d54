/*
 * Makes one test of each .play file in the script folder and runs it through the playtest program.
 * The folder is listed when the tests are registered, so a new script needs no change here.
 */
#include <algorithm>
#include <iterator>
#include <sstream>

#include "support/process.h"

namespace {

using namespace support;
using namespace testing;

std::filesystem::path ScriptFolder() { return ProjectContentDir().parent_path() / "tests/play"; }

std::vector<std::string> ScriptNames() {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(ScriptFolder())) {
    if (file.path().extension() == ".play") names.push_back(file.path().stem());
  }
  // A directory is listed in no fixed order; sorting keeps the order of the tests stable.
  std::ranges::sort(names);
  return names;
}

// A script may begin with a line such as `# options: --seed 7 --size 1280x720`. Paths start at the project's root.
std::vector<std::string> OptionsOf(const std::filesystem::path& script) {
  constexpr std::string_view kHeading = "# options:";
  const std::string text = ReadFile(script);
  if (!text.starts_with(kHeading)) return {};
  // For `# options: --seed 7` the line break is at 19, so 19 - 10 = 9 characters are read and
  // split at spaces into `--seed` and `7`. Quotes don't hold words together.
  std::istringstream line(text.substr(kHeading.size(), text.find('\n') - kHeading.size()));
  return {std::istream_iterator<std::string>(line), {}};
}

class Script : public TestWithParam<std::string> {};

TEST_P(Script, PlaysThroughWithNoFailureAndNoError) {
  const std::filesystem::path script = ScriptFolder() / (GetParam() + ".play");
  std::vector<std::string> command = {"env", "-C", ProjectContentDir().parent_path(), BuiltProgram("playtest"), script};
  std::ranges::copy(OptionsOf(script), std::back_inserter(command));
  Process playtest(command);
  EXPECT_EQ(playtest.Wait(), 0) << playtest.Errors();
}

INSTANTIATE_TEST_SUITE_P(Play, Script, ValuesIn(ScriptNames()), [](const auto& script) {
  std::string name = script.param;
  // GoogleTest allows no hyphen in a test name. The parameter keeps its own, so the file is still
  // found.
  std::ranges::replace(name, '-', '_');
  return name;
});

}  // namespace
