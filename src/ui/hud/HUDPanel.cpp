/*
 * Drives the main battle screen: health, experience, balances, line output, the limited chest and
 * the buttons to other panels. Several updates are deferred: OnShow, reborns and fetter collection
 * raise refresh flags, and LateUpdate clears each flag and redraws from the save. Experience flows
 * from a dead monster through a flying orb into the save, and level-ups are settled when the bar
 * is redrawn. The chest is timed from a clock value in the save, so its countdown can be rebuilt
 * whenever the panel is shown.
 */
#include "ui/hud/HUDPanel.h"

#include <fmt/core.h>

#include "battle/world/GameWorld.h"
#include "data/config/GameDataHelp.h"
#include "data/config/RewardRecords.h"
#include "data/enums/TaskType.h"
#include "data/save/PlayerData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/effects/EffectHelp.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/panels/UIManager.h"
#include "foundation/utilities/NumberConvert.h"
#include "foundation/utilities/Util.h"
#include "platform/analytics/Analytics.h"
#include "ui/hud/Fly.h"
#include "ui/system/Toast.h"

namespace orehold {
namespace {

constexpr int kOfflineLayer = 11;
constexpr int kSignLayer = 8;
/// The interface's depth for orbs, in front of everything it draws.
constexpr float kOrbDepth = -200;
// Serves as the orb's lifetime, its travel time and the delay of the grant, so that the experience
// arrives just as the orb does.
constexpr float kOrbSeconds = 1.5f;
constexpr float kFlashBelow = 0.2f;
// The toast in OnTurntable spells this number out, so the two must be changed together. The same
// holds for kRebornLevel and OnReborn.
constexpr int kTurntableLevel = 15;
constexpr int kRebornLevel = 20;
/// Less time away than this earns nothing worth a panel.
constexpr int kOfflineSeconds = 60;

/// The checkpoints passed since the game was started, kept across shows and revives.
struct Passed {
  int times = 0;
};

void ShowPanel(std::string_view name, const Args& arg = {}) {
  UIManager::Instance().Show(name, UIManager::kDefaultLayer, true, true, true, arg);
}

}  // namespace

OREHOLD_TYPE(HUDPanel, BaseUI);

void HUDPanel::Describe(TypeBuilder<HUDPanel>& type) {
  type.Field("hp", &HUDPanel::hp)
      .Field("hpInfo", &HUDPanel::hpInfo)
      .Field("reviveMask", &HUDPanel::reviveMask)
      .Field("hp_color_img", &HUDPanel::hp_color_img)
      .Field("hp_color_change", &HUDPanel::hp_color_change)
      .Field("flashtime", &HUDPanel::flashtime)
      .Field("is_flash", &HUDPanel::is_flash)
      .Field("exp", &HUDPanel::exp)
      .Field("exp_text", &HUDPanel::exp_text)
      .Field("lvInfo", &HUDPanel::lvInfo)
      .Field("gold", &HUDPanel::gold)
      .Field("diamond", &HUDPanel::diamond)
      .Field("upgradeBtn", &HUDPanel::upgradeBtn)
      .Field("upgradeNormalState", &HUDPanel::upgradeNormalState)
      .Field("upgradeHasState", &HUDPanel::upgradeHasState)
      .Field("upgradeAni", &HUDPanel::upgradeAni)
      .Field("upgradeEffect", &HUDPanel::upgradeEffect)
      .Field("outputNode", &HUDPanel::outputNode)
      .Field("outLineCount", &HUDPanel::outLineCount)
      .Field("goldOutputNum", &HUDPanel::goldOutputNum)
      .Field("diamondOutputNum", &HUDPanel::diamondOutputNum)
      .Field("diamondCollectNum", &HUDPanel::diamondCollectNum)
      .Field("diamondCollectBtn", &HUDPanel::diamondCollectBtn)
      .Field("chestBtn", &HUDPanel::chestBtn)
      .Field("chestGetTime", &HUDPanel::chestGetTime)
      .Field("passNeed", &HUDPanel::passNeed)
      .Field("waitForTime", &HUDPanel::waitForTime)
      .Field("passChestGetTime", &HUDPanel::passChestGetTime)
      .Field("goldfly", &HUDPanel::goldfly)
      .Field("diamodfly", &HUDPanel::diamodfly)
      .Field("beginNode", &HUDPanel::beginNode)
      .Field("goldEndNode", &HUDPanel::goldEndNode)
      .Field("diamodEndNode", &HUDPanel::diamodEndNode)
      .Field("audioSource", &HUDPanel::audioSource)
      .Field("audioInterval", &HUDPanel::audioInterval)
      .Field("group", &HUDPanel::group)
      .Field("anit", &HUDPanel::anit)
      .Field("finger", &HUDPanel::finger)
      .Method("OnLevelUpgrade", &HUDPanel::OnLevelUpgrade)
      .Method("OnSetting", &HUDPanel::OnSetting)
      .Method("OnTurntable", &HUDPanel::OnTurntable)
      .Method("OnUpSkill", &HUDPanel::OnUpSkill)
      .Method("OnReborn", &HUDPanel::OnReborn)
      .Method("OnCollectFetter", &HUDPanel::OnCollectFetter)
      .Method("OpenHero", &HUDPanel::OpenHero)
      .Method("OpenCashOut", &HUDPanel::OpenCashOut)
      .Method("OpenStore", &HUDPanel::OpenStore)
      .Method("OpenTask", &HUDPanel::OpenTask)
      .Method("OpenLimitedBoxPanel", &HUDPanel::OpenLimitedBoxPanel)
      .Method("Test", &HUDPanel::Test)
      .Method("Fly", &HUDPanel::Fly)
      .Method("Fly2", &HUDPanel::Fly2);
}

// The count lives in a service and not in the panel, so it can be read without an instance.
int HUDPanel::PassTimes() { return Service<Passed>().times; }

// Picks the format by size: 3661 gives 01:01:01, 125 gives minutes and seconds as 02 and 05. The
// bounds are strict, so exactly 3600 still reads as 60 minutes and exactly 60 as 60 seconds. Zero
// and below show the text for a chest ready to be claimed.
std::string HUDPanel::CountdownText(int remain) {
  if (remain > 3600) return fmt::format("{:02}:{:02}:{:02}", remain / 3600, remain % 3600 / 60, remain % 60);
  if (remain > 60) return fmt::format("{:02}分{:02}秒", remain / 60, remain % 60);
  if (remain > 0) return fmt::format("{:02}秒", remain);
  return "可领取";
}

void HUDPanel::Awake() {
  // Keeps the normal colour before any flashing can alter it; it is needed to toggle and to
  // restore.
  if (hp_color_img) hp_color_origin = hp_color_img->color;
}

void HUDPanel::OnEnable() {
  // Must match the ExpChange subscription made below, since RefreshExp may drop that one alone at
  // the top level.
  listensToExp = true;
  Observe(this)
      .On(MsgType::ExpChange, &HUDPanel::OnExpChange)
      .On(MsgType::GoldChange, &HUDPanel::OnGoldChange)
      .On(MsgType::HpChange, &HUDPanel::OnHpChange)
      .On(MsgType::DeadComplete, &HUDPanel::OnDeadComplete)
      .On(MsgType::StoryStop, &HUDPanel::OnStoryStop)
      .On(MsgType::Reborn, &HUDPanel::OnRebornMsg, 1)
      .On(MsgType::MonsterDead, &HUDPanel::OnMonsterDead)
      .On(MsgType::PlayerUpgradeAwardGet, &HUDPanel::RefreshUpgradeButton)
      .On(MsgType::FlyGold, &HUDPanel::OnFlyGold)
      .On(MsgType::UnlockLine, &HUDPanel::OnLineChange)
      .On(MsgType::SummonerUpgrade, &HUDPanel::OnLineChange)
      .On(MsgType::ReviveLine, &HUDPanel::OnLineChange)
      .On(MsgType::MagicPropertyChange, &HUDPanel::OnLineChange)
      .On(MsgType::FetterDiamondChange, &HUDPanel::OnLineChange)
      .On(MsgType::PassLevel, &HUDPanel::OnPassLevel);
}

void HUDPanel::OnDisable() { RemoveObservers(this); }

void HUDPanel::OnShow(const Args& /*arg*/) {
  PlayerData& save = PlayerData::Instance();
  if (anit) anit->SetActive(save.GetRole() != Role::Adult);
  if (finger) finger->SetActive(false);
  // Redraws nothing yet; the next LateUpdate does so, after the rest of this method has run.
  isRefreshGold = isRefreshExp = isRefreshLine = true;
  if (save.GetPlayerState() != 0) ShowPanel("ResurrectionPanel");
  if (reviveMask) reviveMask->SetActive(false);
  if (group) group->SetActive(save.GetStory() != 0);
  // The sign-in panel opens only while the main group is visible, so it stays away as long as the
  // story value is 0.
  if (group && group->IsActive() && save.IsSign()) {
    UIManager::Instance().Show("SignPanel", kSignLayer, true, true, true);
  }
  RefreshUpgradeButton();
  if (outputNode) outputNode->SetActive(false);

  // The save holds the moment the chest was earned, not when it opens. Earned at 1000 with a wait
  // of 600, it opens at 1600, however often the panel was shown in between.
  if (const int earned = save.GetPassChestTime(); earned > 0) {
    passChestGetTime = earned + waitForTime;
    ShowChest(true);
  } else {
    passChestGetTime = 0;
    ShowChest(false);
  }
  StartSequence(CheckOffline());
  SendMsg(MsgType::GameStart);
}

Sequence HUDPanel::CheckOffline() {
  co_await WaitSeconds{0.1f};
  // The save is read after the wait, so the checks see its state at that moment and not at the
  // time of the show.
  const PlayerData& save = PlayerData::Instance();
  // The bound is strict: 60 seconds away open nothing, 61 do. A player whose state is not 0 is
  // left to the resurrection panel, which OnShow opens for that case.
  if (save.OfflineTime > kOfflineSeconds && save.GetPlayerState() == 0 && save.GetHighestUnlockLevel() > 0) {
    UIManager::Instance().Show("OfflinePanel", kOfflineLayer, true, true, true);
  }
}

// ---- Late in each frame

void HUDPanel::LateUpdate() {
  // Swaps the bar between its two colours each time flashtime has passed.
  if (is_flash && hp_color_img) {
    _flashtime += Time::Delta();
    if (_flashtime > flashtime) {
      hp_color_img->color = hp_color_img->color == hp_color_origin ? hp_color_change : hp_color_origin;
      _flashtime = 0;
    }
  }
  PlayerData& save = PlayerData::Instance();
  // The flag is cleared before the call, because RefreshExp may raise it again after a level-up.
  // Clearing it afterwards would lose that request.
  if (std::exchange(isRefreshExp, false)) RefreshExp();
  if (std::exchange(isRefreshGold, false) && gold)
    gold->SetText(NumberConvert::ConvertNumberToUnit(save.GetGold2(), 5));
  // The pill is narrow: past four figures the balance goes into the myriad units, so that it stays readable.
  if (diamond) diamond->SetText(NumberConvert::ConvertNumberToUnit(save.GetDiamond(), 3));
  // Starts a delayed refresh, at most one per frame however many line messages came in.
  if (std::exchange(isRefreshLine, false)) StartSequence(RefreshOutputLater());
  if (audioSource && audioSource->clip && soundTime < Time::Now()) {
    // The next play is due after the clip's length plus the interval, so the sound never overlaps
    // itself.
    soundTime = Time::Now() + audioSource->clip->Length() + audioInterval;
    audioSource->Play();
  }
  RefreshChestTime();
}

// Draws the level and experience, and also performs a level-up when enough is held. It handles one
// level per call; a larger surplus is worked off over the following frames.
void HUDPanel::RefreshExp() {
  PlayerData& save = PlayerData::Instance();
  const int level = save.GetPlayerLevel();
  int held = save.GetPlayerExp();
  const LevelConfig* cfg = GameDataHelp::Instance().GetPlayerLevelConfig(level);
  // A missing level entry and a configured -1 both mean the top level.
  const int need = cfg ? cfg->exp : -1;
  if (exp_text) exp_text->SetFormatted("{} / {}", held, need);
  if (need == -1) {
    if (lvInfo) lvInfo->SetText("最大等级");
    if (exp) {
      exp->SetValue(0);
      exp->GetNode().SetActive(false);
    }
    // The guard removes the subscription once only. OnRebornMsg uses the same flag to tell whether
    // it has to subscribe again.
    if (listensToExp) {
      MsgCenter::Instance().RemoveObserver(MsgType::ExpChange, Bind(this, &HUDPanel::OnExpChange));
      listensToExp = false;
    }
    return;
  }
  // With 130 held and 100 needed, the level rises by one and 30 carry over. The new level is saved
  // before RefreshUpgradeButton, which reads it to find rewards.
  if (held >= need) {
    save.SetPlayerLevel(level + 1);
    held -= need;
    save.AddPlayerExp(held, true);
    GameDataHelp::Instance().RecordUpgradeLevelTime(level + 1);
    SendMsg(MsgType::PlayerUpgrade);
    // This pass still draws with the old level and its need; the raised flag has the next frame
    // draw the new ones.
    isRefreshExp = true;
    RefreshUpgradeButton();
  }
  if (exp) {
    exp->SetValue(need > 0 ? static_cast<float>(held) / static_cast<float>(need) : 0);
    exp->GetNode().SetActive(true);
  }
  if (lvInfo) lvInfo->SetFormatted("角色等级:{}", level);
}

// Marks the button when at least one reward at or below the current level has not been taken. It
// also answers the message sent when a reward is collected, which is how the mark goes out.
void HUDPanel::RefreshUpgradeButton() {
  const PlayerData& save = PlayerData::Instance();
  const int level = save.GetPlayerLevel();
  bool waiting = false;
  for (const LevelRewardConfig& reward : GameDataHelp::Instance().GameConfig().levelRewardConfig) {
    if (reward.lv <= level && !save.GetPlayerUpgradeGetFlag(reward.id)) waiting = true;
  }
  if (upgradeBtn) {
    if (const Handle<Image> face = upgradeBtn->targetGraphic.As<Image>()) {
      face->sprite = waiting ? upgradeHasState : upgradeNormalState;
    }
  }
  if (upgradeAni) upgradeAni->SetEnabled(waiting);
  if (upgradeEffect) upgradeEffect->SetActive(waiting);
}

Sequence HUDPanel::RefreshOutputLater() {
  co_await WaitSeconds{0.1f};
  RefreshOutput();
}

// Shows what the lines produce. It needs a running world and both line counts above zero;
// otherwise the whole block is hidden.
void HUDPanel::RefreshOutput() {
  if (!outputNode) return;
  const PlayerData& save = PlayerData::Instance();
  const Handle<GameWorld> world = GameWorld::Existing();
  if (std::min(save.GetHighestUnlockLevel(), save.GetReviveLine()) <= 0 || !world) {
    outputNode->SetActive(false);
    return;
  }
  outputNode->SetActive(true);
  if (outLineCount) outLineCount->SetText("");
  if (goldOutputNum) goldOutputNum->SetText(NumberConvert::ConvertNumberToUnit(world->GetLinesGoldOutput()) + "/秒");
  // Both start at 0 because GetLinesDiamodOutput reports through these two references.
  int output = 0;
  int collect = 0;
  world->GetLinesDiamodOutput(output, collect);
  if (diamondOutputNum) diamondOutputNum->SetText(fmt::format("{}/10分钟", output));
  if (diamondCollectNum) diamondCollectNum->SetText(fmt::format("{}", collect));
  if (diamondCollectBtn) {
    // Hides the button's parent, so whatever surrounds the button goes with it when there is
    // nothing to collect.
    if (const Handle<Node> holder = diamondCollectBtn->GetNode().Parent()) holder->SetActive(collect > 0);
  }
}

// ---- The limited chest

void HUDPanel::ShowChest(bool shown) {
  if (chestBtn) chestBtn->GetNode().SetActive(shown);
}

// Wants a chest known to the panel, one still marked as earned in the save, and a clock that has
// reached the opening time.
bool HUDPanel::ChestOpens() const {
  return passChestGetTime > 0 && PlayerData::Instance().GetPassChestTime() > 0 &&
         Util::CurrentTimeToSeconds() >= passChestGetTime;
}

void HUDPanel::RefreshChestTime() {
  if (passChestGetTime <= 0) return;
  const int clock = Util::CurrentTimeToSeconds();
  // The clock counts whole seconds, so the text is rebuilt once per second and not in every frame.
  if (clock == lastPassChestGetTime) return;
  lastPassChestGetTime = clock;
  const int remain = passChestGetTime - clock;
  if (chestGetTime) chestGetTime->SetText(CountdownText(remain));
  // Running out of time does not hide the chest; it stays on offer until the save holds -1.
  if (remain <= 0 && PlayerData::Instance().GetPassChestTime() == -1) {
    passChestGetTime = 0;
    ShowChest(false);
  }
}

void HUDPanel::OnPassLevel() {
  // Counted before any early return, so passes also add up while a chest is already running.
  const int times = ++Service<Passed>().times;
  PlayerData& save = PlayerData::Instance();
  // A chest is given only while the saved time is 0, which rules out both one that is running
  // (above 0) and the -1 state. With passNeed 3, the third pass is the first that can earn it.
  if (times < passNeed || save.GetPassChestTime() != 0) return;
  const int clock = Util::CurrentTimeToSeconds();
  passChestGetTime = clock + waitForTime;
  // Saves the earning time, from which OnShow derives the same opening time again.
  save.SetPassChestTime(clock);
  ShowChest(true);
  ShowPanel("LimitedBoxPanel", {passChestGetTime});
}

// ---- Messages

void HUDPanel::OnRebornMsg() {
  isRefreshGold = true;
  isRefreshExp = true;
  // A reborn from the top level starts the levels again, and their experience must be heard once more.
  if (!listensToExp) {
    Observe(this).On(MsgType::ExpChange, &HUDPanel::OnExpChange);
    listensToExp = true;
  }
}

// Takes the current and the maximum health from the message. A maximum of 0 gives a share of 0 and
// not a division by zero.
void HUDPanel::OnHpChange(MsgType, const Args& args) {
  const int hpNow = args.Get<int>(0);
  const int hpMax = args.Get<int>(1);
  const float share = hpMax > 0 ? static_cast<float>(hpNow) / static_cast<float>(hpMax) : 0;
  if (hp) hp->SetValue(share);
  if (hpInfo) hpInfo->SetText(fmt::format("{}", hpNow));
  if (reviveMask) reviveMask->SetActive(hpNow == 0);
  // 15 of 100 flashes, 20 of 100 does not, as the bound is strict.
  is_flash = share < kFlashBelow;
  // The flashing may stop on its second colour, so the normal one is put back here.
  if (!is_flash && hp_color_img) hp_color_img->color = hp_color_origin;
}

void HUDPanel::OnDeadComplete() {
  if (outputNode) outputNode->SetActive(false);
  if (reviveMask) reviveMask->SetActive(false);
  ShowPanel("ResurrectionPanel");
}

void HUDPanel::OnStoryStop() {
  if (group) group->SetActive(true);
  // A due time of 0 lets the next LateUpdate start the sound at once.
  soundTime = 0;
}

// Looks the camera up through the gold label's canvas and keeps it; while none is found, each call
// tries again.
Handle<Camera> HUDPanel::UiCamera() {
  if (!uiCamera && gold) {
    if (const Handle<Canvas> canvas = Canvas::RootOf(gold->GetNode())) uiCamera = canvas->EventCamera();
  }
  return uiCamera;
}

void HUDPanel::OnMonsterDead(MsgType, const Args& args) {
  const Vec3 screen = args.Get<Vec3>(0);
  const int gained = args.Get<int>(1);
  if (!exp) return;
  Vec3 target = exp->GetNode().Position();
  target.z = kOrbDepth;
  // Converts the monster's screen position to the interface's world. With no camera the orb starts
  // at its target and simply stays there.
  Vec3 start = UiCamera() ? UiCamera()->ScreenToWorldPoint(screen) : target;
  start.z = kOrbDepth;
  if (const Handle<Node> orb =
          EffectHelp::Instance().PlayEffect("Effect/UiEffect/P_Effect_ExpBall_01", start, kOrbSeconds)) {
    Tweens::Move(orb, target, kOrbSeconds);
  }
  // The grant hangs on the panel, not on the orb, whose pool may hand it out again in the frame that it lands.
  Tweens::DelayedCall(kOrbSeconds, Bind(this, [this, gained, target] { LandExp(gained, target); }));
}

// Adds the experience before it announces the change, so that listeners read the new amount from
// the save.
void HUDPanel::LandExp(int gained, Vec3 target) {
  EffectHelp::Instance().PlayEffect("Effect/UiEffect/P_Effect_ExpBall_Blast", target, 1);
  PlayerData::Instance().AddPlayerExp(gained, false);
  SendMsg(MsgType::ExpChange);
}

void HUDPanel::OnFlyGold(MsgType, const Args& args) {
  const int kind = args.Get<int>(0);
  // The type is qualified because inside this class the plain name means the method Fly. Kind 1 is
  // gold and kind 2 diamonds; other kinds return below without icons or sound.
  const Handle<orehold::Fly> fly = kind == 1 ? goldfly : kind == 2 ? diamodfly : Handle<orehold::Fly>{};
  const Handle<Node> end = kind == 1 ? goldEndNode : diamodEndNode;
  if (kind != 1 && kind != 2) return;
  // Only the icons depend on these nodes; the sound plays without them.
  if (fly && beginNode && end) fly->Play(beginNode->Position(), end->Position());
  SoundManager::Play("Audio/FlyZuanShi_01");
}

// ---- Buttons

void HUDPanel::OnLevelUpgrade() {
  ShowPanel("UpgradePanel");
  Analytics::VantorEvent(Analytics::EventType::game_uprole_click);
  SendMsg(MsgType::TaskEvent, {TaskType::UpPlayer});
}

void HUDPanel::OnSetting() { ShowPanel("SettingPanel"); }

void HUDPanel::OnTurntable() {
  // Tests the highest level ever reached and not the current one, so a reborn that restarts the
  // levels does not lock the turntable again.
  if (PlayerData::Instance().GetPlayerHighestLevel() < kTurntableLevel) {
    Toast::Show("角色等级达到15级解锁");
    return;
  }
  ShowPanel("TurntablePanel");
  Analytics::VantorEvent(Analytics::EventType::game_turntable_click);
}

void HUDPanel::OnUpSkill() { ShowPanel("CastlePanel"); }

void HUDPanel::OnReborn() {
  // Goes by the highest level as well, so the entry stays open after the first reborn.
  if (PlayerData::Instance().GetPlayerHighestLevel() < kRebornLevel) {
    Toast::Show("角色等级达到20级解锁！");
    return;
  }
  ShowPanel("RebornPanel");
  Analytics::VantorEvent(Analytics::EventType::game_arubia_click);
}

void HUDPanel::OnCollectFetter() {
  SendMsg(MsgType::FetterAutoCollect);
  // The output is redrawn after RefreshOutputLater's short wait, by which time the collection
  // message has been sent.
  isRefreshLine = true;
}

void HUDPanel::OpenHero() { ShowPanel("HeroPanel"); }

void HUDPanel::OpenCashOut() {
  Analytics::VantorEvent(Analytics::EventType::game_caso_click);
  ShowPanel("CashOutPanel");
}

void HUDPanel::OpenStore() { ShowPanel("ShopPanel"); }
void HUDPanel::OpenTask() { ShowPanel("TaskPanel"); }
// Passes the opening time just as OnPassLevel does, so the box panel gets the same argument by
// either way.
void HUDPanel::OpenLimitedBoxPanel() { ShowPanel("LimitedBoxPanel", {passChestGetTime}); }

void HUDPanel::Test() {
  // Overwrites the stored time away with one hour and opens the panel directly, past the
  // conditions in CheckOffline.
  PlayerData::Instance().OfflineTime = 3600;
  UIManager::Instance().Show("OfflinePanel", kOfflineLayer, true, true, true);
}

// Goes through the message like any other sender, so OnFlyGold plays both icons and sound.
void HUDPanel::Fly() { SendMsg(MsgType::FlyGold, {1}); }
void HUDPanel::Fly2() { SendMsg(MsgType::FlyGold, {2}); }

}  // namespace orehold
