#pragma once

#include "engine/drawing/SpriteRenderer.h"
#include "engine/motion/Tweens.h"

/// Tweens for sprites, and tweens that are given a speed in place of a duration.
namespace orehold::TweenExpand {

Tween& DOColor(Handle<SpriteRenderer> target, Color endValue, float duration);
Tween& DOFade(Handle<SpriteRenderer> target, float endValue, float duration);
Tween& DOFadeE(Handle<SpriteRenderer> target, float endValue, float speed);
/// Along one axis of the world.
Tween& DOMoveXE(Handle<Node> target, float endValue, float speed, bool snapping = false);
Tween& DOMoveYE(Handle<Node> target, float endValue, float speed, bool snapping = false);

}  // namespace orehold::TweenExpand
