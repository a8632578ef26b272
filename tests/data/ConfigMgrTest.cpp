/*
 * Feeds hand-made bytes to the config manager and checks how tables are read, linked and kept when
 * they are damaged or absent. Offer puts a table where the manager looks for it and has to come
 * before the first lookup, because a table is kept once it is loaded. The fixture collects log
 * lines, so that a test can check what was reported and how often. The TableEncoding tests need no
 * manager and call the readers and writers directly on a string and a running index.
 */
#include <fmt/core.h>

#include "data/config/ConfigMgr.h"
#include "data/config/GameConfig.h"
#include "data/config/TableEncoding.h"
#include "foundation/log/Log.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class ConfigMgrTest : public EngineTest {
 protected:
  ConfigMgrTest() {
    Log::SetEnabledError(true);
    Log::SetLogCallback(true);
    Log::RegisterLogCallback(
        [this](const std::string& line, const std::string&, LogKind) { frameworkLog.push_back(line); });
  }

  template <class T>
  static void Offer(std::string bytes) {
    Resources::Provide(std::string(T::kInfo.Path) + ".bin", std::move(bytes));
  }

  // A table made only of whole numbers can be written this way: the first number is the count of
  // records, and their fields follow in order without separators.
  static std::string Ints(std::initializer_list<int> numbers) {
    std::string bytes;
    for (const int number : numbers) WriteIntU(bytes, number);
    return bytes;
  }

  ConfigMgr& tables = ConfigMgr::Instance();
  std::vector<std::string> frameworkLog;
};

TEST_F(ConfigMgrTest, ReadsATableWrittenByteByByte) {
  // The literal needs its s suffix: it is full of zero bytes, and as a plain C string it would end
  // at the first. The expected sub_id of 258 does not fit in one byte, so it also shows the order
  // of the bytes. What follows the counted record is ignored.
  Offer<SummonerCfg>(
      "\1\0\0\0"              // one record
      "\7\0\0\0\2\1\0\0"      // id, sub_id
      "\xFF\xFF\xFF\xFF"      // lv
      "\3\0\0\0\xE7\x9F\xBF"  // res
      "\0\0\0\0\0\0\x04\x40"  // upgradeGold
      "\1\0\0\0\2\0\0\0"      // upgradeAd, upgradeDiamod
      "\3\0\0\0"              // upgradeLine
      "\0\0\xC0\x3F"          // cd
      "\4\0\0\0\5\0\0\0"      // maxNum, minerID
      "\0\0\0\0\0\0\x24\x40"  // minerOutput
      "\0\0\0\0"              // icon
      "left over"s);
  EXPECT_EQ(tables.RequireConfig<SummonerCfg>(7).ToString(),
            "id:7\n sub_id:258\n lv:-1\n res:矿\n upgradeGold:2.5\n upgradeAd:1\n upgradeDiamod:2\n upgradeLine:3\n "
            "cd:1.5\n maxNum:4\n minerID:5\n minerOutput:10\n icon:");
  // The two lookups differ for an unknown id: GetConfig answers null, while RequireConfig throws.
  EXPECT_EQ(tables.GetConfig<SummonerCfg>(1), nullptr);
  EXPECT_THROW(tables.RequireConfig<SummonerCfg>(1), std::out_of_range);
}

