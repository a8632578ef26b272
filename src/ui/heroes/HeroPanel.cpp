/*
 * Builds the hero roster, keeps its cards in step with the save, and moves between its pages. The
 * panel creates a card per hero once, then on every show refreshes the cards and deals them out to
 * the pages in sorted order. Hero messages redraw the card concerned at once, while currency
 * messages only raise bits that LateUpdate works off. Each card caches fragment counts and prices
 * from its last redraw, and its buttons judge by those copies, so a change to a hero has to be
 * followed by a Refresh. Dragging picks a target page, and Update glides the scroll view to it.
 */
#include "ui/heroes/HeroPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/config/GameDataHelp.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/drawing/Material.h"
#include "engine/drawing/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/panels/UIManager.h"
#include "foundation/utilities/Util.h"
#include "ui/system/Toast.h"

namespace orehold {
namespace {

// Used both to make the pages and to deal the sorted cards out again; the two must agree, or a
// card could be sent to a page that does not exist.
constexpr int kCardsPerPage = 9;
constexpr int kTopStar = 5;
constexpr int kDetailLayer = 5;

}  // namespace

OREHOLD_TYPE(HeroItem, Component);
OREHOLD_TYPE(HeroPanel, BaseUI);

void HeroItem::Describe(TypeBuilder<HeroItem>& type) {
  type.Field("icon", &HeroItem::icon)
      .Field("grayMat", &HeroItem::grayMat)
      .Field("lockMask", &HeroItem::lockMask)
      .Field("colors", &HeroItem::colors)
      .Field("type", &HeroItem::type)
      .Field("item_name", &HeroItem::item_name)
      .Field("stars", &HeroItem::stars)
      .Field("collect_num", &HeroItem::collect_num)
      .Field("slider", &HeroItem::slider)
      .Field("unlock_mask", &HeroItem::unlock_mask)
      .Field("unlock_eff", &HeroItem::unlock_eff)
      .Field("info_btn", &HeroItem::info_btn)
      .Field("infoNode", &HeroItem::infoNode)
      .Field("revivalNode", &HeroItem::revivalNode)
      .Field("revivalTime", &HeroItem::revivalTime)
      .Field("revivalDiamond", &HeroItem::revivalDiamond)
      .Field("revivalBtn", &HeroItem::revivalBtn)
      .Field("redDot", &HeroItem::redDot)
      .Method("OnHeroInfo", &HeroItem::OnHeroInfo)
      .Method("OnUnlock", &HeroItem::OnUnlock)
      .Method("OnRevival", &HeroItem::OnRevival);
}

// Looks the save entry up anew on each call, so the card never keeps a pointer to it. The result
// is dereferenced directly: hero_id must already name a known hero.
HeroData& HeroItem::Entry() const { return *HeroDataManager::Instance().GetHero(hero_id); }
bool HeroItem::is_unlock() const { return Entry().is_unlock; }
int HeroItem::star() const { return Entry().star; }

// Has to run before Refresh or Update, which read hc and hero_id. It sets only what stays the same
// for the hero's lifetime: name, type icon and quality frame.
void HeroItem::Init(int id, Handle<HeroPanel> panel) {
  heroPanel = panel;
  hero_id = id;
  hc = &GameDataHelp::Instance().GetHeroConfig(id);
  quality = hc->quality;
  item_name->SetText(hc->name);
  // Qualities count from 1 and the frames from 0, so quality 3 lights colors[2] alone.
  for (std::size_t i = 0; i < colors.size(); ++i) colors[i]->SetActive(static_cast<int>(i) == quality - 1);
  type->sprite = Resources::Load<Sprite>(hc->flagIcon);
}

// Redraws the card from the save and renews the cached counts that OnUnlock and CheckHotDot rely
// on.
void HeroItem::Refresh() {
  const HeroData& hero = Entry();
  const bool dead = hero.IsDead();
  revivalNode->SetActive(dead);
  infoNode->SetActive(!dead);
  if (dead) {
    // Clearing the stamp makes the next Update recompute the price and countdown at once, even
    // within a second it has already handled.
    lastTime = 0;
    revivalBtn->SetInteractable(PlayerData::Instance().GetDiamond() >= revivalCoast);
  }
  // There is one portrait per star. A hero with no star yet shares the first: stars 0 and 1 both
  // give index 0, star 3 gives index 2. A list too short for the star throws from at().
  icon->sprite = Resources::Load<Sprite>(hc->icon.at(static_cast<std::size_t>(std::max(hero.star, 1) - 1)));
  if (hero.is_unlock) {
    // The goal of the bar depends on the state: fragments for the next star once unlocked,
    // fragments for the unlock before that.
    collect_max = hc->starConfig.Row(hero.star).itemNum;
    icon->material = nullptr;
    lockMask->SetActive(false);
  } else {
    collect_max = hc->itemNum;
    icon->material = grayMat;
    lockMask->SetActive(true);
  }
  star_debris = hero.star_debris;
  unlock_debris = hero.unlock_debris;
  unlock_mask->SetActive(false);
  unlock_eff->SetActive(false);
  info_btn->SetActive(true);
  const int have = hero.is_unlock ? star_debris : unlock_debris;
  collect_num->SetText(fmt::format("{} / {}", have, collect_max));
  // A goal of 0 counts as full and avoids a division by zero. With 15 of 20 the fill is 0.75; with
  // 30 of 20 it is 1.5, which only the drawn bar clamps to 1.
  const float fill = collect_max > 0 ? static_cast<float>(have) / static_cast<float>(collect_max) : 1.0f;
  slider->fillAmount = std::min(fill, 1.0f);
  // Enough fragments on a locked hero swap the info button for the unlock overlay. The three nodes
  // were reset above, so a card that no longer qualifies returns to its normal look.
  if (!hero.is_unlock && fill >= 1) {
    unlock_mask->SetActive(true);
    unlock_eff->SetActive(true);
    info_btn->SetActive(false);
  }
  for (std::size_t i = 0; i < stars.size(); ++i) stars[i]->SetActive(static_cast<int>(i) < hero.star);
  // Comes last because it replaces the fragment count written above.
  if (hero.star >= kTopStar) collect_num->SetText("最高星级");
}

// Runs the revive countdown of a dead hero, doing its work at most once per clock second.
void HeroItem::Update() {
  const HeroData& hero = Entry();
  if (!hero.IsDead()) return;
  const int now = Util::CurrentTimeToSeconds();
  if (now == lastTime) return;
  const int remaining = std::max(0, hero.reviveTime - now);
  // The price is fetched again every second, before the label and the button that depend on it.
  // OnRevival later charges this same stored figure, so the player pays what the card shows.
  revivalCoast = HeroDataManager::Instance().GetRevivalCoast(hero, now);
  revivalDiamond->SetText(std::to_string(revivalCoast));
  revivalTime->SetText(fmt::format("复活时间：{}S", remaining));
  revivalBtn->SetInteractable(PlayerData::Instance().GetDiamond() >= revivalCoast);
  lastTime = now;
  // When the time is up the hero revives free of charge, and Refresh swaps the countdown for the
  // normal card.
  if (remaining <= 0) {
    HeroDataManager::Instance().RevivalHero(hero_id);
    Refresh();
  }
}

void HeroItem::CheckDiamond(int diamond) {
  if (Entry().IsDead()) revivalBtn->SetInteractable(diamond >= revivalCoast);
}

// Lights the dot when the hero can be levelled or starred up. The level-up is tried first; if it
// is not to be had, the star-up decides.
void HeroItem::CheckHotDot(double gold, int diamond, int highestUnlockLevel) {
  const HeroData& hero = Entry();
  if (!hero.is_unlock) return redDot->SetActive(false);
  const StarConfig& s = hc->starConfig.Row(hero.star);
  if (hero.hero_level < s.levelLimit) {
    const GrowthConfig& g = hc->growthConfig.Row(hero.hero_level);
    // A price of 0 means that the currency is not accepted. With upgradeGold 0, upgradeDiamod 20
    // and 25 diamonds held, only the diamond half passes, and the dot lights once the needed line
    // is unlocked as well.
    if (highestUnlockLevel >= g.unlockLine &&
        ((g.upgradeGold > 0 && g.upgradeGold <= gold) || (g.upgradeDiamod > 0 && diamond >= g.upgradeDiamod))) {
      return redDot->SetActive(true);
    }
  } else if (hero.star >= kTopStar) {
    return redDot->SetActive(false);
  }
  // Reads the fragment count cached by the last Refresh, not the save.
  redDot->SetActive(star_debris >= s.itemNum && diamond >= s.diamod);
}

void HeroItem::OnHeroInfo() { UIManager::Instance().Show("HeroInfoPanel", kDetailLayer, true, true, true, {hero_id}); }

void HeroItem::OnUnlock() {
  // On a locked card collect_max is the unlock goal, so the comparison is between like amounts.
  if (unlock_debris < collect_max) return Toast::Show("解锁碎片不足");
  HeroDataManager::Instance().UnLockHero(hero_id);
  Refresh();
  unlock_eff->SetActive(false);
  // The panel is refreshed too because its count of unlocked heroes has changed.
  if (heroPanel) heroPanel->Refresh();
}

// Checks the balance again instead of relying on the button's state, then takes the diamonds
// before it revives the hero.
void HeroItem::OnRevival() {
  PlayerData& player = PlayerData::Instance();
  if (player.GetDiamond() < revivalCoast) return;
  player.AddDiamond(-revivalCoast);
  HeroDataManager::Instance().RevivalHero(hero_id);
  Refresh();
}

void HeroPanel::Describe(TypeBuilder<HeroPanel>& type) {
  type.Field("card", &HeroPanel::card)
      .Field("page", &HeroPanel::page)
      .Field("pagePoint", &HeroPanel::pagePoint)
      .Field("parent", &HeroPanel::parent)
      .Field("parent_page_point", &HeroPanel::parent_page_point)
      .Field("scroll", &HeroPanel::scroll)
      .Field("unlock_hero_text", &HeroPanel::unlock_hero_text)
      .Field("unlock_hero_text2", &HeroPanel::unlock_hero_text2)
      .Field("smooting", &HeroPanel::smooting)
      .Field("sensitivity", &HeroPanel::sensitivity)
      .Method("OnBeginDrag", &HeroPanel::OnBeginDrag)
      .Method("OnEndDrag", &HeroPanel::OnEndDrag);
}

// Makes the pages, their points and the cards once. Hero ids are taken to run from 1 to the hero
// count without gaps.
void HeroPanel::OnCreate(const Args&) {
  unlock_hero_length = GameDataHelp::Instance().GetHeroLength();
  unlock_hero_text2->SetText(fmt::format("/{}", unlock_hero_length));
  // Rounds up: 20 heroes give 28 / 9 = 3 pages, and the last of them gets 20 - 18 = 2 cards.
  max_page = (unlock_hero_length + kCardsPerPage - 1) / kCardsPerPage;
  int id = 1;
  for (int p = 1; p <= max_page; ++p) {
    const Handle<Node> made = Instantiate(page, parent);
    made->SetActive(true);
    page_list.push_back(made);
    const Handle<Node> point = Instantiate(pagePoint, parent_page_point);
    point->SetActive(true);
    // Keeps the point's first child rather than the point itself; SetPagePoint switches that child
    // on for the current page.
    page_point_list.push_back(point->Child(0));
    const int cards = p < max_page ? kCardsPerPage : unlock_hero_length - kCardsPerPage * (p - 1);
    for (int k = 0; k < cards; ++k, ++id) {
      const Handle<HeroItem> made_card = Instantiate(card, made);
      // Init comes before the card is activated, so that its Update never meets an unset hero id.
      made_card->Init(id, this);
      made_card->GetNode().SetActive(true);
      item_list.push_back(made_card);
    }
  }
}

void HeroPanel::OnEnable() {
  Observe(this)
      .On(MsgType::DiamondChange, &HeroPanel::OnDiamondChange)
      .On(MsgType::GoldChange, &HeroPanel::OnGoldChange)
      .On(MsgType::UpHeroStar, &HeroPanel::OnHeroChange)
      .On(MsgType::UpHeroLevel, &HeroPanel::OnHeroChange)
      .On(MsgType::UnlockHero, &HeroPanel::OnHeroChange)
      .On(MsgType::HeroDead, &HeroPanel::OnHeroDead);
}

void HeroPanel::OnDisable() { RemoveObservers(this); }

void HeroPanel::OnShow(const Args&) {
  SetPageIndex(0, false);
  Refresh();
  SortHeroList();
  // Raises both bits, so the revive buttons and the red dots are all checked in the next
  // LateUpdate.
  checkFlag = 3;
}

void HeroPanel::Refresh() {
  unlock_hero_text->SetText(std::to_string(HeroDataManager::Instance().GetHeroUnlockCount()));
  for (const Handle<HeroItem> item : item_list) item->Refresh();
}

void HeroPanel::SortHeroList() {
  // Sorts ascending on a negated rank: quality 3 with 2 stars gives -32 and comes before quality 2
  // with 5 stars at -25. Locked heroes get 0 and end up last. The sort is not stable, so cards of
  // equal rank may change places.
  const auto key = [](Handle<HeroItem> item) { return item->is_unlock() ? -(item->Quality() * 10 + item->star()) : 0; };
  std::ranges::sort(item_list, {}, key);
  for (std::size_t k = 0; k < item_list.size(); ++k) {
    item_list[k]->GetNode().SetParent(page_list.at(k / kCardsPerPage));
  }
}

// Redraws the card now, so that its fragment count is fresh when LateUpdate checks the dots. The
// order stays as it is until the panel is shown again.
void HeroPanel::OnHeroChange(MsgType, const Args& args) {
  checkFlag |= 2;
  const int id = args.Get<int>(0);
  const auto found = std::ranges::find(item_list, id, &HeroItem::Hero_id);
  if (found != item_list.end()) (*found)->Refresh();
}

void HeroPanel::OnHeroDead(MsgType, const Args& args) {
  const int id = args.Get<int>(0);
  for (const Handle<HeroItem> item : item_list) {
    if (item->Hero_id() == id) item->Refresh();
  }
}

// Handles the raised bits once per frame, however many messages arrived: bit 1 for the revive
// buttons, bit 2 for the red dots.
void HeroPanel::LateUpdate() {
  PlayerData& player = PlayerData::Instance();
  if ((checkFlag & 1) != 0) {
    for (const Handle<HeroItem> item : item_list) item->CheckDiamond(player.GetDiamond());
  }
  if ((checkFlag & 2) != 0) {
    for (const Handle<HeroItem> item : item_list) {
      item->CheckHotDot(player.GetGold2(), player.GetDiamond(), player.GetHighestUnlockLevel());
    }
  }
  checkFlag = 0;
}

// Maps a page to the scroll range 0 to 1: three pages lie at 0, 0.5 and 1. A single page stays at
// 0, which avoids dividing by zero.
float HeroPanel::PageAt(int index) const {
  return max_page > 1 ? static_cast<float>(index) / static_cast<float>(max_page - 1) : 0;
}

// With ani the scroll is left for Update to glide; without it the position jumps at once and
// Update stays idle.
void HeroPanel::SetPageIndex(int index, bool ani) {
  stop_move = false;
  move_target = PageAt(index);
  if (!ani) {
    scroll->SetHorizontalPosition(move_target);
    stop_move = true;
  }
  SetPagePoint(index);
}

void HeroPanel::SetPagePoint(int index) {
  for (std::size_t i = 0; i < page_point_list.size(); ++i) page_point_list[i]->SetActive(static_cast<int>(i) == index);
}

// Notes where the drag began and which page was nearest. With three pages and a start at 0.4 that
// is page 1, at 0.5; on a tie the lower page wins.
void HeroPanel::OnBeginDrag() {
  is_start_drag = true;
  startDragHorizontal = scroll->NormalizedPosition().x;
  sliderIndex = 0;
  for (int i = 1; i < max_page; ++i) {
    if (std::abs(PageAt(i) - startDragHorizontal) < std::abs(PageAt(sliderIndex) - startDragHorizontal))
      sliderIndex = i;
  }
}

void HeroPanel::OnEndDrag() {
  int index = sliderIndex;
  const float moved = scroll->NormalizedPosition().x - startDragHorizontal;
  // The threshold shrinks as pages are added: a sensitivity of 0.2 over four pages asks for more
  // than 0.05. A swipe turns one page at most, and a shorter one returns to the page it started
  // from.
  if (max_page > 0 && std::abs(moved) > sensitivity / static_cast<float>(max_page)) {
    index = std::clamp(index + (moved < 0 ? -1 : 1), 0, std::max(max_page - 1, 0));
  }
  move_target = PageAt(index);
  stop_move = false;
  SetPagePoint(index);
  is_start_drag = false;
}

// Glides at constant speed, smooting / max_page of the range per second: 4 over four pages covers
// the whole range in one second. A drag suspends it.
void HeroPanel::Update() {
  if (is_start_drag || stop_move || max_page == 0) return;
  const float now = scroll->NormalizedPosition().x;
  const float step = Time::Delta() * (smooting / static_cast<float>(max_page));
  // Snapping once the rest is within a step keeps the scroll from overshooting and swinging about
  // the target.
  if (std::abs(move_target - now) <= 0.001f + step) {
    scroll->SetHorizontalPosition(move_target);
    stop_move = true;
    return;
  }
  scroll->SetHorizontalPosition(now + (move_target > now ? step : -step));
}

}  // namespace orehold
