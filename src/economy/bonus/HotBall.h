#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace orehold {

class Button;
class SkeletonGraphic;
class Tween;

/// The flying bonus ball. A few times a day, while a video can be had, it crosses the screen along one of its paths;
/// a tap on it offers diamonds for watching one.
class HotBall : public Component {
 public:
  /// One way across, in points of `region`.
  struct Path {
    static void Describe(TypeBuilder<Path>& type);

    std::vector<Vec3> pos;
    /// World units a second.
    float speed = 1;
  };

  static void Describe(TypeBuilder<HotBall>& type);

  void OnAD();

  bool Flying() const { return static_cast<bool>(tween); }
  /// Seconds that the present or last flight takes.
  float PathTime() const { return pathTime; }

 private:
  void OnEnable() override;
  void Update() override;
  void Play();
  void OnComplate();

  std::vector<Path> paths;
  Handle<Node> region;
  float cd = 30;
  /// A flight counts as at least this long before the next may come.
  float duration = 10;
  Handle<Button> btn;
  Handle<SkeletonGraphic> ani;
  /// The reward of each tap of the day; as many balls fly a day as it has entries.
  std::vector<int> diamonds;

  bool showing = false;
  std::vector<Vec3> temp;
  Handle<Tween> tween;
  float t = 0;
  float pathTime = 0;
};

}  // namespace orehold
