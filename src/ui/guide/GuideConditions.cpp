/*
 * Answers the tutorial trees' questions about the game. A tree calls OnUpdate, which reads the
 * save, the world or the screen as it stands and returns Success or Failure at once, never a state
 * that asks for more time. The limits to compare against are fields that Describe lists, so one
 * class can serve many chapters. Where the thing asked about is absent, such as the world, a hero
 * or a node, the answer is Failure. ToTop is the exception: it acts instead of asking, and it
 * succeeds either way.
 */
#include "ui/guide/GuideConditions.h"

#include <algorithm>

#include "battle/castle/Battlefield.h"
#include "battle/monsters/Monster.h"
#include "battle/world/GameWorld.h"
#include "data/config/GameDataHelp.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "foundation/panels/UIManager.h"
#include "ui/hud/HUDPanel.h"

namespace orehold::GameGuide {
namespace {

TaskStatus Answer(bool yes) { return yes ? TaskStatus::Success : TaskStatus::Failure; }

// The lower bound counts and the upper does not: with 3 and 5, the values 3 and 4 pass and 5
// fails. Equal bounds, such as the default 0 and 0, let nothing pass.
bool Within(int value, int min, int max) { return min <= value && value < max; }

/// Quietly absent for an id that the roster lacks, which a tree may ask about every frame.
const HeroData* FindHero(int id) {
  // The first entry with the id wins. Callers read the result within the same update and do not
  // keep the pointer.
  for (const HeroData& hero : HeroDataManager::Instance().LoadHeroList()) {
    if (hero.hero_id == id) return &hero;
  }
  return nullptr;
}

}  // namespace

OREHOLD_TYPE(ButtonReadyCondition, Conditional);
OREHOLD_TYPE(CastleDeadCondition, Conditional);
OREHOLD_TYPE(CastleLevelCondition, Conditional);
OREHOLD_TYPE(DiamondCondition, Conditional);
OREHOLD_TYPE(DollarCondition, Conditional);
OREHOLD_TYPE(GoldCondition, Conditional);
OREHOLD_TYPE(HasHeroCondition, Conditional);
OREHOLD_TYPE(HeroDebrisCondition, Conditional);
OREHOLD_TYPE(HeroSynthesizeCondition, Conditional);
OREHOLD_TYPE(HighestUnlockLevelCondition, Conditional);
OREHOLD_TYPE(LevelCondition, Conditional);
OREHOLD_TYPE(MonsterCondition, Conditional);
OREHOLD_TYPE(PanelOpenCondition, Conditional);
OREHOLD_TYPE(StoryCondition, Conditional);
OREHOLD_TYPE(ChestCondition, Conditional);
OREHOLD_TYPE(ToTop, Conditional);

void ButtonReadyCondition::Describe(TypeBuilder<ButtonReadyCondition>& type) {
  type.Field("btnNode", &ButtonReadyCondition::btnNode);
}

TaskStatus ButtonReadyCondition::OnUpdate() {
  const Handle<Node> node = btnNode.Get();
  const Handle<Button> button = node ? node->GetComponent<Button>() : nullptr;
  // An unset variable and a node without a Button both end as a null handle, which must be tested
  // before the two calls on it.
  return Answer(button && button->IsActiveAndEnabled() && button->IsInteractable());
}

TaskStatus CastleDeadCondition::OnUpdate() {
  // The world is asked for its castle only once Existing confirms that there is one, so a tree may
  // run outside a battle and simply get Failure.
  const Handle<Battlefield> castle = GameWorld::Existing() ? GameWorld::Instance().Battlefield() : nullptr;
  return Answer(castle && castle->IsDead());
}

void CastleLevelCondition::Describe(TypeBuilder<CastleLevelCondition>& type) {
  type.Field("castleMinLevel", &CastleLevelCondition::castleMinLevel)
      .Field("castleMaxLevel", &CastleLevelCondition::castleMaxLevel);
}

TaskStatus CastleLevelCondition::OnUpdate() {
  return Answer(Within(PlayerData::Instance().GetBattlefieldLevel(), castleMinLevel, castleMaxLevel));
}

void DiamondCondition::Describe(TypeBuilder<DiamondCondition>& type) {
  type.Field("diamond", &DiamondCondition::diamond);
}

TaskStatus DiamondCondition::OnUpdate() { return Answer(PlayerData::Instance().GetDiamond() >= diamond); }

void DollarCondition::Describe(TypeBuilder<DollarCondition>& type) { type.Field("dollar", &DollarCondition::dollar); }

// Unlike the diamond and gold tests this is an equality: with 100 set, 99 and 101 both fail. The
// default 0 passes only while nothing has been earned.
TaskStatus DollarCondition::OnUpdate() { return Answer(PlayerData::Instance().GetDollarGet() == dollar); }

void GoldCondition::Describe(TypeBuilder<GoldCondition>& type) { type.Field("gold", &GoldCondition::gold); }

TaskStatus GoldCondition::OnUpdate() { return Answer(PlayerData::Instance().GetGold2() >= gold); }

void HasHeroCondition::Describe(TypeBuilder<HasHeroCondition>& type) { type.Field("num", &HasHeroCondition::num); }

TaskStatus HasHeroCondition::OnUpdate() { return Answer(HeroDataManager::Instance().GetHeroUnlockCount() >= num); }

void HeroDebrisCondition::Describe(TypeBuilder<HeroDebrisCondition>& type) {
  type.Field("heroID", &HeroDebrisCondition::heroID).Field("num", &HeroDebrisCondition::num);
}

TaskStatus HeroDebrisCondition::OnUpdate() {
  const HeroData* hero = FindHero(heroID);
  return Answer(hero && hero->unlock_debris >= num);
}

void HeroSynthesizeCondition::Describe(TypeBuilder<HeroSynthesizeCondition>& type) {
  type.Field("heroID", &HeroSynthesizeCondition::heroID);
}

TaskStatus HeroSynthesizeCondition::OnUpdate() {
  const HeroData* hero = FindHero(heroID);
  // The requirement is the same itemNum that HeroInfoPanel compares on its unlock button. The null
  // test comes first, so no config is looked up for a hero that the roster lacks.
  return Answer(hero && hero->unlock_debris >= GameDataHelp::Instance().GetHeroConfig(heroID).itemNum);
}

void HighestUnlockLevelCondition::Describe(TypeBuilder<HighestUnlockLevelCondition>& type) {
  type.Field("line", &HighestUnlockLevelCondition::line);
}

TaskStatus HighestUnlockLevelCondition::OnUpdate() {
  return Answer(PlayerData::Instance().GetHighestUnlockLevel() == line);
}

void LevelCondition::Describe(TypeBuilder<LevelCondition>& type) {
  type.Field("playerMinLevel", &LevelCondition::playerMinLevel)
      .Field("playerMaxLevel", &LevelCondition::playerMaxLevel);
}

TaskStatus LevelCondition::OnUpdate() {
  return Answer(Within(PlayerData::Instance().GetPlayerLevel(), playerMinLevel, playerMaxLevel));
}

void MonsterCondition::Describe(TypeBuilder<MonsterCondition>& type) {
  type.Field("hp", &MonsterCondition::hp).Field("monster", &MonsterCondition::monster);
}

TaskStatus MonsterCondition::OnUpdate() {
  const Handle<Monster> found = monster.Get();
  // A monster that is gone gives Failure, so it is not taken for one with few hit points. The
  // limit itself passes: with 10 set, 10 does and 11 does not.
  return Answer(found && found->HP() <= hp);
}

void PanelOpenCondition::Describe(TypeBuilder<PanelOpenCondition>& type) {
  type.Field("exclude", &PanelOpenCondition::exclude).Field("showList", &PanelOpenCondition::showList);
}

TaskStatus PanelOpenCondition::OnUpdate() {
  std::vector<std::string> showing;
  UIManager::Instance().GetCurrentShowPanel(showing);
  const auto shows = [&](const std::string& name) { return std::ranges::find(showing, name) != showing.end(); };
  // Exclusion is tested first and wins over any match in showList. With both lists empty nothing
  // is excluded and nothing is required, so the answer is Success.
  if (std::ranges::any_of(exclude, shows)) return TaskStatus::Failure;
  return Answer(std::ranges::all_of(showList, shows));
}

void StoryCondition::Describe(TypeBuilder<StoryCondition>& type) {
  type.Field("isComplate", &StoryCondition::isComplate);
}

// The saved value must be exactly 1 or 0; any other number fails for both settings of the flag.
TaskStatus StoryCondition::OnUpdate() { return Answer(PlayerData::Instance().GetStory() == (isComplate ? 1 : 0)); }

// The handle found is kept in the condition. While no HUDPanel exists the answer is Failure, and
// the next update searches again.
TaskStatus ChestCondition::OnUpdate() {
  // The scene is searched once: the tree asks every frame while the chapter waits.
  if (!hud) hud = Service<Scene>().FindComponent<HUDPanel>();
  return Answer(hud && hud->ChestOpens());
}

// Success comes back even without a world, so that a tree waiting on this step can go on.
TaskStatus ToTop::OnUpdate() {
  if (GameWorld::Existing()) GameWorld::Instance().ToLineNoWait(1);
  return TaskStatus::Success;
}

}  // namespace orehold::GameGuide
