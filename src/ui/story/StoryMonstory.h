#pragma once

#include "battle/monsters/Monster.h"

namespace orehold {

/// The monster at the end of the opening story. It runs its own updates, for the creature manager does not know it,
/// harms nobody and earns nothing, and it falls at once when the story ends.
class StoryMonstory final : public Monster {
 public:
  static void Describe(TypeBuilder<StoryMonstory>&) {}

  /// Makes that node the story's monster, of the first kind, standing on the ground where it is drawn.
  static Handle<StoryMonstory> Create(Handle<Node> obj);
  /// The one made last.
  static Handle<StoryMonstory> Monster();

  /// Called once, when it has gone.
  Callback<Handle<Creature>> OnDead;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnStoryStop();
};

}  // namespace orehold
