/*
 * Shows one hero at a time with his model, stats, stars and prices, and carries out unlocking,
 * star raising and level upgrades. OnShow and Step choose hero_id, InitData then fetches his
 * config, save record and model, and Refresh fills the widgets from them, so InitData must come
 * before Refresh. Refresh also stores the costs and fragment counts that the button actions check
 * later. Each action changes the save through the managers and calls Refresh again. Update keeps
 * the buttons in step with the player's money between those calls.
 */
#include "ui/heroes/HeroInfoPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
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
#include "foundation/pools/ResourcesBuilder.h"
#include "foundation/utilities/Util.h"
#include "platform/ads/ADButton.h"
#include "ui/rewards/PanelArgs.h"
#include "ui/system/Toast.h"

namespace orehold {
namespace {

constexpr int kTopStar = 5;
constexpr float kLevelUpEffectLife = 2;

/// The roster order, kept for the run.
struct RosterOrder {
  // Shared by every opening of the panel through Service, so the list is filled once and
  // afterwards only sorted.
  std::vector<HeroInfoPanel::Info> heros;
};

// Smaller keys come first, so unlocked heroes lead with negative keys and locked ones follow at 0.
// Quality outweighs stars, which stay below 10: quality 4 with 1 star gives -41 and comes before
// quality 3 with 5 stars at -35.
int SortKey(const HeroInfoPanel::Info& info) {
  return info.data->is_unlock ? -(info.cfg->quality * 10 + info.data->star) : 0;
}

}  // namespace

OREHOLD_TYPE(HeroInfoPanel, BaseUI);

void HeroInfoPanel::Describe(TypeBuilder<HeroInfoPanel>& type) {
  type.Field("hero_show_parent", &HeroInfoPanel::hero_show_parent)
      .Field("icon", &HeroInfoPanel::icon)
      .Field("profession", &HeroInfoPanel::profession)
      .Field("professionInfo", &HeroInfoPanel::professionInfo)
      .Field("name", &HeroInfoPanel::name)
      .Field("skill_info", &HeroInfoPanel::skill_info)
      .Field("stars", &HeroInfoPanel::stars)
      .Field("lv_obj", &HeroInfoPanel::lv_obj)
      .Field("lock_tip", &HeroInfoPanel::lock_tip)
      .Field("lv_slider", &HeroInfoPanel::lv_slider)
      .Field("lv_slider_img", &HeroInfoPanel::lv_slider_img)
      .Field("left_lv", &HeroInfoPanel::left_lv)
      .Field("right_lv", &HeroInfoPanel::right_lv)
      .Field("hp", &HeroInfoPanel::hp)
      .Field("hp_up", &HeroInfoPanel::hp_up)
      .Field("attack", &HeroInfoPanel::attack)
      .Field("attack_up", &HeroInfoPanel::attack_up)
      .Field("speed", &HeroInfoPanel::speed)
      .Field("speed_up", &HeroInfoPanel::speed_up)
      .Field("lup_cost", &HeroInfoPanel::lup_cost)
      .Field("star_slider", &HeroInfoPanel::star_slider)
      .Field("up_star_btn", &HeroInfoPanel::up_star_btn)
      .Field("up_star_text", &HeroInfoPanel::up_star_text)
      .Field("star_diamod", &HeroInfoPanel::star_diamod)
      .Field("star_up_obj", &HeroInfoPanel::star_up_obj)
      .Field("star_obj", &HeroInfoPanel::star_obj)
      .Field("max_star", &HeroInfoPanel::max_star)
      .Field("upgradeNode", &HeroInfoPanel::upgradeNode)
      .Field("upgradeGoldBtn", &HeroInfoPanel::upgradeGoldBtn)
      .Field("upgradeGoldInfo", &HeroInfoPanel::upgradeGoldInfo)
      .Field("upgradeDiamondBtn", &HeroInfoPanel::upgradeDiamondBtn)
      .Field("upgradeDiamondInfo", &HeroInfoPanel::upgradeDiamondInfo)
      .Field("upgradeAdBtn", &HeroInfoPanel::upgradeAdBtn)
      .Field("upgradeLineUnlockInfo", &HeroInfoPanel::upgradeLineUnlockInfo)
      .Field("starUnlockInfo", &HeroInfoPanel::starUnlockInfo)
      .Field("max_level_text", &HeroInfoPanel::max_level_text)
      .Method("OnNext", &HeroInfoPanel::OnNext)
      .Method("OnPre", &HeroInfoPanel::OnPre)
      .Method("OnGoldUpgradeBtn", &HeroInfoPanel::OnGoldUpgradeBtn)
      .Method("OnDiamondUpgradeBtn", &HeroInfoPanel::OnDiamondUpgradeBtn)
      .Method("OnClose", &HeroInfoPanel::OnClose);
}

std::vector<HeroInfoPanel::Info>& HeroInfoPanel::Heros() { return Service<RosterOrder>().heros; }

void HeroInfoPanel::RefreshSort() {
  std::vector<Info>& heros = Heros();
  if (heros.empty()) {
    for (const HeroConfig& record : ConfigMgr::Instance().GetAllConfig<HeroConfig>()) {
      // Entries point at the save record and the config instead of copying them, so a later sort
      // sees current stars and unlocks. Both must stay where they are for the run.
      heros.push_back({HeroDataManager::Instance().GetHero(record.id), &record});
    }
  }
  // Heroes with equal keys, all the locked ones among them, have no promised order among
  // themselves.
  std::ranges::sort(heros, {}, SortKey);
}

void HeroInfoPanel::OnShow(const Args& arg) {
  RefreshSort();
  // The first argument must be the id of the hero to show.
  hero_id = ArgAs<int>(arg, 0);
  InitData();
  Refresh();
}

void HeroInfoPanel::Step(int by) {
  const std::vector<Info>& heros = Heros();
  const auto at = std::ranges::find(heros, hero_id, [](const Info& info) { return info.cfg->id; });
  if (at == heros.end()) return;
  const int count = static_cast<int>(heros.size());
  // Adding count before the remainder keeps a step back from going negative. With 8 heroes, -1
  // from index 0 gives 7, and +1 from index 7 gives 0.
  const int index = (static_cast<int>(at - heros.begin()) + by + count) % count;
  hero_id = heros[static_cast<std::size_t>(index)].cfg->id;
  InitData();
  Refresh();
}

void HeroInfoPanel::InitData() {
  hc = &GameDataHelp::Instance().GetHeroConfig(hero_id);
  h = HeroDataManager::Instance().GetHero(hero_id);
  icon->sprite = Resources::Load<Sprite>(hc->icon.at(0));
  profession->sprite = Resources::Load<Sprite>(hc->flagIcon);
  professionInfo->SetText(hc->flagInfo);
  // Stars count from 1 and the list from 0, so a hero with 3 stars uses entry 2. The config needs
  // a model path for each star a hero can have.
  path = hc->uiRes.at(static_cast<std::size_t>(h->star - 1));
  // The former model goes back to the pool before the new one arrives; otherwise stepping through
  // heroes would pile models up under the same parent.
  UnloadHeroShow();
  if (const Handle<Node> model = ResourcesBuilder::Instance().GetGameObject(path)) {
    model->SetParent(hero_show_parent);
    Util::Normalize(model);
    model->SetActive(true);
  }
}

void HeroInfoPanel::UnloadHeroShow() {
  // Counts down so that the indices still to come stay right when a recycled child leaves the
  // parent.
  for (int i = hero_show_parent->ChildCount() - 1; i >= 0; --i) {
    ResourcesBuilder::Instance().Recycle(hero_show_parent->Child(i));
  }
}

void HeroInfoPanel::OnClose() {
  Hide();
  UnloadHeroShow();
}

// Rebuilds the whole view from hc and h, and may run any number of times for the same hero. The
// part common to all heroes comes first, then one branch for unlocked and one for locked heroes,
// then the stars and the caption.
void HeroInfoPanel::Refresh() {
  const GameDataHelp& data = GameDataHelp::Instance();
  const int level = h->hero_level;
  const StarConfig& s = hc->starConfig.Row(h->star);
  const int limit = s.levelLimit;
  costDiamod = s.diamod;
  star_debris = h->star_debris;
  unlock_debris = h->unlock_debris;
  lv_slider_img->SetActive(level != 1);
  name->SetText(hc->name);
  skill_info->SetText(hc->info);
  left_lv->SetText(fmt::format("LV.{}", level));
  right_lv->SetText(fmt::format("LV.{}", limit));
  const int heroHp = data.GetHeroHp(hero_id, level, h->star);
  const int heroAtk = data.GetHeroAtk(hero_id, level, h->star);
  hp->SetText(std::to_string(heroHp));
  attack->SetText(std::to_string(heroAtk));
  speed->SetText(fmt::format("{}", data.GetHeroSkillConfig(hero_id, level, h->star).cd));
  lv_slider->SetValue(static_cast<float>(level) / static_cast<float>(limit));
  // The gain is the difference to the next level's value: 100 now and 112 next shows +12. At the
  // hero's top level there is no next value to ask for.
  if (level < data.GetHeroMaxLevel(hero_id)) {
    hp_up->SetText(fmt::format("+{}", data.GetHeroHp(hero_id, level + 1, h->star) - heroHp));
    attack_up->SetText(fmt::format("+{}", data.GetHeroAtk(hero_id, level + 1, h->star) - heroAtk));
  }
  // Listeners add up, so without this a second Refresh would make one press act twice, or run an
  // unlock and a star raise together.
  up_star_btn->onClick.Clear();
  const auto wire = [this](void (HeroInfoPanel::*action)()) {
    // The listener holds a handle and tests it, so a press after the panel is gone does nothing.
    up_star_btn->onClick.Add([self = Handle<HeroInfoPanel>(this), action] {
      if (self) ((*self).*action)();
    });
  };
  if (h->is_unlock) {
    // The top star's row holds the highest limit of all, while the row of the present star gives
    // only the limit for now.
    const int maxLv = hc->starConfig.Row(kTopStar).levelLimit;
    lv_obj->SetActive(true);
    lock_tip->SetActive(false);
    upgradeNode->SetActive(true);
    // The goal for the next star. The locked branch stores the unlock goal in the same field, and
    // OnUpStar and OnUnlock compare against whichever was set last.
    collect_max = s.itemNum;
    if (h->star >= kTopStar) {
      up_star_btn->GetNode().SetActive(false);
      max_star->SetActive(true);
      star_up_obj->SetActive(false);
      star_obj->SetActive(false);
      if (level == maxLv) {
        hp_up->SetText("");
        attack_up->SetText("");
        speed_up->SetText("");
        lup_cost->SetText("最高等级");
      } else {
        upgradeNode->SetActive(true);
        max_level_text->SetActive(false);
      }
    } else {
      max_star->SetActive(false);
      up_star_btn->GetNode().SetActive(true);
      lup_cost->SetText(fmt::format("{} / {}", star_debris, collect_max));
      // The cast avoids whole-number division, which would show 5 of 20 as 0 instead of 0.25. The
      // cap keeps surplus fragments, such as 30 of 20, at a full bar.
      star_slider->fillAmount = std::min(1.0f, static_cast<float>(star_debris) / static_cast<float>(collect_max));
      wire(&HeroInfoPanel::OnUpStar);
      const bool enough = star_debris >= collect_max;
      star_up_obj->SetActive(enough);
      star_obj->SetActive(!enough);
      up_star_btn->SetInteractable(enough);
      // The price shows even while fragments are short, and never that of the hero shown before.
      star_diamod->SetText(std::to_string(costDiamod));
      if (enough) up_star_text->SetText("已达当前星级等级上限，升阶后可继续提升等级!");
    }
    RefreshUpgradeBtn(hc->growthConfig.Row(level), level, limit, maxLv);
  } else {
    lv_obj->SetActive(false);
    lock_tip->SetActive(true);
    max_level_text->SetActive(false);
    upgradeNode->SetActive(false);
    max_star->SetActive(false);
    up_star_btn->GetNode().SetActive(true);
    // Unlocking takes its goal from the hero's own config, not from a star row.
    collect_max = hc->itemNum;
    lup_cost->SetText(fmt::format("{} / {}", unlock_debris, collect_max));
    star_slider->fillAmount = std::min(1.0f, static_cast<float>(unlock_debris) / static_cast<float>(collect_max));
    wire(&HeroInfoPanel::OnUnlock);
    const bool enough = unlock_debris >= collect_max;
    star_up_obj->SetActive(enough);
    star_obj->SetActive(!enough);
    up_star_btn->SetInteractable(enough);
    // An unlock costs no diamonds, so the button names no price.
    star_diamod->SetText("");
    if (enough) up_star_text->SetText("解锁");
  }
  // Lights as many stars as the hero has: with 3, indices 0 to 2 show and the rest are hidden.
  for (std::size_t i = 0; i < stars.size(); ++i) stars[i]->SetActive(static_cast<int>(i) < h->star);
  // One button serves both steps, so its caption says which.
  if (const Handle<Node> caption = up_star_btn->GetNode().Find("Label")) {
    caption->GetComponent<Text>()->SetText(h->is_unlock ? "升星" : "解锁");
  }
  // Hides the parent of the price text, and so everything else under it, while the hero is locked.
  if (const Handle<Node> cost = star_diamod->GetNode().Parent()) cost->SetActive(h->is_unlock);
}

// Gathers the upgrade widgets anew at each call, so Show, Follow and Hide act on the same set.
UpgradeOffer HeroInfoPanel::Offer() const {
  return {upgradeGoldBtn, upgradeGoldInfo, upgradeDiamondBtn, upgradeDiamondInfo, upgradeAdBtn};
}

// Picks what stands in the upgrade area. With a star limit of 20 and a top level of 100, level 12
// gets the upgrade offer or the line it waits for, level 20 gets the hint to raise the star, and
// level 100 the note that no more is possible.
void HeroInfoPanel::RefreshUpgradeBtn(const GrowthConfig& g, int curLv, int limitLv, int maxLv) {
  // Stays None unless an offer is shown below, so Update does not go on following the offer of an
  // earlier hero or level.
  upgradeType = UpgradeType::None;
  const Handle<Node> info = upgradeLineUnlockInfo->GetNode().Parent();
  if (curLv < limitLv) {
    // An unlockLine of 0 or less means that the level needs no line.
    if (g.unlockLine <= 0 || PlayerData::Instance().GetHighestUnlockLevel() >= g.unlockLine) {
      starUnlockInfo->SetActive(false);
      info->SetActive(false);
      upgradeType =
          Offer().Show(g.upgradeGold, g.upgradeDiamod, g.upgradeAd, Bind(this, &HeroInfoPanel::OnAdUpgradeBtn));
      // Leaves before the Hide at the end, which all the other cases reach.
      return;
    }
    upgradeLineUnlockInfo->SetText(fmt::format("解锁第{}层", g.unlockLine));
    info->SetActive(true);
    starUnlockInfo->SetActive(false);
  } else if (curLv < maxLv) {
    starUnlockInfo->SetActive(true);
    info->SetActive(false);
  } else {
    starUnlockInfo->SetActive(false);
    upgradeLineUnlockInfo->SetText("最大等级");
    info->SetActive(true);
  }
  Offer().Hide();
}

void HeroInfoPanel::Update() {
  // Nothing can be followed until InitData has set the hero.
  if (!h) return;
  if (star_up_obj->IsActive()) up_star_btn->SetInteractable(PlayerData::Instance().GetDiamond() >= costDiamod);
  // A level without a growth row is possible here, so the lookup that may return null is used.
  if (const GrowthConfig* g = hc->growthConfig.RowOrNull(h->hero_level)) {
    Offer().Follow(upgradeType, g->upgradeGold, g->upgradeDiamod);
  }
}

void HeroInfoPanel::OnAdUpgradeBtn(bool ret) {
  // Only a true result earns the level; a false one changes nothing.
  if (ret) OnUp(UpgradeType::AD);
}

void HeroInfoPanel::OnUp(UpgradeType type) {
  if (type == UpgradeType::None) return;
  // The limit is checked before anything is paid, so a press at the star's last level costs
  // nothing and only explains why.
  if (h->hero_level >= hc->starConfig.Row(h->star).levelLimit) {
    return Toast::Show(h->star >= kTopStar ? "最大等级" : "升星以获得更高等级");
  }
  // The price is that of the present level, so it has to be read and paid before UpHero raises the
  // level. An AD upgrade passes both payment branches and costs neither currency.
  const GrowthConfig& g = hc->growthConfig.Row(h->hero_level);
  PlayerData& player = PlayerData::Instance();
  if (type == UpgradeType::Diamond) {
    player.AddDiamond(-g.upgradeDiamod);
    SendMsg(MsgType::DiamondChange);
  } else if (type == UpgradeType::Gold) {
    player.AddGold(-g.upgradeGold);
    SendMsg(MsgType::GoldChange);
  }
  HeroDataManager::Instance().UpHero(hero_id);
  EffectHelp::Instance().PlayEffect("Effect/UiEffect/P_Effect_HeroPanle_LeveUp_01", hero_show_parent->Position(),
                                    kLevelUpEffectLife);
  // Level, stats and the next price have changed, and the level may have reached the star's limit,
  // which replaces the offer with a hint.
  Refresh();
}

void HeroInfoPanel::OnUnlock() {
  // Both numbers date from the last Refresh, which must have taken the locked branch for
  // collect_max to be the unlock goal.
  if (unlock_debris < collect_max) return Toast::Show("解锁碎片不足");
  HeroDataManager::Instance().UnLockHero(hero_id);
  Refresh();
  // An unlock moves the hero from key 0 to a negative one, so his place in the roster changes.
  // Step looks him up by hero_id, so the next step starts from the new place.
  RefreshSort();
}

void HeroInfoPanel::OnUpStar() {
  if (h->star >= kTopStar) return Toast::Show("最大等级");
  if (star_debris < collect_max) return Toast::Show("升星碎片不足");
  // The price was stored by the last Refresh for the star held until now. It is paid before
  // Refresh replaces it with the next one.
  PlayerData::Instance().AddDiamond(-costDiamod);
  HeroDataManager::Instance().UpStar(hero_id);
  Refresh();
  // The star is read after the raise, so the blast plays on the star just won.
  PlayStarEffect(h->star);
}

void HeroInfoPanel::PlayStarEffect(int star) {
  // Star 3 is entry 2 of the list; a number outside 1 to the list's size is ignored.
  if (star < 1 || star > static_cast<int>(stars.size())) return;
  if (const Handle<Node> blast = stars[static_cast<std::size_t>(star - 1)]->Find("StarBlast")) {
    blast->SetActive(true);
    StartSequence(ActiveEffect(blast));
  }
}

Sequence HeroInfoPanel::ActiveEffect(Handle<Node> blast) {
  co_await WaitSeconds{1};
  // The panel's widgets may be gone after the wait of one second, so the handle is tested again.
  if (blast) blast->SetActive(false);
}

}  // namespace orehold
