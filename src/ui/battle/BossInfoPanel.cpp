/*
 * Fills the panel from the next challenge's record each time it is shown, and gives everything
 * borrowed back when it hides. The boss figure comes from ResourcesBuilder and the drop rows from
 * the panel's own pool, so OnShow and OnHide have to stay in balance. The challenge button creates
 * the boss through CreatureManager and then closes the panel.
 */
#include "ui/battle/BossInfoPanel.h"

#include "battle/waves/CreatureManager.h"
#include "data/config/BattleRecords.h"
#include "data/config/GameDataHelp.h"
#include "data/config/RewardRecords.h"
#include "data/save/PlayerData.h"
#include "engine/core/EngineLog.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/pools/ResourcesBuilder.h"
#include "foundation/utilities/Util.h"

namespace orehold {

OREHOLD_TYPE(BossInfoPanel, BaseUI);

void BossInfoPanel::Describe(TypeBuilder<BossInfoPanel>& type) {
  type.Field("root", &BossInfoPanel::root)
      .Field("hp", &BossInfoPanel::hp)
      .Field("atk", &BossInfoPanel::atk)
      .Field("boosName", &BossInfoPanel::boosName)
      .Field("template", &BossInfoPanel::template_)
      .Method("OnChallengeBoss", &BossInfoPanel::OnChallengeBoss);
}

void BossInfoPanel::Awake() {
  pool.Recycled = Bind(this, [](Handle<Node> row) { row->SetActive(false); });
  pool.CreatePool(template_);
}

void BossInfoPanel::OnShow(const Args& /*arg*/) {
  level = PlayerData::Instance().GetChallengeBossLevel();
  cfg = CreatureManager::NextChallenge();
  // Every boss has been beaten: there is nothing to show.
  if (!cfg) return Hide();

  // The figure is optional: without one the texts and drops are still filled in.
  if (const Handle<Node> boss = ResourcesBuilder::Instance().GetGameObject(cfg->bossRes)) {
    boss->SetParent(root);
    Util::Normalize(boss);
    boss->SetActive(true);
  }
  const MonsterCfg& monster = GameDataHelp::Instance().GetMonsterConfig(cfg->bossID);
  hp->SetText(std::to_string(GameDataHelp::GetBossHp(monster.baseHP, level)));
  atk->SetText(std::to_string(GameDataHelp::GetBossAtk(monster.baseAtk, level)));
  boosName->SetText(cfg->name);
  ShowDrops(cfg->bossDropID);
}

void BossInfoPanel::ShowDrops(int dropID) {
  const ItemConfig& drop = GameDataHelp::Instance().GetItemConfig(dropID);
  if (drop.type != ItemType::Chest) return LogError("BOOS奖励必须是宝箱类型");
  // The values are read as pairs of item id and amount: {101, 5, 102, 3} gives two rows. The bound
  // i + 1 leaves out a last id that has no amount.
  for (std::size_t i = 0; i + 1 < drop.values.size(); i += 2) {
    const Handle<Node> row = pool.Spawn();
    row->Find("icon")->GetComponent<Image>()->sprite =
        Resources::Load<Sprite>(GameDataHelp::Instance().GetItemConfig(drop.values[i]).icon);
    row->Find("num")->GetComponent<Text>()->SetText(std::to_string(drop.values[i + 1]));
    row->SetActive(true);
    itmes.push_back(row);
  }
}

void BossInfoPanel::OnHide() {
  // The figure is the first child of root; root is empty when OnShow found no boss or no figure.
  if (root->ChildCount() > 0) ResourcesBuilder::Instance().Recycle(root->Child(0));
  for (const Handle<Node> row : itmes) pool.Recycle(row);
  // Forgetting the rows keeps the next hide from recycling them a second time.
  itmes.clear();
}

void BossInfoPanel::OnChallengeBoss() {
  CreatureManager::Instance().CreateBoss();
  Hide();
}

}  // namespace orehold
