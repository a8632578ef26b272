/*
 * Applies an item's effect according to its type, and finds the fragment item of a hero. The
 * constructor builds the hero map once from the hero list and the item table, so GetItemID needs
 * no search through the table. AddItemNum and GetItemNum work on stored counts and trigger no
 * effect.
 */
#include "economy/items/ItemHelp.h"

#include <fmt/format.h>

#include "data/config/ConfigMgr.h"
#include "data/config/RewardRecords.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "economy/modifiers/CastleLink.h"
#include "foundation/messages/MsgCenter.h"

namespace orehold {

ItemHelp::ItemHelp() {
  for (const HeroData& hero : HeroDataManager::Instance().LoadHeroList()) {
    for (const ItemConfig& item : ConfigMgr::Instance().GetAllConfig<ItemConfig>()) {
      // When several fragment items name the same hero, the last one in the table is kept.
      if (item.type == ItemType::HeroDebris && item.value == hero.hero_id) hero_item_map[hero.hero_id] = item.id;
    }
  }
}

bool ItemHelp::UseItem(int id, int num, bool msg) {
  const ItemConfig& item = ConfigMgr::Instance().RequireConfig<ItemConfig>(id);
  switch (item.type) {
    case ItemType::Prop:
      break;
    case ItemType::Buff:
      // Without a current castle the buff is dropped, and the call still returns true.
      if (CastleLink* castle = CastleLink::Current()) {
        for (int i = 0; i < num; ++i) castle->GiveBuff(item.value);
      }
      break;
    case ItemType::Gold:
      PlayerData::Instance().AddGold(num);
      if (msg) SendMsg(MsgType::GoldChange);
      break;
    case ItemType::Diamond:
      PlayerData::Instance().AddDiamond(num);
      if (msg) SendMsg(MsgType::DiamondChange);
      break;
    case ItemType::HeroDebris:
      HeroDataManager::Instance().AddDebris(item.value, num);
      break;
    case ItemType::Chest:
      // The values are pairs of item id and count: {5, 2, 7, 100, 9} grants two of item 5 and a
      // hundred of item 7, and the odd 9 is ignored. A chest within a chest is opened by the same
      // call.
      for (std::size_t i = 0; i + 1 < item.values.size(); i += 2) UseItem(item.values[i], item.values[i + 1], true);
      break;
  }
  return true;
}

int ItemHelp::GetItemID(int hero_id) const {
  const auto found = hero_item_map.find(hero_id);
  if (found == hero_item_map.end()) throw std::out_of_range(fmt::format("Hero {} has no fragment item", hero_id));
  return found->second;
}

void ItemHelp::AddItemNum(int id, int num) {
  PlayerData::Instance().AddItem(id, num);
  SendMsg(MsgType::ItemChange, {id});
}

int ItemHelp::GetItemNum(int id) const { return PlayerData::Instance().GetItem(id); }

}  // namespace orehold
