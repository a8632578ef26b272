#pragma once

#include "battle/castle/Battlefield.h"
#include "battle/monsters/Monster.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/GameHelp.h"
#include "battle/skills/MainSkill.h"
#include "battle/waves/CreatureManager.h"
#include "data/config/ConfigMgr.h"
#include "data/config/GameConfig.h"
#include "data/config/TableEncoding.h"
#include "data/save/PlayerData.h"
#include "foundation/messages/MsgCenter.h"
#include "support/EngineTest.h"

namespace orehold {

/// A castle at the left with its ground before it, the waves' start far to the right, and a camera that sees them
/// both, all on a bound save.
class FieldTest : public EngineTest {
 protected:
  /// The monsters fight between these two values of x.
  static constexpr float kFightFrom = 3;
  static constexpr float kFightTo = 14;
  static constexpr float kStartX = 16;

  FieldTest() {
    Player().SetZinthSetting(PlayerData::kSaveFileName);
    // Every skill of the tables hits what stands in a box of its reach; none of them spawns anything.
    for (const SkillConfig& skill : ConfigRows<SkillConfig>())
      Provide(skill.res, "{class: MainSkillData, range: [1, 1, 1], random: false}");
    for (const char* number : {"Effect/UiEffect/P_FlyWord_01", "Effect/UiEffect/P_FlyWord_02"}) Provide(number, "{}");
  }

  /// Builds the field. Tables offered after this are not read.
  void BuildField() {
    Spawn(R"(
children:
  Tuning:
    GameOtherConfig:
      castleDeadChangeInterval: 1
      formation:
        - {id: 1, col: 1, pos: [0]}
        - {id: 2, col: 4, spacing: [2, 2], pos: [0, 5, 6]}
  Eye: {at: [6, 4, -10], Camera: {main: true, orthographicSize: 9.6}}
  Castle:
    Battlefield: {castleRoot: Root, background: Backdrop}
    children:
      Root: {}
      Backdrop: {SpriteRenderer: {}}
  Waves:
    CreatureManager: {startPoint: Start, fightRange: [3, 14]}
    children:
      Start: {at: [16, 0, 0]}
)");
    GameHelp::SetGround({0, 0, 0}, 0.45f);
    castle = Service<Scene>().FindComponent<Battlefield>();
    waves = Service<Scene>().FindComponent<CreatureManager>();
    castle->Init();
  }

  static PlayerData& Player() { return PlayerData::Instance(); }

  /// The first monster of the checkpoint's next group, standing still at a point of the field. The waves stop after it.
  Handle<Monster> MonsterAt(Vec3 pos) {
    waves->Play();
    Step();
    waves->Pause();
    const Handle<Monster> monster = waves->FindMonster(waves->MonsterCount() - 1);
    monster->GetNode().SetPosition(pos);
    monster->SetSpeed(0);
    return monster;
  }

  template <class Record>
  static std::vector<Record> ConfigRows() {
    std::vector<Record> rows;
    for (const Record& row : ConfigMgr::Instance().GetAllConfig<Record>()) rows.push_back(row);
    return rows;
  }

 public:
  /// Each wave group: one kind of monster with its count, in formation 1 unless it says otherwise.
  struct Group {
    std::vector<int> ids;
    std::vector<int> counts;
    int formation = 1;
  };
  static void OfferGroups(const std::vector<Group>& groups) {
    std::string bytes;
    WriteIntU(bytes, static_cast<int>(groups.size()));
    int id = 0;
    for (const Group& group : groups) {
      WriteIntU(bytes, ++id);
      WriteIntU(bytes, 1);
      Ints(bytes, group.ids);
      Ints(bytes, group.counts);
      WriteFloatU(bytes, 0);
      WriteIntU(bytes, group.formation);
    }
    Resources::Provide(std::string(MonsterCreateCfg::kInfo.Path) + ".bin", bytes);
  }

  /// One checkpoint after another, with its groups and the seconds before each; drops by their weights.
  struct Checkpoint {
    std::vector<int> groups;
    std::vector<float> intervals;
    int dropChance = 0;
    std::vector<int> dropIds{1};
    std::vector<int> dropCounts{1};
    std::vector<int> dropWeights{1};
  };
  static void OfferCheckpoints(const std::vector<Checkpoint>& checkpoints) {
    std::string bytes;
    WriteIntU(bytes, static_cast<int>(checkpoints.size()));
    int id = 0;
    for (const Checkpoint& row : checkpoints) {
      WriteIntU(bytes, ++id);
      WriteIntU(bytes, 1);
      Ints(bytes, row.groups);
      WriteIntU(bytes, static_cast<int>(row.intervals.size()));
      for (const float seconds : row.intervals) WriteFloatU(bytes, seconds);
      WriteIntU(bytes, row.dropChance);
      Ints(bytes, row.dropIds);
      Ints(bytes, row.dropCounts);
      Ints(bytes, row.dropWeights);
    }
    Resources::Provide(std::string(CheckpointConfig::kInfo.Path) + ".bin", bytes);
  }

 protected:
  /// Hears every message of a kind, in order.
  std::vector<Args>& Hear(MsgType type) {
    std::vector<Args>& heard = messages[static_cast<int>(type)];
    MsgCenter::Instance().RegisterObserver(type, [&heard](MsgType, const Args& args) { heard.push_back(args); });
    return heard;
  }

  Handle<Battlefield> castle;
  Handle<CreatureManager> waves;

 private:
  static void Ints(std::string& bytes, const std::vector<int>& values) {
    WriteIntU(bytes, static_cast<int>(values.size()));
    for (const int value : values) WriteIntU(bytes, value);
  }

  std::map<int, std::vector<Args>> messages;
};

}  // namespace orehold
