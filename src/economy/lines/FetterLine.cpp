/*
 * Runs the bonus band of a group of shafts: its level, its bonuses and its diamond clock.
 * SetProduceLineData must come before Init, because the other methods read the group and the table
 * row it stores. The shafts then report their starts, stops and upgrades, which lift the mask,
 * grant or withdraw the bonuses and raise the level. Update compares the saved start of the period
 * with the game clock and enables the button when the period is over; collecting starts the next
 * one.
 */
#include "economy/lines/FetterLine.h"

#include <fmt/core.h>

#include <cmath>

#include "data/config/GameDataHelp.h"
#include "data/save/PlayerData.h"
#include "economy/lines/ProduceLine.h"
#include "economy/modifiers/MagicProperty.h"
#include "engine/core/Time.h"
#include "engine/drawing/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "foundation/cameras/CameraControl.h"
#include "foundation/effects/EffectHelp.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/utilities/Util.h"

namespace orehold {
namespace {

constexpr std::string_view kCollectEffect = "Effect/UiEffect/P_UiEffect_LineLeveUp_01";
constexpr int kDiamondFlight = 2;

}  // namespace

OREHOLD_TYPE(FetterLine, BaseLine);

void FetterLine::Describe(TypeBuilder<FetterLine>& type) {
  type.Field("hight", &FetterLine::hight)
      .Field("rootCanvas", &FetterLine::rootCanvas)
      .Field("mask", &FetterLine::mask)
      .Field("fetterInfo", &FetterLine::fetterInfo)
      .Field("buffIcon", &FetterLine::buffIcon)
      .Field("buffInfo", &FetterLine::buffInfo)
      .Field("goldIcon", &FetterLine::goldIcon)
      .Field("goldInfo", &FetterLine::goldInfo)
      .Field("diamondBtn", &FetterLine::diamondBtn)
      .Field("diamondSlider", &FetterLine::diamondSlider)
      .Field("diamondTime", &FetterLine::diamondTime)
      .Field("diamondNum", &FetterLine::diamondNum)
      .Field("effect", &FetterLine::effect)
      .Field("lockSprite", &FetterLine::lockSprite)
      .Field("goldSprite", &FetterLine::goldSprite)
      .Method("OnGetDiamodBtn", &FetterLine::OnGetDiamodBtn);
}

void FetterLine::SetProduceLineData(std::vector<Handle<ProduceLine>> lines, int id) {
  fetterID = id;
  group = std::move(lines);
  fetterCfg = &GameDataHelp::Instance().GetFetterLineConfig(id);
  // Shafts use ten times their id, so a topLine of 5 gives 51, which sorts between shaft 5 at 50
  // and shaft 6 at 60.
  index = fetterCfg->topLine * 10 + 1;
  // Level 0 means not yet earned, and levels from 1 up select a table row, so the row count is
  // also the highest level.
  maxLevel = fetterCfg->fetterAttCfg.size();
}

void FetterLine::Init() {
  level = PlayerData::Instance().GetFetterLevel(fetterID);
  if (const auto cameras = CameraControl::Existing()) rootCanvas->camera = cameras->OreYardCam();
  SetFetterState(false);
  // A band that is not active yet still tells the player what it will grant.
  SetCurrentInfo();
}

const FetterAttCfg& FetterLine::LevelCfg(int number) const { return fetterCfg->fetterAttCfg.Row(number); }

int FetterLine::GetDiamodNum(int diamond) {
  // The bonus is added and not multiplied, and a fraction is rounded up: 10 diamonds with a bonus
  // of 2.5 give 13.
  return static_cast<int>(std::ceil(MagicProperty::DiamondTurbo() + static_cast<float>(diamond)));
}

int FetterLine::GetDiamodoOutPut() const { return level == 0 ? 0 : GetDiamodNum(LevelCfg(level).diamodNum); }

int FetterLine::GetCollectDiamod() const {
  // The button's state doubles as the record that a period is over, so nothing waits while it is
  // off.
  return active && level > 0 && diamondBtn->IsInteractable() ? GetDiamodoOutPut() : 0;
}

void FetterLine::SetFetterState(bool isActive) {
  active = isActive;
  mask->SetActive(!isActive);
  if (isActive) SetCurrentInfo();
  // The start of the period comes from the save, so the clock has gone on counting while the band
  // was inactive. The button is turned off below, and Update turns it on again if the period has
  // already passed.
  if (level > 0) time = PlayerData::Instance().GetFetterDiamodTime(fetterID);
  SetEnabled(level > 0 && isActive);
  diamondBtn->SetInteractable(false);
}

void FetterLine::OnLineRun() {
  // A lowered mask means that the band has already risen, so further starts in the group change
  // nothing.
  if (!mask->IsActive()) return;
  // Only the deepest shaft is asked, so the band stays masked until that one runs.
  if (group.back()->CurState() != ProduceLine::State::Run) return;
  SetFetterState(true);
  SetFetterAtt();
}

void FetterLine::SetFetterAtt() {
  if (level == 0) return;
  const FetterAttCfg& cfg = LevelCfg(level);
  // The shafts hold the gold bonus themselves and add it in MinerOutput, so a new level simply
  // overwrites the old value.
  for (const Handle<ProduceLine>& line : group) line->FetterMineTurbo = cfg.speedUp;
  MagicProperty::FetterLineModify(fetterID, cfg.buffId);
}

void FetterLine::OnLineStop() {
  SetFetterState(false);
  ClearFetterAtt();
}

void FetterLine::ClearFetterAtt() {
  for (const Handle<ProduceLine>& line : group) line->FetterMineTurbo = 0;
  // The -1 takes the place of the buff id that SetFetterAtt passes, and so withdraws the bonus.
  MagicProperty::FetterLineModify(fetterID, -1);
}

void FetterLine::OnLineUpgrade() {
  if (level >= maxLevel) return;
  // Every shaft must reach the next row's `lv`. If that is 25, shafts at 30, 25 and 24 leave the
  // band as it is, and it rises when the last one gets to 25. One call raises it by one level at
  // most.
  const int needed = LevelCfg(level + 1).lv;
  for (const Handle<ProduceLine>& line : group) {
    if (line->Summonerlevel() < needed) return;
  }
  FetterUpgrade();
}

void FetterLine::FetterUpgrade() {
  if (level == 0) {
    // The first level starts the clock, so the first diamonds come a full period later. Later
    // levels leave the running period alone.
    StartPeriod();
    level = 1;
  } else {
    ++level;
  }
  PlayerData::Instance().SetFetterLevel(fetterID, level);
  SetEnabled(level > 0);
  SetFetterAtt();
  SetCurrentInfo();
}

void FetterLine::StartPeriod() {
  time = Util::CurrentTimeToSeconds();
  PlayerData::Instance().SetFetterDiamodTime(fetterID, time);
}

void FetterLine::OnRevive() {
  if (level == 0) return;
  const int highest = PlayerData::Instance().GetHighestUnlockLevel();
  for (const Handle<ProduceLine>& line : group) {
    // A shaft beyond the highest unlocked one is lost to the group. One such shaft is enough to
    // set the level back to 0, in the save as well.
    if (line->LineID() > highest) {
      level = 0;
      PlayerData::Instance().SetFetterLevel(fetterID, 0);
      return;
    }
  }
}

void FetterLine::OnEnable() {
  Observe(this)
      .On(MsgType::MagicPropertyChange, &FetterLine::OnMagicPropertyChange)
      .On(MsgType::FetterAutoCollect, &FetterLine::OnAutoCollectDiamond);
}

void FetterLine::OnDisable() { RemoveObservers(this); }

void FetterLine::Update() {
  if (level == 0) return;
  const FetterAttCfg& cfg = LevelCfg(level);
  const int out = cfg.diamodOutTime;
  const int deadline = time + out;
  const int now = Util::CurrentTimeToSeconds();
  // Texts and button change only when the second does, while the slider below moves on every call.
  // With a start at 1000 and a period of 600, second 1450 shows 02:30 and a slider at about 0.75.
  if (now != lastTime) {
    lastTime = now;
    if (now < deadline) {
      diamondBtn->SetInteractable(false);
      ShowCountdown(deadline - now);
      effect->SetActive(false);
      diamondSlider->GetNode().SetActive(true);
    } else if (!diamondBtn->IsInteractable()) {
      diamondBtn->SetInteractable(true);
      diamondTime->SetText("可领取");
      diamondSlider->GetNode().SetActive(false);
      effect->SetActive(true);
      SendMsg(MsgType::FetterDiamondChange);
    }
  }
  // The game clock counts whole seconds, which would move the slider in steps; the fraction of the
  // engine's time fills the gaps.
  const float fraction = Time::Now() - std::floor(Time::Now());
  diamondSlider->SetValue(1 - (static_cast<float>(deadline) - (static_cast<float>(now) + fraction)) /
                                  static_cast<float>(out));
}

void FetterLine::ShowCountdown(std::int64_t secondsLeft) {
  // Minutes are not folded into hours, so 3700 seconds read 61:40.
  diamondTime->SetText(fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60));
}

