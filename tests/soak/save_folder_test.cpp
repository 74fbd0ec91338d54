// Whatever is found in the save folder, the game starts and plays: with the last progress that can be read, with what
// it could not read still on disk, and with no more than twice the memory of a fresh start.
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/node.h"
#include "engine/storage/preference_file.h"
#include "mechanic/saveload/packed_preferences.h"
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

// A sweep over real saves of several levels: each packed value damaged in each way that its reading can fail, each
// record and each value of a fixed type made wrong, each key lost, stores just within and past each bound, and each
// file of the folder laid as a link, a folder, a pipe and a device. No start may lock the player out, lose progress
// while a good copy is there, lose more than the values that can't be read where none is, take for damage what the game
// reads without a word, write outside the folder or take more than twice the memory of a fresh start.
namespace sweep {

using Values = engine::PreferenceValues;

std::string Key(std::string_view name) { return std::string(kMechanic) + std::string(name); }

// What the player has earned, as a start reports it, and the level and the money apart.
struct Progress {
  std::string Earned;
  std::optional<int> Level;
  std::optional<int> Money;
  bool operator==(const Progress&) const = default;
};

Progress ProgressOf(const std::string& output) {
  const size_t line = output.find("{\"time\"");
  if (line == std::string::npos) return {};
  const nlohmann::json state = nlohmann::json::parse(output.substr(line, output.find('\n', line) - line));
  nlohmann::json earned = {{"level", state["level"]},
                           {"unlocked", state["unlocked"]},
                           {"upgrades", state["upgrades"]},
                           {"tutorial", state["tutorial"]["completed"]}};
  return {earned.dump(), state["level"].get<int>(), state["wallet"].get<int>()};
}

// How the game reads the store of a case: whole, as it stands; as an object of which some values can't be read; or not
// at all.
enum class Reading { Whole, Partly, Not };

// What is laid in the folder besides the store and its backup, each of them sound unless the case says otherwise.
struct Case {
  std::string Name;
  std::function<void(Values&)> Damage;                 // of the store; none leaves it sound
  std::function<void(const fs::path& save)> Lay = {};  // after the files are written
  Reading Read = Reading::Partly;
  // What the store, read as the game reads it, no longer holds: its money, its level, or other progress.
  bool LosesMoney = false;
  bool LosesLevel = false;
  bool LosesProgress = false;
};

// What lies beside the store of a case: a sound backup, none, or one damaged as the store is.
enum class Backup { Sound, None, Alike };

struct Outcome {
  bool IsLockedOut = false;
  bool HasLostProgress = false;
  bool HasWrittenOutside = false;
  double PeakMegabytes = 0;
  std::string Report;
};

std::string NumberList(int count) {
  std::string list = "0";
  for (int value = 1; value < count; ++value) list += ",0";
  return list;
}

std::string Base64(const std::string& bytes) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t at = 0; at < bytes.size(); at += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - at);
    uint32_t group = 0;
    for (size_t i = 0; i < count; ++i) group |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (16 - 8 * i);
    for (size_t i = 0; i < 4; ++i) text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 63U] : '=';
  }
  return text;
}

// A record of the inventories with one more inventory, which nothing reads, holding `values` values in all.
std::string InventoriesWithValues(const std::string& sound, size_t values) {
  const std::string junk = R"({"inventoryId":"junk","inventoryResourcesIds":[],"resourceCountersInInventory":[]})";
  std::string record = sound.substr(0, sound.size() - 2) + (sound.ends_with("[]}") ? "" : ",") + junk + "]}";
  const size_t base = engine::CountJson(record).Values;
  const std::string pad = NumberList(static_cast<int>(values - base + 1));  // the empty list counted one already
  record.insert(record.find("\"inventoryResourcesIds\":[", record.find("junk")) + 25, pad);
  return record;
}

