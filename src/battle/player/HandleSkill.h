#pragma once

#include <array>
#include <unordered_set>

#include "battle/skills/BaseSkill.h"

namespace orehold::Skill {

/// The castle's blow along a swipe: whatever is drawn under the finger is struck, once for each time the finger
/// crosses it.
class HandleSkill : public BaseSkill {
 public:
  static void Describe(TypeBuilder<HandleSkill>&) {}

  void Init(const SkillConfig& config, Handle<BaseSkillData> data, ObjectGroup side) override;

  int Atk() const override { return atk; }
  void SetAtk(int value) override { atk = value; }
  /// The shortest time between two swipe sounds.
  float SoundInterval() const { return soundInterval; }
  void SetSoundInterval(float seconds) { soundInterval = seconds; }

  /// One step of the swipe, along a ray from the camera.
  void Hit(const Ray& ray);
  /// A swipe strikes only through its steps.
  void Hit() override {}
  /// The finger has lifted: what it last touched may be struck again, and the next blow sounds at once.
  void Stop();

 private:
  using Touched = std::unordered_set<Handle<Collider>>;

  int atk = 0;
  float soundInterval = 0.2f;
  float soundLastTime = 0;
  /// Under the finger at the last step, and at this one.
  Touched record1;
  Touched record2;
  std::array<RaycastHit, kMostResults> selectResultArray;
};

}  // namespace orehold::Skill