void FetterLine::OnGetDiamodBtn() {
  // The button goes off and the new period starts before the messages are sent, so a receiver that
  // asks GetCollectDiamod gets 0 for this band.
  diamondBtn->SetInteractable(false);
  StartPeriod();
  PlayerData::Instance().AddDiamond(GetDiamodoOutPut());
  EffectHelp::Instance().PlayEffect(kCollectEffect, diamondBtn->GetNode().Position(), 1.5f);
  SendMsg(MsgType::FlyGold, {kDiamondFlight});
  SendMsg(MsgType::FetterDiamondChange);
}

void FetterLine::OnMagicPropertyChange() {
  if (level > 0) diamondNum->SetText(std::to_string(GetDiamodoOutPut()));
}

void FetterLine::OnAutoCollectDiamond() {
  if (level > 0 && diamondBtn->IsInteractable()) OnGetDiamodBtn();
}

void FetterLine::SetCurrentInfo() {
  const int first = group.front()->LineID();
  const int deepest = group.back()->LineID();
  GameDataHelp& data = GameDataHelp::Instance();
  const auto row = [this](bool shown) {
    // The slider's parent holds the diamond row, which is shown only for a band that has a level.
    if (const Handle<Node> parent = diamondSlider->GetNode().Parent()) parent->SetActive(shown);
  };
  if (level > 0) {
    const FetterAttCfg& cfg = LevelCfg(level);
    const FetterLineAttConfig& bonus = data.GetFetterLineAttConfig(cfg.buffId);
    // The pattern comes from the table, so fmt can check it only at run time, and one that does
    // not fit throws. An attribute of 250 is passed as 2.5.
    buffInfo->SetText(fmt::format(fmt::runtime(bonus.tips), static_cast<float>(bonus.attribute) / 100.0f));
    buffIcon->sprite = Resources::Load<Sprite>(bonus.icon);
    goldInfo->SetText(fmt::format("金币收益+{}%", std::lround(cfg.speedUp * 100)));
    goldIcon->sprite = goldSprite;
    row(true);
    diamondNum->SetText(std::to_string(GetDiamodoOutPut()));
    // The highest level has no next row, so the next requirement is looked up only below it.
    fetterInfo->SetText(level >= maxLevel
                            ? fmt::format("{}-{}羁绊功能<color=#cc6840ff>(已激活)</color>", first, deepest)
                            : fmt::format("{}-{}羁绊功能<color=#1de991ff>(已激活)</color>下一级BUFF需提升到{}层", first,
                                          deepest, LevelCfg(level + 1).lv));
    return;
  }
  // At level 0 the first row serves as a preview: the bonus name, lock icons and the shaft level
  // that will activate the band.
  const FetterAttCfg& cfg = LevelCfg(1);
  buffInfo->SetText(data.GetFetterLineAttConfig(cfg.buffId).name);
  buffIcon->sprite = lockSprite;
  goldIcon->sprite = lockSprite;
  goldInfo->SetText("金币收益");
  row(false);
  fetterInfo->SetText(
      fmt::format("{}-{}羁绊功能<color=#cc6840ff>(未激活)</color>解锁{}层矿道激活", first, deepest, cfg.lv));
}

}  // namespace orehold