// A compact store of the save and many keys that nothing reads, of just about `bytes` bytes.
std::string PaddedStore(const Values& save, size_t bytes) {
  std::string text = "{";
  for (const auto& [key, value] : save) {
    text += engine::WriteJson(engine::Node::Of(engine::Node::Kind::String, key)) + ":";
    text += std::visit(
                [](const auto& held) -> std::string {
                  if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                    return engine::WriteJson(engine::Node::Of(engine::Node::Kind::String, held));
                  } else {
                    return fmt::format("{}", held);
                  }
                },
                value) +
            ",";
  }
  for (int key = 0; text.size() + 32 < bytes; ++key) text += fmt::format("\"spare{:x}\":0,", key);
  text += "\"end\":0";
  text += std::string(bytes - text.size() - 1, ' ');
  return text + "}";
}

std::vector<Case> Cases(const Values& save) {
  Values store = save;
  store["c_wallet_0"] = kMoneyOfTheFile;
  std::vector<Case> cases;
  const auto set = [&](std::string name, std::string key, engine::PreferenceValue value, Reading read = Reading::Partly,
                       bool losesProgress = false) {
    cases.push_back({std::move(name),
                     [key, value](Values& values) { values[key] = value; },
                     {},
                     read,
                     key == "c_wallet_0",
                     key == "qz_current_level",
                     losesProgress});
  };
  // Each way that reading a packed array can fail or come short.
  for (const auto& [what, text] :
       std::vector<std::pair<std::string, std::string>>{{"not Base64", "AQ=A"},
                                                        {"empty", ""},
                                                        {"of a broken length", "AQUAAAD///8="},
                                                        {"of the wrong type", "AgAAAAA="}}) {
    set("remaining costs " + what, Key("unlockables_remaining_costs"), text);
  }
  set("remaining costs as a number", Key("unlockables_remaining_costs"), 5);
  for (const auto& [what, text] :
       std::vector<std::pair<std::string, std::string>>{{"not Base64", "Ag=A"},
                                                        {"empty", ""},
                                                        {"shorter than a count", "AgQAAA=="},
                                                        {"of the wrong type", "AQoAAAAAAg=="},
                                                        {"of a negative count", "Av////8="}}) {
    set("tutorial flags " + what, Key("tutorial_flags_key"), text);
  }
  set("tutorial flags shorter than their count", Key("tutorial_flags_key"), "AhQAAAAA", Reading::Whole, true);
  set("tutorial flags as a number", Key("tutorial_flags_key"), 1.5F);
  // Each record made empty, a number, broken, short of a member, with a member that no record has, and renamed.
  for (const char* record : {"current_upgrade_levels", "upgrades_last_purchased_with_money", "hired_carrier",
                             "occupied_inventory_ids:", "inventories:", "building_progress_collection:"}) {
    const std::string key = Key(record);
    set(fmt::format("{} empty", record), key, "", Reading::Whole, true);
    set(fmt::format("{} as a number", record), key, 7);
    set(fmt::format("{} broken", record), key, "{\"items\":[");
    set(fmt::format("{} renamed", record), key, "{\"itemz\":[]}", Reading::Whole, true);
    const std::string& sound = std::get<std::string>(save.at(key));
    set(fmt::format("{} with a member unknown", record), key, "{\"extra\":[1,{}]," + sound.substr(1), Reading::Whole);
    if (const size_t comma = sound.find(','); comma != std::string::npos && sound.find("[]") == std::string::npos) {
      set(fmt::format("{} short of a member", record), key, sound.substr(0, comma) + sound.substr(sound.find('}')),
          Reading::Whole, true);
    }
  }
  // Each key lost, and all of the mechanic's but the first launch.
  for (const auto& [key, value] : save) {
    cases.push_back({key + " lost",
                     [key](Values& values) { values.erase(key); },
                     {},
                     Reading::Whole,
                     key == "c_wallet_0",
                     key == "qz_current_level",
                     key.starts_with(kMechanic)});
  }
  cases.push_back({"only the consent, the level, the wallet and the first launch",
                   [](Values& values) {
                     std::erase_if(values, [](const auto& entry) {
                       return entry.first.starts_with(kMechanic) && entry.first != Key("is_first_launch");
                     });
                   },
                   {},
                   Reading::Whole,
                   false,
                   false,
                   true});
  // Each value of a fixed type made another, and keys lost as a flipped bit would lose them.
  for (const std::string& key :
       {std::string("c_wallet_0"), std::string("qz_current_level"), Key("is_first_launch"), std::string("wh_jgzh"),
        std::string("vibro_enabled"), std::string("ov_t_lp_last_tracker_level"),
        std::string("M_QZ_SHUFFLE_last_id_value_levels_collection_a")}) {
    set(key + " as a text", key, "1111");
    set(key + " as a float", key, 1111.5F);
  }
  set("a negative level", "qz_current_level", -3);
  for (const std::string& key : {std::string("c_wallet_0"), Key("unlockables_remaining_costs"),
                                 Key("current_upgrade_levels"), Key("tutorial_flags_key")}) {
    cases.push_back({key + " with a flipped bit",
                     [key](Values& values) {
                       const auto value = values.at(key);
                       values.erase(key);
                       std::string flipped = key;
                       flipped[1] ^= 4;
                       values[flipped] = value;
                     },
                     {},
                     Reading::Whole,
                     key == "c_wallet_0",
                     false,
                     key.starts_with(kMechanic)});
  }
  // Just within and just past each bound of what is read.
  const std::string inventories = std::get<std::string>(save.at(Key("inventories:")));
  cases.push_back({"a record of as many values as may be",
                   [=](Values& values) { values[Key("inventories:")] = InventoriesWithValues(inventories, 65'536); },
                   {},
                   Reading::Whole});
  set("a record of one value too many", Key("inventories:"), InventoriesWithValues(inventories, 65'537));
  for (const auto& [count, isUsable] : {std::pair(65'536, true), std::pair(65'537, false)}) {
    cases.push_back({fmt::format("{} tutorial flags", count),
                     [count](Values& values) {
                       std::vector<bool> flags;
                       const engine::PreferenceValue stored = values.at(Key("tutorial_flags_key"));
                       flags = mechanic::PackedPreferences::DecodeBoolArray("", &stored, mechanic::Reading::Strict);
                       flags.resize(count);
                       std::string bytes{2};
                       for (int i = 0; i < 4; ++i) bytes += static_cast<char>(count >> (8 * i) & 0xFF);
                       bytes.resize(5 + (count + 7) / 8);
                       for (size_t i = 0; i < flags.size(); ++i) {
                         if (flags[i]) bytes[5 + i / 8] = static_cast<char>(bytes[5 + i / 8] | 1 << i % 8);
                       }
                       values[Key("tutorial_flags_key")] = Base64(bytes);
                     },
                     {},
                     isUsable ? Reading::Whole : Reading::Partly});
  }
  // One past the bound is no store that the game wrote, but it is read where no copy is whole.
  for (const auto& [bytes, read] :
       {std::pair(size_t{384} << 10, Reading::Whole), std::pair((size_t{384} << 10) + 1, Reading::Partly)}) {
    cases.push_back({fmt::format("a store of {} bytes", bytes),
                     {},
                     [=](const fs::path& folder) { WriteFile(folder / kStore, PaddedStore(store, bytes)); },
                     read});
  }
  for (const auto& [bytes, name] :
       {std::pair(size_t{64} << 10, "as large"), std::pair((size_t{64} << 10) + 1, "larger")}) {
    cases.push_back({fmt::format("session statistics {} as may be", name),
                     {},
                     [bytes](const fs::path& folder) {
                       const auto record = monetization::EncodeSessionStats(
                           {{}, 3, monetization::UnixEpoch, {monetization::UnixEpoch}});
                       std::string file(record.begin(), record.end());
                       WriteFile(folder / kSession, file + std::string(bytes - file.size(), '\x0F'));
                     },
                     Reading::Whole});
  }
  // Each file of the folder as something else.
  const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> kinds{
      {"a link",
       [](const fs::path& path) { fs::create_symlink(path.parent_path().parent_path() / "outside" / "file", path); }},
      {"a folder", [](const fs::path& path) { WriteFile(path / "inside", "x"); }},
      {"a pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
      {"a device", [](const fs::path& path) {
         if (mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 5)) != 0) fs::create_symlink("/dev/zero", path);
       }}};
  for (const std::string_view file :
       {"preferences.json", "preferences.json.backup", "preferences.json.tmp", "preferences.json.backup.tmp",
        "preferences.json.damaged", "ovtusst", "ovtusst.tmp", "ovtusst.damaged", "analytics.jsonl", "analytics.1.jsonl",
        "analytics.jsonl.damaged"}) {
    for (const auto& [kind, lay] : kinds) {
      cases.push_back({fmt::format("{} as {}", file, kind),
                       {},
                       [file, lay](const fs::path& folder) {
                         fs::remove(folder / file);
                         lay(folder / file);
                       },
                       file != kStore ? Reading::Whole : Reading::Not});
    }
  }
  return cases;
}

// Whether some regular file of the folder holds these bytes.
bool IsOnDisk(const fs::path& folder, const std::string& bytes) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.file_size() == bytes.size() && ReadFile(entry.path()) == bytes) return true;
  }
  return false;
}

