/*
 * Tests that saves, preferences and the lock on the data folder hold up through errors, sudden
 * stops and restarts. FaultyDisk keeps files in memory, counts the operations made on it and
 * breaks at a chosen one; a test repeats the same write or load with the fault one operation later
 * each time, until the action finishes untouched. After a fault the save is loaded again to see
 * which version survived. Small version numbers stand for the contents, and the later tests work
 * in the fixture's real folder.
 */
#include <map>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Storage = EngineTest;

// No test writes version 0, so reading 0 means that no version was found.
constexpr SaveKey<int> kVersion{"version", 0};

KeyValueFile Version(int number) {
  KeyValueFile values;
  values.Set(kVersion.name, number);
  return values;
}

/// A disk in memory that goes wrong at one chosen operation, and can lose what was not flushed.
class FaultyDisk : public Files {
 public:
  // Fails throws an error that the program can handle. Kill stops the program but keeps all that
  // was written. Both power cuts also drop unflushed bytes, and differ in whether unflushed names
  // survive.
  enum class Fault { Fails, Kill, PowerCut, PowerCutAfterNamesWereWritten };
  // Not derived from std::exception, so a handler for that type in the code under test cannot
  // swallow a stop.
  struct Stopped {};

  FaultyDisk() : Files(true) {}

  void Put(const std::string& path, const std::string& bytes) {
    flushedNames[path] = names[path] = std::make_shared<Bytes>(Bytes{bytes, bytes});
  }
  std::vector<std::string> Contents() const {
    std::vector<std::string> contents;
    for (const auto& [name, bytes] : names) contents.push_back(bytes->written);
    return contents;
  }

  /// Runs `action` with a fault at that operation. False when it made too few operations to meet it.
  bool Suffers(Fault kind, int operation, const std::function<void()>& action) {
    fault = kind;
    untilFault = operation;
    try {
      action();
    } catch (const Stopped&) {
      if (fault != Fault::Kill) CutPower(fault == Fault::PowerCutAfterNamesWereWritten);
    }
    // Operate leaves -1 once the fault has struck, while 0 or more means it was not reached. The
    // reset lets the disk work normally afterwards.
    return std::exchange(untilFault, -1) < 0;
  }

  void CutPower(bool keepNames) {
    // With the names kept, a new file that was renamed into place before its bytes were flushed
    // turns up empty.
    if (!keepNames) names = flushedNames;
    for (auto& [name, bytes] : names) bytes->written = bytes->flushed;
  }

  bool Exists(const std::string& path) override {
    Operate();
    return names.contains(path);
  }
  std::optional<std::string> Read(const std::string& path) override {
    return names.contains(path) ? std::optional(names[path]->written) : std::nullopt;
  }
  void Write(const std::string& path, std::string_view bytes) override {
    Operate();
    // A name made by Duplicate shares these bytes, so writing to one changes both. The assignment
    // also empties the flushed copy, so nothing outlasts a power cut until the next Flush.
    if (!names[path]) names[path] = std::make_shared<Bytes>();
    *names[path] = {std::string(bytes.substr(0, bytes.size() / 2))};
    // A fault here leaves half the text behind, 10 bytes of 20.
    Operate();
    names[path]->written = bytes;
  }
  void Flush(const std::string& path) override {
    Operate();
    // Flushing the folder makes names last and flushing a file makes its bytes last; a new file
    // needs both to outlive a power cut.
    if (path == "data") flushedNames = names;
    if (path != "data") names.at(path)->flushed = names.at(path)->written;
  }
  void Duplicate(const std::string& from, const std::string& to) override {
    Operate();
    names[to] = names.at(from);
  }
  void Rename(const std::string& from, const std::string& to) override {
    // The one operation is counted before anything changes, so a fault leaves the old names as
    // they were.
    Duplicate(from, to);
    names.erase(from);
  }

 private:
  struct Bytes {
    std::string written, flushed;
  };

  void Operate() {
    // With untilFault at 2, two operations pass and the third is struck, leaving -1, so a fault
    // happens only once.
    if (untilFault < 0 || untilFault-- > 0) return;
    if (fault == Fault::Fails) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    throw Stopped();
  }

