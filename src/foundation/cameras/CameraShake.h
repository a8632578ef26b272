#pragma once

#include "engine/drawing/Camera.h"
#include "engine/motion/Curve.h"
#include "foundation/effects/EffectBase.h"

namespace orehold {

/// Offsets a camera's view along two curves, and leaves it as it found it, oblique or not. Shakes of one camera add up.
class CameraShake : public EffectBase {
 public:
  enum class Space { World, Self };

  static void Describe(TypeBuilder<CameraShake>& type);

  /// Applies every active shake. Runs before any camera culls.
  static void Shake(Handle<Camera> culling);
  void Shake();
  void RunCurve(float time);
  /// Replaces this shake's offset. The rotation is in degrees.
  void SetTargetShakePhase(Vec3 position, Vec3 rotation);
  void CompleteShake();

 private:
  class Views;

  void OnEnter() override;
  void OnStay(float selfTime) override { runTime = selfTime; }
  void OnExit() override { CompleteShake(); }
  void OnDisable() override;

  Handle<Camera> camera;
  Space space = Space::World;
  Vec3 positionForce{0, 4, 0};
  Curve positionCurve = Curve::WithTangents({{0, 0},
                                             {0.1f, 1},
                                             {0.2f, 0},
                                             {0.3f, 0.8f},
                                             {0.4f, 0},
                                             {0.5f, 0.6f},
                                             {0.6f, 0},
                                             {0.7f, 0.4f},
                                             {0.8f, 0},
                                             {0.9f, 0.2f},
                                             {1, 0}});
  Vec3 rotationForce;
  Curve rotationCurve = Curve::Linear(0, 0, 1, 1);
  float runTime = 0;
  /// In the camera's own space.
  Mat4 lastOffset{1};
  bool isModify = false;
};

}  // namespace orehold
