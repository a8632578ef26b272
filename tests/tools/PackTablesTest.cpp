/*
 * Checks the packing of YAML tables into the binary tables that the game reads, and the formulas
 * that their cells may hold. Formulas are evaluated alone against a small set of definitions.
 * Tables are packed from a private copy of the game's own, with rows added or one table replaced,
 * so each complaint arises among real data and the real files stay as they are.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"
#include "support/Folders.h"
#include "tables/Formula.h"
#include "tables/PackTables.h"

namespace orehold::tables {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A copy of the game's tables to add rows to.
class Workbench {
 public:
  Workbench() {
    // The fixture folder is a link into the source tree, at tests/fixtures. Going up twice from
    // its target reaches the root, where content/tables lies.
    fs::copy(fs::read_symlink(FixtureFolder()).parent_path().parent_path() / "content/tables",
             folder.Path() + "/tables");
    for (const char* below : {"/packed/Atlas", "/Glow"}) fs::create_directories(folder.Path() + below);
    // Stands in for a packed atlas with a single sprite, which is enough to tell known icons from
    // unknown ones.
    folder.Write("packed/Atlas/index.txt", "Icons/known 0 0 0 8 8\n");
  }

  // Appends plain text to the file, so it relies on the table ending in its list of rows, indented
  // by two spaces.
  void AddRow(const std::string& table, const std::string& row) const {
    const std::string file = "tables/" + table + ".yaml";
    folder.Write(file, folder.Read(file) + "  - " + row + "\n");
  }

  /// Empty when the tables are accepted.
  std::string Complaint(bool allowMissingResources = true) const {
    try {
      PackTables(folder.Path(), folder.Path() + "/packed", allowMissingResources);
      return "";
    } catch (const ContentError& error) {
      // Only faults of the content become text; any other exception reaches the test and fails it.
      return error.what();
    }
  }

  TemporaryFolder folder;
};

// Iron and IronBar have keys, but Tin has none, so Tin can be used as text and not as a number.
// 'ring' is defined by itself.
Formulas SomeCurves() {
  Formulas formulas;
  formulas.Define(Data::Parse("base: 10\nprice(lv): base * 2 ^ (lv - 1)\nores: [Tin, Iron]\nring: ring", "Curves"));
  formulas.AddKey("Iron", 7);
  formulas.AddKey("IronBar", 9);
  return formulas;
}

TEST(Formulas, WorkOutArithmeticCurvesListsAndKeys) {
  // The cases pin down precedence and order: -2 ^ 2 is -(2 ^ 2), and 2 ^ 3 ^ 2 is 2 ^ 9. With n =
  // 3, price(n) is 10 * 2 ^ 2 = 40 and a true comparison counts as 1. In the last case ores(2) is
  // Iron, which makes the name IronBar and so its key, 9.
  const std::pair<const char*, double> cases[]{{"1 + 2 * 3 - 4 / 8", 6.5},
                                               {"10 - 3 - 2", 5},
                                               {"-2 ^ 2", -4},
                                               {"2 ^ 3 ^ 2", 512},
                                               {"(n + 4) % 5", 2},
                                               {"1.5e3", 1500},
                                               {"price(n)", 40},
                                               {"if(n >= 3, 1, 2) + (n < 3) + (n == 3)", 2},
                                               {"max(floor(2.9), min(ceil(0.1), 5))", 2},
                                               {"nice(123456)", 123000},
                                               {"nice(7.6) + nice(0)", 8},
                                               {"ores(2) + 1", 8},
                                               {"$(ores(n - 1))Bar", 9}};
  const Formulas formulas = SomeCurves();
  for (const auto& [formula, value] : cases) EXPECT_EQ(formulas.Number(formula, {{"n", 3.0}}), value) << formula;
  // Only $(...) is worked out in a text; '{0}' has to come through untouched.
  EXPECT_EQ(formulas.Text("Mine/$(lower(ores(1)))-$(price(2)) {0}", {}), "Mine/tin-20 {0}");
}

TEST(Formulas, RefuseWhatMakesNoSense) {
  const Formulas formulas = SomeCurves();
  // Among these, Tin has no key, ores(3) is past the end of a list of two, and ring would never
  // come to an end.
  for (const char* formula :
       {"", "1 +", "(1", "1 2", "12abc", "Tin", "ores(3)", "price", "min(1)", "1 / 0", "ring", "$(1"}) {
    EXPECT_THROW(formulas.Number(formula, {}), FormulaError) << formula;
  }
  EXPECT_THROW(formulas.Text("Icons/$(misspelt)", {}), FormulaError);
}

TEST(PackTables, ExpandsLoopsIntoRowsThatTheGameReads) {
  const Workbench bench;
  // Replaces the copied table. 'every' gives values to rows that do not set their own, as the
  // first row does with type_id. The loop runs over each pair of a and b, which with the first row
  // makes 1 + 2 * 2 = 5 rows.
  bench.folder.Write("tables/RebornConfig.yaml", R"(
every: {title: 第$(id)个, type_id: Offline, diamond: [5, 6]}
rows:
  - {type_id: Heal, attribute: [1, 2]}
  - for: {a: 1..2, b: [10, 20]}
    attribute: {for: {lv: 1..2}, each: a * 100 + b + lv}
)");
  ASSERT_EQ(bench.Complaint(), "");

  ConfigTable table;
  table.Read(kRecordType<RebornConfig>, bench.folder.Read("packed/Configs/RebornConfig.bin"));
  ASSERT_EQ(table.Group(1).size(), 5u);
  EXPECT_EQ(static_cast<const RebornConfig*>(table.Find(1))->type_id, GlobalProperty::Heal);
  // b changes fastest, so row 3 has a = 1 and b = 20, and its list is 100 + 20 + lv for lv 1 and
  // 2.
  const auto& third = static_cast<const RebornConfig&>(*table.Find(3));
  EXPECT_EQ(third.type_id, GlobalProperty::Offline);
  EXPECT_EQ(third.title, "第3个");
  EXPECT_THAT(third.attribute, ElementsAre(121, 122));
}

TEST(PackTables, RefusesABadRowByFileRowAndColumnAndWritesNothing) {
  // Each complaint is a regular expression that follows 'column '. Some cases need a closer look:
  // 2 ^ 31 is one more than an int can hold, and the looped chests Box1 and Box2 hold each other,
  // so the circle shows only across two rows.
  const struct {
    const char *table, *row, *complaint;
  } cases[]{
      {"LevelConfig", "{exp: 12x}", "exp: expected an operator"},
      {"LevelConfig", "{exp: 1.5}", "exp: expected a whole number"},
      {"LevelConfig", "{exp: 2 ^ 31}", "exp: expected a whole number"},
      {"LevelConfig", "{xp: 1}", "xp: LevelConfig has no such column"},
      {"LevelConfig", "{for: {lv: 5}}", "for: expected 'first..last'"},
      {"LevelConfig", "{id: 9999}", "id: ids must run"},
      {"LevelConfig", "{sub_id: 2}", "sub_id: every row must be in the group"},
      {"LevelConfig", "{key: Coins}", "key: the name 'Coins' is already taken"},
      {"BuffConfig", "{type: 3}", "type: 3 is not one of its kinds"},
      {"DayRewardConfig", "{itemId: 9999}", "itemId: ItemConfig has no row 9999"},
      {"DayRewardConfig", "{itemId: Nothing}", "itemId: nothing is called 'Nothing'"},
      {"MonsterCreateCfg", "{monsterIds: [1, 2], monsterNums: [1], formationID: 1}", "monsterNums: must be as long"},
      {"MonsterCreateCfg", "{monsterIds: 1}", "monsterIds: .*expected a list"},
      {"GrowthConfig", "{upgradeGold: 1, skillIDs: [1]}", "skillIDs: needs a basic and a special skill"},
      {"GrowthConfig", "{upgradeGold: 1, upgradeAd: 1, skillIDs: [1, 1]}", "upgradeGold: a level has exactly one"},
      {"ProduceLineCfg", "{summoner: 9999}", "summoner: SummonerCfg has no row with the sub_id 9999"},
      {"ProduceLineCfg", "{summoner: 1}", "id: the line is in no fetter group"},
      {"ItemConfig", "{type: Chest, values: [9999, 1]}", "values: ItemConfig has no row 9999"},
      {"ItemConfig", "{for: {n: 1..2}, key: Box$(n), type: Chest, values: [Box$(3 - n), 1]}",
       "values: the chest contains itself"},
      {"ChallengeBossCfg", "{bossID: LavaKing, bossDropID: Coins}", "bossDropID: must be a chest"},
  };
  for (const auto& [table, row, complaint] : cases) {
    // A fresh copy for each case keeps one bad row from hiding the next.
    const Workbench bench;
    bench.AddRow(table, row);
    EXPECT_THAT(bench.Complaint(), ContainsRegex(std::string(table) + ".yaml:[0-9]+: row [0-9]+, column " + complaint))
        << row;
    // The workbench makes no Configs folder, so finding one would mean that something was written
    // before the fault was met.
    EXPECT_FALSE(fs::exists(bench.folder.Path() + "/packed/Configs")) << row;
  }
}

TEST(PackTables, FindsResourcesInTheAtlasInFilesAndAmongVariants) {
  const Workbench bench;
  bench.folder.Write("Glow/Whole.yaml", "{}");
  bench.folder.Write("Glow/Family.yaml", "variants: {1: {}}");
  // Family has only variant 1, so Family/2 is missing, while the empty name is allowed and asks
  // for nothing. 'Icons/know' is the beginning of a known sprite's name, which must not be enough
  // to match.
  bench.AddRow("BuffConfig", "{type: ED, icon: Icons/known, effects: [Glow/Whole, Glow/Family/1, Glow/Family/2, '']}");
  bench.AddRow("BuffConfig", "{type: ED, icon: Icons/know}");

  const std::string complaint = bench.Complaint(false);
  EXPECT_THAT(complaint, HasSubstr("column effects: there is no template or asset 'Glow/Family/2'"));
  EXPECT_THAT(complaint, HasSubstr("column icon: there is no sprite 'Icons/know'"));
  // The empty choice at the end of the pattern also makes sure that '' is not reported as missing.
  EXPECT_THAT(complaint, Not(ContainsRegex("'(Glow/Whole|Glow/Family/1|Icons/known|)'")));
  EXPECT_EQ(bench.Complaint(true), "");
}

}  // namespace
}  // namespace orehold::tables
