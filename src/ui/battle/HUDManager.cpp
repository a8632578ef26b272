/*
 * Keeps one entry in huds for each creature that has a bar, and moves those bars every frame once
 * a game or a story monster has started. CreatureManager's callbacks add and remove entries, and
 * the late pass also drops creatures that are gone or have no hit points left. Position buttons
 * are built from the saved heroes and the castle level, and messages about heroes and the castle
 * have them rebuilt. Bars and buttons come from pools, except for the single boss bar. The hint
 * finger runs on a deadline that is checked after the bars.
 */
#include "ui/battle/HUDManager.h"

#include "battle/castle/Battlefield.h"
#include "battle/guide/GuideManager.h"
#include "battle/heroes/Hero.h"
#include "battle/monsters/Boss.h"
#include "battle/player/SkillHandle.h"
#include "battle/waves/CreatureManager.h"
#include "battle/world/GameWorld.h"
#include "data/config/GameDataHelp.h"
#include "data/save/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "foundation/cameras/CameraConvert.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/panels/UIManager.h"
#include "ui/story/StoryMonstory.h"

namespace orehold {
namespace {

/// How long the field may go without a swipe before the finger shows where to strike.
constexpr float kHintSeconds = 10;

void ShowCastlePanel() { UIManager::Instance().Show("CastlePanel", UIManager::kDefaultLayer, true, true, true); }

}  // namespace

OREHOLD_TYPE(HUDManager, Component);

void HUDManager::Describe(TypeBuilder<HUDManager>& type) {
  type.Field("hpTemplate", &HUDManager::hpTemplate)
      .Field("heroHp", &HUDManager::heroHp)
      .Field("bossHp", &HUDManager::bossHp)
      .Field("addHeroBtn", &HUDManager::addHeroBtn)
      .Field("finger", &HUDManager::finger)
      .Field("ceilings", &HUDManager::ceilings)
      .Method("OnOpenCastlePanel", &HUDManager::OnOpenCastlePanel);
}

void HUDManager::Awake() {
  const auto hideBar = [](Handle<Slider> bar) { bar->GetNode().SetActive(false); };
  hpPool.Recycled = Bind(this, hideBar);
  heroHpPool.Recycled = Bind(this, hideBar);
  // A pooled button must lose its click handler, which holds the position it was last used for.
  addHeroPool.Recycled = Bind(this, [](Handle<Button> button) {
    button->onClick.Clear();
    button->GetNode().SetActive(false);
  });
  hpPool.CreatePool(hpTemplate);
  heroHpPool.CreatePool(heroHp);
  addHeroPool.CreatePool(addHeroBtn);
  finger->SetActive(false);
}

void HUDManager::Start() {
  CreatureManager& creatures = CreatureManager::Instance();
  creatures.CreatureDead = Bind(this, &HUDManager::OnCreatureDead);
  creatures.CreatureCreate = Bind(this, &HUDManager::OnMonsterCreate);
  creatures.CreatureInjured = Bind(this, &HUDManager::OnMonsterInjured);
}

void HUDManager::OnEnable() {
  Observe(this)
      .On(MsgType::UnLoadHero, &HUDManager::OnRefreshHeroBtn)
      .On(MsgType::ChooseHero, &HUDManager::OnRefreshHeroBtn)
      .On(MsgType::BattlefieldDead, &HUDManager::OnRefreshHeroBtn)
      .On(MsgType::HeroDead, &HUDManager::OnRefreshHeroBtn)
      .On(MsgType::BattlefieldUpgrade, &HUDManager::OnRefreshHeroBtn, 1)
      .On(MsgType::Reborn, &HUDManager::OnRefreshHeroBtn, 1)
      .On(MsgType::CreateStoryMonster, &HUDManager::OnStoryMonstory)
      .On(MsgType::GameStart, &HUDManager::OnStarGame, 2)
      .On(MsgType::StoryStop, &HUDManager::OnStarGame)
      .On(MsgType::Revive, &HUDManager::OnStarGame, 1);
}

void HUDManager::OnDisable() { RemoveObservers(this); }

void HUDManager::OnStarGame() {
  const PlayerData& save = PlayerData::Instance();
  // Returning here leaves isRunning as it was, so on a fresh overlay bars and hint stay idle until
  // a later message gets through.
  if (save.GetStory() == 0 || save.GetPlayerState() == -1) return;
  RefreshHeroBtn();
  // The swipe handler is sought below this node first, even when inactive, and only then in the
  // whole scene.
  Handle<SkillHandle> swipe = GetNode().GetComponentInChildren<SkillHandle>(Include::Inactive);
  if (!swipe) swipe = Service<Scene>().FindComponent<SkillHandle>();
  if (swipe) swipe->OnHit = Bind(this, &HUDManager::OnInput);
  isRunning = true;
}

void HUDManager::OnStoryMonstory(MsgType, const Args& args) {
  isRunning = true;
  // The story's monster is no part of the waves, so it reports its hits and its end to the overlay itself. A skip
  // ends it with hit points left, which the late pass alone would never see.
  if (const Handle<StoryMonstory> monster = args.Get<Handle<Creature>>(0).As<StoryMonstory>()) {
    monster->Injured = Bind(this, &HUDManager::OnMonsterInjured);
    monster->OnDead = Bind(this, &HUDManager::OnCreatureDead);
  }
}

// Recycles the old buttons before anything else, so that a missing or dead castle ends up with
// none.
void HUDManager::OnRefreshHeroBtn() {
  for (const Handle<Button> button : addBtns) addHeroPool.Recycle(button);
  addBtns.clear();
  const Handle<GameWorld> world = GameWorld::Existing();
  const Handle<Battlefield> castle = world ? world->Battlefield() : Handle<Battlefield>();
  if (castle && !castle->IsDead()) RefreshHeroBtn();
}

void HUDManager::RefreshHeroBtn() {
  const Handle<GameWorld> world = GameWorld::Existing();
  const Handle<Battlefield> castle = world ? world->Battlefield() : Handle<Battlefield>();
  if (!castle) return;
  const GameDataHelp& data = GameDataHelp::Instance();
  const PlayerData& save = PlayerData::Instance();
  const int positions = data.GetBattlefieldMaxPosNum();
  const int unlocked = data.GetBattlefieldPosNum(save.GetBattlefieldLevel());
  const PlayerData::HeroUseList heroes = save.LoadHeroUseList();
  for (int i = 0; i < positions; ++i) {
    // The saved list may be shorter than the number of positions, and a 0 in it marks an empty
    // position. With {7, 0} and four positions, only index 0 has a hero.
    const bool has = i < static_cast<int>(heroes.size()) && heroes[static_cast<std::size_t>(i)] != 0;
    // A warrior stands on his position in person; an archer's can still be tapped.
    if (data.GetPosType(i + 1) == HeroType::Warrior && has) continue;
    const Handle<Button> button = addHeroPool.Spawn();
    Node& node = button->GetNode();
    // Positions count from 1 in the castle and the configuration, but from 0 in the loop and the
    // saved list. The button keeps its own depth.
    node.SetPosition(CameraConvert::Instance().ConvertByZ(castle->GetHeroPos(i + 1), node.Position().z));
    SetUpButton(button, i, i < unlocked, has);
    node.SetActive(true);
    addBtns.push_back(button);
  }
}

// There are three outcomes. An unlocked, empty position shows "add" and opens the hero choice; a
// locked, empty one shows "lock" and opens the castle panel; an occupied one shows neither mark
// and opens the castle panel too.
void HUDManager::SetUpButton(Handle<Button> button, int index, bool unlocked, bool has) {
  Node& node = button->GetNode();
  node.Find("bottom")->SetActive(true);
  button->onClick.Clear();
  const bool offersHero = unlocked && !has;
  node.Find("lock")->SetActive(!unlocked && !has);
  node.Find("add")->SetActive(offersHero);
  if (!offersHero) {
    button->onClick.Add(Bind(this, [] { ShowCastlePanel(); }));
    return;
  }
  const HeroType type = GameDataHelp::Instance().GetPosType(index + 1);
  // Index and type are captured by value, because the handler runs long after this call has
  // returned.
  button->onClick.Add(Bind(this, [index, type] {
    UIManager::Instance().Show("HeroChoosePanel", UIManager::kDefaultLayer, true, true, false, {index, type});
  }));
}

void HUDManager::OnOpenCastlePanel() { ShowCastlePanel(); }

bool HUDManager::HasBar(Handle<Creature> creature) const {
  return std::ranges::find(huds, creature, &Hud::creature) != huds.end();
}

Handle<Slider> HUDManager::BarOf(Handle<Creature> creature) const {
  const auto found = std::ranges::find(huds, creature, &Hud::creature);
  return found == huds.end() ? Handle<Slider>() : found->bar;
}

// The bar is switched on here but gets its value and place only in the next UpdateBars. Callers
// check HasBar first, so that a creature never has two entries.
void HUDManager::Track(Handle<Creature> creature, Handle<Slider> bar, Kind kind) {
  bar->GetNode().SetActive(true);
  huds.push_back({creature, bar, kind, {}});
}

// Bosses and heroes get a bar as soon as they appear. Any other creature is passed over here and
// gets one at its first injury.
void HUDManager::OnMonsterCreate(Handle<Creature> creature) {
  if (!creature || HasBar(creature)) return;
  if (creature.As<Boss>()) {
    ++bossCount;
    Track(creature, bossHp, Kind::Boss);
  } else if (creature.As<Hero>()) {
    Track(creature, heroHpPool.Spawn(), Kind::Hero);
  }
}

void HUDManager::OnMonsterInjured(Handle<Creature> creature) {
  // Later hits find the bar already there and change nothing; UpdateBars reads the hit points
  // itself. Bosses and heroes are left to OnMonsterCreate.
  if (!creature || HasBar(creature) || creature.As<Boss>() || creature.As<Hero>()) return;
  Track(creature, hpPool.Spawn(), Kind::Monster);
}

void HUDManager::OnCreatureDead(Handle<Creature> creature) {
  if (HasBar(creature)) Remove(creature);
}

void HUDManager::Remove(Handle<Creature> creature) {
  const auto found = std::ranges::find(huds, creature, &Hud::creature);
  if (found == huds.end()) return;
  // Copied out first, because erase invalidates the iterator and the kind and bar are still needed
  // below.
  const Hud hud = *found;
  huds.erase(found);
  switch (hud.kind) {
    case Kind::Boss:
      // Two bosses share the one bar: the first to go hides it for both.
      bossHp->GetNode().SetActive(false);
      // Counts the boss entries in huds, going up in OnMonsterCreate and down here. UpdateHint
      // relies on it.
      --bossCount;
      break;
    case Kind::Hero:
      heroHpPool.Recycle(hud.bar);
      break;
    case Kind::Monster:
      hpPool.Recycle(hud.bar);
      break;
  }
}

void HUDManager::LateUpdate() {
  if (!isRunning) return;
  UpdateBars();
  UpdateHint();
}

void HUDManager::UpdateBars() {
  // The bars never move the ceilings, so these are measured once a frame rather than once a bar.
  ceilingRects.clear();
  for (const Handle<Node>& ceiling : ceilings) {
    if (ceiling && ceiling->GetRect()) ceilingRects.push_back(ceiling->GetRect()->RectIn(GetNode()));
  }
  // Removal waits until the loop is over, since Remove erases from the very vector being walked.
  std::vector<Handle<Creature>> temp;
  for (Hud& hud : huds) {
    const Creature* creature = hud.creature.Get();
    // A creature that no longer exists counts as having 0 hit points, so its bar goes even if no
    // death was reported.
    const int hp = creature ? creature->HP() : 0;
    if (hp <= 0) {
      temp.push_back(hud.creature);
      continue;
    }
    Slider& bar = *hud.bar;
    // Both sides are cast to float, as integer division would give 0 for any wounded creature: 30
    // of 120 must read 0.25.
    bar.SetValue(static_cast<float>(hp) / static_cast<float>(creature->MaxHP()));
    const Node* anchor = creature->HUD().Get();
    // Without an anchor the value is still updated, but the bar stays where it was.
    if (!anchor) continue;
    // The bar starts from its anchor again each frame, so the lowering that follows never adds up
    // from one frame to the next.
    bar.GetNode().SetPosition(anchor->Position());
    KeepUnderCeilings(bar.GetNode(), hud.drawn);
  }
  for (const Handle<Creature> gone : temp) Remove(gone);
}

// Lowers the bar below each ceiling that it overlaps sideways and whose lower edge its top passes.
// The caller keeps the last measurement in the creature's entry and hands it in again each frame.
void HUDManager::KeepUnderCeilings(Node& bar, RectTransform::Measure& last) const {
  const Handle<RectTransform> own = bar.GetRect();
  if (!own) return;
  // The bars lie flat on the overlay, so its plane is where they and the ceilings are compared.
  const Node& overlay = GetNode();
  Rect drawn;
  bool measured = false;
  // One pass is enough: the bar only ever moves down, so a ceiling it has already cleared stays
  // cleared.
  for (const Rect& above : ceilingRects) {
    // Measured again only once the bar has been moved down.
    if (!measured) drawn = own->RectIn(overlay, last), measured = true;
    // Edges that merely touch count as beside, so such a bar is not moved.
    const bool beside = drawn.Max().x <= above.x || drawn.x >= above.Max().x;
    if (beside || drawn.Max().y <= above.y) continue;
    // With the bar's top at 120 and the ceiling's lower edge at 100, the bar goes down by 20 and
    // its top rests on that edge.
    bar.SetLocalPosition(bar.LocalPosition() - Vec3(0, drawn.Max().y - above.y, 0));
    measured = false;
  }
}

// tipTime is the moment after which the finger may appear. Whatever rules the hint out pushes it
// 10 seconds ahead: last pushed at 20, the finger comes up just after 30.
void HUDManager::UpdateHint() {
  const CreatureManager& creatures = CreatureManager::Instance();
  const int monsters = creatures.MonsterCount();
  // Creatures that are not counted as monsters hold the hint back, unless a boss has its bar up.
  const bool othersOnField = creatures.Count() != monsters && bossCount == 0;
  // A tutorial chapter has its own hand on the monster to strike; a second one would only confuse.
  if (GuideManager::Running()) {
    // Called here only to hide the finger, not because the player did anything.
    if (showTip) OnInput();
    tipTime = Time::Now() + kHintSeconds;
    return;
  }
  if (showTip || monsters == 0 || othersOnField) tipTime = Time::Now() + kHintSeconds;
  if (tipTime >= Time::Now()) return;
  // From the next frame on, showTip keeps pushing the deadline, so the finger is placed once and
  // does not follow the monster. It also means that the wait starts afresh when OnInput hides it.
  showTip = true;
  finger->SetActive(true);
  if (const Handle<Monster> monster = creatures.FindMonster(0)) {
    if (const Handle<Node> aim = monster->AttackedNode()) finger->SetPosition(aim->Position());
  }
}

void HUDManager::OnInput() {
  finger->SetActive(false);
  showTip = false;
}

}  // namespace orehold
