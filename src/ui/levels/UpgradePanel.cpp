/*
 * Lists the level rewards that still matter and keeps them current while the panel is open. OnShow
 * filters the records and spawns a pooled UpgradeItem for each one left, Update passes the rows
 * the time once a second, and messages bring level-ups, experience and earned chests. OnHide gives
 * the rows back. The cached playerLevel must be refreshed before SetExp, which reads it.
 */
#include "ui/levels/UpgradePanel.h"

#include <fmt/format.h>

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/config/RewardRecords.h"
#include "data/save/PlayerData.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/utilities/Util.h"
#include "ui/levels/UpgradeItem.h"

namespace orehold {
namespace {

/// A finished row stays listed this long after its chest expired.
constexpr int kListedAfterExpiry = 3600;

}  // namespace

OREHOLD_TYPE(UpgradePanel, BaseUI);

void UpgradePanel::Describe(TypeBuilder<UpgradePanel>& type) {
  type.Field("end", &UpgradePanel::end)
      .Field("endLight", &UpgradePanel::endLight)
      .Field("endGray", &UpgradePanel::endGray)
      .Field("template", &UpgradePanel::original)
      .Field("curLevel", &UpgradePanel::curLevel)
      .Field("nextLevel", &UpgradePanel::nextLevel)
      .Field("expSlider", &UpgradePanel::expSlider)
      .Field("pastTime", &UpgradePanel::pastTime);
}

void UpgradePanel::OnCreate(const Args&) {
  // Rows go under the parent of end, since the sibling order set in OnShow only works among nodes
  // of one parent.
  pool.CreatePool(original, 0, end->Parent());
  pool.Spawned = [](Handle<UpgradeItem> row) { row->GetNode().SetActive(true); };
  pool.Recycled = [](Handle<UpgradeItem> row) { row->GetNode().SetActive(false); };
}

void UpgradePanel::OnEnable() {
  Observe(this)
      .On(MsgType::ExpChange, &UpgradePanel::OnExpChange)
      .On(MsgType::PlayerUpgrade, &UpgradePanel::OnPlayerUpgrade)
      .On(MsgType::PlayerUpgradeAwardAD, &UpgradePanel::OnAwardAD);
}

void UpgradePanel::OnDisable() { RemoveObservers(this); }

void UpgradePanel::OnShow(const Args&) {
  PlayerData& player = PlayerData::Instance();
  playerLevel = player.GetPlayerLevel();
  const int now = Util::CurrentTimeToSeconds();
  const auto records = ConfigMgr::Instance().GetAllConfig<LevelRewardConfig>();
  int k = 0;
  for (const LevelRewardConfig& record : records) {
    const bool gold = player.GetPlayerUpgradeGetFlag(record.id);
    const bool chest = player.GetPlayerUpgradeADFlag(record.id);
    const int reached = player.GetPlayerUpgradeTime(record.id);
    // Untaken gold keeps a row listed however old it is. With the gold taken and the chest missed,
    // a level reached at 1000 with pastTime 600 leaves the list at 5200.
    const bool finished = playerLevel >= record.lv && gold && (chest || now >= reached + pastTime + kListedAfterExpiry);
    if (finished) {
      ++k;
      continue;
    }
    const Handle<UpgradeItem> row = pool.Spawn();
    row->Init(record, playerLevel, pastTime, gold, chest, reached);
    row->GetNode().SetSiblingIndex(k++);
    items.push_back(row);
  }
  // Spawned rows share this parent, so the end piece is moved behind them again.
  end->SetAsLastSibling();
  // The last record stands for the highest level, so the table has to be in ascending order of lv.
  // An empty table counts as not reached.
  const bool top = records.size() > 0 && playerLevel >= records[records.size() - 1].lv;
  endLight->SetActive(top);
  endGray->SetActive(!top);
  // No clock reading equals -1, so the next Update fills in the countdowns at once.
  lastTime = -1;
  SetExp(true);
}

void UpgradePanel::OnHide() {
  // The list is emptied before the rows go back, so neither Update nor a message reaches a
  // recycled row through it.
  for (const Handle<UpgradeItem> row : std::exchange(items, {})) pool.Recycle(row);
}

void UpgradePanel::Update() {
  const int now = Util::CurrentTimeToSeconds();
  if (now == lastTime) return;
  lastTime = now;
  for (const Handle<UpgradeItem> row : items) row->UpdateTimeInfo(now, pastTime);
}

void UpgradePanel::OnPlayerUpgrade() {
  playerLevel = PlayerData::Instance().GetPlayerLevel();
  for (const Handle<UpgradeItem> row : items) row->Upgrade(playerLevel);
  SetExp(true);
}

// The first argument is the record's id, the same one OnAdBtn hands to the chest panel. An id with
// no listed row is ignored.
void UpgradePanel::OnAwardAD(MsgType, const Args& arg) {
  const int id = arg.Get<int>(0);
  const auto row = std::ranges::find(items, id, [](Handle<UpgradeItem> item) { return item->ID(); });
  if (row != items.end()) (*row)->OnGetAdAward();
}

// Plain experience gains pass false and move only the bar; the two captions change with the level.
void UpgradePanel::SetExp(bool changeLevel) {
  if (changeLevel) curLevel->SetText(fmt::format("等级{}", playerLevel));
  const int need = GameDataHelp::Instance().GetNeedExp(playerLevel);
  // A need of -1 marks the last level: the bar is shown full and the division below is skipped.
  // Otherwise 30 experience of 120 gives 0.25.
  if (need == -1) {
    expSlider->SetValue(1);
    if (changeLevel) nextLevel->SetText("最大等级");
    return;
  }
  if (changeLevel) nextLevel->SetText(fmt::format("等级{}", playerLevel + 1));
  expSlider->SetValue(static_cast<float>(PlayerData::Instance().GetPlayerExp()) / static_cast<float>(need));
}

}  // namespace orehold
