/*
 * Builds an engine for a test over a temporary folder and drives it frame by frame. The
 * constructor diverts the log into `_log` and fills `options`, from which Restart makes the
 * engine. RunFor, RunUntil and Click all advance the game through Step, and errors still in `_log`
 * at the end fail the test.
 */
#include "support/engine_test.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/input/input.h"
#include "engine/ui/queries.h"

namespace support {

namespace fs = std::filesystem;

fs::path ProjectContentDir() { return fs::canonical("/proc/self/exe").parent_path().parent_path() / "content"; }

TempDir::TempDir() {
  std::string pattern = fs::temp_directory_path() / "orvendale-test-XXXXXX";
  // mkdtemp writes the name it chose over the X's, so `pattern` is the real path afterwards.
  engine::Require(mkdtemp(pattern.data()) != nullptr, "can't make {}", pattern);
  _path = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

std::string ReadFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

void WriteFile(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

EngineTest::EngineTest()
    : _previousSink(engine::SetLogSink(
          [this](engine::LogLevel level, std::string_view message) { _log.emplace_back(level, message); })) {
  options.ContentDirs = {_folder.Path() / "content", ProjectContentDir()};
  options.SaveDir = _folder.Path() / "save";
  // The virtual call waits in a lambda: made in this constructor, it would miss the derived
  // fixture's override.
  options.RegisterTypes = [this](engine::TypeRegistry& types) { RegisterTypes(types); };
  fs::create_directories(options.SaveDir);
}

EngineTest::~EngineTest() {
  // Quits before the sink is put back, so errors logged on the way out still count.
  Quit();
  engine::SetLogSink(std::move(_previousSink));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the test logged errors";
}

void EngineTest::Restart() {
  // Without this the old engine would live until the assignment, beside the new one.
  Quit();
  _engine = std::make_unique<engine::Engine>(options);
}

void EngineTest::WriteContent(std::string_view file, std::string_view yaml) const {
  WriteFile(_folder.Path() / "content" / (std::string(file) + ".yaml"), yaml);
}

engine::SceneObject& EngineTest::Spawn(std::string_view yaml) {
  const std::string name = "Spawned" + std::to_string(++_spawned);
  WriteContent("templates/" + name, yaml);
  return engine::Instantiate(engine::Content().Load<engine::Template>(name));
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) _engine->Step(1.0 / framesPerSecond);
}

// Rounded because 0.29 seconds at 100 frames per second comes out just under 29, and truncation
// would drop a frame.
void EngineTest::RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds * framesPerSecond))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double atMostSeconds) {
  // A condition that already holds costs no frame. It is asked again after the loop, so it must
  // not change anything.
  for (int frame = 0; frame < atMostSeconds * framesPerSecond && !condition(); ++frame) Step();
  return condition();
}

bool EngineTest::IsVisible(std::string_view name) { return engine::FindVisible(name).has_value(); }

void EngineTest::Click(std::string_view name) {
  const auto target = engine::FindVisible(name);
  // A failed assertion leaves only Click; the caller's test goes on.
  ASSERT_TRUE(target && target->Cover == nullptr) << name << " cannot be clicked";
  engine::Input().Queue(engine::PointerInput{engine::PointerChange::Pressed, target->Point});
  engine::Input().Queue(engine::PointerInput{engine::PointerChange::Released, target->Point});
  Step();
}

std::vector<std::string> EngineTest::TakeLog(engine::LogLevel level) {
  std::vector<std::string> taken;
  std::erase_if(_log, [&](const auto& entry) {
    if (entry.first == level) taken.push_back(entry.second);
    return entry.first == level;
  });
  return taken;
}

}  // namespace support
