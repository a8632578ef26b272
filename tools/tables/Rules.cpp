/*
 * Checks the filled tables against each other and collects faults as messages instead of stopping
 * at the first. FindFaults runs an Examiner, which begins with numbering, links and references and
 * returns early if these fail, because later rules fetch rows by those numbers. On the way it also
 * fills the records of the links, so it does more than look. FindMissingResources works on its own
 * and asks the caller's tests whether a path exists.
 */
#include "tables/Rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "data/config/GameConfig.h"
#include "tables/Columns.h"

namespace orehold::tables {
namespace {

// Numbers that the rules below name directly. Kind 12 is CastleAtkSpeedBuff in ChoicesOf, and a
// buff of that kind requires row 21 of BuffConfig to exist.
constexpr int kHeroRageBuff = 21;
constexpr int kCastleRageKind = 12;
constexpr int kShopRows = 6;
constexpr int kSignInRows = 14;

/// One row under examination.
struct Place {
  // Notes the fault and returns, so code after a failed Require still runs with the bad value.
  void Require(bool holds, std::string_view column, std::string_view message) const {
    if (!holds) faults.push_back(table.Fault(row, column, message));
  }

  const AuthoredTable& table;
  int row;
  std::vector<std::string>& faults;
};

/// Hands over the value of a column in each row, or each of its entries when it is a list.
template <class T>
void ForEachValue(const Tables& tables, std::string_view qualifiedColumn, std::vector<std::string>& faults,
                  const std::function<void(const Place&, std::string_view column, const T&)>& check) {
  const std::size_t dot = qualifiedColumn.find('.');
  const AuthoredTable& table = tables.at(qualifiedColumn.substr(0, dot));
  for (int row = 1; row <= table.Size(); ++row) {
    table.Record(row).VisitFields([&](std::string_view column, FieldRef field) {
      if (column != qualifiedColumn.substr(dot + 1)) return;
      // The field must be a T or a list of T; std::get throws for another type. A single value is
      // wrapped in a vector so that both go through the same loop.
      const auto* single = std::get_if<T*>(&field);
      for (const T& value : single ? std::vector{**single} : *std::get<std::vector<T>*>(field)) {
        check({table, row, faults}, column, value);
      }
    });
  }
}

class Examiner {
 public:
  explicit Examiner(const Tables& tables) : tables(tables) {}

  std::vector<std::string> Run() {
    for (const auto& [name, table] : tables) CheckNumbering(table);
    CheckReferences();
    // The rules below follow these numbers from row to row.
    if (!faults.empty()) return faults;
    CheckPrices();
    CheckMine();
    CheckBattle();
    CheckHeroes();
    CheckItems();
    CheckProgression();
    return faults;
  }

 private:
  template <class T>
  const AuthoredTable& Table() const {
    return tables.at(T::kName);
  }
  template <class T>
  const T& Row(int row) const {
    // The cast holds because a table is filed under the name of its record class and its records
    // come from that type's create. Record throws for a row out of range, so numbers from cells
    // must be checked first.
    return static_cast<const T&>(Table<T>().Record(row));
  }

  template <class T, class Check>
  void ForEach(Check check) {
    for (int row = 1; row <= Table<T>().Size(); ++row) check(Row<T>(row), Place{Table<T>(), row, faults});
  }
  template <class T, class Test>
  int Count(Test test) {
    int count = 0;
    ForEach<T>([&](const T& record, const Place&) { count += test(record) ? 1 : 0; });
    return count;
  }
  template <class T>
  void RequireRows(int least, std::string_view why) {
    Place{Table<T>(), 0, faults}.Require(Table<T>().Size() >= least, "id", fmt::format("needs {} rows {}", least, why));
  }
  bool RequireRowOf(std::string_view target, int number, const Place& at, std::string_view column) const {
    const bool exists = number >= 1 && number <= tables.at(target).Size();
    at.Require(exists, column, fmt::format("{} has no row {}", target, number));
    return exists;
  }