TEST_F(ConfigMgrTest, LinksShareTheRowsOfTheirKeyInTableOrder) {
  Offer<FetterAttCfg>(Ints({3}) + Ints({9, 5, 0, 0, 0, 0, 0}) + Ints({8, 6, 0, 0, 0, 0, 0}) +
                      Ints({7, 5, 0, 0, 0, 0, 0}));
  Offer<FetterLineConfig>(Ints({2}) + Ints({1, 1, 0, 0, 0, 5}) + Ints({2, 1, 0, 0, 0, 4}));

  const Rows<FetterAttCfg>& levels = tables.GetConfig<FetterLineConfig>(1)->fetterAttCfg;
  ASSERT_EQ(levels.size(), 2);
  // Row counts from one and the brackets from zero, so Row(1) is record 9 and levels[1] is record
  // 7: table order, not order of id. Comparing addresses shows that a link points at the table's
  // own rows and holds no copies.
  EXPECT_EQ(&levels.Row(1), tables.FindConfig<FetterAttCfg>(5));
  EXPECT_EQ(&levels[1], tables.GetConfig<FetterAttCfg>(7));
  EXPECT_THROW(levels[2], std::out_of_range);
  EXPECT_TRUE(tables.GetConfig<FetterLineConfig>(2)->fetterAttCfg.empty());
  EXPECT_THAT(tables.GetConfig<FetterLineConfig>(2)->ToString(), HasSubstr("\n fetterAttCfg:FetterAttCfg[]"));
  // A load without the cache builds rows of its own, so the same id lies at another address.
  EXPECT_NE(tables.LoadConfigNoCache<FetterAttCfg>().Find(7), &levels[1]);
}

TEST_F(ConfigMgrTest, KeepsTheFirstOfTwoRecordsWithOneId) {
  // Three records of four numbers each: id 1 with item 10, id 1 again with item 20, and id 2 with
  // item 30. The second is dropped and reported in the log, which leaves two.
  Offer<DayRewardConfig>(Ints({3, 1, 0, 10, 1, 1, 0, 20, 2, 2, 0, 30, 3}));
  EXPECT_EQ(tables.GetConfigSize<DayRewardConfig>(), 2);
  EXPECT_EQ(tables.GetConfig<DayRewardConfig>(1)->itemId, 10);
  EXPECT_EQ(tables.GetAllConfig<DayRewardConfig>().back().itemId, 30);
  EXPECT_THAT(frameworkLog, ElementsAre(HasSubstr("存在重复配置:id:1\n sub_id:0\n itemId:20\n num:2")));
}

TEST_F(ConfigMgrTest, ACutTableFailsOnceThroughItsLinksAndKeepsItsWholeRecords) {
  // The count promises two records, but the second breaks off after two of its seven numbers.
  Offer<FetterAttCfg>(Ints({2}) + Ints({1, 5, 0, 0, 0, 0, 0}) + Ints({2, 5}));
  EXPECT_THROW(tables.GetConfig<FetterLineConfig>(1), std::out_of_range);
  // Asking again does not throw a second time: the table whose links failed stays empty. The cut
  // table itself keeps the one record that was read whole.
  EXPECT_EQ(tables.GetConfigSize<FetterLineConfig>(), 0);
  EXPECT_EQ(tables.GetConfigSize<FetterAttCfg>(), 1);
}

TEST_F(ConfigMgrTest, ANegativeCountIsAnEmptyTable) {
  Offer<TalkConfig>(Ints({-3}));
  EXPECT_TRUE(tables.GetAllConfig<TalkConfig>().empty());
}

// A proper record type for which no bytes are offered.
struct Unpacked : BaseConfig {
  OREHOLD_RECORD(Unpacked, id)
};

// Has a name but declares no kInfo, the place from which Offer takes a table's path.
struct Homeless : BaseConfig {
  static constexpr std::string_view kName = "Homeless";
  void VisitFields(const FieldVisitor&) override {}
};

TEST_F(ConfigMgrTest, ATableThatIsNotThereIsReportedOnceAndStaysEmpty) {
  // The first access throws and later ones see an empty table. Homeless does not throw at all: its
  // two calls together leave one log line, which is also the only line in the log.
  EXPECT_THROW(tables.GetConfigSize<Unpacked>(), ContentError);
  EXPECT_EQ(tables.GetConfigSize<Unpacked>(), 0);

  EXPECT_EQ(tables.GetConfig<Homeless>(1), nullptr);
  EXPECT_EQ(tables.GetConfigSize<Homeless>(), 0);
  EXPECT_THAT(frameworkLog, ElementsAre(HasSubstr("加载配置失败:ExtensionX.Homeless")));
}

