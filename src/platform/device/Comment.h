#pragma once

#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

/// Takes the player to the game's page in the store, to rate it.
class Comment : public MonoSingleton<Comment> {
 public:
  static void Describe(TypeBuilder<Comment>& type);

  /// A device that cannot is logged, and the game goes on.
  void Send();
};

}  // namespace orehold
