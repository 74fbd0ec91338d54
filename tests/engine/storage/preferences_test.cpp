#include "engine/storage/preferences.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/tasks.h"
#include "engine/storage/files.h"
#include "engine/storage/save_folder.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace {

using namespace engine;
using namespace support;
using namespace testing;

class PreferencesTest : public EngineTest {
 protected:
  std::filesystem::path File(std::string_view suffix = "") const {
    return options.SaveDir / ("preferences.json" + std::string(suffix));
  }

  PreferenceValues OnDisk() const { return ParsePreferences(ReadFile(File())); }

  static void Save(int coins) {
    Preferences().SetInt("coins", coins);
    Preferences().FlushAndWait();
  }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesOverAQuitWithNoFlush) {
  Preferences().SetInt("int", std::numeric_limits<int>::min());
  Preferences().SetFloat("whole", 3);
  Preferences().SetFloat("tenth", 0.1F);
  Preferences().SetString("text", "{\"дом\":\n1}");
  Preferences().SetString("text ending in a backslash", "\\");
  Preferences().SetString("the text after it", "[");
  EXPECT_THROW(Preferences().SetFloat("nan", NAN), std::logic_error);
  Restart();

  EXPECT_EQ(Preferences().GetInt("int"), std::numeric_limits<int>::min());
  EXPECT_EQ(Preferences().GetFloat("whole"), 3);
  EXPECT_EQ(Preferences().GetFloat("tenth"), 0.1F);
  EXPECT_EQ(Preferences().GetString("text"), "{\"дом\":\n1}");
  EXPECT_EQ(Preferences().GetString("the text after it"), "[");
  EXPECT_EQ(Preferences().GetInt("whole", -1), -1);
  EXPECT_EQ(Preferences().GetString("absent", "fallback"), "fallback");
  EXPECT_FALSE(Preferences().HasKey("nan"));
}

TEST_F(PreferencesTest, AFlushSavesAllThatItsFrameChangedInOneWrite) {
  Preferences().SetInt("coins", 0);
  Preferences().Flush();
  Preferences().SetInt("upgrade", 1);
  Preferences().Flush();
  Preferences().SetInt("level", 2);
  Step();

  ASSERT_TRUE(Eventually([&] { return exists(File()); }));
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"coins", 0}, {"upgrade", 1}, {"level", 2}}));
  Quit();
  EXPECT_EQ(ReadFile(File(".backup")), ReadFile(File())) << "a second write would have left the first as the backup";
}

TEST_F(PreferencesTest, GoingToTheBackgroundSavesWhatTheGameStoresOnItsWayThere) {
  Preferences().SetInt("coins", 5);
  const Subscription game = App().PauseChanged.Subscribe([](bool) { Preferences().SetInt("paused", 1); });
  App().SetPaused(true);
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"coins", 5}, {"paused", 1}}));
}

