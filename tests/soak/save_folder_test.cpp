// Whatever is found in the save folder, the game starts and plays: with the last progress that can be read, with what
// it could not read still on disk, and with no more than twice the memory of a fresh start.
#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/preference_file.h"
#include "monetization/analytics/session_stats_data.h"
#include "soak/mutator.h"
#include "soak/soak.h"
#include "support/process.h"

namespace {

using namespace support;
using namespace testing;
namespace fs = std::filesystem;

constexpr std::string_view kStore = "preferences.json";
constexpr std::string_view kBackup = "preferences.json.backup";
constexpr std::string_view kSession = "ovtusst";
constexpr int kMoneyOfTheFile = 1111;  // told apart from the backup's by the wallet
constexpr int kMoneyOfTheBackup = 2222;
constexpr std::string_view kMechanic = "arcade_idle_mechanic:";

std::string StoreText(engine::PreferenceValues values) {
  const support::TempDir scratch;
  engine::SavePreferences(scratch.Path(), {values});
  return ReadFile(scratch.Path() / kStore);
}

std::string SavedGame(int money) {
  engine::PreferenceValues values = engine::ParsePreferences(ReadFile(FixtureDir("saved_game") + "/preferences.json"));
  values["c_wallet_0"] = money;
  return StoreText(values);
}

// What a file of the folder is made of, and whether the game can use it. One it may not read is laid as it is and
// then closed to everyone but its owner.
struct Kind {
  enum Outcome { Usable, Unusable, Unknown };