  void CheckNumbering(const AuthoredTable& table) {
    for (int row = 1; row <= table.Size(); ++row) {
      const Place at{table, row, faults};
      // FillRecords numbers rows that have no 'id' cell, so this can fail only where one is
      // written. Later rules rely on it when they use an id as a row number.
      at.Require(table.Record(row).id == row, "id", "ids must run 1, 2, 3 … in the order of the rows");
      table.Record(row).VisitFields([&](std::string_view column, FieldRef field) {
        if (Link** link = std::get_if<Link*>(&field)) ResolveLink(**link, at, column);
        if (const Choices* choices = ChoicesOf(fmt::format("{}.{}", table.type.name, column))) {
          // Checked although CellReader knows the names, because a cell may hold a bare number: 3
          // in HeroConfig.type is refused, as only 1 and 2 are listed.
          const int number = *std::get<int*>(field);
          at.Require(std::ranges::count(*choices, number, &Choices::value_type::second) > 0, column,
                     fmt::format("{} is not one of its kinds", number));
        }
      });
    }
  }

  void ResolveLink(Link& link, const Place& at, std::string_view column) {
    const AuthoredTable& target = tables.at(link.table->name);
    const bool fromRoot = at.table.type.name == GameConfig::kName;
    for (int row = 1; row <= target.Size(); ++row) {
      const bool isLinked = target.Record(row).sub_id == link.key;
      // The pointers stay good because each row owns its record on the heap. They are appended
      // without clearing, so the links must be empty at the start and the same tables go through
      // FindFaults only once.
      if (isLinked) link.records.push_back(&target.Record(row));
      // With key 1 and target rows of sub_id 1, 1 and 2, the first two are linked. The third is a
      // fault only if GameConfig holds the link, since rows of other tables may each link a group
      // of their own.
      Place{target, row, faults}.Require(isLinked || !fromRoot, "sub_id",
                                         "every row must be in the group that GameConfig links");
    }
    if (link.records.empty())
      at.Require(false, column, fmt::format("{} has no row with the sub_id {}", link.table->name, link.key));
  }

  void CheckReferences() {
    RequireRows<GameConfig>(1, "to start from");
    for (const Reference& reference : References()) {
      ForEachValue<int>(tables, reference.column, faults, [&](const Place& at, std::string_view column, int number) {
        if (number != 0 || !reference.zeroIsNone) RequireRowOf(reference.target, number, at, column);
      });
    }
  }

  /// Only one button of an offer ever goes live, and a video would not spare the player a second price.
  void CheckPrices() {
    const auto onePrice = [](const auto& level, const Place& at) {
      // Each test counts as 0 or 1. A level with upgradeGold 500 and upgradeAd 1 gives 2 and
      // fails, and so does one with no price at all.
      const int prices = (level.upgradeGold > 0) + (level.upgradeDiamod > 0) + (level.upgradeAd > 0);
      at.Require(prices == 1, "upgradeGold", "a level has exactly one of upgradeGold, upgradeDiamod and upgradeAd");
    };
    ForEach<SummonerCfg>(onePrice);
    ForEach<BattlefieldCfg>(onePrice);
    ForEach<GrowthConfig>(onePrice);
  }

  void CheckMine() {
    ForEach<ProduceLineCfg>([&](const ProduceLineCfg& line, const Place& at) {
      const int groups = Count<FetterLineConfig>(
          [&](const auto& group) { return group.initialLine <= line.id && line.id <= group.topLine; });
      at.Require(groups == 1, "id", groups ? "the line is in several fetter groups" : "the line is in no fetter group");
    });
    ForEach<FetterLineConfig>([](const FetterLineConfig& group, const Place& at) {
      at.Require(group.initialLine <= group.topLine, "topLine", "must not be above initialLine");
    });
    ForEach<MinerCfg>([](const MinerCfg& miner, const Place& at) {
      at.Require(miner.speed > 0, "speed", "must be above 0");
      at.Require(miner.workSpeed > 0, "workSpeed", "must be above 0");
    });
  }