TEST_F(PreferencesTest, ADamagedStoreIsKeptAsideAndTheBackupIsUsed) {
  Save(1);
  Save(2);
  const std::vector<std::string> damages = {"",
                                            "{\"coins\": 2",
                                            "[1]",
                                            "{\"a\": {}}",
                                            "{\"a\": \"\\\\\", \"b\": [1]}",
                                            "{\"a\": 4294967296}",
                                            "{\"a\": 1e300}",
                                            std::string(100'000, '['),
                                            "{\"a\": \"" + std::string(size_t{400} << 10, 'x') + "\"}"};
  const auto keptAs = [](size_t damage) { return damage == 0 ? ".damaged" : fmt::format(".damaged-{}", damage + 1); };
  for (size_t damage = 0; damage < damages.size(); ++damage) {
    SCOPED_TRACE(damages[damage].substr(0, 20));
    Restart();
    WriteFile(File(), damages[damage]);
    EXPECT_EQ(Preferences().GetInt("coins"), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json" + keptAs(damage))));
    Save(3);  // must not turn the damaged file into the backup
  }
  for (size_t damage = 0; damage < damages.size(); ++damage) {
    EXPECT_EQ(ReadFile(File(keptAs(damage))), damages[damage]) << "a later damage replaced an earlier one";
  }

  Restart();
  WriteFile(File(), "?");
  WriteFile(File(".backup"), "?");
  EXPECT_FALSE(Preferences().HasKey("coins"));
  EXPECT_THAT(TakeErrors(), SizeIs(2));
  EXPECT_EQ(ReadFile(File(".backup.damaged")), "?");
}

// Refuses every value of "bad", and takes "coins", the player's progress, as an integer.
void AddChecks() {
  AddPreferenceCheck("bad", [](const PreferenceValue&) { throw std::runtime_error("bad is bad"); });
  AddPreferenceCheck("coins", RequireStoredAs<int>, true);
}

TEST_F(PreferencesTest, AValueThatACheckRefusesDamagesTheFileAndTheBackupMustPassTheSameCheck) {
  Save(1);
  Preferences().SetInt("bad", 1);
  Save(2);
  Restart();
  AddChecks();
  EXPECT_EQ(Preferences().GetInt("coins"), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("bad is bad"), HasSubstr("kept aside"))));
  EXPECT_THAT(ParsePreferences(ReadFile(File(".damaged"))), Contains(Key("bad")));

  // The game never writes what it would refuse, so the good file and its backup stay.
  Preferences().SetInt("bad", 1);
  Save(3);
  Save(4);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad is bad")));
  EXPECT_EQ(ParsePreferences(ReadFile(File(".backup"))).at("coins"), PreferenceValue(1));
  Restart();
  AddChecks();
  EXPECT_EQ(Preferences().GetInt("coins"), 1);
  EXPECT_THROW(AddChecks(), std::logic_error) << "the store has been read without it";
}

// With no whole copy, what can be read of one is played, value by value, and both stay as they were, kept aside too.
// The file is played, unless it is no store at all, or it has lost all of the player's progress and the backup has not.
TEST_F(PreferencesTest, WhereNoCopyIsWholeWhatCanBeReadIsPlayedAndBothAreKept) {
  const std::string_view backup = R"({"bad": 1, "coins": 4, "gems": 7})";
  const struct {
    std::string_view File;
    int Coins;
    int Gems;  // 0 if it is lost
    std::string_view Lost;
  } cases[] = {{R"({"bad": 1, "coins": 5, "gems": 3, "nested": [1, {"a": "]"}], "odd": true})", 5, 3, "nested"},
               {R"({"coins": 5, "gems": 4294967296})", 5, 0, "gems"},
               {R"({"bad": 1, "gems": 3})", 4, 7, "bad"},
               {R"({"coins": "5", "gems": 3, "more": 1})", 4, 7, "bad"},
               {"{\"coins\": 5", 4, 7, "bad"}};
  for (const auto& [file, coins, gems, lost] : cases) {
    SCOPED_TRACE(file);
    Quit();
    std::filesystem::remove_all(options.SaveDir);
    WriteFile(File(), std::string(file));
    WriteFile(File(".backup"), std::string(backup));
    for (int start = 0; start < 2; ++start) {
      Restart();
      AddChecks();
      EXPECT_EQ(Preferences().GetInt("coins"), coins);
      EXPECT_EQ(Preferences().GetInt("gems"), gems);
      EXPECT_FALSE(Preferences().HasKey("bad"));
      EXPECT_THAT(TakeErrors(), Contains(HasSubstr(fmt::format("The saved value of `{}` can't be read", lost))));
      EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("No copy of the saved game can be read whole")));
      // Each is kept once, however often the game starts before it saves.
      EXPECT_EQ(ReadFile(File(".damaged")), file);
      EXPECT_EQ(ReadFile(File(".backup.damaged")), backup);
      EXPECT_FALSE(exists(File(".damaged-2")));
      EXPECT_EQ(ReadFile(File(".backup")), backup);
    }
    // What is no store at all is moved aside; the rest stays where it was until it is saved over.
    EXPECT_EQ(exists(File()), file.ends_with('}'));
    Save(6);
    EXPECT_EQ(ReadFile(File(".damaged")), file) << "the file was replaced, not written through";
    Restart();
    EXPECT_EQ(Preferences().GetInt("coins"), 6);
    EXPECT_THAT(TakeErrors(), IsEmpty());
  }
}

