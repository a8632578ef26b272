#pragma once

#include "engine/drawing/Renderer.h"
#include "engine/motion/Curve.h"

namespace orehold {

/// Makes a renderer glow along a curve after a hit. It is enabled only while it flashes.
class HitEffect : public Component {
 public:
  static void Describe(TypeBuilder<HitEffect>& type);

  /// Starts the flash, or starts it again.
  void Play();

 private:
  void Awake() override { SetEnabled(false); }
  void Update() override;
  void OnDisable() override;

  Color color;
  float time = 1;
  /// The strength, over the share of `time` that has passed.
  Curve curve;
  float t = 0;
  Handle<Renderer> render;
  PropertyBlock block;
};

}  // namespace orehold