  std::map<std::string, std::shared_ptr<Bytes>> names, flushedNames;
  Fault fault = Fault::Fails;
  int untilFault = -1;
};

using enum FaultyDisk::Fault;
constexpr FaultyDisk::Fault kFaults[] = {Fails, Kill, PowerCut, PowerCutAfterNamesWereWritten};

int VersionAt(Files& disk, const std::string& path) {
  return KeyValueFile::Parse(disk.Read(path).value()).Get(kVersion);
}

TEST_F(Storage, AWriteIsAllOrNothingWhereverItFailsOrStops) {
  for (const FaultyDisk::Fault fault : kFaults) {
    for (int operation = 0;; ++operation) {
      SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << " at operation " << operation);
      FaultyDisk disk;
      SaveFile file(disk, "data/save");
      file.Write(Version(1));
      file.Write(Version(2));

      bool written = false;
      if (!disk.Suffers(fault, operation, [&] { written = file.Write(Version(3)); })) {
        // The first number not reached equals the operations in a whole write, so at least six
        // places for a fault were tried.
        EXPECT_GT(operation, 5);
        disk.CutPower(false);
        EXPECT_EQ(VersionAt(disk, "data/save"), 3);
        EXPECT_EQ(VersionAt(disk, "data/save.bak"), 2);
        break;
      }
      EXPECT_FALSE(written);
      EXPECT_EQ(TakeErrors().size(), fault == Fails ? 1u : 0u);

      const int survivor = SaveFile(disk, "data/save").Load().Get(kVersion);
      EXPECT_THAT(survivor, AnyOf(2, 3));
      // If 3 survived, the backup must be 2; if 2 survived, the backup may still be 1 or already
      // be 2.
      EXPECT_THAT(VersionAt(disk, "data/save.bak"), AnyOf(2, survivor - 1));

      EXPECT_TRUE(file.Write(Version(4)));
      EXPECT_EQ(VersionAt(disk, "data/save"), 4);
      EXPECT_EQ(VersionAt(disk, "data/save.bak"), survivor);
    }
  }
}

TEST_F(Storage, RecoveryLosesNothingWhereverItFailsOrStops) {
  for (const bool backupIsGood : {true, false}) {
    for (const FaultyDisk::Fault fault : kFaults) {
      for (int operation = 0, met = true; met; ++operation) {
        SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << " at operation " << operation);
        FaultyDisk disk;
        disk.Put("data/save", "damaged");
        disk.Put("data/save.damaged-1", "damaged long ago");
        disk.Put("data/save.bak", backupIsGood ? Version(1).ToJson() : "damaged too");

        SaveFile file(disk, "data/save");
        KeyValueFile values;
        met = disk.Suffers(fault, operation, [&] { values = file.Load(); });
        // After a stop only a new SaveFile can go on, as a restarted program would. After a mere
        // error the same object must have returned usable values.
        if (fault != Fails) values = (file = SaveFile(disk, "data/save")).Load();
        EXPECT_EQ(values.Get(kVersion), backupIsGood ? 1 : 0);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(backupIsGood ? "from the last good save" : "starting fresh")));

        // Several writes turn over both the save and its backup, so damaged bytes still found
        // afterwards must lie under names of their own.
        for (const int version : {2, 3, 4}) {
          EXPECT_TRUE(file.Write(Version(version)));
          EXPECT_NE(disk.Read("data/save.bak"), "damaged");
        }
        EXPECT_THAT(disk.Contents(), AllOf(Contains("damaged"), Contains("damaged long ago")));
        EXPECT_EQ(std::ranges::count(disk.Contents(), "damaged too"), backupIsGood ? 0 : 1);
      }
    }
  }
}