  std::string Name;
  Outcome Use = Unusable;
  std::function<std::string(Mutator&)> Bytes;  // of a regular file; none for what is laid by `Lay`
  std::function<void(const fs::path&)> Lay = {};
  bool IsRefused = false;
};

std::vector<Kind> StoreKinds(int money) {
  const std::string sound = SavedGame(money);
  const auto withValue = [money](std::string_view key, std::string value) {
    engine::PreferenceValues values = engine::ParsePreferences(SavedGame(money));
    values[std::string(kMechanic) + std::string(key)] = std::move(value);
    return StoreText(values);
  };
  return {
      {"missing", Kind::Unusable, {}, [](const fs::path&) {}},
      {"sound", Kind::Usable, [=](Mutator&) { return sound; }},
      {"damaged", Kind::Unknown, [=](Mutator& mutator) { return mutator.Text(sound); }},
      {"flipped", Kind::Unknown, [=](Mutator& mutator) { return mutator.Bytes(sound); }},
      {"not Base64", Kind::Unusable, [=](Mutator&) { return withValue("unlockables_remaining_costs", "AQ=A"); }},
      {"a bad flag count", Kind::Unusable, [=](Mutator&) { return withValue("tutorial_flags_key", "Av////8="); }},
      {"bad JSON", Kind::Unusable, [=](Mutator&) { return withValue("inventories:", "{\"items\":[{"); }},
      {"nested deeply", Kind::Unusable, [=](Mutator&) { return withValue("hired_carrier", std::string(5000, '[')); }},
      {"a record of many values", Kind::Unusable,
       [=](Mutator&) {
         std::string zeros = "0";
         while (zeros.size() < (size_t{300} << 10)) zeros += ",0";
         return withValue("inventories:", R"({"items":[{"inventoryId":"x","inventoryResourcesIds":[)" + zeros + "]}]}");
       }},
      {"one big array", Kind::Unusable,
       [](Mutator&) {
         std::string text = "{\"a\":[0";
         while (text.size() < (size_t{16} << 20)) text += ",0";
         return text + "]}";
       }},
      {"many keys", Kind::Unusable,
       [](Mutator&) {
         std::string text = "{";
         for (int key = 0; key < 900'000; ++key) text += fmt::format("\"{}\":0,", key);
         return text + "\"last\":0}";
       }},
      {"many keys, just small enough", Kind::Unknown,
       [](Mutator&) {  // the store that takes the most memory to read
         std::string text = "{";
         for (int key = 0; text.size() < (size_t{376} << 10); ++key) text += fmt::format("\"{:x}\":0,", key);
         return text + "\"last\":0}";
       }},
      {"empty", Kind::Unusable, [](Mutator&) { return std::string(); }},
      {"a folder", Kind::Unusable, {}, [](const fs::path& path) { WriteFile(path / "inside", "x"); }},
      {"endless", Kind::Unusable, {}, [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
      {"not to be read", Kind::Unusable, [=](Mutator&) { return sound; }, {}, true},
  };
}

std::vector<Kind> SessionKinds() {
  using namespace monetization;
  const auto bytes = EncodeSessionStats({{}, 3, UnixEpoch, {UnixEpoch}});
  const std::string sound(bytes.begin(), bytes.end());
  return {
      {"missing", Kind::Unusable, {}, [](const fs::path&) {}},
      {"sound", Kind::Usable, [=](Mutator&) { return sound; }},
      {"flipped", Kind::Unknown, [=](Mutator& mutator) { return mutator.Bytes(sound); }},
      {"with a 15 MB tail", Kind::Unusable, [=](Mutator&) { return sound + std::string(size_t{15} << 20, '\x0F'); }},
      {"a folder", Kind::Unusable, {}, [](const fs::path& path) { WriteFile(path / "inside", "x"); }},
      {"not to be read", Kind::Unusable, [=](Mutator&) { return sound; }, {}, true},
  };
}

struct Folder {
  const Kind* Store;
  const Kind* Backup;
  const Kind* Session;

  std::string Name() const {
    return fmt::format("file {}, backup {}, session {}", Store->Name, Backup->Name, Session->Name);
  }
  bool IsRefused() const { return Store->IsRefused || Backup->IsRefused || Session->IsRefused; }
};

struct Start {
  int Status = 0;
  std::string Output;
  double PeakMegabytes = 0;
};

class SaveFolderTest : public Test {
 protected:
  // Starts the game on the folder, looks at it and lets it play for a few seconds as it stands.
  Start StartOn(bool isWithoutPrivileges) const {
    std::optional<WithoutPrivileges> ordinaryUser;
    if (isWithoutPrivileges) ordinaryUser.emplace();
    Process game({BuiltProgram("playtest"), "--save-dir", _save.string()}, "start\nstate\nwait 3\nstate\nstats\n");
    Start start{.Status = game.Wait(), .Output = game.Output()};
    constexpr std::string_view kPeak = "\"peakMemoryMB\":";
    if (const size_t at = start.Output.rfind(kPeak); at != std::string::npos) {
      start.PeakMegabytes = std::stod(start.Output.substr(at + kPeak.size()));
    }
    return start;
  }

  // Gives the bytes of the files that the game reads and can't use, which must stay on disk somewhere in the folder.
  // What it can use, it may rewrite.
  std::vector<std::string> Lay(const Folder& folder, Mutator& mutator) const {
    fs::remove_all(_save);
    fs::create_directories(_save);
    std::vector<std::string> laid;
    const std::pair<const Kind*, std::string_view> files[] = {
        {folder.Store, kStore}, {folder.Backup, kBackup}, {folder.Session, kSession}};
    for (const auto& [kind, name] : files) {
      const fs::path path = _save / name;
      if (kind->Lay) {
        kind->Lay(path);
        continue;
      }
      const std::string bytes = kind->Bytes(mutator);
      WriteFile(path, bytes);
      if (kind->IsRefused) fs::permissions(path, fs::perms::none);
      // A backup is read only when the file can't be used, and is otherwise replaced by it in time.
      const bool isRead = kind != folder.Backup || folder.Store->Use == Kind::Unusable;
      if (isRead && (kind->Use == Kind::Unusable || kind->IsRefused)) laid.push_back(bytes);
    }
    // A game started WithoutPrivileges must still be able to write what is not closed to it.
    fs::permissions(_save, fs::perms::all);
    fs::permissions(_folder.Path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    return laid;
  }

  // Whether some regular file of the folder holds these bytes.
  bool IsOnDisk(const std::string& bytes) const {
    for (const auto& entry : fs::recursive_directory_iterator(_save)) {
      if (entry.is_regular_file() && entry.file_size() == bytes.size() && ReadFile(entry.path()) == bytes) return true;
    }
    return false;
  }

  // Whether some store of the folder still holds the money that tells one file from the other.
  bool HoldsMoney(int money) const {
    const std::string wallet = fmt::format("\"c_wallet_0\": {}", money);
    for (const auto& entry : fs::directory_iterator(_save)) {
      if (!entry.is_regular_file()) continue;
      const std::string text = ReadFile(entry.path());
      const size_t at = text.find(wallet);
      if (at != std::string::npos && std::string_view(",\n").find(text[at + wallet.size()]) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  support::TempDir _folder;
  fs::path _save = _folder.Path() / "save";
};

TEST_F(SaveFolderTest, NeverLocksThePlayerOutNorLosesWhatCouldNotBeRead) {
  const std::vector<Kind> files = StoreKinds(kMoneyOfTheFile);
  const std::vector<Kind> backups = StoreKinds(kMoneyOfTheBackup);
  const std::vector<Kind> sessions = SessionKinds();
  std::vector<Folder> folders;
  for (const Kind& file : files) {
    for (const Kind& backup : backups) {
      for (const Kind& session : sessions) folders.push_back({&file, &backup, &session});
    }
  }
  engine::Random random(SoakSeed());
  Mutator mutator(random.Next());
  const int tried = std::min(SoakAmount(12, 1000), static_cast<int>(folders.size()) * 4);

  const Start fresh = [&] {
    fs::remove_all(_save);
    return StartOn(false);
  }();
  ASSERT_EQ(fresh.Status, 0) << fresh.Output;
  ASSERT_GT(fresh.PeakMegabytes, 0);

  int lockouts = 0;
  int losses = 0;
  double worstMemory = 0;
  std::string worstFolder;
  // First the emptiest folder, the one most closed to the game and the one that costs it the most memory.
  const auto costliest = std::ranges::find_if(folders, [](const Folder& folder) {
    return folder.Store->Name.starts_with("many keys,") && folder.Backup->Name.starts_with("many keys,");
  });
  const std::array<const Folder*, 3> first = {&folders.front(), &folders.back(), &*costliest};
  for (int attempt = 0; attempt < tried; ++attempt) {
    const Folder& folder = attempt < std::ssize(first) ? *first[attempt] : Pick(folders, random);
    SCOPED_TRACE(folder.Name());
    const std::vector<std::string> laid = Lay(folder, mutator);
    // A second start must find what the first kept aside, and keep it.
    for (int start = 0; start < 2; ++start) {
      const Start run = StartOn(folder.IsRefused());
      if (run.PeakMegabytes > worstMemory) {
        worstMemory = run.PeakMegabytes;
        worstFolder = fmt::format("{}, start {}", folder.Name(), start + 1);
      }
      const bool isPlaying = run.Status <= 1 && run.Output.find("\"state\":\"GamePlayState\"") != std::string::npos;
      EXPECT_TRUE(isPlaying) << "status " << run.Status << ": " << run.Output.substr(0, 300);
      EXPECT_LE(run.PeakMegabytes, 2 * fresh.PeakMegabytes);
      lockouts += isPlaying ? 0 : 1;

      const bool isFileUsed = folder.Store->Use == Kind::Usable && !folder.Store->IsRefused;
      const bool isBackupUsed = !isFileUsed && folder.Store->Use != Kind::Unknown &&
                                folder.Backup->Use == Kind::Usable && !folder.Backup->IsRefused;
      if (start == 0 && isFileUsed) {
        EXPECT_THAT(run.Output, HasSubstr(fmt::format("\"wallet\":{}", kMoneyOfTheFile)));
      }
      if (start == 0 && isBackupUsed) {
        EXPECT_THAT(run.Output, HasSubstr(fmt::format("\"wallet\":{}", kMoneyOfTheBackup)));
      }
      bool isLost = isBackupUsed && !HoldsMoney(kMoneyOfTheBackup);
      for (const std::string& bytes : laid) isLost = isLost || !IsOnDisk(bytes);
      EXPECT_FALSE(isLost) << "a file that was there is gone or changed";
      losses += isLost ? 1 : 0;
    }
  }
  std::cout << tried << " save folders were started twice each: " << lockouts << " starts locked the player out, "
            << losses << " lost a file; the most memory was " << worstMemory << " MB (" << worstFolder << "), against "
            << fresh.PeakMegabytes << " MB for a fresh start" << std::endl;
}

TEST(SessionFile, ChangesNothingOfHowASeedPlays) {
  const std::array<support::TempDir, 2> saves;
  const auto bytes = monetization::EncodeSessionStats({{}, 3, monetization::UnixEpoch, {monetization::UnixEpoch}});
  WriteFile(saves[1].Path() / kSession, std::string(bytes.begin(), bytes.end()));
  const auto play = [](const support::TempDir& save) {
    return Process({BuiltProgram("playtest"), "--save-dir", save.Path()}, "start\nplay 30\nstate\n");
  };
  Process without = play(saves[0]);
  Process with = play(saves[1]);
  EXPECT_EQ(without.Wait(), 0);
  EXPECT_EQ(with.Wait(), 0);
  EXPECT_THAT(without.Output(), HasSubstr("GamePlayState"));
  EXPECT_EQ(without.Output(), with.Output());
}

// Sets every amount and level of a saved record to the most that an int holds.
void Maximise(nlohmann::json& record) {
  constexpr int kMost = std::numeric_limits<int>::max();
  for (auto& [name, member] : record.items()) {
    if (member.is_number() && (name == "value" || name == "maxOccupiedId")) member = kMost;
    if (member.is_array() && name.find("Counters") != std::string::npos) {
      for (auto& amount : member) amount = kMost;
    } else if (member.is_structured()) {
      Maximise(member);
    }
  }
}

TEST(SaveAtTheLimits, IsPlayedByTheBotWithNothingOverflowing) {
  engine::PreferenceValues values = engine::ParsePreferences(ReadFile(FixtureDir("saved_game") + "/preferences.json"));
  for (auto& [key, value] : values) {
    auto* text = std::get_if<std::string>(&value);
    if (text == nullptr || !text->starts_with('{')) continue;
    nlohmann::json record = nlohmann::json::parse(*text);
    Maximise(record);
    *text = record.dump();
  }
  const std::string most = std::to_string(std::numeric_limits<int>::max());
  values["c_wallet_0"] = std::numeric_limits<int>::max();
  values[std::string(kMechanic) + "unlockables_remaining_costs"] = "Af///3////9/////fw==";  // three of them
  const support::TempDir saves;
  WriteFile(saves.Path() / kStore, StoreText(values));

  Process playtest({BuiltProgram("playtest"), "--save-dir", saves.Path()}, "start\nplay 60\nstate\npace\n");
  EXPECT_LE(playtest.Wait(), 1) << playtest.Errors();
  EXPECT_THAT(playtest.Output(), HasSubstr("\"wallet\":" + most));
  EXPECT_THAT(playtest.Errors(), Not(HasSubstr("runtime error")));
}

}  // namespace
