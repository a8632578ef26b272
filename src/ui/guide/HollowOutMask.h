#pragma once

#include "engine/widgets/Graphic.h"

namespace orehold {

/// Dims the screen but for a hole over one control, and lets touches through the hole to that control alone.
class HollowOutMask final : public Graphic {
 public:
  static void Describe(TypeBuilder<HollowOutMask>& type);

  void SetTarget(Handle<RectTransform> target);
  /// Measures the hole again, for a target that changed without moving.
  void RefreshView();
  /// A second control that touches reach, dimmed like the rest: the way out of a panel that the hole lies on, so that
  /// the player is never held in it. None by default.
  void SetWayOut(Handle<RectTransform> wayOut);

  void Draw(DrawList& list) override;
  bool IsRaycastLocationValid(Vec2 screenPoint, Handle<Camera> camera) const override;

  /// The hole's corners in the mask's own space; both zero for none.
  Vec3 HoleMin() const { return _targetMin; }
  Vec3 HoleMax() const { return _targetMax; }

 private:
  void Awake() override;
  void LateUpdate() override;
  void Refresh();
  void SetCorners(Vec3 min, Vec3 max);

  Handle<RectTransform> _target;
  Handle<RectTransform> _wayOut;
  Vec3 _targetMin{};
  Vec3 _targetMax{};
  bool _canRefresh = true;
  Handle<RectTransform> _cacheTrans;
  std::uint32_t seenPlacement = 0;
};

}  // namespace orehold
