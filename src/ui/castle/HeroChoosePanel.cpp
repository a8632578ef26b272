/*
 * Fills two castle screens from the save and the config: the list of unlocked heroes for one
 * position, and the gallery of castle looks. Opening the hero list takes a row per unlocked hero
 * from a pool, then hands each row the position and its hero type. A row settles for itself
 * whether it offers its hero, refuses it or counts down to a revive. A choice or a revival is
 * written to the save and then announced by message, on which the open list closes or checks its
 * prices again.
 */
#include "ui/castle/HeroChoosePanel.h"

#include <fmt/format.h>

#include <stdexcept>

#include "data/config/GameDataHelp.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "engine/drawing/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/Text.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/utilities/Util.h"
#include "ui/rewards/PanelArgs.h"

namespace orehold {
namespace {

/// A row that shows no hero, such as the template, has nothing to choose or revive.
HeroData& Entry(int id) {
  // Callers get a reference and need no null check. OnChoose and OnRevival call this for the throw
  // alone, before they change anything.
  HeroData* hero = HeroDataManager::Instance().GetHero(id);
  if (!hero) throw std::out_of_range(fmt::format("there is no hero {} to choose", id));
  return *hero;
}

}  // namespace

OREHOLD_TYPE(HeroChooseItem, Component);
OREHOLD_TYPE(HeroChoosePanel, BaseUI);
OREHOLD_TYPE(PreviewPanel, BaseUI);

void HeroChooseItem::Describe(TypeBuilder<HeroChooseItem>& type) {
  type.Field("icon", &HeroChooseItem::icon)
      .Field("type", &HeroChooseItem::type)
      .Field("item_name", &HeroChooseItem::item_name)
      .Field("choose_kuang", &HeroChooseItem::choose_kuang)
      .Field("aliveNode", &HeroChooseItem::aliveNode)
      .Field("deadNode", &HeroChooseItem::deadNode)
      .Field("stars", &HeroChooseItem::stars)
      .Field("qualitys", &HeroChooseItem::qualitys)
      .Field("btn", &HeroChooseItem::btn)
      .Field("btn_text", &HeroChooseItem::btn_text)
      .Field("revivalBtn", &HeroChooseItem::revivalBtn)
      .Field("revivalTime", &HeroChooseItem::revivalTime)
      .Field("diamondInfo", &HeroChooseItem::diamondInfo)
      .Method("OnChoose", &HeroChooseItem::OnChoose)
      .Method("OnRevival", &HeroChooseItem::OnRevival);
}

void HeroChooseItem::Init(int id, Handle<HeroChoosePanel> panel, const HeroConfig& cfg, int quality) {
  hero_choose_panel = panel;
  hero_id = id;
  // Kept as a pointer and read again in RefreshAliveInfo, so the record must outlive the row's use
  // of it.
  hc = &cfg;
  type->sprite = Resources::Load<Sprite>(cfg.flagIcon);
  if (item_name) item_name->SetText(cfg.name);
  // Stars count from 1 and icons from 0: a hero with 3 stars takes icon 2. A star of 0, or one
  // above the number of icons, makes at() throw.
  icon->sprite = Resources::Load<Sprite>(cfg.icon.at(static_cast<std::size_t>(Entry(id).star - 1)));
  for (std::size_t i = 0; i < qualitys.size(); ++i) qualitys[i]->SetActive(static_cast<int>(i) == quality - 1);
  // A reused row may have shown another hero's stars, and a dead hero's row shows them too.
  const int star = Entry(id).star;
  for (std::size_t i = 0; i < stars.size(); ++i) stars[i]->SetActive(static_cast<int>(i) < star);
}

void HeroChooseItem::Refresh(HeroType positionType, int pos) {
  hero_type = positionType;
  pos_id = pos;
  // -1 means that no countdown runs, and Update returns at once. A dead hero gets 0 below, for a
  // countdown that has not drawn a second yet, and Update then fills in the time and the price.
  lastTime = -1;
  const bool dead = Entry(hero_id).IsDead();
  aliveNode->SetActive(!dead);
  deadNode->SetActive(dead);
  if (dead) {
    lastTime = 0;
    return;
  }
  RefreshAliveInfo(positionType);
}

void HeroChooseItem::RefreshAliveInfo(HeroType positionType) {
  const int star = Entry(hero_id).star;
  for (std::size_t i = 0; i < stars.size(); ++i) stars[i]->SetActive(static_cast<int>(i) < star);
  const auto offer = [&](std::string_view text, bool open) {
    btn_text->SetText(text);
    btn->SetInteractable(open);
    choose_kuang->SetActive(!open);
  };
  // The class is checked before the placement, so a hero of the wrong class gets that label even
  // when it already stands somewhere.
  if (hc->type != positionType) return offer("职业不符", false);
  if (PlayerData::Instance().IsHeroUse(hero_id)) return offer("已上阵", false);
  offer("上阵", true);
}

void HeroChooseItem::Update() {
  if (lastTime == -1) return;
  const HeroData& hero = Entry(hero_id);
  if (!hero.IsDead()) {
    lastTime = -1;
    return Refresh(hero_type, pos_id);
  }
  const int now = Util::CurrentTimeToSeconds();
  if (now == lastTime) return;
  // With a reviveTime of 1000 and a clock at 970 this gives 30, shown as 30S; a clock past 1000
  // gives 0, not a negative number.
  const int remaining = std::max(0, hero.reviveTime - now);
  revivalCoast = HeroDataManager::Instance().GetRevivalCoast(hero, now);
  diamondInfo->SetText(std::to_string(revivalCoast));
  revivalTime->SetText(fmt::format("{}S", remaining));
  revivalBtn->SetInteractable(PlayerData::Instance().GetDiamond() >= revivalCoast);
  lastTime = now;
  if (remaining == 0) {
    // Should the hero still count as dead at 0, Refresh starts the countdown state again and a
    // later Update makes another try.
    lastTime = -1;
    Refresh(hero_type, pos_id);
  }
}

void HeroChooseItem::CheckDiamond(int diamond) {
  if (Entry(hero_id).IsDead()) revivalBtn->SetInteractable(diamond >= revivalCoast);
}

void HeroChooseItem::OnChoose() {
  Entry(hero_id);
  // A hero that stood here steps down first, so that its figure leaves the wall with it instead of fighting on
  // unseen by the save.
  const PlayerData::HeroUseList placed = PlayerData::Instance().LoadHeroUseList();
  // A position outside the saved list has nobody to step down. Within it, 0 marks an empty place,
  // and the same hero chosen again is not unloaded.
  if (pos_id >= 0 && pos_id < static_cast<int>(placed.size())) {
    const int before = placed[static_cast<std::size_t>(pos_id)];
    if (before != 0 && before != hero_id) SendMsg(MsgType::UnLoadHero, {before, pos_id});
  }
  // Saved before the message goes out, so that a handler that reads the save finds the new hero in
  // place.
  PlayerData::Instance().SaveHeroUseList(pos_id, hero_id);
  SendMsg(MsgType::ChooseHero, {hero_id, pos_id});
}

void HeroChooseItem::OnRevival() {
  Entry(hero_id);
  PlayerData& player = PlayerData::Instance();
  // Checked here too, since the balance can fall after the button was last set. The price is the
  // one that Update last worked out and showed.
  if (player.GetDiamond() < revivalCoast) return;
  player.AddDiamond(-revivalCoast);
  HeroDataManager::Instance().RevivalHero(hero_id);
  Refresh(hero_type, pos_id);
  SendMsg(MsgType::DiamondChange);
}

void HeroChoosePanel::Describe(TypeBuilder<HeroChoosePanel>& type) {
  type.Field("row", &HeroChoosePanel::row)
      .Field("parent", &HeroChoosePanel::parent)
      .Field("no", &HeroChoosePanel::no)
      .Field("frame", &HeroChoosePanel::frame)
      .Field("list", &HeroChoosePanel::list);
}

void HeroChoosePanel::OnCreate(const Args&) {
  pool.CreatePool(row, 0, parent);
  // Rows are switched off on their way back to the pool, which is why Init switches on each row it
  // spawns.
  pool.Recycled = [](Handle<HeroChooseItem> made) { made->GetNode().SetActive(false); };
  if (frame && list && frame->GetRect() && list->GetRect()) {
    // Measured before FitToRows first changes the sizes; read later, a shrunken list would become
    // the limit. Without a frame or a list, tallestList stays 0 and FitToRows leaves the sizes
    // alone.
    tallestList = list->GetRect()->Size().y;
    frameMargin = frame->GetRect()->Size().y - tallestList;
  }
}

void HeroChoosePanel::FitToRows() {
  if (tallestList <= 0 || !row->GetNode().GetRect()) return;
  const Handle<RowLayout> layout = parent->GetComponent<RowLayout>();
  const float gap = layout ? layout->spacing : 0;
  const float rowHeight = row->GetNode().GetRect()->Size().y;
  // Room for one row at the least, which the note takes when there is no hero.
  const float rows = static_cast<float>(std::max<std::size_t>(item_list.size(), 1));
  // One gap lies between neighbouring rows and one more is added at the end. Rows of 100 with a
  // gap of 10 want 330 for three rows and 880 for eight; with a tallestList of 800 the list
  // becomes 330 or 800 high, and the frame is frameMargin higher.
  const float wanted = rows * rowHeight + (rows - 1) * gap + gap;
  const float height = std::min(wanted, tallestList);
  const Handle<RectTransform> shown = list->GetRect();
  shown->SetSize({shown->Size().x, height});
  const Handle<RectTransform> sheet = frame->GetRect();
  sheet->SetSize({sheet->Size().x, height + frameMargin});
}

void HeroChoosePanel::OnEnable() {
  Observe(this)
      .On(MsgType::ChooseHero, &HeroChoosePanel::OnChooseHero)
      .On(MsgType::HeroDead, &HeroChoosePanel::OnHeroDead)
      .On(MsgType::DiamondChange, &HeroChoosePanel::OnDiamondChange);
}

void HeroChoosePanel::OnDisable() { RemoveObservers(this); }

// Expects a position and then a hero type. Init must run before Refresh, which walks the rows that
// Init makes.
void HeroChoosePanel::OnShow(const Args& arg) {
  pos_id = ArgAs<int>(arg, 0);
  hero_type = ArgAs<HeroType>(arg, 1);
  Init();
  Refresh();
}

void HeroChoosePanel::Init() {
  parent->SetLocalPosition(Vec3(0));
  for (const Handle<HeroChooseItem> made : std::exchange(item_list, {})) pool.Recycle(made);
  for (HeroData* hero : HeroDataManager::Instance().GetHeroUnlockList()) {
    const Handle<HeroChooseItem> made = pool.Spawn();
    const HeroConfig& record = GameDataHelp::Instance().GetHeroConfig(hero->hero_id);
    made->Init(record.id, this, record, record.quality);
    // A reused row may sit anywhere among its siblings; moving each to the end in turn gives the
    // order of the unlocked list.
    made->GetNode().SetAsLastSibling();
    made->GetNode().SetActive(true);
    item_list.push_back(made);
  }
  no->SetActive(item_list.empty());
  FitToRows();
}

void HeroChoosePanel::Refresh() {
  const int diamonds = PlayerData::Instance().GetDiamond();
  for (const Handle<HeroChooseItem> made : item_list) {
    made->Refresh(hero_type, pos_id);
    made->CheckDiamond(diamonds);
  }
}

void HeroChoosePanel::OnHide() {
  for (const Handle<HeroChooseItem> made : std::exchange(item_list, {})) pool.Recycle(made);
}

void HeroChoosePanel::OnHeroDead(MsgType, const Args& args) {
  const int id = args.Get<int>(0);
  for (const Handle<HeroChooseItem> made : item_list) {
    if (made->HeroID() == id) made->Refresh(hero_type, pos_id);
  }
}

void HeroChoosePanel::OnDiamondChange() {
  const int diamonds = PlayerData::Instance().GetDiamond();
  for (const Handle<HeroChooseItem> made : item_list) made->CheckDiamond(diamonds);
}

void PreviewPanel::Describe(TypeBuilder<PreviewPanel>& type) {
  type.Field("template", &PreviewPanel::original)
      .Field("sprite", &PreviewPanel::sprite)
      .Field("unlockColor", &PreviewPanel::unlockColor)
      .Field("currentColor", &PreviewPanel::currentColor)
      .Field("lockColor", &PreviewPanel::lockColor);
}

void PreviewPanel::OnCreate(const Args&) {
  pool.CreatePool(original);
  pool.Recycled = [](Handle<Node> made) { made->SetActive(false); };
}

void PreviewPanel::OnHide() {
  for (const Handle<Node> made : std::exchange(temps, {})) pool.Recycle(made);
}

void PreviewPanel::Reresh() {
  // Hands the earlier entries back first, so that a second call does not double them.
  OnHide();
  const int level = PlayerData::Instance().GetBattlefieldLevel();
  const Rows<BattlefieldCfg>& records = GameDataHelp::Instance().GetBattlefieldConfig();
  std::string current;
  // Rows count from 1. Walking down from the last, the first row within reach is the highest one
  // reached, provided that lv rises with the row number.
  for (int i = records.size(); i >= 1; --i) {
    if (records.Row(i).lv <= level) {
      current = records.Row(i).res;
      break;
    }
  }
  std::string previous;
  bool firstLocked = true;
  for (int i = 1; i <= records.size(); ++i) {
    const BattlefieldCfg& record = records.Row(i);
    // A row that looks like the one before it is skipped, so a run of levels makes one entry,
    // captioned with its first level. Take looks A, A, B, C, D from levels 1, 2, 3, 5, 7 and a
    // castle at level 3: A gets unlockColor, B currentColor, C lockColor with its picture, and D
    // lockColor with `sprite` instead, as firstLocked is true just once.
    if (i > 1 && record.res == previous) continue;
    previous = record.res;
    if (level < record.lv) {
      CreateItem(record.zsIcon, record.lv, std::exchange(firstLocked, false), lockColor);
    } else {
      CreateItem(record.zsIcon, record.lv, true, record.res == current ? currentColor : unlockColor);
    }
  }
}

void PreviewPanel::CreateItem(std::string_view picture, int level, bool showPicture, Color color) {
  const Handle<Node> made = pool.Spawn();
  // The entry's own ground is no picture: that is the first image below it.
  Handle<Image> image;
  for (const auto& child : made->Children()) {
    if ((image = child->GetComponentInChildren<Image>(Include::Inactive))) break;
  }
  if (image) image->sprite = showPicture ? Resources::Load<Sprite>(picture) : sprite;
  const Handle<Text> caption = made->GetComponentInChildren<Text>(Include::Inactive);
  caption->SetText(fmt::format("等级.{}", level));
  caption->color = color;
  made->SetAsLastSibling();
  made->SetActive(true);
  temps.push_back(made);
}

}  // namespace orehold