  void CheckBattle() {
    ForEach<BattlefieldCfg>([](const BattlefieldCfg& level, const Place& at) {
      at.Require(level.lv == level.id, "lv", "must be the number of its row");
    });
    ForEach<MonsterCfg>([](const MonsterCfg& monster, const Place& at) {
      // An empty list passes CheckReferences, which looks only at entries that exist, so it is
      // caught here.
      at.Require(!monster.skillIDs.empty(), "skillIDs", "needs a skill, which gives the monster its reach");
    });
    ForEach<MonsterCreateCfg>([](const MonsterCreateCfg& group, const Place& at) {
      at.Require(group.monsterNums.size() == group.monsterIds.size(), "monsterNums", "must be as long as monsterIds");
      at.Require(group.formationID >= 1, "formationID", "formations count from 1");
    });
    ForEach<CheckpointConfig>([](const CheckpointConfig& checkpoint, const Place& at) {
      // A checkpoint without groups still needs one interval, hence the 1; more entries than
      // groups are allowed.
      at.Require(checkpoint.groupInterval.size() >= std::max<std::size_t>(1, checkpoint.monsterGroup.size()),
                 "groupInterval", "needs an entry for each of monsterGroup, and one at least");
      const std::size_t drops = checkpoint.monsterDropID.size();
      at.Require(checkpoint.monsterDropNum.size() == drops, "monsterDropNum", "must be as long as monsterDropID");
      at.Require(checkpoint.monsterDropProb.size() == drops, "monsterDropProb", "must be as long as monsterDropID");
    });
    ForEach<ChallengeBossCfg>([&](const ChallengeBossCfg& boss, const Place& at) {
      // Both rows can be fetched without a test, because CheckReferences has already refused
      // numbers that lead nowhere, 0 among them.
      at.Require(Row<MonsterCfg>(boss.bossID).type == MonsterCfg::kBoss, "bossID", "must be a boss");
      at.Require(Row<ItemConfig>(boss.bossDropID).type == ItemType::Chest, "bossDropID", "must be a chest");
    });
    ForEach<BuffConfig>([&](const BuffConfig& buff, const Place& at) {
      if (buff.type == kCastleRageKind) RequireRowOf(BuffConfig::kName, kHeroRageBuff, at, "type");
    });
  }

  void CheckHeroes() {
    ForEach<HeroConfig>([&](const HeroConfig& hero, const Place& at) {
      constexpr std::string_view kPerStar = "needs five entries, one for each star";
      // The message spells out five, and the one for baseStar names 5, so both have to follow a
      // change of kMaxStar.
      at.Require(hero.res.size() == HeroConfig::kMaxStar, "res", kPerStar);
      at.Require(hero.uiRes.size() == HeroConfig::kMaxStar, "uiRes", kPerStar);
      at.Require(hero.icon.size() == HeroConfig::kMaxStar, "icon", kPerStar);
      at.Require(hero.starConfig.size() == HeroConfig::kMaxStar, "starConfig", kPerStar);
      at.Require(!hero.battle_icon.empty(), "battle_icon", "needs an entry");
      at.Require(hero.quality >= 1, "quality", "qualities count from 1");
      at.Require(hero.baseStar >= 1 && hero.baseStar <= HeroConfig::kMaxStar, "baseStar", "must be from 1 to 5");
      for (const StarConfig& star : hero.starConfig) {
        // The fault is placed in the StarConfig row, whose id is known to be its row number by
        // now. With 20 entries in growthConfig, a levelLimit of 20 passes and 21 is refused.
        Place{Table<StarConfig>(), star.id, faults}.Require(star.levelLimit <= hero.growthConfig.size(), "levelLimit",
                                                            "is above the hero's last GrowthConfig row");
      }
      // A hero with no fragment item fails as well as one with two. The type is tested first,
      // since 'value' names a hero only for items of this kind.
      const int fragments = Count<ItemConfig>(
          [&](const auto& item) { return item.type == ItemType::HeroDebris && item.value == hero.id; });
      at.Require(fragments == 1, "id", "the hero needs exactly one fragment item");
    });
    ForEach<GrowthConfig>([](const GrowthConfig& level, const Place& at) {
      at.Require(level.skillIDs.size() >= 2, "skillIDs", "needs a basic and a special skill");
    });
  }

