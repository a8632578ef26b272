#pragma once

#include "engine/widgets/PointerHandlers.h"

namespace orehold {

namespace Skill {
class HandleSkill;
}

/// The surface over the battlefield that turns a moving finger into the steps of a swipe.
class SkillHandle : public Component,
                    public PointerDownHandler,
                    public PointerEnterHandler,
                    public PointerExitHandler,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler {
 public:
  static void Describe(TypeBuilder<SkillHandle>& type);

  /// Made on first use, and as strong as the checkpoint makes it.
  Handle<Skill::HandleSkill> GetSkill();

  /// One step, at a point of the screen.
  void OnDrag(Vec3 screenPos);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  /// Called after every step, whether or not it has struck anything.
  Callback<> OnHit;

 private:
  enum class Finger { Away, Over, Leaving };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnBattlefieldUpgrade();

  int skillID = 0;
  float offset = 0;
  /// The shortest step, in screen pixels.
  int threshold = 10;
  float soundInterval = 0.2f;

  Handle<Skill::HandleSkill> skill;
  int level = 1;
  Vec2 lastPos;
  Finger isDrag = Finger::Away;
  bool flag = false;
  float lastTime = 0;
};

}  // namespace orehold
