#pragma once

#include "engine/core/Math.h"

namespace orehold::MathEx {

inline Vec3 Mul(Vec3 a, Vec3 b) { return a * b; }
inline Vec2 Mul(Vec2 a, Vec2 b) { return a * b; }

/// The same with another z, or another alpha.
inline Vec3 To(Vec2 a, float z) { return {a, z}; }
inline Vec3 To(Vec3 a, float z) { return {a.x, a.y, z}; }
inline Color To(Color color, float alpha) { return color.WithAlpha(alpha); }

}  // namespace orehold::MathEx
