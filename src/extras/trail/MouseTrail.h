#pragma once

#include <vector>

#include "engine/drawing/Camera.h"
#include "engine/drawing/LineRenderer.h"

namespace orehold {

/// A short-lived streak behind the finger. Points taken while the finger moves expire after `time`; the oldest slides
/// towards the next as it goes, and the rest are drawn as a smooth curve through the line renderer.
class MouseTrail : public Component {
 public:
  /// As the phases of a touch: 0 down, 1 moved, 2 held still, 3 up, 4 cancelled (or nothing to do).
  static constexpr int kBegan = 0, kMoved = 1, kStationary = 2, kEnded = 3, kCanceled = 4;

  static void Describe(TypeBuilder<MouseTrail>& type);

  /// The state of the pointer this frame. Only button 0 exists: the mouse counts as the first finger.
  int GetMouseTouchState(int buttonId);
  /// The four control points of the segment that starts at `pointIndex`.
  void GetParamer(int pointIndex, Vec3& p0, Vec3& p1, Vec3& p2, Vec3& p3) const;
  /// The Catmull-Rom curve from p1 (at 0) to p2 (at 1).
  static Vec3 GetCurvePathPosition(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float s);

  const std::vector<Vec3>& Points() const { return points; }
  const std::vector<float>& Times() const { return times; }

  Handle<Camera> camera;
  /// Seconds that a point lasts.
  float time = 0.35f;
  /// Screen pixels that the pointer must travel before it leaves another point.
  int threshold = 10;
  /// Curve positions for each segment.
  int precision = 5;
  Handle<LineRenderer> lineRenderer;

 private:
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

  void TakePoint();
  void Clear();
  /// Drops what has expired, and moves the tail towards the first point that has not.
  bool Expire();
  void Draw();

  std::vector<Vec3> pos;
  std::vector<Vec3> points;
  std::vector<float> times;
  Vec2 lastPos;
};

}  // namespace orehold
