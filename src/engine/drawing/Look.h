#pragma once

#include "engine/core/Math.h"

namespace orehold {

/// The grey that looks as bright as a colour.
inline float Brightness(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }

/// What materials and property blocks come down to: how a renderer's colours are changed on their way to the screen.
struct Look {
  /// Both looks at once.
  Look operator*(const Look& other) const {
    return {tint * other.tint, emission + other.emission, grey || other.grey, additive || other.additive};
  }

  Color tint;
  /// How much of its own colours it adds on top as light. Up to 3 has an effect.
  Vec3 emission;
  bool grey = false;
  bool additive = false;
};

}  // namespace orehold
