/*
 * Sends lines through the framework log and checks what arrives at a registered callback and in
 * the log file. The clock is fixed, which makes both the line prefixes and the file name
 * predictable. Lines logged before writing is switched on wait in a cache that goes into the new
 * file.
 */
#include <thread>

#include "foundation/log/Log.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

class FrameworkLog : public EngineTest {
 protected:
  FrameworkLog() {
    host.SetLocalTime(LocalTime::From({2027, 3, 4, 14, 5, 9}));
    Log::SetEnabledInfo(true);
    Log::SetLogCallback(true);
    Log::RegisterLogCallback([this](const std::string& line, const std::string&, LogKind) { lines.push_back(line); });
    Log::Initialize();
  }

  // The name uses a two-digit year and a twelve-hour clock, so 14:05 in 2027 becomes
  // "27_..._02_05".
  std::string File() const { return dataFolder.Read("Orehold_game_log_27_3_4_02_05.txt"); }

  std::vector<std::string> lines;
};

TEST_F(FrameworkLog, TakesEnabledLevelsAndTheEnginesFailuresUntilItIsDestroyed) {
  Log::SetWriteLog(true);
  Log::Info("a");
  Log::Error("switched off");
  LogWarning("no failure");
  WriteLog({LogKind::Exception, "b", "trace"});
  Log::Destroy();
  // Initialising again after Destroy does not bring the old callback or file back, so "too late"
  // reaches neither.
  Log::Initialize();
  LogError("too late");

  EXPECT_THAT(lines, testing::ElementsAre("[14:05:09] [Info] a", "[14:05:09] [Exception] b"));
  // The file holds the stack trace on a line of its own. The callback gets it as a separate
  // argument, so it is missing from `lines`.
  EXPECT_EQ(File(), "[14:05:09] [Info] a\n[14:05:09] [Exception] b\ntrace\n");
  TakeErrors();
}

TEST_F(FrameworkLog, CarriesTheCacheIntoAFreshFileUnlessItHasOverflowed) {
  const std::string cached = "[14:05:09] [Info] 矿\n", next = "[14:05:09] [Info] b\n";
  // The cached line has 20 characters with its line break, though 矿 takes three bytes in UTF-8. A
  // limit of 20 therefore keeps it, and 19 drops it.
  for (const auto& [characters, expected] : {std::pair{20, cached + next}, std::pair{19, next}}) {
    Log::SetCacheSize(characters);
    Log::Info("矿");
    Log::SetWriteLog(true);
    Log::Info("b");
    // Writing must be switched off so that the next round starts a fresh file.
    Log::SetWriteLog(false);
    EXPECT_EQ(File(), expected);
  }
}

TEST_F(FrameworkLog, StaysOffWhenTheFileCannotBeMade) {
  Log::SetLogFileName("missing/log.txt");
  EXPECT_THROW(Log::SetWriteLog(true), std::runtime_error);
  EXPECT_FALSE(Log::WriteLog());
}

TEST_F(FrameworkLog, LosesNoLineOfAnotherThread) {
  std::thread other([] {
    for (int i = 0; i < 200; ++i) Log::Info("there");
  });
  for (int i = 0; i < 200; ++i, Step()) Log::Info("here");
  other.join();
  // The frames in the loop overlap with the worker's logging. This last one, after the join,
  // delivers what is still waiting and completes 200 + 200 lines.
  Step();
  EXPECT_EQ(lines.size(), 400u);
}

}  // namespace
}  // namespace orehold
