#pragma once

#include "battle/objects/BaseObject.h"

namespace orehold {

/// The legs of a creature's brain: it walks its owner towards a target point.
class BaseAI : public Component {
 public:
  static void Describe(TypeBuilder<BaseAI>&) {}

  virtual void Init(Handle<orehold::BaseObject> obj);
  /// Takes one step, and faces the way that it goes.
  virtual void OnUpdate();

  Vec3 Target() const { return target; }
  Handle<orehold::BaseObject> BaseObject() const { return baseObject; }

  void StopMove() { target = Position(); }
  /// The owner keeps its height.
  void SetTarget(Vec3 pos) { target = {pos.x, Position().y, pos.z}; }
  /// True when the move is done: the owner stands at its target.
  bool IsMove() const;
  void Towards(Vec3 pos);

  /// The ground, as x and z, that reaches `length` ahead of and behind the owner and is `width` across.
  Rect GetRect(float length, float width) const;
  bool IsInRange(float length, float width, Vec3 pos) const { return GetRect(length, width).Contains({pos.x, pos.z}); }
  /// Heads for the nearest place from which `pos` lies on that ground.
  void MoveToRange(float length, float width, Vec3 pos);

 protected:
  /// The squared distance within which two places count as one.
  static constexpr float kArrivedSqr = 0.0001f;

  Vec3 Position() const { return GetNode().Position(); }
  /// Of all that can be attacked on the layers of `mask`, `length` either way from `center` and `width` across, the
  /// one that stands nearest to `from`.
  static Handle<orehold::BaseObject> FindNearest(Vec3 center, float length, float width, int mask, Vec3 from);

 private:
  void Face(float dx) { GetNode().SetRight({Sign(dx), 0, 0}); }

  Vec3 target;
  Handle<orehold::BaseObject> baseObject;
};

}  // namespace orehold
