#pragma once

#include "battle/monsters/Monster.h"

namespace orehold {

class AudioSource;

/// The monster of a challenge. Beating it leaves its chest and opens the next challenge.
class Boss : public Monster {
 public:
  static void Describe(TypeBuilder<Boss>&) {}

  using Monster::Init;
  void Init(int hp, int atk, float speed, const std::vector<int>& skillIDs, int exp) override;
  void OnDie() override;

 private:
  /// Its dying cry.
  Handle<AudioSource> audio;
};

}  // namespace orehold