// A file that can't be opened for want of file handles is no damage: it stays as it is, and nothing replaces it.
TEST_F(PreferencesTest, AStoreThatCantBeOpenedNowIsLeftAsItIsAndNeverWrittenOver) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers' own checks need file handles";
#endif
  Save(1);
  Save(2);
  const std::string store = ReadFile(File());
  const std::string backup = ReadFile(File(".backup"));
  Quit();
  rlimit roomy{};
  getrlimit(RLIMIT_NOFILE, &roomy);
  const int lowest = dup(0);
  close(lowest);
  const rlimit full{static_cast<rlim_t>(lowest), roomy.rlim_max};
  setrlimit(RLIMIT_NOFILE, &full);
  Restart();
  const bool hasCoins = Preferences().HasKey("coins");
  setrlimit(RLIMIT_NOFILE, &roomy);
  EXPECT_FALSE(hasCoins);
  Save(5);
  Quit();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Too many open files"), HasSubstr("Too many open files")));
  EXPECT_EQ(ReadFile(File()), store);
  EXPECT_EQ(ReadFile(File(".backup")), backup);
  EXPECT_FALSE(exists(File(".damaged")));
  Restart();
  EXPECT_EQ(Preferences().GetInt("coins"), 2);
}

TEST_F(PreferencesTest, AStoreThatMayNotBeReadIsLeftAsItIsAndNeverWrittenOver) {
  Save(1);
  Save(2);
  using std::filesystem::perms;
  for (const auto& path : {options.SaveDir.parent_path(), options.SaveDir, File(".backup")}) {
    permissions(path, perms::others_read | perms::others_exec, std::filesystem::perm_options::add);
  }
  permissions(File(), perms::none);
  for (int start = 0; start < 2; ++start) {
    const WithoutPrivileges ordinaryUser;
    Restart();
    EXPECT_EQ(Preferences().GetInt("coins"), 1) << "the backup is the progress that can be read";
    Save(5);
    Quit();
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Permission denied"), HasSubstr("Permission denied")));
  permissions(File(), perms::owner_read);
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"coins", 2}}));
  EXPECT_EQ(ParsePreferences(ReadFile(File(".backup"))), (PreferenceValues{{"coins", 1}}));
  EXPECT_FALSE(exists(File(".damaged")));
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceLeavesTheLastGoodFileAndIsTriedAgain) {
  Save(1);
  {
    const DiskFull full;
    for (int coins = 2; coins <= 4; ++coins) Save(coins);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("cannot be saved"), HasSubstr("File too large"))));
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"coins", 1}}));
  EXPECT_FALSE(exists(File(".tmp")));

  Preferences().FlushAndWait();
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"coins", 4}}));
}

TEST_F(PreferencesTest, WhateverHoldsTheTemporaryNameIsNeitherWrittenThroughNorInTheWay) {
  const std::filesystem::path outside = options.SaveDir.parent_path() / "outside";
  WriteFile(outside, "not the game's");
  std::filesystem::create_symlink(outside, File(".tmp"));
  Save(1);
  EXPECT_EQ(ReadFile(outside), "not the game's");
  EXPECT_FALSE(is_symlink(File()));

  WriteFile(File(".tmp") / "inside", "x");
  Save(2);
  Save(3);
  EXPECT_EQ(OnDisk(), (PreferenceValues{{"coins", 3}}));
  EXPECT_EQ(ReadFile(File(".tmp.damaged") / "inside"), "x");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PreferencesTest, AnUnusableFolderIsReportedOnceForAllFilesAndPlayGoesOn) {
  options.SaveDir = "/dev/null/saves";
  Restart();
  EXPECT_FALSE(Saves().Write("statistics", "1"));
  Save(7);
  EXPECT_EQ(Preferences().GetInt("coins"), 7);
  Quit();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/dev/null/saves")));
}