// Starts the game twice on the folder, and judges both starts against those of the sound save, and a store that has
// lost its level against how the sound save starts without it. The store is played if it can be read
// whole, and so is what can be read of it if no other copy can; otherwise a sound backup is played.
Outcome Sweep(const Case& sweepCase, Backup beside, const Values& save, const std::vector<Progress>& sound,
              const Progress& startWithoutLevel, double freshMegabytes) {
  const support::TempDir root;
  const fs::path folder = root.Path() / "save";
  const fs::path outside = root.Path() / "outside";
  Values store = save;
  store["c_wallet_0"] = kMoneyOfTheFile;
  Values backup = save;
  backup["c_wallet_0"] = kMoneyOfTheBackup;
  if (sweepCase.Damage) sweepCase.Damage(store);
  if (sweepCase.Damage && beside == Backup::Alike) sweepCase.Damage(backup);
  fs::create_directories(folder);
  WriteFile(outside / "file", StoreText(save));
  const std::string outsideBefore = ReadFile(outside / "file");
  const std::string storeText = StoreText(store);
  const std::string backupText = StoreText(backup);
  if (beside != Backup::None) WriteFile(folder / kBackup, backupText);
  WriteFile(folder / kStore, storeText);
  if (sweepCase.Lay) sweepCase.Lay(folder);
  const std::string laidStore =
      fs::is_regular_file(fs::symlink_status(folder / kStore)) ? ReadFile(folder / kStore) : "";

  const bool isStorePlayed =
      sweepCase.Read == Reading::Whole || (sweepCase.Read == Reading::Partly && beside != Backup::Sound);
  Outcome outcome;
  for (size_t start = 0; start < sound.size(); ++start) {
    Process game({BuiltProgram("playtest"), "--save-dir", folder.string()}, "start\nstate\nwait 3\nstats\n");
    const bool hasEnded = Eventually([&] { return game.Output().find("peakMemoryMB") != std::string::npos; });
    if (!hasEnded) game.Signal(SIGKILL);
    const int status = game.Wait();
    const std::string output = game.Output();
    const std::string errors = game.Errors();
    const bool isPlaying = hasEnded && status <= 1 && output.find("\"state\":\"GamePlayState\"") != std::string::npos;
    outcome.IsLockedOut |= !isPlaying;
    if (const size_t at = output.rfind("\"peakMemoryMB\":"); at != std::string::npos) {
      outcome.PeakMegabytes = std::max(outcome.PeakMegabytes, std::stod(output.substr(at + 15)));
    }
    const Progress progress = ProgressOf(output);
    bool isKept = true;
    if (isStorePlayed) {
      const std::optional<int> level = sweepCase.LosesLevel ? startWithoutLevel.Level : sound[start].Level;
      const std::optional<int> money = sweepCase.LosesLevel   ? startWithoutLevel.Money
                                       : sweepCase.LosesMoney ? 0
                                                              : kMoneyOfTheFile;
      const bool isWhole = sweepCase.Read == Reading::Whole;
      isKept = progress.Level == level && (start > 0 || progress.Money == money);
      // All that the game reads without a word is played as it stands, and the file stays where it is.
      if (isWhole && !sweepCase.LosesLevel && !sweepCase.LosesProgress)
        isKept &= progress.Earned == sound[start].Earned;
      if (isWhole) isKept &= errors.find("/preferences.json is damaged") == std::string::npos;
      // Where nothing can be read whole, each file stays, and a copy of it besides.
      if (!isWhole) isKept &= IsOnDisk(folder, laidStore) && (beside == Backup::None || IsOnDisk(folder, backupText));
    } else if (beside == Backup::Sound) {
      isKept = progress.Earned == sound[start].Earned && (start > 0 || progress.Money == kMoneyOfTheBackup);
    }
    outcome.HasLostProgress |= !isKept;
    if (!isPlaying || !isKept) {
      outcome.Report +=
          fmt::format("start {}: status {}, {} with money {}, against {}, and level {} without its level\n{}\n",
                      start + 1, status, progress.Earned, progress.Money.value_or(-1), sound[start].Earned,
                      startWithoutLevel.Level.value_or(-1), errors.substr(0, 600));
    }
  }
  std::vector<std::string> outsideNames;
  for (const auto& entry : fs::recursive_directory_iterator(outside)) outsideNames.push_back(entry.path().string());
  std::vector<std::string> rootNames;
  for (const auto& entry : fs::directory_iterator(root.Path())) rootNames.push_back(entry.path().filename());
  outcome.HasWrittenOutside =
      ReadFile(outside / "file") != outsideBefore || outsideNames.size() != 1 || rootNames.size() != 2;
  outcome.HasLostProgress |= outcome.PeakMegabytes > 2 * freshMegabytes;
  return outcome;
}

}  // namespace sweep

