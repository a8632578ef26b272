/*
 * Releases a checkpoint's monster groups on a timer, spawns bosses and heroes, and keeps them all
 * in one list until they are gone. Play loads the row of the saved checkpoint and turns the waves
 * on. From then on Update releases the group that is due, passes the checkpoint once the last
 * group is out and no monster or boss is counted, and then updates or recycles whatever is in the
 * list. The two counts rise on spawning and fall on recycling, so a checkpoint cannot pass while
 * the dying are still on the field.
 */
#include "battle/waves/CreatureManager.h"

#include <cmath>
#include <numeric>

#include "battle/heroes/Hero.h"
#include "battle/monsters/Boss.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/GameHelp.h"
#include "data/config/GameDataHelp.h"
#include "data/config/GameOtherConfig.h"
#include "data/enums/TaskType.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "economy/modifiers/MagicProperty.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/pools/ResourcesBuilder.h"

namespace orehold {
namespace {

const CheckpointConfig& CheckpointOf(int checkpoint) {
  return GameDataHelp::Instance().GetCheckpointConfig(checkpoint);
}

/// Element `index` of a table's list, or the last one when the row has fewer.
template <class T>
T Clamped(const std::vector<T>& list, int index) {
  // With the list {5, 8}, index 2 gives 8. An empty list turns the index into -1, which at()
  // answers by throwing, so a list that may be empty has to be checked first.
  return list.at(static_cast<std::size_t>(std::min(index, static_cast<int>(list.size()) - 1)));
}

}  // namespace

OREHOLD_TYPE(CreatureManager, Component);

void CreatureManager::Describe(TypeBuilder<CreatureManager>& type) {
  type.Field("startPoint", &CreatureManager::startPoint)
      .Field("checkpointInterval", &CreatureManager::checkpointInterval)
      .Field("fightRange", &CreatureManager::fightRange)
      .Method("Play", &CreatureManager::Play)
      .Method("Pause", &CreatureManager::Pause)
      .Method("CreateBoss", &CreatureManager::CreateBoss)
      .Field("currentCheckpoint", &CreatureManager::currentCheckpoint)
      .Field("nextMonsterGroup", &CreatureManager::nextMonsterGroup)
      .Field("monsterCreate", &CreatureManager::monsterCreate)
      .Field("monsterCount", &CreatureManager::monsterCount)
      .Field("bossCount", &CreatureManager::bossCount);
}

void CreatureManager::Awake() {
  MonoSingleton::Awake();
  deep = GetNode().Position().z;
}

void CreatureManager::OnEnable() {
  Observe(this)
      .On(MsgType::UpHeroLevel, &CreatureManager::OnUpHeroLevel)
      .On(MsgType::MagicPropertyChange, &CreatureManager::OnMagicPropertyChange);
}

void CreatureManager::OnDisable() { RemoveObservers(this); }

// ---- The waves ----

void CreatureManager::Play() {
  reborn = PlayerData::Instance().GetRebornTimes();
  BeginCheckpoint(PlayerData::Instance().GetCheckpoint());
  // Set last, because Update reads cfg as soon as this is true and cfg is null before the first
  // BeginCheckpoint.
  monsterCreate = true;
}

void CreatureManager::BeginCheckpoint(int checkpoint) {
  currentCheckpoint = checkpoint;
  cfg = &CheckpointOf(checkpoint);
  nextMonsterGroup = 1;
  // Works from cfg and nextMonsterGroup, so both must already belong to the new checkpoint.
  ScheduleGroup();
}

int CreatureManager::GroupCount() const { return static_cast<int>(cfg->monsterGroup.size()); }

void CreatureManager::ScheduleGroup() {
  // A row without groups has no interval either; it passes as soon as the field is clear.
  if (cfg->groupInterval.empty()) {
    monsterCreateTime = Time::Now();
    return;
  }
  // With three groups and the intervals {5, 8}, group 1 waits 5 seconds, group 2 waits 8, and
  // group 3 reuses the last entry and waits 8 too. The outer max keeps the index at 0 when there
  // are intervals but no groups.
  monsterCreateTime =
      Time::Now() + Clamped(cfg->groupInterval, std::max(0, std::min(nextMonsterGroup, GroupCount()) - 1));
}

void CreatureManager::Update() {
  if (monsterCreate) {
    if (monsterCreateTime < Time::Now() && nextMonsterGroup <= GroupCount()) ReleaseGroup();
    // A group released just above has already raised the counts, so the last group does not pass
    // the checkpoint in the frame it arrives.
    if (monsterCount == 0 && bossCount == 0 && nextMonsterGroup > GroupCount()) PassCheckpoint();
  }
  // Runs with the waves stopped as well, so after Pause or MonsterWin creatures still move, die
  // and leave the counts.
  CheckCreature();
}

void CreatureManager::ReleaseGroup() {
  const int released = std::min(nextMonsterGroup, GroupCount());
  // Raised before the spawning, so CreatureCreate listeners already find this group in
  // CurrentGourp, and ScheduleGroup picks the interval of the next one.
  nextMonsterGroup += 1;
  CreateGroupMonster(cfg->monsterGroup.at(static_cast<std::size_t>(released - 1)));
  ScheduleGroup();
}

void CreatureManager::PassCheckpoint() {
  // The save moves on first and the messages go out last, so whoever handles them finds the new
  // checkpoint both in the save and here.
  PlayerData::Instance().SetCheckpoint(currentCheckpoint + 1);
  BeginCheckpoint(currentCheckpoint + 1);
  SendMsg(MsgType::TaskEvent, {TaskType::PassLevel});
  SendMsg(MsgType::PassLevel);
}

void CreatureManager::MonsterWin() {
  monsterCreate = false;
  for (const Handle<Creature>& creature : creatures) {
    const Handle<Monster> monster = creature.As<Monster>();
    if (monster && monster->HP() > 0) monster->Win();
  }
}

// The counts are not reset here. They come down in OnCreatureDead as CheckCreature takes each body
// off the list.
void CreatureManager::Reborn() {
  monsterCreate = false;
  // A creature may be removed from the list while it dies, so walk a copy.
  const std::vector<Handle<Creature>> field = creatures;
  for (const Handle<Creature>& creature : field)
    if (creature) creature->Dead(true);
}

// ---- Spawning ----

void CreatureManager::CreateGroupMonster(int groupID) {
  const MonsterCreateCfg& group = GameDataHelp::Instance().GetCreateConfig(groupID);
  const GridData& grid = GameOtherConfig::Instance().GetFormation(group.formationID);
  int slot = 0;
  for (std::size_t i = 0; i < group.monsterIds.size(); ++i) {
    // The slot runs on across the kinds of a group: with the numbers {3, 2}, the first kind fills
    // slots 0 to 2 and the second 3 and 4.
    for (int n = 0; n < group.monsterNums.at(i); ++n)
      CreateMonster(group.monsterIds[i], group.speed, GetPos(grid, slot++), currentCheckpoint);
  }
}

Vec3 CreatureManager::GetPos(const GridData& grid, int slot) const {
  int row = 0;
  int column = 0;
  grid.GetPos(slot, row, column);
  const Vec3 start = startPoint->Position();
  // Centres the formation on the start point along z. Four columns give a middle of 1.5, so they
  // stand at -1.5, -0.5, 0.5 and 1.5 spacings; rows are set out along x from the start point.
  const float middle = static_cast<float>(grid.Col() - 1) / 2;
  return {start.x + grid.Spacing().x * static_cast<float>(row), GameHelp::GroundHeight(),
          start.z + grid.Spacing().y * (static_cast<float>(column) - middle)};
}

// Gives a null handle when there is no figure for the model, and the callers then leave before
// they touch the list or the counts. A figure from the pool may still carry its component from an
// earlier use, so one is added only if it is absent. OnCreatureDead unbinds Injured again, which
// is why it is bound on every placing.
template <class Kind>
Handle<Kind> CreatureManager::Place(const std::string& model, Vec3 pos) {
  const Handle<Node> figure = ResourcesBuilder::Instance().GetGameObject(model);
  if (!figure) return {};
  figure->SetPosition(pos);
  Handle<Kind> creature = figure->GetComponent<Kind>();
  if (!creature) creature = figure->AddComponent<Kind>();
  creature->Injured = Bind(this, &CreatureManager::OnCreatureInjured);
  creature->FightRange = fightRange;
  return creature;
}

// The level scales the stats: it is the current checkpoint for a group and the challenge level for
// the boss that CreateBoss names. A boss ignores the group's speed, and its experience depends on
// the rebirths noted at Play, while a common monster's depends on the player's defeats.
void CreatureManager::CreateMonster(int id, float speed, Vec3 pos, int level) {
  const MonsterCfg& kind = GameDataHelp::Instance().GetMonsterConfig(id);
  const bool boss = kind.type == MonsterCfg::kBoss;
  const Handle<Monster> monster =
      boss ? Handle<Monster>(Place<Boss>(kind.res, pos)) : Handle<Monster>(Place<Monster>(kind.res, pos));
  if (!monster) return;
  creatures.push_back(monster);

  int exp = 0;
  int atk = 0;
  int hp = 0;
  float moveSpeed = kind.baseSpeed;
  if (boss) {
    exp = GameDataHelp::GetBossExp(level, reborn);
    atk = GameDataHelp::GetBossAtk(kind.baseAtk, level);
    hp = GameDataHelp::GetBossHp(kind.baseHP, level);
    bossCount += 1;
  } else {
    exp = GameDataHelp::GetExp(level, PlayerData::Instance().PlayerDeadTimes());
    atk = GameDataHelp::GetAtk(kind.baseAtk, level);
    hp = GameDataHelp::GetHp(kind.baseHP, level);
    moveSpeed += speed;
    monsterCount += 1;
  }
  // Adding a half before the floor rounds to the nearest whole: 10 experience with a turbo of 0.25
  // is 12.5, which becomes 13.
  const int earned = Saturated(std::floor(0.5 + (1 + MagicProperty::ExpTurbo()) * exp));
  monster->Init(hp, atk, moveSpeed, kind.skillIDs, earned);
  monster->Play();
  monster->GetNode().SetActive(true);
  // Listeners come last, when the creature is listed, counted, initialised and active.
  CreatureCreate(monster);
}

const ChallengeBossCfg* CreatureManager::NextChallenge() {
  return GameDataHelp::Instance().GameConfig().challengeBossCfg.RowOrNull(
      PlayerData::Instance().GetChallengeBossLevel());
}

void CreatureManager::CreateBoss() {
  // Once the last boss is beaten there is nobody left to call.
  const ChallengeBossCfg* challenge = NextChallenge();
  if (!challenge) return;
  CreateGroupMonster(challenge->bossID);
  const GridData& grid = GameOtherConfig::Instance().GetFormation(1);
  CreateMonster(challenge->bossID, 0, GetPos(grid, 0), PlayerData::Instance().GetChallengeBossLevel());
}

void CreatureManager::CreateHero(int id, Vec3 pos, HeroType isFixed) {
  const HeroConfig& kind = GameDataHelp::Instance().GetHeroConfig(id);
  const HeroData* entry = HeroDataManager::Instance().GetHero(id);
  // A hero without a save entry takes the base star. The clamp keeps the star within the figures
  // the row has: with five of them, star 7 shows the fifth and star 0 the first.
  const int star = std::clamp(entry ? entry->star : kind.baseStar, 1, static_cast<int>(kind.res.size()));
  if (isFixed == HeroType::Warrior) pos.y = GameHelp::GroundHeight();
  const Handle<Hero> hero = Place<Hero>(kind.res.at(static_cast<std::size_t>(star - 1)), pos);
  if (!hero) return;
  hero->Init(id, kind.type, isFixed);
  hero->GetNode().SetActive(true);
  creatures.push_back(hero);
  CreatureCreate(hero);
}

void CreatureManager::RemoveHero(int id) {
  // GetHeros returns a list of its own, so a death that changes creatures does not upset this
  // loop.
  for (const Handle<Hero>& hero : GetHeros())
    if (hero->ID() == id) hero->Dead(true);
}

Handle<Hero> CreatureManager::FindHero(int id) const {
  for (const Handle<Hero>& hero : GetHeros())
    if (hero->ID() == id && hero->IsAlive()) return hero;
  return {};
}

std::vector<Handle<Hero>> CreatureManager::GetHeros() const {
  std::vector<Handle<Hero>> heroes;
  for (const Handle<Creature>& creature : creatures)
    if (const Handle<Hero> hero = creature.As<Hero>()) heroes.push_back(hero);
  return heroes;
}

Handle<Monster> CreatureManager::FindMonster(int index) const {
  for (const Handle<Creature>& creature : creatures) {
    const Handle<Monster> monster = creature.As<Monster>();
    // The index goes down only on monsters, since the test stops short at a hero. With hero,
    // monster, hero, boss on the field, index 1 finds the boss; an index out of range finds
    // nobody.
    if (monster && index-- == 0) return monster;
  }
  return {};
}

// ---- Drops ----

CreatureManager::Drop CreatureManager::GetMonsterDrop() const {
  // Looked up by number and not through cfg, so a roll works before Play as well.
  const CheckpointConfig& row = CheckpointOf(currentCheckpoint);
  if (Random().Range(0, 1000) > row.monsterDropProbability) return {};
  const int total = std::accumulate(row.monsterDropProb.begin(), row.monsterDropProb.end(), 0);
  const int roll = Random().Range(0, total);
  int sum = 0;
  // Picks by weight. With the weights {50, 30, 20} the running sum goes 50, 80, 100, so a roll of
  // 60 takes the second entry. A roll that no sum exceeds gives the empty drop.
  for (std::size_t i = 0; i < row.monsterDropProb.size(); ++i) {
    sum += row.monsterDropProb[i];
    if (sum > roll) return {row.monsterDropID.at(i), row.monsterDropNum.at(i)};
  }
  return {};
}

int CreatureManager::GetBossDrop() const {
  const ChallengeBossCfg* challenge = NextChallenge();
  return challenge ? challenge->bossDropID : -1;
}

// ---- The field ----

void CreatureManager::CheckCreature() {
  // Walks by index against the live size, because an update may add creatures to the list. After
  // an erase the index steps back so that the next creature is not skipped; from 0 it wraps
  // around, and the loop's increment brings it to 0 again.
  for (std::size_t i = 0; i < creatures.size(); ++i) {
    Creature* creature = creatures[i].Get();
    if (!creature) {
      // Destroyed behind the manager's back: there is nothing to recycle.
      creatures.erase(creatures.begin() + static_cast<std::ptrdiff_t>(i--));
      continue;
    }
    if (creature->IsDestroy) {
      creatures.erase(creatures.begin() + static_cast<std::ptrdiff_t>(i--));
      // Called after the erase, so Count no longer includes this creature when CreatureDead
      // listeners ask.
      OnCreatureDead(creature);
    } else {
      creature->OnUpdate();
    }
  }
}

void CreatureManager::OnCreatureDead(Handle<Creature> creature) {
  // Boss is tested first because a boss also passes as a Monster and would otherwise lower the
  // wrong count.
  if (creature.As<Boss>())
    bossCount -= 1;
  else if (creature.As<Monster>())
    monsterCount -= 1;
  creature->Injured = {};
  ResourcesBuilder::Instance().Recycle(creature->GetNode());
  CreatureDead(creature);
}

void CreatureManager::OnUpHeroLevel(MsgType, const Args& args) {
  if (const Handle<Hero> hero = FindHero(args.Get<int>(0))) hero->OnUpgrade();
}

void CreatureManager::OnMagicPropertyChange() {
  for (const Handle<Hero>& hero : GetHeros()) hero->UpdateAttribute();
}

}  // namespace orehold