  void CheckItems() {
    ForEach<ItemConfig>([&](const ItemConfig& item, const Place& at) {
      // What 'value' means depends on the type, so a plain entry in References could not check it.
      // For a Prop it may be 0 or a row of either table: with 30 buffs and 40 skills, 40 passes
      // and 41 fails.
      if (item.type == ItemType::Buff) RequireRowOf(BuffConfig::kName, item.value, at, "value");
      if (item.type == ItemType::HeroDebris) RequireRowOf(HeroConfig::kName, item.value, at, "value");
      if (item.type == ItemType::Prop) {
        const int most = std::max(Table<BuffConfig>().Size(), Table<SkillConfig>().Size());
        at.Require(item.value >= 0 && item.value <= most, "value", "names neither a buff nor a skill");
      }
      at.Require(item.values.size() % 2 == 0, "values", "must be pairs of an item and a count");
      // Only the even places hold items: in 7, 2, 9, 1 the rows 7 and 9 are looked up, and the
      // counts 2 and 1 are not.
      for (std::size_t i = 0; i < item.values.size(); i += 2)
        RequireRowOf(ItemConfig::kName, item.values[i], at, "values");
      std::set<int> inside;
      // 'inside' starts without the item itself, so finding it there means that nested chests lead
      // back to it. If chest 7 holds 8 and 8 holds 7, both are reported; a chest 9 that holds 7 is
      // not.
      Unpack(item, inside);
      at.Require(!inside.contains(item.id), "values", "the chest contains itself");
    });
  }

  void Unpack(const ItemConfig& item, std::set<int>& inside) const {
    if (item.type != ItemType::Chest) return;
    for (std::size_t i = 0; i < item.values.size(); i += 2) {
      const int id = item.values[i];
      // The range is tested again because a fault noted by RequireRowOf does not stop the check,
      // and Row would throw. insert refuses an item seen before, which ends the recursion when
      // chests hold each other.
      if (id >= 1 && id <= Table<ItemConfig>().Size() && inside.insert(id).second) Unpack(Row<ItemConfig>(id), inside);
    }
  }

  void CheckProgression() {
    RequireRows<StoreConfig>(kShopRows, "to fill the shop");
    RequireRows<DayRewardConfig>(kSignInRows, "for the first week and the later ones");
    ForEach<RebornConfig>([](const RebornConfig& buff, const Place& at) {
      at.Require(!buff.attribute.empty(), "attribute", "needs an entry");
      at.Require(buff.diamond.size() == buff.attribute.size(), "diamond", "must be as long as attribute");
    });
    ForEach<LevelRewardConfig>([&](const LevelRewardConfig& reward, const Place& at) {
      at.Require(Row<ItemConfig>(reward.specialAward).type == ItemType::Chest, "specialAward", "must be a chest");
    });
    ForEach<StoreConfig>([&](const StoreConfig& pack, const Place& at) {
      at.Require(!pack.num.empty(), "num", "needs an entry");
      // 'quality' is checked for fragment packs alone, while the rule for 'num' above holds for
      // the other packs too.
      if (pack.type != StoreConfig::kFragmentPack) return;
      at.Require(pack.quality.size() == pack.num.size(), "quality", "must be as long as num");
      for (const int quality : pack.quality) {
        const int heroes = Count<HeroConfig>([&](const auto& hero) { return hero.quality == quality; });
        at.Require(heroes > 0, "quality", fmt::format("no hero has the quality {}", quality));
      }
    });
    ForEach<TaskConfig>([](const TaskConfig& task, const Place& at) {
      at.Require(!task.num.empty(), "num", "needs an entry");
      // An empty list is let through here, as the line above has already reported it; together
      // they ask for exactly one stage.
      at.Require(task.type != TaskState::Daily || task.num.size() <= 1, "num", "a daily task has one stage");
      at.Require(task.reward_num.size() == task.num.size(), "reward_num", "must be as long as num");
    });
  }

  const Tables& tables;
  std::vector<std::string> faults;
};

}  // namespace

std::vector<std::string> FindFaults(const Tables& tables) { return Examiner(tables).Run(); }

std::vector<std::string> FindMissingResources(const Tables& tables, const ResourceTest& isSprite,
                                              const ResourceTest& isDocument) {
  std::vector<std::string> faults;
  const auto check = [&](std::span<const std::string_view> columns, const ResourceTest& exists, std::string_view kind) {
    // An empty path means that there is nothing to show.
    std::set<std::string> seen{""};
    for (const std::string_view name : columns) {
      ForEachValue<std::string>(tables, name, faults, [&](const Place& at, std::string_view column, const auto& path) {
        // 'seen' starts afresh for each kind of resource. A missing path used in twelve rows gives
        // one message, at its first place, and counts once in the report.
        if (seen.insert(path).second) at.Require(exists(path), column, fmt::format("there is no {} '{}'", kind, path));
      });
    }
  };
  check(SpriteColumns(), isSprite, "sprite");
  check(DocumentColumns(), isDocument, "template or asset");
  return faults;
}

}  // namespace orehold::tables
