/*
 * Keeps the list of buffs on one object, applies the group rules when one is added, and moves them
 * through their life. Update first lets all count their time, then starts the new ones and takes
 * out those marked IsDie. Most removals only set that mark, so the buff goes on counting in the
 * figures until the next update. Hooks of a buff can change the list while it is being walked,
 * which is why the walks hold shared pointers or copies. Lasting buffs travel through PlayerData
 * as text.
 */
#include "battle/buffs/BuffControl.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "data/config/BattleRecords.h"
#include "data/config/ConfigMgr.h"
#include "data/save/PlayerData.h"

namespace orehold {
namespace {

// Writes the shortest text that reads back as the same float, with a point whatever the locale. No
// terminating zero is written, so the returned end sets the length.
std::string FormatRemain(float seconds) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), seconds).ptr;
  return {text.data(), end};
}

template <class Number>
bool Parse(std::string_view text, Number& value) {
  // The whole text must be a number: "12a" fails even though 12 could be read from it.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Cuts at each # and drops empty parts: "7#12.5#" gives "7" and "12.5". The parts are views, so
// the text must outlive them.
std::vector<std::string_view> SavedParts(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('#', start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

}  // namespace

OREHOLD_TYPE(BuffControl, Component);

bool BuffControl::AddBuff(int buffId, Handle<BaseObject> target, Handle<BaseObject> attacker, Vec3 attackerPos) {
  // The group is looked up first so that a refusal by an older buff costs no new object.
  const int group = BaseBuff::GetBuffGroupID(buffId);
  for (const auto& buff : buffList) {
    if (buff->KeepOld && buff->GroupID == group) return false;
  }
  std::shared_ptr<BaseBuff> added = BaseBuff::CreateBuff(buffId);
  if (!added) return false;
  added->Init(target, attacker);
  added->AttackerPos = attackerPos;
  for (const auto& buff : buffList) {
    if (buff->GroupID != group) continue;
    if (buff->IsOnlyOne) buff->IsDie = true;
    if (buff->IsMix) {
      // The older buff absorbs the newcomer, which is then dropped without ever starting. With 6
      // of 10 seconds gone, another 10 makes the duration 20 and leaves 14.
      buff->Mix(*added);
      return true;
    }
  }
  buffList.push_back(std::move(added));
  return true;
}

void BuffControl::Update() {
  // A buff may end its bearer, and the bearer's death empties this list: each walk looks at the list as it is now.
  for (std::size_t i = 0; i < buffList.size(); ++i) {
    // This copy keeps the buff alive if its own OnUpdate leads to the list being cleared.
    const std::shared_ptr<BaseBuff> buff = buffList[i];
    if (!buff->IsDie) buff->OnUpdate();
  }
  for (std::size_t i = 0; i < buffList.size();) {
    const std::shared_ptr<BaseBuff> buff = buffList[i];
    if (!buff->IsActive) {
      buff->IsActive = true;
      buff->OnActive();
    }
    // OnActive may have emptied or shifted the list. If this place no longer holds the same buff,
    // the index is looked at again without ending or skipping anything.
    if (i >= buffList.size() || buffList[i] != buff) continue;
    if (buff->IsDie) {
      // Taken out before OnDie, so that whatever OnDie asks of the figures no longer includes this
      // buff.
      buffList.erase(buffList.begin() + static_cast<std::ptrdiff_t>(i));
      buff->OnDie();
    } else {
      ++i;
    }
  }
}

void BuffControl::OnUpgrade() {
  // Walks a copy, so buffs added by a hook are not told of this upgrade and removed ones stay
  // valid until the walk is over.
  const auto buffs = buffList;
  for (const auto& buff : buffs) buff->OnUpgrade();
}

void BuffControl::Foreach(const std::function<bool(BaseBuff&)>& visit) const {
  if (!visit) return;
  const auto buffs = buffList;
  for (const auto& buff : buffs) {
    if (!visit(*buff)) return;
  }
}

BaseBuff* BuffControl::FindEffect(int id) const {
  const auto found = std::ranges::find(buffList, id, &BaseBuff::ID);
  return found != buffList.end() ? found->get() : nullptr;
}

void BuffControl::RemoveBuff(int id) {
  const auto found =
      std::ranges::find_if(buffList, [id](const auto& buff) { return buff->ID == id && buff->IsOnlyOne; });
  if (found != buffList.end()) (*found)->IsDie = true;
}

void BuffControl::RemoveBuffId(int id) {
  if (BaseBuff* buff = FindEffect(id)) buff->IsDie = true;
}

bool BuffControl::RemoveEffect(int id) {
  const auto found = std::ranges::find(buffList, id, &BaseBuff::ID);
  if (found == buffList.end()) return false;
  buffList.erase(found);
  return true;
}

void BuffControl::Clear() {
  // What never started has changed nothing, and so has nothing to undo.
  const auto buffs = std::exchange(buffList, {});
  for (const auto& buff : buffs) {
    buff->IsDie = true;
    if (buff->IsActive) buff->OnDie();
  }
}

void BuffControl::SerializeBuff() const {
  std::string text;
  for (const auto& buff : buffList) {
    // A buff with ID 5 and 12.5 seconds left becomes "5#12.5#". With no lasting buff the text is
    // empty, which restores nothing.
    if (buff->Persist) text += std::to_string(buff->ID) + "#" + FormatRemain(buff->Remain()) + "#";
  }
  PlayerData::Instance().SetPlayerBuffs(text);
}

void BuffControl::UnSerializeBuff(Handle<BaseObject> target) {
  const std::string text = PlayerData::Instance().GetPlayerBuffs();
  const std::vector<std::string_view> parts = SavedParts(text);
  // Parts come in pairs of ID and time; a last one without a partner is ignored.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    int id = 0;
    float remain = 0;
    // The ID is checked against the table because AddBuff would throw on an unknown one, and the
    // time must be finite because from_chars also accepts "inf" and "nan".
    if (!Parse(parts[i], id) || !Parse(parts[i + 1], remain) || !std::isfinite(remain) ||
        !ConfigMgr::Instance().GetConfig<BuffConfig>(id)) {
      LogWarning("存档中的增益无法读取，其后的增益不再恢复: " + text);
      return;
    }
    AddBuff(id, target);
    // AddBuff starts with the full duration, which is then cut: 30 seconds with 12.5 left sets the
    // passed time to 17.5.
    if (BaseBuff* buff = FindEffect(id)) buff->ModifyRemainTime(remain);
  }
}

void BuffControl::ClearSerialize() const { PlayerData::Instance().SetPlayerBuffs(""); }

}  // namespace orehold
