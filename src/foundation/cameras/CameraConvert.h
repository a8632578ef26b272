#pragma once

#include "engine/drawing/Camera.h"
#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

/// Gives a camera an oblique view, in which what lies deeper is drawn higher.
class CameraConvert : public MonoSingleton<CameraConvert> {
 public:
  static void Describe(TypeBuilder<CameraConvert>& type);

  /// The camera that it was given, or else the one on its node.
  Handle<Camera> Main();
  float MainAngle() const { return mainAngle; }
  void SetMainAngle(float degrees);
  /// Points that differ by a multiple of this are drawn in one place.
  Vec3 ViewDir() const { return viewDir; }

  /// The view is fixed from here on: after moving the camera, call this again.
  void SetWorldToCameraMatrix();
  void OnValidate() override { SetWorldToCameraMatrix(); }

  /// The point at height `destY` that is drawn where `pos` is.
  Vec3 ConvertByY(Vec3 pos, float destY) const { return pos - viewDir * ((pos.y - destY) / viewDir.y); }
  /// The point at depth `destZ` that is drawn where `pos` is.
  Vec3 ConvertByZ(Vec3 pos, float destZ) const { return pos - viewDir * ((pos.z - destZ) / viewDir.z); }

 private:
  void Awake() override;

  float mainAngle = 45;
  Handle<Camera> main;
  Mat4 matrix{0};
  Vec3 viewDir;
};

}  // namespace orehold
