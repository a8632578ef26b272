#include "ui/battle/PassPanel.h"

#include <fmt/format.h>

#include "battle/guide/GuideManager.h"
#include "battle/waves/CreatureManager.h"
#include "battle/world/GameWorld.h"
#include "battle/world/InputControl.h"
#include "data/config/BattleRecords.h"
#include "data/config/GameDataHelp.h"
#include "data/save/PlayerData.h"
#include "engine/motion/Animation.h"
#include "engine/motion/AnimationClip.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/panels/UIManager.h"
#include "foundation/timing/Timer.h"

namespace orehold {
namespace {

constexpr int kSignLayer = 8;
constexpr float kSignDelay = 1;

}  // namespace

OREHOLD_TYPE(PassPanel, BaseUI);

void PassPanel::Describe(TypeBuilder<PassPanel>& type) {
  type.Field("bossBtn", &PassPanel::bossBtn)
      .Field("victory", &PassPanel::victory)
      .Field("fightObj", &PassPanel::fightObj)
      .Field("skillsObj", &PassPanel::skillsObj)
      .Field("levelText", &PassPanel::levelText)
      .Field("curGroupText", &PassPanel::curGroupText)
      .Field("allGroupText", &PassPanel::allGroupText)
      .Field("groupSlider", &PassPanel::groupSlider)
      .Method("ChallengeBoss", &PassPanel::ChallengeBoss)
      .Method("OnUp", &PassPanel::OnUp)
      .Method("OnDown", &PassPanel::OnDown);
}

void PassPanel::OnEnable() {
  bossBtn->SetInteractable(false);
  fightObj->SetActive(false);
  Observe(this)
      .On(MsgType::GameStart, &PassPanel::OnStart, 2)
      .On(MsgType::StoryStop, &PassPanel::OnStart)
      .On(MsgType::PassLevel, &PassPanel::OnPassLevel);
}

void PassPanel::OnDisable() { RemoveObservers(this); }

void PassPanel::OnStart() {
  if (PlayerData::Instance().GetStory() == 0) return;
  skillsObj->SetActive(true);
  change = -1;
  isRunning = true;
  bossBtn->GetNode().SetActive(true);
}

void PassPanel::Update() {
  const Handle<GameWorld> world = GameWorld::Existing();
  if (!world) return;
  if (!isRunning || !world->LineRunning()) {
    // Until the shafts run again the waves have not begun, and the checkpoint that they will begin from is the saved
    // one. After a restart in defeat the bar would otherwise read the first checkpoint behind the revive offer.
    ShowCheckpoint(PlayerData::Instance().GetCheckpoint());
    return;
  }
  const CreatureManager& creatures = CreatureManager::Instance();
  if (level != creatures.CurrentCheckpoint() || change != creatures.BossCount()) {
    change = creatures.BossCount();
    // Once the last boss is beaten there is none to challenge, and the button stays off.
    const ChallengeBossCfg* next = CreatureManager::NextChallenge();
    bossBtn->SetInteractable(change == 0 && next && creatures.CurrentCheckpoint() >= next->level);
  }
  Refresh();
}

void PassPanel::Refresh() {
  const CreatureManager& creatures = CreatureManager::Instance();
  if (level != creatures.CurrentCheckpoint()) {
    level = creatures.CurrentCheckpoint();
    ShowCheckpoint(level);
  }
  if (currentGroup == creatures.CurrentGourp()) return;
  if (currentGroup == 0) fightObj->SetActive(true);
  const int groups = static_cast<int>(GameDataHelp::Instance().GetCheckpointConfig(level).monsterGroup.size());
  currentGroup = std::min(creatures.CurrentGourp(), groups);
  curGroupText->SetText(std::to_string(currentGroup));
  allGroupText->SetText(fmt::format("/{}", groups));
  groupSlider->SetValue(groups > 0 ? static_cast<float>(currentGroup) / static_cast<float>(groups) : 0.0f);
}

void PassPanel::ShowCheckpoint(int checkpoint) {
  if (captionLevel == checkpoint) return;
  captionLevel = checkpoint;
  levelText->SetText(fmt::format("第 {} 关", checkpoint));
}

void PassPanel::OnPassLevel() {
  victory->Play();
  if (!PlayerData::Instance().IsSign()) return;
  const Handle<AnimationClip> clip = victory->DefaultClip();
  Timer::Instance().AddTimer((clip ? clip->Length() : 0) + kSignDelay, Bind(this, &PassPanel::RemindSign));
}

void PassPanel::RemindSign() {
  // A running chapter of the tutorial would have the reminder stand in its way. Its host panel also stays while
  // chapters merely wait, and that must not hold the reminder back.
  if (PlayerData::Instance().GetCheckpoint() <= 1 || GuideManager::Running()) return;
  // The day may have been claimed while the victory played; the panel itself would pay it again.
  if (!PlayerData::Instance().IsSign()) return;
  UIManager::Instance().Show("SignPanel", kSignLayer, true, true, true);
}

void PassPanel::ChallengeBoss() {
  UIManager::Instance().Show("BossInfoPanel", UIManager::kDefaultLayer, true, true, true);
}

void PassPanel::OnUp() { InputControl::Instance().OnUpBtn(); }

void PassPanel::OnDown() { InputControl::Instance().OnDownBtn(); }

}  // namespace orehold
