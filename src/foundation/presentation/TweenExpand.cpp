/*
 * Passes sprite and node tweens on to Tweens, and turns a speed into a duration by dividing the
 * distance by it.
 */
#include "foundation/presentation/TweenExpand.h"

namespace orehold::TweenExpand {

Tween& DOColor(Handle<SpriteRenderer> target, Color endValue, float duration) {
  return Tweens::Tint(target, endValue, duration);
}

Tween& DOFade(Handle<SpriteRenderer> target, float endValue, float duration) {
  return Tweens::Fade(target, endValue, duration);
}

Tween& DOFadeE(Handle<SpriteRenderer> target, float endValue, float speed) {
  // Speed is alpha per second: from 1 to 0.25 at 0.5 takes 0.75 / 0.5 = 1.5 seconds.
  return DOFade(target, endValue, std::abs(endValue - target->color.a) / speed);
}

Tween& DOMoveXE(Handle<Node> target, float endValue, float speed, bool snapping) {
  // From 2 to -4 at speed 3 takes 2 seconds, measured from the position at the call.
  return Tweens::MoveX(target, endValue, std::abs(endValue - target->Position().x) / speed).SetSnapping(snapping);
}

Tween& DOMoveYE(Handle<Node> target, float endValue, float speed, bool snapping) {
  return Tweens::MoveY(target, endValue, std::abs(endValue - target->Position().y) / speed).SetSnapping(snapping);
}

}  // namespace orehold::TweenExpand
