#pragma once

#include "engine/drawing/Look.h"
#include "engine/resources/Asset.h"

namespace orehold {

/// A look that many renderers share.
class Material : public Asset {
 public:
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kCutoutQueue = 2450;
  static constexpr int kTransparentQueue = 3000;

  static void Describe(TypeBuilder<Material>& type);

  /// The plain look for an absent material.
  static Look LookOf(Handle<Material> material);

  /// Zero for a name that it lacks.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value) { floats[std::string(property)] = value; }

  bool grey = false;
  Color tint;
  bool additive = false;
  /// Says whether it counts as opaque, cut out or transparent. It has no bearing on the order of drawing.
  int renderQueue = kTransparentQueue;
  TextMap<float> floats;
};

}  // namespace orehold
