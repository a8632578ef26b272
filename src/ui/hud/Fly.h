#pragma once

#include <vector>

#include "engine/motion/Curve.h"
#include "foundation/pools/TemplatePool.h"

namespace orehold {

/// A burst of icons that spring out of a point, hang for a moment and then home in on a counter.
class Fly : public Component {
 public:
  static void Describe(TypeBuilder<Fly>& type);

  /// In world positions. The icons of earlier bursts fly on.
  void Play(Vec3 startPos, Vec3 endPos);
  int InFlight() const { return static_cast<int>(_flyDatas.size()); }

 private:
  /// One icon in flight.
  struct FlyData {
    Vec2 ToTarget() const { return Vec2(_endPos - _flyObj->Position()); }

    Handle<Node> _flyObj;
    Vec3 _endPos;
    /// The direction of its burst, in degrees from the x axis.
    float _randomAngle = 0;
    /// What is left of its pause.
    float _randomWait = 0;
    float _randomSpeed = 0;
    /// Seconds since it left, and since its burst ended.
    float t = 0;
    float t2 = 0;
  };

  void Awake() override;
  void Update() override;
  void Step(FlyData& icon) const;
  void Face(const FlyData& icon, float heading) const;

  // Each is a range to draw from.
  Vec2 _randomWait{0, 0.4f};
  Vec2 _randomAngle{-180, 180};
  Vec2 _randomSpeed{100, 200};
  /// A factor on the speed, by the icon's age.
  Curve _curve = Curve::Linear(0, 1, 1, 1);
  float _boomTime = 0.2f;
  float _deadDistance = 1;
  bool rotate = false;
  float count = 10;
  Handle<Node> original;

  Vec3 _startPos;
  Vec3 _endPos;
  GameObjectPool pool;
  std::vector<FlyData> _flyDatas;
};

}  // namespace orehold
