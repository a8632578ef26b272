/*
 * Builds tweens from pairs of functions that read and write a node's property as a Vec4. Most node
 * functions pick such a pair and go through To, while Path and Value use entries of their own in
 * the shared TweenRunner. Each function that starts a tween returns it, so that settings can be
 * chained onto the call.
 */
#include "engine/motion/Tweens.h"

#include "engine/core/Runtime.h"
#include "engine/scene/RectTransform.h"

namespace orehold::Tweens {
namespace {

// An unchecked cast: the pairs built on it need a Node as their target, which the Handle<Node>
// parameters below ensure.
Node& AsNode(Object& target) { return static_cast<Node&>(target); }

template <auto Get, auto Set>
constexpr Tween::Property kVector{
    [](Object& target) { return Vec4((AsNode(target).*Get)(), 0); },
    [](Object& target, Vec4 value) { (AsNode(target).*Set)(Vec3(value)); },
};

constexpr Tween::Property kPosition = kVector<&Node::Position, &Node::SetPosition>;
constexpr Tween::Property kLocalPosition = kVector<&Node::LocalPosition, &Node::SetLocalPosition>;
constexpr Tween::Property kScale = kVector<&Node::LocalScale, &Node::SetLocalScale>;

// Reads the whole vector anew at each write and replaces one component, so MoveX and MoveY can run
// on one node together. With the node at (1, 5, 0), writing 3 to axis 0 gives (3, 5, 0).
template <const Tween::Property& Whole, int Axis>
constexpr Tween::Property kAxis{
    [](Object& target) { return Vec4(Whole.get(target)[Axis]); },
    [](Object& target, Vec4 value) {
      Vec4 whole = Whole.get(target);
      whole[Axis] = value.x;
      Whole.set(target, whole);
    },
};

constexpr Tween::Property kAnchoredPosition{
    [](Object& target) { return Vec4(AsNode(target).GetRect()->AnchoredPosition(), 0, 0); },
    [](Object& target, Vec4 value) { AsNode(target).GetRect()->SetAnchoredPosition(Vec2(value)); },
};

constexpr Tween::Property kAngles{
    [](Object& target) {
      // Rounding can report an unturned axis as a hair under 360, which would become a whole turn back.
      const Vec3 angles = ToEuler(AsNode(target).LocalRotation());
      // `step` gives 1 from 359.99 upwards, so 359.995 becomes -0.005 while 350 stays.
      return Vec4(angles - 360.0f * glm::step(359.99f, angles), 0);
    },
    [](Object& target, Vec4 value) { AsNode(target).SetLocalRotation(FromEuler(Vec3(value))); },
};

}  // namespace

Tween& To(AnyHandle target, Tween::Property property, Vec4 to, float seconds) {
  return Service<TweenRunner>().Start(target, property, to, seconds);
}

Tween& Move(Handle<Node> node, Vec3 to, float seconds) { return To(node, kPosition, Vec4(to, 0), seconds); }

Tween& MoveX(Handle<Node> node, float to, float seconds) { return To(node, kAxis<kPosition, 0>, Vec4(to), seconds); }

Tween& MoveY(Handle<Node> node, float to, float seconds) { return To(node, kAxis<kPosition, 1>, Vec4(to), seconds); }

Tween& LocalMove(Handle<Node> node, Vec3 to, float seconds) { return To(node, kLocalPosition, Vec4(to, 0), seconds); }

Tween& LocalMoveX(Handle<Node> node, float to, float seconds) {
  return To(node, kAxis<kLocalPosition, 0>, Vec4(to), seconds);
}

Tween& LocalMoveY(Handle<Node> node, float to, float seconds) {
  return To(node, kAxis<kLocalPosition, 1>, Vec4(to), seconds);
}

Tween& AnchoredMove(Handle<Node> node, Vec2 to, float seconds) {
  return To(node, kAnchoredPosition, Vec4(to, 0, 0), seconds);
}

Tween& Path(Handle<Node> node, std::span<const Vec3> points, float seconds, PathType type, int resolution) {
  return Service<TweenRunner>().StartPath(node, kPosition, points, type, resolution, seconds);
}

Tween& Scale(Handle<Node> node, Vec3 to, float seconds) { return To(node, kScale, Vec4(to, 0), seconds); }

Tween& Scale(Handle<Node> node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }

// The angles are run through as plain numbers, not by the shorter way: from 350 to 10 turns back
// by 340.
Tween& Rotate(Handle<Node> node, Vec3 degrees, float seconds) { return To(node, kAngles, Vec4(degrees, 0), seconds); }

Tween& Value(float from, float to, float seconds, Callback<float> set) {
  // Read before the move below, since arguments are evaluated in no fixed order and `set` could
  // already have been emptied.
  const AnyHandle owner = set.Owner();
  return Service<TweenRunner>().StartValue(owner, from, to, seconds, std::move(set));
}

Tween& DelayedCall(float seconds, Callback<> callback) {
  // A tween with nothing to read or write, which serves only for the time until it completes.
  Tween& wait = To(callback.Owner(), {}, {}, seconds);
  return wait.OnComplete(std::move(callback));
}

Tween& Chain() { return To({}, {}, {}, 0); }

void Kill(Handle<Tween> tween) {
  if (tween) Service<TweenRunner>().Kill(*tween);
}

void KillAllOf(AnyHandle target) { Service<TweenRunner>().KillAllOf(target); }

}  // namespace orehold::Tweens