TEST_F(PreferencesTest, TheFolderIsRefusedToASecondOwnerUntilTheFirstEnds) {
  Saves();
  EXPECT_THROW(SaveFolder{options.SaveDir}, SaveFolderInUse);
  Quit();
  EXPECT_NO_THROW(SaveFolder{options.SaveDir});
}

// Each missing folder of the save path is made, and synced into the one that holds it, where it can be.
TEST_F(PreferencesTest, TheSaveFolderIsMadeWithEveryMissingFolderAboveIt) {
  const std::filesystem::path root = options.SaveDir;
  for (const std::string_view path : {"a/b/saves", "a/b/saves/", "c/../d/saves"}) {
    SCOPED_TRACE(path);
    options.SaveDir = root / path;
    Restart();
    Save(1);
    EXPECT_TRUE(Saves().Write("statistics/of/launches", "1"));
    EXPECT_EQ(OnDisk().at("coins"), PreferenceValue(1));
    EXPECT_EQ(ReadFile(options.SaveDir / "statistics/of/launches"), "1");
  }
  WriteFile(root / "file", "");
  for (const std::string_view path : {"file", "file/saves"})
    EXPECT_THROW(CreateFolders(root / path), std::system_error);
}

// Long enough to take several writes of the system's, and different in each snapshot.
std::string Payload(int snapshot) {
  return std::string(100'000 + snapshot % 7, static_cast<char>('a' + snapshot % 26));
}

[[noreturn]] void FlushForever(const std::filesystem::path& path) {
  SaveFolder folder(path);
  PreferenceStore store(folder);
  for (int snapshot = store.GetInt("first") + 1;; ++snapshot) {
    store.SetInt("first", snapshot);
    store.Flush();
    store.SetString("payload", Payload(snapshot));
    store.SetInt("last", snapshot);
    store.EndFrame();
  }
}

TEST(KilledWhileFlushing, AlwaysLeavesAWholeSnapshotNoOlderThanBefore) {
  const support::TempDir folder;
  Random random(1);
  int newest = 0;
  int longestLife = 40'000;  // microseconds; it grows until a slow machine has time to save
  for (int kills = 0; kills < 60 || newest == 0; ++kills) {
    ASSERT_LT(longestLife, 10'000'000) << "nothing was ever saved";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) FlushForever(folder.Path());
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, longestLife)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const std::filesystem::path file = folder.Path() / "preferences.json";
    if (newest == 0 && !exists(file)) {
      longestLife += longestLife / 4;
      continue;
    }
    const PreferenceValues values = ParsePreferences(ReadFile(file));
    const int snapshot = std::get<int>(values.at("first"));
    ASSERT_TRUE(values == (PreferenceValues{{"first", snapshot}, {"last", snapshot}, {"payload", Payload(snapshot)}}));
    ASSERT_GE(snapshot, std::exchange(newest, snapshot));
  }
}

// A system that can't start the threads that the game needs ends the start with an error that says which, as any failed
// start ends, and waits for no thread that never ran.
TEST(StartWithoutThreads, EndsWithAnErrorThatNamesTheThread) {
  const support::TempDir folder;
  const EngineOptions options{.ContentDirs = {ProjectContentDir()}, .SaveDir = folder.Path() / "saves"};
  const std::filesystem::path report = folder.Path() / "report";
  const auto start = [&] {  // as the game starts: the engine, the save folder, and the first analytics event
    try {
      Engine engine(options);
      Preferences();
      Tasks().Run([] {});
    } catch (const std::system_error& error) {
      WriteFile(report, error.what());
      return 1;
    }
    return 0;
  };
  for (const auto& [threads, thread] : {std::pair{0, "the worker thread"}, {1, "the preference writer thread"}}) {
    SCOPED_TRACE(thread);
    EXPECT_EQ(RunWithThreadsLimited(threads, start), 1);
    EXPECT_THAT(ReadFile(report), HasSubstr(fmt::format("{} cannot be started", thread)));
  }
}