TEST(TableEncoding, ReadsBackWhatItWrites) {
  std::string bytes;
  // The second number needs more than 32 bits and the first tests the sign.
  WriteLongArrayU(bytes, {-1, 1LL << 40});
  WriteDoubleArrayU(bytes, {0.1});
  WriteFloatArrayU(bytes, {});
  WriteBoolArrayU(bytes, {true, false});
  WriteStringArrayU(bytes, {"", "矿堡"});
  WriteVector3U(bytes, {1, 2, 3});

  // One index runs through all the readers, so the order must be that of the writers. A reader
  // that took a byte too many or too few would spoil the next one, and the last check would catch
  // it at the end.
  int index = 0;
  EXPECT_THAT(ReadLongArrayU(bytes, index), ElementsAre(-1, 1LL << 40));
  EXPECT_THAT(ReadDoubleArrayU(bytes, index), ElementsAre(0.1));
  EXPECT_THAT(ReadFloatArrayU(bytes, index), ElementsAre());
  EXPECT_THAT(ReadBoolArrayU(bytes, index), ElementsAre(true, false));
  EXPECT_THAT(ReadStringArrayU(bytes, index), ElementsAre("", "矿堡"));
  EXPECT_EQ(ReadVector3U(bytes, index), Vec3(1, 2, 3));
  EXPECT_EQ(index, std::ssize(bytes));
}

TEST(TableEncoding, RefusesACountThatTheBytesCannotHold) {
  // Returns the text of an out_of_range error, or a word that matches no expectation if the read
  // succeeds. Another kind of exception passes through and fails the test.
  const auto fault = [](auto read, const std::string& bytes) {
    int index = 0;
    try {
      read(bytes, index);
    } catch (const std::out_of_range& error) {
      return std::string(error.what());
    }
    return std::string("nothing");
  };
  // Eight bytes follow the count, so 9 is the smallest that is too large. 1 << 30 numbers of four
  // bytes make 2^32, which would wrap to 0 in 32 bits, and the largest int would overflow if an
  // offset were added to it.
  for (const int count : {-1, 9, 1 << 30, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(count);
    std::string bytes;
    WriteIntU(bytes, count);
    bytes += "12345678";
    // A negative one is named for what it is, not taken for a size to read.
    const std::string text =
        count < 0 ? fmt::format("a text at byte 0 of a table of 12 has the length {}", count) : "cannot read";
    const std::string list =
        count < 0 ? fmt::format("a list at byte 0 of a table of 12 has the count {}", count) : "cannot read";
    EXPECT_THAT(fault(ReadStringU, bytes), HasSubstr(text));
    EXPECT_THAT(fault(ReadIntArrayU, bytes), HasSubstr(list));
    EXPECT_THAT(fault(ReadStringArrayU, bytes), HasSubstr(list));
  }
}

TEST(TableEncoding, ReplacesWhatIsNotUtf8) {
  // A sequence that is cut short becomes one mark, and a letter that interrupts it is kept. Bytes
  // that cannot start or continue a valid sequence, as in the overlong C0 80 or the surrogate ED
  // A0 80, become one mark each. Valid text of four bytes passes unchanged.
  const std::pair<const char*, const char*> cases[]{{"x\xFFy", "x\uFFFDy"},
                                                    {"\xE7\x9F", "\uFFFD"},
                                                    {"\xE7z", "\uFFFDz"},
                                                    {"\xC0\x80", "\uFFFD\uFFFD"},
                                                    {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
                                                    {"\U0001F48E", "\U0001F48E"}};
  for (const auto& [stored, text] : cases) {
    std::string bytes;
    WriteStringU(bytes, stored);
    int index = 0;
    EXPECT_EQ(ReadStringU(bytes, index), text);
  }
}

}  // namespace
}  // namespace orehold
