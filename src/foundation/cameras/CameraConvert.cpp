/*
 * Shears a camera's view by its angle, and keeps the direction along which points coincide for the
 * conversions by height and depth.
 */
#include "foundation/cameras/CameraConvert.h"

namespace orehold {

OREHOLD_TYPE(CameraConvert, Component);

void CameraConvert::Describe(TypeBuilder<CameraConvert>& type) {
  type.Field("mainAngle", &CameraConvert::mainAngle).Field("main", &CameraConvert::main);
}

void CameraConvert::Awake() {
  MonoSingleton::Awake();
  SetWorldToCameraMatrix();
}

Handle<Camera> CameraConvert::Main() {
  if (!main) main = GetNode().GetComponent<Camera>();
  return main;
}

void CameraConvert::SetMainAngle(float degrees) {
  mainAngle = degrees;
  SetWorldToCameraMatrix();
}

void CameraConvert::SetWorldToCameraMatrix() {
  viewDir = Normalized(AngleAxis(mainAngle, GetNode().Right()) * GetNode().Forward());
  const Handle<Camera> camera = Main();
  if (!camera) return;

  // Adds tan(angle) times the depth beyond the camera to y: at 45 degrees, a point 3 units deeper
  // is drawn 3 higher. The reset keeps repeated calls from adding up.
  const float risePerDepth = std::tan(glm::radians(mainAngle));
  matrix = Mat4(1);
  matrix[2].y = risePerDepth;
  matrix[3].y = -risePerDepth * camera->GetNode().Position().z;
  camera->ResetWorldToCameraMatrix();
  camera->SetWorldToCameraMatrix(camera->WorldToCameraMatrix() * matrix);
}

}  // namespace orehold
