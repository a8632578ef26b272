/*
 * Turns monster deaths into item views taken from one pool per item type, and keeps the list of
 * those on show. A MonsterDead message or a saved chest leads to DropItem, which places the view
 * and starts it; the view later hands itself back through RecycleItem. That list is also what the
 * save is written from, so a chest that joins or leaves it causes a new write. Awake has to fill
 * the pools before it restores the chests, because DropItem ignores a type without a pool.
 */
#include "battle/drops/DropManager.h"

#include <fmt/format.h>

#include <set>

#include "battle/drops/ItemItem.h"
#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/RewardRecords.h"
#include "data/save/PlayerData.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Random.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "foundation/messages/MsgCenter.h"

namespace orehold {
namespace {

/// How far to either side of their spot chests may land.
constexpr float kChestScatter = 0.3f;

}  // namespace

OREHOLD_TYPE(DropManager, Component);

void DropManager::Info::Describe(TypeBuilder<Info>& type) {
  type.Field("type", &Info::type).Field("item", &Info::item);
}

void DropManager::Describe(TypeBuilder<DropManager>& type) {
  type.Field("templates", &DropManager::templates).Field("boxPos", &DropManager::boxPos);
}

void DropManager::OnRead(const Data& fields) {
  std::set<ItemType> seen;
  // The pools are keyed by type, so two templates of one type would have to share a single entry.
  for (const Info& info : templates)
    if (!seen.insert(info.type).second) fields.At("templates").Fail("an item type has two drop templates");
}

void DropManager::Awake() {
  for (const Info& info : templates) pools[info.type].CreatePool(info.item);
  if (const Handle<Node> camera = Service<Scene>().Find("UIRoot/UICamera")) ui_camera = camera->GetComponent<Camera>();
  // The interface's camera belongs to the first scene, which the game scene's own canvas cannot name.
  if (const Handle<Canvas> canvas = GetNode().GetComponent<Canvas>(); canvas && !canvas->camera) {
    canvas->camera = ui_camera;
  }
  // Before anything can drop, so that the chests of the save are not put down twice.
  RestoreChests();
}

void DropManager::RestoreChests() {
  // A local list, because each DropItem below saves the chests placed so far while the loop must
  // go on reading the full old one.
  const std::vector<int> waiting = PlayerData::Instance().GetWaitingChests();
  // Three numbers make a chest: id, count and whether it may be doubled. An incomplete tail is
  // ignored: with 7 numbers the loop reads at 0 and 3, and at 6 the test 8 < 7 ends it.
  for (std::size_t k = 0; k + 2 < waiting.size(); k += 3) {
    const ItemConfig* chest = ConfigMgr::Instance().GetConfig<ItemConfig>(waiting[k]);
    if (!chest || chest->type != ItemType::Chest) {
      LogWarning(fmt::format("A waiting chest of the save, item {}, is no chest and is left out", waiting[k]));
      continue;
    }
    // The empty position does no harm, since a chest is placed at boxPos.
    DropItem(waiting[k], waiting[k + 1], waiting[k + 2] != 0, {});
  }
  // Whatever was left out is gone from the save as well.
  SaveChests();
}

void DropManager::SaveChests() const {
  std::vector<int> waiting;
  for (const Handle<ItemItem> item : items) {
    if (item->Type() != ItemType::Chest) continue;
    waiting.insert(waiting.end(), {item->Id(), item->Count(), item->MayDouble() ? 1 : 0});
  }
  PlayerData::Instance().SaveWaitingChests(waiting);
}

void DropManager::OnEnable() { Observe(this).On(MsgType::MonsterDead, &DropManager::OnMonsterDead); }

void DropManager::OnDisable() { RemoveObservers(this); }

void DropManager::OnMonsterDead(MsgType, const Args& args) {
  const int id = args.Get<int>(3);
  // An id of 0 or less means that the monster leaves nothing.
  if (id <= 0) return;
  DropItem(id, args.Get<int>(4), args.Get<bool>(5), args.Get<Vec3>(0));
}

void DropManager::DropItem(int id, int num, bool canAD, Vec3 screen_pos) {
  const ItemConfig& ic = GameDataHelp::Instance().GetItemConfig(id);
  const auto pool = pools.find(ic.type);
  if (pool == pools.end()) return;
  const Handle<ItemItem> item = pool->second.Spawn();
  Node& view = item->GetNode();
  if (ic.type == ItemType::Chest) {
    view.SetPosition(boxPos->Position() + Vec3{Random().Range(-kChestScatter, kChestScatter), 0, 0});
  } else if (ui_camera) {
    view.SetPosition(ui_camera->ScreenToWorldPoint(screen_pos));
  } else {
    // An interface without a camera is laid out in screen pixels.
    view.SetPosition(screen_pos);
  }
  items.push_back(item);
  // The view must be in place by now, as a flying item starts its tween from there. SaveChests
  // further down in turn reads the type, id and count that Init sets.
  item->Init(this, ic, num, canAD);
  view.SetActive(true);
  if (ic.type == ItemType::Chest) SaveChests();
}

void DropManager::RecycleItem(Handle<ItemItem> item) {
  // Taken off the list first, so that the save written next no longer holds this chest.
  std::erase(items, item);
  if (item->Type() == ItemType::Chest) SaveChests();
  const auto pool = pools.find(item->Type());
  if (pool == pools.end()) return;
  item->GetNode().SetActive(false);
  pool->second.Recycle(item);
}

}  // namespace orehold