// A link is not followed, and a folder, a pipe or a device in a file's place is damage: nothing blocks, and nothing
// is read or written through it.
TEST_F(PreferencesTest, WhatIsNoRegularFileInTheStoresPlaceIsDamageAndIsNeverWrittenThrough) {
  const std::filesystem::path outside = options.SaveDir.parent_path() / "outside.json";
  const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> kinds{
      {"a link to a sound store", [&](const auto& path) { std::filesystem::create_symlink(outside, path); }},
      {"a folder", [](const auto& path) { std::filesystem::create_directories(path / "inside"); }},
      {"a pipe", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
      {"a device", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }}};
  for (const std::string_view name : {"", ".backup", ".tmp", ".backup.tmp"}) {
    for (const auto& [kind, lay] : kinds) {
      SCOPED_TRACE(fmt::format("{} as preferences.json{}", kind, name));
      Quit();
      std::filesystem::remove_all(options.SaveDir);
      Restart();
      WriteFile(outside, R"({"coins": 9})");
      Save(1);
      Save(2);
      Restart();
      std::filesystem::remove(File(std::string(name)));
      lay(File(std::string(name)));
      // The file, if it was the one laid, gives way to its backup.
      EXPECT_EQ(Preferences().GetInt("coins"), name.empty() ? 1 : 2);
      Save(3);
      Save(4);
      EXPECT_EQ(OnDisk().at("coins"), PreferenceValue(4));
      EXPECT_EQ(ParsePreferences(ReadFile(File(".backup"))).at("coins"), PreferenceValue(3));
      EXPECT_EQ(ReadFile(outside), R"({"coins": 9})");
      // What is read is kept aside, and so is a folder; anything else is only replaced.
      const bool isKept = name.empty() || kind == "a folder";
      EXPECT_EQ(std::filesystem::symlink_status(File(std::string(name) + ".damaged")).type() !=
                    std::filesystem::file_type::not_found,
                isKept);
      TakeErrors();
    }
  }
}

// The store is written so that it can be read again: past the bound, what nothing has read or written in this run is
// left out, the largest first, and a store that would be too large even so is not written at all.
TEST_F(PreferencesTest, AStoreThatWouldGrowTooLargeToBeReadLeavesOutWhatNothingReads) {
  std::string text = R"({"coins":1,"big":")" + std::string(size_t{100} << 10, 'x') + "\"";
  for (int key = 0; text.size() < (size_t{380} << 10); ++key) text += fmt::format(",\"{:x}\":0", key);
  WriteFile(File(), text + "}");
  EXPECT_EQ(Preferences().GetInt("coins"), 1);
  EXPECT_TRUE(Preferences().HasKey("10"));
  Save(2);
  EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("left out")));
  const std::string written = ReadFile(File());
  EXPECT_LE(written.size(), size_t{384} << 10);
  const PreferenceValues kept = ParsePreferences(written);
  EXPECT_FALSE(kept.contains("big")) << "the largest goes first";
  EXPECT_TRUE(kept.contains("10")) << "what is read is kept";
  EXPECT_GT(kept.size(), 10'000U) << "only as much is left out as must be";
  Restart();
  EXPECT_EQ(Preferences().GetInt("coins"), 2);

  Preferences().SetString("big", std::string(size_t{400} << 10, 'x'));
  Save(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Progress cannot be saved")));
  EXPECT_EQ(ReadFile(File()), written);
}

}  // namespace
