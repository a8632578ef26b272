#pragma once

#include "engine/core/Runtime.h"

namespace orehold {

/// All that the economy may do to the castle, which lives a layer above it.
class CastleLink {
 public:
  /// Null while the scene has no castle.
  static CastleLink* Current() {
    const Slot& slot = Service<Slot>();
    return slot.owner ? slot.link : nullptr;
  }

  /// Restores a share of its maximum hit points.
  virtual void Heal(float ratio) = 0;
  /// Gives it a buff that comes from nobody.
  virtual void GiveBuff(int buffId) = 0;

 protected:
  ~CastleLink() = default;

  /// Makes this the current one for as long as `owner`, the object that it is part of, exists.
  void Connect(const Object& owner) { Service<Slot>() = {owner.Self(), this}; }

 private:
  struct Slot {
    AnyHandle owner;
    CastleLink* link = nullptr;
  };
};

}  // namespace orehold
