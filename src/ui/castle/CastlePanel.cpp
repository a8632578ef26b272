/*
 * Shows the castle's level, its upgrade and the hero positions that its level opens. OnCreate
 * builds a card and a marker entry for each position, and Refresh later sets them from the
 * player's data, so it has to run after each change of level or line-up. Cards don't change the
 * line-up themselves: they open the hero chooser or send UnLoadHero, which the panel receives,
 * saves and redraws. An upgrade goes through OnUp, which raises the level, takes the price,
 * redraws and then tells the rest of the game.
 */
#include "ui/castle/CastlePanel.h"

#include <fmt/format.h>

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "data/enums/TaskType.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "engine/drawing/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "foundation/effects/EffectHelp.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/panels/UIManager.h"
#include "platform/ads/ADButton.h"
#include "ui/system/Toast.h"

namespace orehold {
namespace {

constexpr float kUpgradeEffectLife = 1.5f;

// Switches on the first nodes and the rest off: 3 of 5 leaves indices 0 to 2 on. A number above
// the size lights them all, and 0 none.
void ShowOnly(int shown, std::span<const Handle<Node>> nodes) {
  for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->SetActive(static_cast<int>(i) < shown);
}

}  // namespace

OREHOLD_TYPE(CastleItem, Component);
OREHOLD_TYPE(CastlePanel, BaseUI);
OREHOLD_ENUM(HeroPosChooseType, Unlock, Use, Lock);

void CastleItem::Describe(TypeBuilder<CastleItem>& type) {
  type.Field("unlock", &CastleItem::unlock)
      // "use" names the document that a template starts from, so content calls this field otherwise.
      .Field("inUse", &CastleItem::use)
      .Field("locking", &CastleItem::locking)
      .Field("stars", &CastleItem::stars)
      .Field("qualitys", &CastleItem::qualitys)
      .Field("icon", &CastleItem::icon)
      .Field("lv", &CastleItem::lv)
      .Field("hero_name", &CastleItem::hero_name)
      .Field("hp", &CastleItem::hp)
      .Field("attack", &CastleItem::attack)
      .Field("hero_unlock_count", &CastleItem::hero_unlock_count)
      .Field("hero_all_count", &CastleItem::hero_all_count)
      .Field("lock_text", &CastleItem::lock_text)
      .Method("OnChooseHero", &CastleItem::OnChooseHero)
      .Method("OnUnload", &CastleItem::OnUnload);
}

// The position counts from 0 and goes out again with the card's messages, where it serves as the
// index into the line-up.
void CastleItem::Init(int pos, HeroType type, int unlock_level) {
  pos_id = pos;
  hero_type = type;
  lock_text->SetText(fmt::format("城堡等级{}级解锁", unlock_level));
}

// Unlock means open but empty, Use means held by a hero, Lock means the castle's level is too low.
// The three nodes exclude each other, so a card that is reused for another state shows no remains
// of the last one.
void CastleItem::Refresh(HeroPosChooseType state, int hero) {
  unlock->SetActive(state == HeroPosChooseType::Unlock);
  use->SetActive(state == HeroPosChooseType::Use);
  locking->SetActive(state == HeroPosChooseType::Lock);
  HeroDataManager& heroes = HeroDataManager::Instance();
  if (state == HeroPosChooseType::Unlock) {
    hero_unlock_count->SetText(std::to_string(heroes.GetHeroUnlockCount()));
    hero_all_count->SetText(fmt::format("/{}", heroes.LoadHeroList().size()));
  } else if (state == HeroPosChooseType::Use) {
    // Kept for OnUnload, which sends it; the other two states leave the old id in place.
    hero_id = hero;
  } else {
    return;
  }
  // An empty position comes with hero 0, which has no record to look up.
  if (hero == 0) return;
  const GameDataHelp& data = GameDataHelp::Instance();
  const HeroConfig& config = data.GetHeroConfig(hero);
  // The hero must be in the player's collection, since the entry is used without a test for null.
  const HeroData& entry = *heroes.GetHero(hero);
  // Stars count from 1, so a hero with 2 stars takes icon 1; 0 stars would wrap around and make
  // at() throw.
  icon->sprite = Resources::Load<Sprite>(config.icon.at(static_cast<std::size_t>(entry.star - 1)));
  lv->SetText(fmt::format("LV.{}", entry.hero_level));
  hero_name->SetText(config.name);
  hp->SetText(std::to_string(data.GetHeroHp(hero, entry.hero_level, entry.star)));
  attack->SetText(std::to_string(data.GetHeroAtk(hero, entry.hero_level, entry.star)));
  ShowOnly(entry.star, stars);
  // Unlike the stars, one quality node is lit alone: quality 3 lights index 2.
  for (std::size_t i = 0; i < qualitys.size(); ++i) qualitys[i]->SetActive(static_cast<int>(i) == config.quality - 1);
}

// With no hero unlocked there is nothing to choose, so a toast stands in for the chooser. The
// position and its type go along as the chooser's arguments.
void CastleItem::OnChooseHero() {
  if (HeroDataManager::Instance().GetHeroUnlockCount() == 0) return Toast::Show("没有解锁英雄");
  UIManager::Instance().Show("HeroChoosePanel", UIManager::kDefaultLayer, true, true, false, {pos_id, hero_type});
}

// The order matters: the panel's UnLoadHero reads the position as argument 1.
void CastleItem::OnUnload() { SendMsg(MsgType::UnLoadHero, {hero_id, pos_id}); }

void CastlePanel::Describe(TypeBuilder<CastlePanel>& type) {
  type.Field("lv", &CastlePanel::lv)
      .Field("lv_max", &CastlePanel::lv_max)
      .Field("bar", &CastlePanel::bar)
      .Field("icon", &CastlePanel::icon)
      .Field("blood", &CastlePanel::blood)
      .Field("up_blood", &CastlePanel::up_blood)
      .Field("upgradeGoldBtn", &CastlePanel::upgradeGoldBtn)
      .Field("upgradeGoldInfo", &CastlePanel::upgradeGoldInfo)
      .Field("upgradeDiamondBtn", &CastlePanel::upgradeDiamondBtn)
      .Field("upgradeDiamondInfo", &CastlePanel::upgradeDiamondInfo)
      .Field("upgradeAdBtn", &CastlePanel::upgradeAdBtn)
      .Field("upgradeLineUnlockInfo", &CastlePanel::upgradeLineUnlockInfo)
      .Field("upgradeNode", &CastlePanel::upgradeNode)
      .Field("row", &CastlePanel::row)
      .Field("parent", &CastlePanel::parent)
      .Field("top_pos_parent", &CastlePanel::top_pos_parent)
      .Method("OnGoldUpgradeBtn", &CastlePanel::OnGoldUpgradeBtn)
      .Method("OnDiamondUpgradeBtn", &CastlePanel::OnDiamondUpgradeBtn);
}

// Config rows count from 1, positions from 0, so row id fills index id - 1 in each of the lists.
// They grow together here and are read with one shared index in Refresh. The marker parent must
// already have a child for each position.
void CastlePanel::OnCreate(const Args&) {
  const GameDataHelp& data = GameDataHelp::Instance();
  pos_count = data.GetBattlefieldMaxPosNum();
  for (int id = 1; id <= pos_count; ++id) {
    const Handle<CastleItem> made = Instantiate(row, parent);
    const BattleFiledPosCfg& record = data.GameConfig().battleFiledPos.Row(id);
    made->Init(id - 1, record.type, record.unlockLV);
    made->GetNode().SetActive(true);
    item_list.push_back(made);
    const Handle<Node> marker = top_pos_parent->Child(id - 1);
    // Despite the list's name, child 0 is the look of a position that is still closed, with the
    // level it needs; child 1 is the open look, and its own child 0 shows the hero.
    pos_unlock_obj_list.push_back(marker->Child(0));
    marker->Child(0)
        ->Child(0)
        ->GetComponentInChildren<Text>(Include::Inactive)
        ->SetText(fmt::format("LV.{}", record.unlockLV));
    pos_lock_obj_list.push_back(marker->Child(1));
    pos_hero_obj_list.push_back(marker->Child(1)->Child(0));
    pos_hero_img_list.push_back(marker->Child(1)->Child(0)->GetComponentInChildren<Image>(Include::Inactive));
    pos_unlock_list.push_back(record.unlockLV);
  }
  // Kept for the panel's whole life, so that it is up to date however it was left.
  Observe(this).On(MsgType::ChooseHero, &CastlePanel::OnChooseHero).On(MsgType::UnLoadHero, &CastlePanel::UnLoadHero);
}

// Ends the observing that OnCreate began, so no message reaches a destroyed panel.
void CastlePanel::OnDestroy() { RemoveObservers(this); }

void CastlePanel::OnShow(const Args&) { Refresh(); }

void CastlePanel::Refresh() {
  const GameDataHelp& data = GameDataHelp::Instance();
  PlayerData& player = PlayerData::Instance();
  const int level = player.GetBattlefieldLevel();
  // The castle's looks span ranges of levels, and the bar shows the way through the present one:
  // with begin 5, next 10 and level 7 it stands at 2 / 5 = 0.4. An answer of -1 means no further
  // look, and the highest level becomes the goal.
  int begin = level;
  int next = data.GetBattlefieldNextLevel(level, begin);
  if (next == -1) next = data.GetBattlefieldMaxLevel();
  lv->SetText(fmt::format("LV:{}", level));
  lv_max->SetText(fmt::format("LV:{}", next));
  // The last look may be a single level, and a bar with no way to go is full.
  bar->SetValue(next == begin ? 1.0f : static_cast<float>(level - begin) / static_cast<float>(next - begin));

  const BattlefieldCfg& cfg = data.GetBattlefieldModelConfig(level);
  icon->sprite = Resources::Load<Sprite>(cfg.icon);
  blood->SetText(std::to_string(cfg.hp));
  // The gain of the next level alone. The test also keeps the lookup from asking for a level past
  // the highest.
  up_blood->SetText(level < next ? std::to_string(data.GetBattlefieldModelConfig(level + 1).hp - cfg.hp) : "");
  RefreshUpgradeBtn(cfg, level, next);

  const PlayerData::HeroUseList positions = player.LoadHeroUseList();
  for (int i = 0; i < pos_count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    pos_unlock_obj_list[at]->SetActive(true);
    pos_lock_obj_list[at]->SetActive(false);
    // A level equal to the needed one already opens the position.
    if (level < pos_unlock_list[at]) {
      item_list[at]->Refresh(HeroPosChooseType::Lock, 0);
      continue;
    }
    pos_unlock_obj_list[at]->SetActive(false);
    pos_lock_obj_list[at]->SetActive(true);
    // The line-up holds a hero id for each position, with 0 for an empty one.
    const int hero = positions.at(at);
    pos_hero_obj_list[at]->SetActive(hero != 0);
    if (hero != 0) {
      pos_hero_img_list[at]->sprite = Resources::Load<Sprite>(data.GetHeroConfig(hero).battle_icon.at(0));
      item_list[at]->Refresh(HeroPosChooseType::Use, hero);
    } else {
      item_list[at]->Refresh(HeroPosChooseType::Unlock, 0);
    }
  }
}

// Bundles the panel's handles anew for each use, so the bundle holds no state; the chosen way to
// pay is kept in upgradeType.
UpgradeOffer CastlePanel::Offer() const {
  return {upgradeGoldBtn, upgradeGoldInfo, upgradeDiamondBtn, upgradeDiamondInfo, upgradeAdBtn};
}

// Resets upgradeType first, so that both early exits leave None and Update follows no offer that
// is hidden. The highest level is tested before the line condition, and an unlockLine of 0 sets no
// condition.
void CastlePanel::RefreshUpgradeBtn(const BattlefieldCfg& cfg, int curLv, int maxLv) {
  upgradeType = UpgradeType::None;
  const Handle<Node> info = upgradeLineUnlockInfo->GetNode().Parent();
  const auto showInfo = [&](const std::string& text) {
    upgradeLineUnlockInfo->SetText(text);
    info->SetActive(true);
    Offer().Hide();
  };
  if (curLv >= maxLv) return showInfo("最大等级");
  if (cfg.unlockLine > 0 && PlayerData::Instance().GetHighestUnlockLevel() < cfg.unlockLine) {
    return showInfo(fmt::format("解锁第{}层", cfg.unlockLine));
  }
  info->SetActive(false);
  upgradeType =
      Offer().Show(cfg.upgradeGold, cfg.upgradeDiamod, cfg.upgradeAd, Bind(this, &CastlePanel::OnAdUpgradeBtn));
}

// The level is read afresh each frame, so the prices followed are those of the present level even
// right after an upgrade.
void CastlePanel::Update() {
  const BattlefieldCfg& cfg =
      GameDataHelp::Instance().GetBattlefieldModelConfig(PlayerData::Instance().GetBattlefieldLevel());
  Offer().Follow(upgradeType, cfg.upgradeGold, cfg.upgradeDiamod);
}

void CastlePanel::OnAdUpgradeBtn(bool ret) {
  if (ret) OnUp(UpgradeType::AD);
}

void CastlePanel::OnUp(UpgradeType type) {
  PlayerData& player = PlayerData::Instance();
  const int level = player.GetBattlefieldLevel();
  // Looked up with the level from before the rise, because each record holds the price of leaving
  // its level: going from 4 to 5 costs what record 4 says.
  const BattlefieldCfg& cfg = ConfigMgr::Instance().RequireConfig<BattlefieldCfg>(level);
  player.SetBattlefieldLevel(level + 1);
  if (type == UpgradeType::None) return;
  if (type == UpgradeType::Diamond) {
    player.AddDiamond(-cfg.upgradeDiamod);
    SendMsg(MsgType::DiamondChange);
  } else if (type == UpgradeType::Gold) {
    player.AddGold(-cfg.upgradeGold);
    SendMsg(MsgType::GoldChange);
  }
  // Comes after the level and the price are booked, since it reads both the new level and the next
  // offer from the player's data.
  Refresh();
  if (const Handle<Node> effect = EffectHelp::Instance().PlayEffect("Effect/UiEffect/P_Effect_UiLeveUp_02",
                                                                    upgradeNode->Position(), kUpgradeEffectLife)) {
    // Under the upgrade node the effect follows the panel; the local position and scale are then
    // reset so that it sits at the node's origin in its own size.
    effect->SetParent(upgradeNode);
    effect->SetLocalPosition(Vec3(0));
    effect->SetLocalScale(Vec3(1));
  }
  SendMsg(MsgType::BattlefieldUpgrade);
  SendMsg(MsgType::TaskEvent, {TaskType::UpCastle});
}

// Saving 0 empties the position. The redraw then turns its card from Use to Unlock.
void CastlePanel::UnLoadHero(MsgType, const Args& args) {
  PlayerData::Instance().SaveHeroUseList(args.Get<int>(1), 0);
  Refresh();
}

}  // namespace orehold
