#pragma once

#include <vector>

#include "battle/objects/Creature.h"
#include "data/enums/HeroType.h"
#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

class Args;
class Hero;
class Monster;
struct ChallengeBossCfg;
struct CheckpointConfig;
struct GridData;
enum class MsgType;

/// Owns every creature on the field, and sends in the waves of one checkpoint after another.
class CreatureManager : public MonoSingleton<CreatureManager> {
 public:
  /// An id of -1 is no drop.
  struct Drop {
    int id = -1;
    int count = 0;
  };

  static void Describe(TypeBuilder<CreatureManager>& type);

  /// Starts the waves from the first group of the saved checkpoint.
  void Play();
  /// No more groups come and no checkpoint is passed. Those on the field fight on.
  void Pause() { monsterCreate = false; }
  /// Stops the waves and sends the monsters home.
  void MonsterWin();
  /// Stops the waves and clears the field.
  void Reborn();

  /// The boss that waits to be beaten: null after the last.
  static const ChallengeBossCfg* NextChallenge();
  /// Sends in that boss with its escort.
  void CreateBoss();

  void CreateHero(int id, Vec3 pos, HeroType isFixed);
  void RemoveHero(int id);
  /// Absent unless it is on the field and alive.
  Handle<Hero> FindHero(int id) const;
  std::vector<Handle<Hero>> GetHeros() const;
  /// Counting from 0 in the order of their coming, bosses among them.
  Handle<Monster> FindMonster(int index) const;

  Vec3 GetMonsterHomePos(Vec3 pos) const { return {startPoint->Position().x, pos.y, pos.z}; }
  /// Rolls for the present checkpoint.
  Drop GetMonsterDrop() const;
  int GetBossDrop() const;

  /// How many groups of this checkpoint have come.
  int CurrentGourp() const { return nextMonsterGroup - 1; }
  int CurrentCheckpoint() const { return currentCheckpoint; }
  // The dying are counted until they are gone.
  int Count() const { return static_cast<int>(creatures.size()); }
  /// Without the bosses.
  int MonsterCount() const { return monsterCount; }
  int BossCount() const { return bossCount; }

  /// A creature has been taken off the field, is about to take a hit, or has come on.
  Callback<Handle<Creature>> CreatureDead;
  Callback<Handle<Creature>> CreatureInjured;
  Callback<Handle<Creature>> CreatureCreate;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnUpHeroLevel(MsgType, const Args& args);
  void OnMagicPropertyChange();

  int GroupCount() const;
  void BeginCheckpoint(int checkpoint);
  void ScheduleGroup();
  void ReleaseGroup();
  void PassCheckpoint();

  void CreateGroupMonster(int groupID);
  Vec3 GetPos(const GridData& grid, int slot) const;
  void CreateMonster(int id, float speed, Vec3 pos, int level);
  /// A figure from its pool, still inactive.
  template <class Kind>
  Handle<Kind> Place(const std::string& model, Vec3 pos);
  void Enter(Handle<Creature> creature);

  void CheckCreature();
  void OnCreatureInjured(Handle<Creature> creature) { CreatureInjured(creature); }
  void OnCreatureDead(Handle<Creature> creature);

  Handle<Node> startPoint;
  float checkpointInterval = 20;
  Vec2 fightRange;

  /// Counting from 1.
  int nextMonsterGroup = 1;
  float monsterCreateTime = 0;
  bool monsterCreate = false;
  int monsterCount = 0;
  int bossCount = 0;
  int reborn = 0;
  std::vector<Handle<Creature>> creatures;
  const CheckpointConfig* cfg = nullptr;
  int currentCheckpoint = 1;
  float deep = 0;
};

}  // namespace orehold
