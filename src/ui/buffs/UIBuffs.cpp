/*
 * Offers a skill for a video when a BuffEvent arrives, and lists the owned reborn buffs. An offer
 * lives in current: OnTriggle fills it and shows the node, Update runs its clock down, and a
 * watched video, a rebirth or the end of its life closes it. A watched video casts the skill of
 * the offered item through PlaySkill, with a blow scaled by the checkpoint. Separately, Attributs
 * adds or refreshes one row for each owned reborn buff.
 */
#include "ui/buffs/UIBuffs.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "battle/skills/BuffSkill.h"
#include "battle/skills/SkillManager.h"
#include "data/config/GameDataHelp.h"
#include "data/enums/TaskType.h"
#include "data/save/PlayerData.h"
#include "economy/modifiers/MagicProperty.h"
#include "engine/core/Time.h"
#include "engine/drawing/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "foundation/messages/MsgCenter.h"
#include "platform/ads/AD.h"
#include "platform/ads/ADButton.h"
#include "platform/analytics/Analytics.h"

namespace orehold {
namespace {

constexpr std::string_view kScene = "UIBuffs";
// Asked for before an offer is made and again on each frame while it shows, since a video may
// become ready or unready meanwhile.
constexpr std::string_view kVideo = "video_Home_Buff";

void ReportOpportunity() {
  PlayerData& player = PlayerData::Instance();
  Analytics::RewardOpportunityEvent(std::string(kScene), 1, player.GetPlayerLevel(),
                                    player.GetHistoryHighestUnlockLevel());
}

}  // namespace

OREHOLD_TYPE(UIBuffs, Component);

void UIBuffs::Describe(TypeBuilder<UIBuffs>& type) {
  type.Field("buffNode", &UIBuffs::buffNode)
      .Field("icon", &UIBuffs::icon)
      .Field("tip", &UIBuffs::tip)
      .Field("iconTime", &UIBuffs::iconTime)
      .Field("buttton", &UIBuffs::buttton)
      .Field("attributs", &UIBuffs::attributs)
      .Field("buffList", &UIBuffs::buffList)
      .Field("life", &UIBuffs::life)
      .Field("intervalTime", &UIBuffs::intervalTime)
      .Method("Close", &UIBuffs::Close)
      .Method("Test", &UIBuffs::Test);
}

void UIBuffs::OnEnable() {
  Observe(this)
      .On(MsgType::BuffEvent, &UIBuffs::OnTriggle)
      .On(MsgType::Reborn, &UIBuffs::OnReborn)
      .On(MsgType::RebornChange, &UIBuffs::Attributs);
  // Counts the wait from here: enabled at 20 with an interval of 100, the first offer can come
  // after 120.
  lastTime = Time::Now();
  buttton->onPlayed = Bind(this, &UIBuffs::OnADComplate);
  Attributs();
}

void UIBuffs::OnDisable() { RemoveObservers(this); }

void UIBuffs::OnTriggle(MsgType, const Args& arguments) {
  const float now = Time::Now();
  if (current || now <= lastTime + intervalTime) return;
  // The wait starts over even if no video turns out to be ready below, so such an event also uses
  // up its turn.
  lastTime = now;
  ReportOpportunity();
  if (!AD::Instance().CanVideoAd(kVideo)) return;
  // Events number the offers from 1, so 1 takes the first entry. A number outside the list makes
  // at() throw, before any offer is set.
  current = buffList.at(static_cast<std::size_t>(arguments.Get<int>(0) - 1));
  const ItemConfig& item = GameDataHelp::Instance().GetItemConfig(current->itemID);
  tip->SetText(item.tips);
  icon->sprite = Resources::Load<Sprite>(item.icon);
  deadTime = now + life;
  buffNode->SetActive(true);
}

void UIBuffs::Update() {
  if (!current) return;
  const float now = Time::Now();
  if (now > deadTime) return Close();
  // The ring empties from 1 to 0: with a life of 300 and 75 seconds left it stands at 0.25.
  iconTime->fillAmount = (deadTime - now) / life;
  buttton->SetInteractable(AD::Instance().CanVideoAd(kVideo));
}

void UIBuffs::Close() {
  current.reset();
  buffNode->SetActive(false);
}

void UIBuffs::OnReborn() {
  if (current) Close();
}

void UIBuffs::OnADComplate(bool ret) {
  // The offer may have closed while the video ran, and then there is no item to cast from. Close
  // comes last because it clears current.
  if (ret && current) {
    PlaySkill(GameDataHelp::Instance().GetItemConfig(current->itemID).value);
    Close();
  }
  PlayerData& player = PlayerData::Instance();
  Analytics::RewardBtnClickEvent(std::string(kScene), 1, player.GetPlayerLevel(),
                                 player.GetHistoryHighestUnlockLevel());
}

// The 1LL makes the whole product 64-bit. For checkpoint 3, atk 5 and skillHurt 0.5 it is 45, and
// the blow is ceil(67.5) = 68. The second comparison with the limit comes before the cast back to
// int, which could not hold a larger value.
int UIBuffs::OfferAttack(int checkpoint, int atk, float skillHurt) {
  constexpr auto kMost = std::numeric_limits<int>::max();
  // The product of late checkpoints passes 32 bits; the blow then stops at the largest value.
  const long long product = std::min<long long>(1LL * checkpoint * checkpoint * atk, kMost);
  const double blow = std::ceil(static_cast<double>((1 + skillHurt) * static_cast<float>(product)));
  return blow >= kMost ? kMost : static_cast<int>(blow);
}

void UIBuffs::PlaySkill(int skillID) {
  if (skillID <= 0) return;
  const Handle<Skill::BuffSkill> skill = Skill::SkillManager::Instance().CreateBuffSkill(skillID);
  if (!skill) return;
  const int atk = GameDataHelp::Instance().GetSkillConfig(skillID).atk;
  // The blow must be set before Play, so that the cast starts with it.
  skill->ModifyAtk(OfferAttack(PlayerData::Instance().GetCheckpoint(), atk, MagicProperty::SkillHurt()));
  skill->Play();
  SendMsg(MsgType::TaskEvent, {TaskType::UseSkill});
}

void UIBuffs::Attributs() {
  PlayerData& player = PlayerData::Instance();
  const std::vector<int> owned = player.GetRebornBuffList();
  for (std::size_t k = 0; k < owned.size(); ++k) {
    const int id = owned[k];
    const int level = player.GetRebornLevel(id);
    const auto known = std::ranges::find(atts, id);
    if (known != atts.end()) {
      // Rows go by position: child 0 is the template, so the k-th owned id has child k + 1. This
      // needs the owned list to keep its order and new ids to join at its end.
      Fill(*attributs->Child(static_cast<int>(k) + 1), id, level);
      continue;
    }
    const Handle<Node> row = Instantiate(attributs->Child(0), attributs);
    Fill(*row, id, level);
    row->SetActive(true);
    atts.push_back(id);
  }
}

void UIBuffs::Fill(Node& row, int id, int level) const {
  const RebornConfig* record = GameDataHelp::Instance().GetRebornConfig(id);
  if (!record || level < 1) return;
  // The row's own ground is neither: the picture and the value are below it.
  Handle<Image> image;
  Handle<Text> text;
  for (const auto& child : row.Children()) {
    // The first match of each kind wins. A new row is filled before it is switched on, so inactive
    // parts have to be found too.
    if (!image) image = child->GetComponentInChildren<Image>(Include::Inactive);
    if (!text) text = child->GetComponentInChildren<Text>(Include::Inactive);
  }
  // Levels count from 1 and values are hundredths of a percent: 250 shows as "2.5%".
  const float value = static_cast<float>(record->attribute.at(static_cast<std::size_t>(level - 1))) / 100;
  if (image) image->sprite = Resources::Load<Sprite>(record->icon);
  if (text) text->SetText(fmt::format("{}%", value));
}

// Takes the same path as a real event, so the wait and the video check apply here too.
void UIBuffs::Test() { SendMsg(MsgType::BuffEvent, {1}); }

}  // namespace orehold
