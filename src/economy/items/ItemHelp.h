#pragma once

#include <map>

#include "foundation/singletons/Singleton.h"

namespace orehold {

/// Grants items of the item table to the player. Every source of rewards goes through it.
class ItemHelp : public Singleton<ItemHelp> {
 public:
  ItemHelp();

  /// With `msg`, gold and diamonds announce their change. A chest is opened once whatever `num` is, and its contents
  /// always announce theirs. Throws std::out_of_range for an id that the table lacks, and is otherwise true.
  bool UseItem(int id, int num, bool msg);
  /// The item that stands for a hero's fragments. Throws std::out_of_range when there is none.
  int GetItemID(int hero_id) const;

  void AddItemNum(int id, int num);
  int GetItemNum(int id) const;

 private:
  std::map<int, int> hero_item_map;
};

}  // namespace orehold
