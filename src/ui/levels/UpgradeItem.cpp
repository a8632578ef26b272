/*
 * Runs one row of the level rewards, with its gold and its chest. Init has to come first, because
 * it sets cfg, which the other steps read. Each change of state sets the flags active, isGetGold,
 * isGetAD or isPastAD and then calls SetClickState, which derives the whole look of the row from
 * them. UpdateTimeInfo is fed the clock from outside and expires the chest.
 */
#include "ui/levels/UpgradeItem.h"

#include <fmt/format.h>

#include "data/config/GameDataHelp.h"
#include "data/save/PlayerData.h"
#include "economy/items/ItemHelp.h"
#include "engine/drawing/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/panels/UIManager.h"
#include "foundation/utilities/NumberConvert.h"
#include "foundation/utilities/Util.h"

namespace orehold {

OREHOLD_TYPE(UpgradeItem, Component);

void UpgradeItem::Describe(TypeBuilder<UpgradeItem>& type) {
  type.Field("levelInfo", &UpgradeItem::levelInfo)
      .Field("sliderLight1", &UpgradeItem::sliderLight1)
      .Field("sliderLight2", &UpgradeItem::sliderLight2)
      .Field("adAwardIcon", &UpgradeItem::adAwardIcon)
      .Field("adAwardEffect", &UpgradeItem::adAwardEffect)
      .Field("adAwardButton", &UpgradeItem::adAwardButton)
      .Field("adAwardCheck", &UpgradeItem::adAwardCheck)
      .Field("adAwardRemainTime", &UpgradeItem::adAwardRemainTime)
      .Field("adAwardPast", &UpgradeItem::adAwardPast)
      .Field("goldAwardBtn", &UpgradeItem::goldAwardBtn)
      .Field("goldAwardEffect", &UpgradeItem::goldAwardEffect)
      .Field("goldNum", &UpgradeItem::goldNum)
      .Field("goldCheck", &UpgradeItem::goldCheck)
      .Field("boxOpenSprite", &UpgradeItem::boxOpenSprite)
      .Method("OnGetGoldBtn", &UpgradeItem::OnGetGoldBtn)
      .Method("OnAdBtn", &UpgradeItem::OnAdBtn);
}

// Reads 0 until Init has run.
int UpgradeItem::ID() const { return cfg ? cfg->id : 0; }

void UpgradeItem::Init(const LevelRewardConfig& config, int curLevel, int pastTime, bool getGold, bool getAD,
                       int reachTime) {
  // Only the address is kept, so the record must outlive the row's use of it.
  cfg = &config;
  isGetGold = getGold;
  isGetAD = getAD;
  active = curLevel >= cfg->lv;
  adTime = reachTime;
  // A reached level that was never stamped has no time left.
  isPastAD = active && !isGetAD && Util::CurrentTimeToSeconds() >= pastTime + adTime;
  levelInfo->SetText(std::to_string(cfg->lv));
  adAwardIcon->sprite = Resources::Load<Sprite>(GameDataHelp::Instance().GetItemConfig(cfg->specialAward).icon);
  goldNum->SetText(NumberConvert::ConvertNumberToUnit(cfg->generalAward));
  SetClickState();
}

void UpgradeItem::Upgrade(int curLevel) {
  active = curLevel >= cfg->lv;
  // The time given to Init may predate reaching the level, so the stamp is read again here; the
  // countdown would otherwise start from an old value.
  adTime = PlayerData::Instance().GetPlayerUpgradeTime(cfg->id);
  SetClickState();
}

// Sets every node in each branch, because a pooled row can arrive in any earlier state. A claimed
// chest is tested before an expired one, so a chest once taken keeps its check mark.
void UpgradeItem::SetClickState() {
  sliderLight1->SetActive(active);
  sliderLight2->SetActive(active);

  // A level ahead shows its gold greyed out rather than as a live button.
  goldCheck->SetActive(active && isGetGold);
  goldAwardEffect->SetActive(active && !isGetGold);
  goldAwardBtn->SetInteractable(active && !isGetGold);

  // The text's parent is switched, so whatever surrounds the countdown hides with it.
  const Handle<Node> countdown = adAwardRemainTime->GetNode().Parent();
  adAwardButton->SetEnabled(true);
  if (!active) {
    adAwardCheck->SetActive(false);
    adAwardEffect->SetActive(false);
    // A chest ahead can still be looked into.
    adAwardButton->SetInteractable(true);
    adAwardPast->SetActive(false);
    countdown->SetActive(false);
  } else if (isGetAD) {
    adAwardCheck->SetActive(true);
    adAwardEffect->SetActive(false);
    adAwardButton->SetInteractable(false);
    // Init loads the item's own icon again, so a reused row does not keep this sprite.
    if (boxOpenSprite) adAwardIcon->sprite = boxOpenSprite;
    adAwardPast->SetActive(false);
    countdown->SetActive(false);
  } else {
    adAwardCheck->SetActive(false);
    adAwardEffect->SetActive(!isPastAD);
    adAwardButton->SetInteractable(!isPastAD);
    countdown->SetActive(!isPastAD);
    adAwardPast->SetActive(isPastAD);
  }
}

void UpgradeItem::UpdateTimeInfo(int time, int pastTime) {
  // Once isPastAD is set the row returns here, so the switch to the expired look happens once.
  if (!active || isGetAD || isPastAD) return;
  // Reached at 1000 with 600 seconds allowed, at 1475 there are 125 left, shown as 02:05. Zero
  // left already counts as expired, which agrees with the >= in Init.
  const int remain = adTime + pastTime - time;
  adAwardRemainTime->SetText(fmt::format("{:02}:{:02}后过期", std::max(remain, 0) / 60, std::max(remain, 0) % 60));
  if (remain > 0) return;
  isPastAD = true;
  SetClickState();
}

void UpgradeItem::OnGetGoldBtn() {
  if (!active || isGetGold) return;
  // Both the row's flag and the saved one are set before the gold is added, so a second tap stops
  // at the guard above.
  isGetGold = true;
  PlayerData::Instance().SetPlayerUpgradeGetFlag(cfg->id, true);
  PlayerData::Instance().AddGold(cfg->generalAward);
  SetClickState();
  SendMsg(MsgType::FlyGold, {1});
  SendMsg(MsgType::GoldChange);
  SendMsg(MsgType::PlayerUpgradeAwardGet);
}

// Pays nothing. The panel gets the item, the record's id and whether the level is reached; the
// chest is paid in OnGetAdAward, which UpgradePanel calls with the matching id.
void UpgradeItem::OnAdBtn() {
  UIManager::Instance().Show("ChestAwardPanel", UIManager::kDefaultLayer, true, true, false,
                             {cfg->specialAward, cfg->id, active});
}

void UpgradeItem::OnGetAdAward() {
  if (isGetAD) return;
  isGetAD = true;
  PlayerData::Instance().SetPlayerUpgradeADFlag(cfg->id, true);
  ItemHelp::Instance().UseItem(cfg->specialAward, 1, true);
  SetClickState();
}

}  // namespace orehold
