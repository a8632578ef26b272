/*
 * Gathers the bonuses of reborn buffs and fetter lines in one shared map and adds them up by kind.
 * Begin, FetterLineModify and the reborn message raise a flag, and the next Run recomputes the
 * sums, so readers see the old ones until then. The state is a service, not part of the component,
 * which lets the static calls work without an instance.
 */
#include "economy/modifiers/MagicProperty.h"

#include "data/config/GameDataHelp.h"
#include "data/save/PlayerData.h"
#include "economy/modifiers/CastleLink.h"
#include "engine/core/Time.h"
#include "foundation/messages/MsgCenter.h"

namespace orehold {
namespace {

constexpr int kIdsPerSource = 1'000'000;
constexpr float kWhole = 10000;

int KeyOf(MagicProperty::Type source, int id) { return static_cast<int>(source) * kIdsPerSource + id; }

}  // namespace

OREHOLD_TYPE(MagicProperty, Component);

void MagicProperty::OnEnable() { Observe(this).On(MsgType::RebornChange, &MagicProperty::OnRebornItemChange); }

void MagicProperty::OnDisable() { RemoveObservers(this); }

void MagicProperty::Begin() {
  Shared().change = true;
  for (const int id : PlayerData::Instance().GetRebornBuffList()) RebronModify(id);
}

// Leaves raising the change flag to its caller. Level 1 reads the first attribute, and the
// assignment replaces the bonus of an earlier level instead of adding to it.
void MagicProperty::RebronModify(int id) {
  const RebornConfig& buff = GameDataHelp::Instance().GameConfig().rebornConfig.Row(id);
  const int level = PlayerData::Instance().GetRebornLevel(id);
  if (level == 0) return;
  Shared().atts[KeyOf(Type::Reborn, id)] = Info{buff.type_id, buff.attribute.at(static_cast<std::size_t>(level - 1))};
}

void MagicProperty::FetterLineModify(int fetterID, int id) {
  State& state = Shared();
  state.change = true;
  if (id == -1) {
    state.atts.erase(KeyOf(Type::Line, fetterID));
    return;
  }
  const FetterLineAttConfig& bonus = GameDataHelp::Instance().GetFetterLineAttConfig(id);
  state.atts[KeyOf(Type::Line, fetterID)] = {bonus.type_id, bonus.attribute};
}

void MagicProperty::OnRebornItemChange(MsgType, const Args& arguments) {
  Shared().change = true;
  RebronModify(arguments.Get<int>());
}

void MagicProperty::Run() {
  if (Time::Now() > static_cast<float>(last) && Heal() > 0) {
    // A heal at 12.4 sets 13, so the next one comes in the first frame past 13, not a full second
    // later.
    last = static_cast<int>(Time::Now()) + 1;
    if (CastleLink* castle = CastleLink::Current()) castle->Heal(Heal());
  }
  if (Shared().change) {
    UpdateAtt();
    Shared().change = false;
  }
}

void MagicProperty::UpdateAtt() {
  // Adding up from zero is what makes a bonus that has left the map disappear from the sums.
  Sums& sums = Shared().sums = {};
  for (const auto& [key, info] : Shared().atts) {
    const auto value = static_cast<float>(info.value);
    const float share = value / kWhole;
    switch (info.property) {
      using enum GlobalProperty;
      case GoldTurbo:
        sums.goldTurbo += share;
        break;
      case MinerTurbo:
        sums.minerTurbo += share;
        break;
      case SkillHurt:
        sums.skillHurt += share;
        break;
      case Heal:
        sums.heal += share;
        break;
      case DiamondTurbo:
        sums.diamondTurbo += share;
        break;
      case MaxHp:
        sums.maxHp += share;
        break;
      case AtkSpeed:
        sums.atkSpeed += share;
        break;
      case ExpTurbo:
        sums.expTurbo += share;
        break;
      case Offline:
        // Kept unscaled, unlike the others, where 2500 becomes 0.25.
        sums.offline += value;
        break;
      default:
        break;
    }
  }
  SendMsg(MsgType::MagicPropertyChange);
}

}  // namespace orehold