// A real save: what a fresh game, or the one of the fixture, holds after it has been played for a while.
sweep::Values PlayedSave(bool isFromTheFixture, int seconds) {
  const support::TempDir save;
  if (isFromTheFixture) fs::copy(FixtureDir("saved_game"), save.Path());
  Process game({BuiltProgram("playtest"), "--save-dir", save.Path()}, fmt::format("start\nplay {}\n", seconds));
  EXPECT_LE(game.Wait(), 1) << game.Errors();
  return engine::ParsePreferences(ReadFile(save.Path() / kStore));
}

TEST(SaveFolderSweep, NoDamageLocksThePlayerOutOrCostsMoreThanWhatCantBeRead) {
  std::vector<std::pair<std::string, sweep::Values>> saves{
      {"the first level, begun", PlayedSave(false, 60)},
      {"the fourth level", engine::ParsePreferences(ReadFile(FixtureDir("saved_game") + "/preferences.json"))}};
  if (SoakSeed() != 0) {
    saves.emplace_back("the second level", PlayedSave(false, 480));
    saves.emplace_back("the fourth level, played on", PlayedSave(true, 240));
  }
  const support::TempDir freshFolder;
  Process fresh({BuiltProgram("playtest"), "--save-dir", (freshFolder.Path() / "save").string()},
                "start\nstate\nwait 3\nstats\n");
  ASSERT_EQ(fresh.Wait(), 0);
  const double freshMegabytes = std::stod(fresh.Output().substr(fresh.Output().rfind("\"peakMemoryMB\":") + 15));

  int starts = 0;
  int lockouts = 0;
  int losses = 0;
  int outsideWrites = 0;
  double worstMemory = 0;
  for (const auto& [name, save] : saves) {
    SCOPED_TRACE(name);
    // How the sound save starts, twice, and how it starts without its level: at the first level, or a later one with
    // its reward if the saved building of the first is already whole.
    const auto startTwice = [](const sweep::Values& values) {
      std::vector<sweep::Progress> starts;
      const support::TempDir folder;
      WriteFile(folder.Path() / kStore, StoreText(values));
      for (int start = 0; start < 2; ++start) {
        Process game({BuiltProgram("playtest"), "--save-dir", folder.Path()}, "start\nstate\nwait 3\nstats\n");
        EXPECT_LE(game.Wait(), 1) << game.Errors();
        starts.push_back(sweep::ProgressOf(game.Output()));
      }
      return starts;
    };
    const std::vector<sweep::Progress> sound = startTwice(save);
    sweep::Values withoutLevel = save;
    withoutLevel.erase("qz_current_level");
    withoutLevel["c_wallet_0"] = kMoneyOfTheFile;
    const sweep::Progress startWithoutLevel = startTwice(withoutLevel).front();
    // Each case beside a sound backup, and each whose store can be read but not whole also with no backup and with one
    // damaged alike, where all that can be read of the store is played.
    std::vector<std::pair<sweep::Case, sweep::Backup>> cases;
    for (const sweep::Case& sweepCase : sweep::Cases(save)) {
      cases.emplace_back(sweepCase, sweep::Backup::Sound);
      if (sweepCase.Read != sweep::Reading::Partly) continue;
      cases.emplace_back(sweepCase, sweep::Backup::None);
      if (sweepCase.Damage) cases.emplace_back(sweepCase, sweep::Backup::Alike);
    }
    std::vector<std::future<sweep::Outcome>> outcomes;
    std::counting_semaphore<> workers(std::max(2U, std::thread::hardware_concurrency() / 3));
    for (const auto& [sweepCase, beside] : cases) {
      outcomes.push_back(std::async(std::launch::async, [&, sweepCase, beside] {
        workers.acquire();
        sweep::Outcome outcome = sweep::Sweep(sweepCase, beside, save, sound, startWithoutLevel, freshMegabytes);
        workers.release();
        return outcome;
      }));
    }
    for (size_t at = 0; at < cases.size(); ++at) {
      const sweep::Outcome outcome = outcomes[at].get();
      constexpr std::array<std::string_view, 3> kBesides = {"a sound backup", "no backup", "a backup damaged alike"};
      SCOPED_TRACE(fmt::format("{}, beside {}", cases[at].first.Name, kBesides.at(static_cast<int>(cases[at].second))));
      EXPECT_FALSE(outcome.IsLockedOut) << outcome.Report;
      EXPECT_FALSE(outcome.HasLostProgress) << outcome.Report;
      EXPECT_FALSE(outcome.HasWrittenOutside);
      starts += 2;
      lockouts += outcome.IsLockedOut ? 1 : 0;
      losses += outcome.HasLostProgress ? 1 : 0;
      outsideWrites += outcome.HasWrittenOutside ? 1 : 0;
      worstMemory = std::max(worstMemory, outcome.PeakMegabytes);
    }
  }
  std::cout << starts << " starts over " << saves.size() << " saves: " << lockouts << " folders locked the player out, "
            << losses << " lost progress or took too much memory, " << outsideWrites
            << " wrote outside the folder; the most memory was " << worstMemory << " MB against " << freshMegabytes
            << " MB for a fresh start" << std::endl;
}

}  // namespace
