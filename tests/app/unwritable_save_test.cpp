#include <sys/resource.h>

#include <csignal>

#include "app/game_test.h"
#include "engine/storage/preferences.h"
#include "shell/states/game_state.h"

namespace {

using namespace support;
using namespace testing;

class UnwritableSaveTest : public GameTest {
 protected:
  // The store, the session statistics and the analytics events all fail to be written, each reported once.
  void ExpectOneReportAndPlayGoingOn() {
    Play();
    for (int save = 0; save < 3; ++save) {
      Wallet().Add(5);
      engine::Preferences().FlushAndWait();
      RunFor(1);
    }
    EXPECT_EQ(Count<shell::GamePlayState>(), 1);
    EXPECT_FALSE(engine::App().ExitStatus());
    Quit();
    // Each for itself, so that none hides a failure to save progress.
    EXPECT_THAT(TakeErrors(),
                UnorderedElementsAre(
                    HasSubstr("session statistics cannot be saved"), HasSubstr("Analytics events cannot be written"),
                    AllOf(HasSubstr("Progress cannot be saved"), HasSubstr(options.SaveDir.string()))));
    EXPECT_THAT(TakeLog(engine::LogLevel::Warning), IsEmpty());
  }
};

TEST_F(UnwritableSaveTest, AReadOnlyFolderIsReportedOnce) {
  options.SaveDir = "/proc/self";  // which refuses even the superuser
  ExpectOneReportAndPlayGoingOn();
}

TEST_F(UnwritableSaveTest, AFullFolderIsReportedOnce) {
  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  const rlimit full{0, roomy.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  ExpectOneReportAndPlayGoingOn();
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, handler);
}

}  // namespace
