#pragma once

#include <span>

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

/// Starts and stops tweens: `Tweens::Move(ball, goal, 2).SetEase(Ease::Linear).OnComplete(Bind(this, &Game::Score))`.
namespace orehold::Tweens {

// These have the node as their target.
Tween& Move(Handle<Node> node, Vec3 to, float seconds);
Tween& MoveX(Handle<Node> node, float to, float seconds);
Tween& MoveY(Handle<Node> node, float to, float seconds);
Tween& LocalMove(Handle<Node> node, Vec3 to, float seconds);
Tween& LocalMoveX(Handle<Node> node, float to, float seconds);
Tween& LocalMoveY(Handle<Node> node, float to, float seconds);
/// For a rectangle.
Tween& AnchoredMove(Handle<Node> node, Vec2 to, float seconds);
/// From where the node is through points of the world.
Tween& Path(Handle<Node> node, std::span<const Vec3> points, float seconds, PathType type = PathType::Linear,
            int resolution = 10);
Tween& Scale(Handle<Node> node, Vec3 to, float seconds);
Tween& Scale(Handle<Node> node, float to, float seconds);
/// From its local angles, each within 0 to 360, the whole way to these: 720 is two turns.
Tween& Rotate(Handle<Node> node, Vec3 degrees, float seconds);

/// Hands each value on the way to `set`. The callback's owner is its target.
Tween& Value(float from, float to, float seconds, Callback<float> set);
/// Calls back after a while. The callback's owner is its target.
Tween& DelayedCall(float seconds, Callback<> callback);
/// An empty sequence to Append and Join tweens to. Ending it ends them.
Tween& Chain();
/// Any other property.
Tween& To(AnyHandle target, Tween::Property property, Vec4 to, float seconds);

/// Ends it where it is, without its completion callback. An absent one is ignored.
void Kill(Handle<Tween> tween);
void KillAllOf(AnyHandle target);

/// The `color` of a renderer or a graphic, which is then the target.
template <class T>
Tween& Tint(Handle<T> target, Color to, float seconds) {
  const auto get = [](Object& object) {
    const Color color = static_cast<T&>(object).color;
    return Vec4(color.r, color.g, color.b, color.a);
  };
  const auto set = [](Object& object, Vec4 v) { static_cast<T&>(object).color = {v.x, v.y, v.z, v.w}; };
  return To(target, {get, set}, {to.r, to.g, to.b, to.a}, seconds);
}

namespace detail {

template <class T>
float& AlphaOf(T& target) {
  if constexpr (requires { target.alpha; }) {
    return target.alpha;
  } else {
    return target.color.a;
  }
}

}  // namespace detail

/// The `alpha` of a group, or only the alpha of a `color`.
template <class T>
Tween& Fade(Handle<T> target, float to, float seconds) {
  const auto get = [](Object& object) { return Vec4(detail::AlphaOf(static_cast<T&>(object))); };
  const auto set = [](Object& object, Vec4 v) { detail::AlphaOf(static_cast<T&>(object)) = v.x; };
  return To(target, {get, set}, Vec4(to), seconds);
}

}  // namespace orehold::Tweens
