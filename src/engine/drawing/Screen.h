#pragma once

#include "engine/core/Math.h"

/// The area that the game is drawn in, in pixels from its bottom left.
namespace orehold::Screen {

/// The size that the interface is laid out at. It scales by width.
inline constexpr int kLayoutWidth = 1080;
inline constexpr int kLayoutHeight = 1920;

IVec2 Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }
/// Screen pixels for each layout pixel.
inline float Scale() { return static_cast<float>(Width()) / kLayoutWidth; }
/// The screen in layout pixels: always 1080 wide.
inline Vec2 LayoutSize() { return Vec2(Size()) / Scale(); }
/// Turns a screen point into one counted from the top left, as pictures are, and back.
inline Vec2 FlipY(Vec2 point) { return {point.x, static_cast<float>(Height()) - point.y}; }

}  // namespace orehold::Screen
