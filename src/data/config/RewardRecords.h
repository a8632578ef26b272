#pragma once

#include "data/config/BaseConfig.h"
#include "data/enums/GlobalProperty.h"
#include "data/enums/ItemType.h"
#include "data/enums/TaskState.h"
#include "data/enums/TaskType.h"

namespace orehold {

/// Anything that can be dropped, won or granted.
struct ItemConfig : BaseConfig {
  ItemType type{};
  int num = 0;
  std::string icon;
  std::string tips;
  int gold = 0;
  /// The price of one use from the buff bar.
  int diamond = 0;
  /// The buff, skill or hero that it stands for.
  int value = 0;
  /// The castle level from which the buff bar offers it.
  int unlockLV = 0;
  /// A chest's contents: an item and its count, then the next pair.
  std::vector<int> values;

  OREHOLD_RECORD(ItemConfig, id, sub_id, type, num, icon, tips, gold, diamond, value, unlockLV, values)
};

/// A permanent buff that is bought with diamonds.
struct RebornConfig : BaseConfig {
  GlobalProperty type_id{};
  /// The price and the value of each level, level 1 first.
  std::vector<int> diamond;
  std::vector<int> attribute;
  /// Its {0} is the value / 100.
  std::string tips;
  std::string icon;
  std::string title;

  OREHOLD_RECORD(RebornConfig, id, sub_id, type_id, diamond, attribute, tips, icon, title)
};

/// A player level.
struct LevelConfig : BaseConfig {
  /// What it takes to reach the next.
  int exp = 0;
  double awardGold = 0;

  OREHOLD_RECORD(LevelConfig, id, sub_id, exp, awardGold)
};

/// The reward for reaching player level `lv`.
struct LevelRewardConfig : BaseConfig {
  int lv = 0;
  /// Gold.
  double generalAward = 0;
  /// The chest that a video earns.
  int specialAward = 0;

  OREHOLD_RECORD(LevelRewardConfig, id, sub_id, lv, generalAward, specialAward)
};

/// A row of the shop.
struct StoreConfig : BaseConfig {
  static constexpr int kDiamondPack = 1;
  static constexpr int kFragmentPack = 2;

  int type = 0;
  /// The hero quality of each part of a fragment pack.
  std::vector<int> quality;
  /// The fragments of each part, or the diamonds.
  std::vector<int> num;
  float money = 0;
  /// Diamonds thrown in.
  int extra = 0;
  std::string icon;

  OREHOLD_RECORD(StoreConfig, id, sub_id, type, quality, num, money, extra, icon)
};

/// A daily task or an achievement.
struct TaskConfig : BaseConfig {
  std::string icon;
  TaskState type{};
  /// Its {0} is the target.
  std::string tips;
  TaskType tasktype{};
  /// The target of each stage.
  std::vector<int> num;
  int reward_type = 0;
  /// The diamonds of each stage.
  std::vector<int> reward_num;

  OREHOLD_RECORD(TaskConfig, id, sub_id, icon, type, tips, tasktype, num, reward_type, reward_num)
};

/// A sign-in reward: rows 1 to 7 serve the first week, and 8 to 14 every later one.
struct DayRewardConfig : BaseConfig {
  int itemId = 0;
  int num = 0;

  OREHOLD_RECORD(DayRewardConfig, id, sub_id, itemId, num)
};

}  // namespace orehold
