#include "engine/storage/saved_file_appender.h"

#include <fmt/format.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/tasks.h"
#include "support/engine_test.h"

namespace {

using SavedFileAppenderTest = support::EngineTest;

// The workers may take the appends in any order, and be busy with other tasks meanwhile, but the file receives them as
// they were asked for, and none waits for the disk.
TEST_F(SavedFileAppenderTest, AppendsInTheOrderAskedWhateverElseTheWorkersDo) {
  const std::filesystem::path path = options.SaveDir / "log";
  std::string expected;
  {
    engine::SavedFileAppender appender(path);
    for (int line = 0; line < 200; ++line) {
      if (line % 7 == 0) engine::Tasks().Run([] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
      expected += fmt::format("{}\n", line);
      appender.Append(fmt::format("{}\n", line));
    }
    appender.WaitUntilIdle();
    EXPECT_EQ(appender.TakeOutcome(), "");
    EXPECT_EQ(appender.TakeOutcome(), std::nullopt) << "told once";
    appender.Append("last\n");
  }
  EXPECT_EQ(support::ReadFile(path), expected + "last\n") << "what was asked before the end is on disk";
}

}  // namespace
