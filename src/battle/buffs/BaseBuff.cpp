/*
 * Makes buffs from rows of the config table and gives them their common life. CreateBuff picks a
 * class by the row's type and copies the row's figures into it; Init then names the bearer and the
 * giver. After that the owner drives it: OnUpdate counts time and sets IsDie, OnActive shows the
 * effect, and OnDie hands it back to the pool. A buff does not remove itself; it only raises the
 * flag for its owner to act on.
 */
#include "battle/buffs/BaseBuff.h"

#include "battle/buffs/BuffKinds.h"
#include "battle/objects/BaseObject.h"
#include "data/config/GameDataHelp.h"
#include "engine/core/Time.h"
#include "foundation/pools/ResourcesBuilder.h"
#include "foundation/utilities/Util.h"

namespace orehold {
namespace {

// Shared by all buffs and raised before use, so the first buff gets 1 and 0 stays the mark of one
// not made by CreateBuff.
int unique = 0;

// The numbers are the type column of the table. A type without a case, such as 3 or 8, gives null,
// which CreateBuff passes on.
std::unique_ptr<BaseBuff> MakeKind(int type) {
  switch (type) {
    case 1:
      return std::make_unique<InvincibleBuff>();
    case 2:
      return std::make_unique<AttackSpeed>();
    case 4:
      return std::make_unique<StopMonsterCreate>();
    case 5:
      return std::make_unique<ProuduceLineTurbo>();
    case 6:
      return std::make_unique<DoubleGold>();
    case 7:
      return std::make_unique<ED>();
    case 9:
      return std::make_unique<BigBuff>();
    case 10:
      return std::make_unique<RespondHealth>();
    case 11:
      return std::make_unique<AddHpBuff>();
    case 12:
      return std::make_unique<CastleAtkSpeedBuff>();
    case 13:
      return std::make_unique<HeroAttackSpeed>();
    default:
      return nullptr;
  }
}

}  // namespace

std::unique_ptr<BaseBuff> BaseBuff::CreateBuff(int buffID) {
  const BuffConfig& row = GameDataHelp::Instance().GetBuffConfig(buffID);
  std::unique_ptr<BaseBuff> buff = MakeKind(row.type);
  if (!buff) return nullptr;
  buff->ID = row.id;
  buff->UniqueID = GetUniqueNum();
  buff->GroupID = row.groupId;
  buff->Type = row.type;
  buff->KeepOld = row.keepOld == 1;
  buff->IsOnlyOne = row.isOnlyOne == 1;
  buff->Persist = row.persist == 1;
  buff->IsMix = row.isMix == 1;
  buff->Duration = row.duration;
  buff->Atk = row.atk;
  buff->AtkSpeed = row.atkSpeed;
  buff->Hp = row.hp;
  buff->MoveSpeed = row.moveSpeed;
  buff->Defense = row.defense;
  buff->MaxHp = row.maxHp;
  buff->Interval = row.interval;
  buff->Scale = row.scale;
  // A view of the row's own strings, not a copy, so the config row must outlive the buff.
  buff->Effcets = row.effects;
  return buff;
}

int BaseBuff::GetBuffGroupID(int buffID) { return GameDataHelp::Instance().GetBuffConfig(buffID).groupId; }

int BaseBuff::GetUniqueNum() { return ++unique; }

void BaseBuff::Init(Handle<BaseObject> bearer, Handle<BaseObject> giver) {
  target = bearer;
  attacker = giver;
}

void BaseBuff::OnActive() { ShowEffect(0); }

void BaseBuff::OnUpdate() {
  passTime += Time::Delta();
  // Only marks the end. A buff with a duration of 0 is marked on its first update, yet BuffControl
  // still activates it before ending it.
  if (passTime >= Duration) IsDie = true;
}

void BaseBuff::OnDie() {
  if (effect) ResourcesBuilder::Instance().Recycle(effect);
  // Dropping the handle keeps a second call from recycling the same node twice.
  effect = {};
}

// Remembers a single node for OnDie to recycle, so a kind should call this once in its life. An
// index past the row's effects, an empty name or a missing bearer leaves nothing shown.
void BaseBuff::ShowEffect(std::size_t index) {
  if (Effcets.empty() || index >= Effcets.size() || Effcets[index].empty() || !target) return;
  effect = ResourcesBuilder::Instance().GetGameObject(Effcets[index]);
  if (!effect) return;
  effect->SetParent(target->Root());
  Util::Normalize(effect);
  effect->SetActive(true);
}

}  // namespace orehold
