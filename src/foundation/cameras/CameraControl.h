#pragma once

#include "engine/drawing/Camera.h"
#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

class CameraShake;

/// Shares the screen between the battle's camera and the mine's, and shakes the view when a line is unlocked.
class CameraControl : public MonoSingleton<CameraControl> {
 public:
  static void Describe(TypeBuilder<CameraControl>& type);

  Handle<Camera> Main() const { return main; }
  Handle<Camera> OreYardCam() const { return oreYardCam; }
  /// The share of the screen's height that shows the mine.
  float OreYardSize() const { return oreYardSize; }

  /// Gives the mine the screen below the boundary, and both cameras the same width of the world. It runs again by
  /// itself when the screen changes its size.
  void Setting();
  void OnValidate() override { Setting(); }

  /// Raised after every Setting.
  Signal<> laidOut;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { Setting(); }
  void Update() override;
  void OnUnlockLine();

  float oreYardSize = 0.4f;
  /// Half of the width in view, in world units.
  float orthographicWidth = 5;
  Handle<Node> boundary;
  /// Where the world meets the screen's top edge, which a taller or shorter screen keeps, so that the field and the
  /// interface over it stay together and the difference goes to the mine. Without it the battle's camera stays put.
  Handle<Node> top;
  Handle<CameraShake> shake;
  Handle<Camera> oreYardCam;
  Handle<Camera> main;
  IVec2 screenSize;
};

}  // namespace orehold
