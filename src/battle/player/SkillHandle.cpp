/*
 * Turns the pointer's movement over a surface into closely spaced strikes of one swipe skill.
 * Entering arms it, Update then cuts each frame's movement into steps, and a step sends a ray
 * through the main camera to HandleSkill::Hit. Drag events feed the same step. The strength
 * follows the checkpoint, which is read on enabling and again at each PassLevel message.
 */
#include "battle/player/SkillHandle.h"

#include "battle/objects/BattleMath.h"
#include "battle/player/HandleSkill.h"
#include "battle/skills/SkillManager.h"
#include "data/config/GameDataHelp.h"
#include "data/save/PlayerData.h"
#include "engine/drawing/Camera.h"
#include "engine/widgets/Pointer.h"
#include "foundation/messages/MsgCenter.h"

namespace orehold {
namespace {

/// The most steps that one frame's movement is cut into.
constexpr int kMostSteps = 10;

}  // namespace

OREHOLD_TYPE(SkillHandle, Component);

void SkillHandle::Describe(TypeBuilder<SkillHandle>& type) {
  type.Field("skillID", &SkillHandle::skillID)
      .Field("offset", &SkillHandle::offset)
      .Field("threshold", &SkillHandle::threshold)
      .Field("soundInterval", &SkillHandle::soundInterval);
}

void SkillHandle::OnEnable() {
  level = PlayerData::Instance().GetCheckpoint();
  Observe(this).On(MsgType::PassLevel, &SkillHandle::OnBattlefieldUpgrade);
}

void SkillHandle::OnDisable() { RemoveObservers(this); }

void SkillHandle::OnBattlefieldUpgrade() { level = PlayerData::Instance().GetCheckpoint(); }

// The attack is worked out afresh at each call, so a new checkpoint counts from the next step on.
// Level 12 with a row attack of 50 gives 600.
Handle<Skill::HandleSkill> SkillHandle::GetSkill() {
  if (!skill) {
    skill = Skill::SkillManager::Instance().CreateHandleSkill(skillID);
    skill->SetSoundInterval(soundInterval);
  }
  // Late checkpoints would carry the product past what an int holds.
  skill->SetAtk(Saturated(static_cast<double>(level) * skill->Cfg().atk));
  return skill;
}

void SkillHandle::OnPointerDown(const PointerEvent&) {
  flag = true;
  GetSkill()->Stop();
}

void SkillHandle::OnPointerEnter(const PointerEvent&) {
  isDrag = Finger::Over;
  lastPos = Pointer::Position();
  lastTime = 0;
}

void SkillHandle::OnPointerExit(const PointerEvent& event) {
  isDrag = Finger::Leaving;
  OnEndDrag(event);
}

void SkillHandle::OnBeginDrag(const PointerEvent&) { lastTime = 0; }

void SkillHandle::OnDrag(const PointerEvent& event) { OnDrag(Vec3{event.position, 0}); }

void SkillHandle::OnEndDrag(const PointerEvent&) { GetSkill()->Stop(); }

void SkillHandle::OnDrag(Vec3 screenPos) {
  const Handle<Skill::HandleSkill> swipe = GetSkill();
  flag = false;
  if (const Handle<Camera> camera = Camera::Main()) swipe->Hit(camera->ScreenPointToRay(Vec2(screenPos)));
  OnHit();
}

void SkillHandle::Update() {
  if (isDrag == Finger::Away) return;
  const Vec2 now = Pointer::Position();
  if (now != lastPos) {
    const Vec2 way = now - lastPos;
    const float length = glm::length(way);
    // A tenth of the length limits a fast swipe to ten steps, and the threshold keeps a slow one
    // from being cut finer. With a threshold of 10, 35 pixels take four steps, the last cut short
    // to end on the pointer, and 300 pixels take ten steps of 30.
    const float step = std::max(length / kMostSteps, static_cast<float>(threshold));
    for (int k = 1; k <= kMostSteps; ++k) {
      const float share = step * static_cast<float>(k) / length;
      OnDrag(Vec3{lastPos + way * std::min(share, 1.0f), 0});
      if (share >= 1) break;
    }
  }
  // Cleared only after the steps, so the movement that carried the finger off the surface still
  // strikes.
  if (isDrag == Finger::Leaving) isDrag = Finger::Away;
  lastPos = now;
}

}  // namespace orehold
