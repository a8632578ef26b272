#pragma once

#include "engine/core/Math.h"
#include "foundation/singletons/Singleton.h"

namespace orehold {

/// Where the ground of the battlefield lies, and the sky above it.
class GameHelp : public Singleton<GameHelp> {
 public:
  /// `factor` is the height that a point gains for each unit that it lies deeper than `ground`.
  static void SetGround(Vec3 ground, float factor);
  static Vec3 Ground() { return Instance().ground; }
  static float GroundHeight() { return Ground().y; }
  static const Mat4& ConvertMatrix() { return Instance().matrix; }

  /// A random point of the sky's disc, and the ground below it.
  static void GetRandomDropPos(Vec3& sky, Vec3& landing);

  // The camera does the slanting, so the space of the fight and that of its picture are the same.
  static Vec3 ConvertCoord3To2(Vec3 point) { return point; }
  static Vec3 ConvertForward3To2(Vec3 forward) { return forward; }
  static Vec3 ConvertCoord2To3(Vec3 point) { return point; }
  static Vec3 ConvertCoord2To3(Vec2 point) { return {point, 0}; }

 private:
  float factor = 0;
  Vec3 ground;
  Mat4 matrix;
};

}  // namespace orehold