TEST_F(Storage, AnUnusableSaveIsMovedAsideForTheOneBefore) {
  Files disk(true);
  const std::string path = dataFolder.Path() + "/save";
  const std::pair<std::string, const char*> cases[] = {
      {Version(2).ToJson().substr(0, 20), "cut short"},
      {"", "cut short"},
      {"gold=5", "not JSON"},
      {std::string("{}\0\0", 4), "not JSON"},
      {"{\"a\": \"\xFF\"}", "not JSON"},
      {"[]", "not a JSON object"},
      {R"({"a": 1e999})", "out of range"},
      {R"({"a": )" + std::string(100000, '['), "nested too deeply"},
  };
  int number = 0;
  for (const auto& [bytes, reason] : cases) {
    SaveFile file(disk, path);
    file.Write(Version(++number));
    // This second write pushes the numbered version into the backup, where the load must find it.
    // Each case sets one damaged file aside, so the same number also ends that file's name.
    file.Write(Version(-1));
    dataFolder.Write("save", bytes);

    EXPECT_EQ(SaveFile(disk, path).Load().Get(kVersion), number);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(reason), HasSubstr("last good save"))));
    EXPECT_EQ(disk.Read(path + ".damaged-" + std::to_string(number)), bytes);
    EXPECT_EQ(VersionAt(disk, path), number);
  }
}

TEST_F(Storage, ARemovedSaveMeansAFreshStartAndItsBackupIsKept) {
  Files disk(false);
  dataFolder.Write("save.bak", Version(7).ToJson());
  SaveFile file(disk, dataFolder.Path() + "/save");
  EXPECT_EQ(file.Load().Get(kVersion), 0);
  // The second write needs the backup's name for version 1, yet version 7 must not be lost.
  for (const int version : {1, 2}) file.Write(Version(version));
  EXPECT_EQ(dataFolder.Read("save.bak.earlier-1"), Version(7).ToJson());
}

TEST_F(Storage, ValuesAreTypedAndWhatIsNotKnownIsKept) {
  KeyValueFile file = KeyValueFile::Parse(R"({
    "line_12": {"kind": "int", "value": 5}, "half": {"kind": "int", "value": 0.5},
    "huge": {"kind": "int", "value": 2147483648}, "quoted": {"kind": "int", "value": "5"},
    "newer": {"kind": "Pet[]", "value": [{"age": 1.5}], "note": null}, "bare": 7})");
  constexpr SaveKeyFamily<int> kLine{"line_", -1};
  EXPECT_EQ(file.Get(kLine[12]), 5);
  EXPECT_EQ(file.Get(kLine[1]), -1);
  EXPECT_FALSE(file.Find<bool>("line_12"));
  // Not whole, one above the largest int, text, an unknown kind and no kind at all: none reads as
  // an int, and the last two must still be written back unchanged.
  for (const char* name : {"half", "huge", "quoted", "newer", "bare"}) EXPECT_FALSE(file.Find<int>(name)) << name;

  file.Set(kLine[12].name, 6);
  file.Set("a \"name\"", std::string("矿\n堡"));
  file.Set("list", std::vector{1, -2});
  for (const char* name : {"half", "huge", "quoted"}) file.Erase(name);
  EXPECT_EQ(file.ToJson(), R"({
  "a \"name\"": {"kind": "text", "value": "矿\n堡"},
  "bare": 7,
  "line_12": {"kind": "int", "value": 6},
  "list": {"kind": "int[]", "value": [1, -2]},
  "newer": {"kind":"Pet[]","value":[{"age":1.5}],"note":null}
}
)");
}

TEST_F(Storage, PreferencesReachTheDiskByThemselves) {
  Preferences::SetFloat("volume", 0.8f);
  Preferences::SetString("since", "today");
  RunFor(1.1);
  EXPECT_THAT(dataFolder.Read("preferences.json"), HasSubstr("volume"));

  Restart();
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.8f);
  // The value is stored as text, so asking for an int gives the default.
  EXPECT_EQ(Preferences::GetInt("since", 4), 4);
  Preferences::DeleteAll();
  Restart();
  EXPECT_FALSE(Preferences::HasKey("volume"));
}

TEST_F(Storage, ADataFolderServesOneGameAtATime) {
  const std::string folder = dataFolder.Path() + "/not/made/yet";
  std::optional<DataFolderLock> first(std::in_place, folder);
  EXPECT_THAT([&] { DataFolderLock second(folder); },
              ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("already running"), HasSubstr(folder))));
  first.reset();
  EXPECT_NO_THROW(DataFolderLock{folder});
}

}  // namespace
}  // namespace orehold
