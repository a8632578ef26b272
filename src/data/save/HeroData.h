#pragma once

#include <limits>

namespace orehold {

/// Saved hit points that read as full, whatever the maximum is.
inline constexpr int kFullHp = std::numeric_limits<int>::max();

/// The saved state of one hero.
struct HeroData {
  static constexpr int kMaxStar = 5;

  static constexpr const char* kSaveKind = "HeroData";
  static void SavedFields(auto& self, auto field) {
    field("is_unlock", self.is_unlock);
    field("hero_id", self.hero_id);
    field("hero_level", self.hero_level);
    field("star", self.star);
    field("hp", self.hp);
    field("unlock_debris", self.unlock_debris);
    field("star_debris", self.star_debris);
    field("reviveTime", self.reviveTime);
  }

  /// Up to and including the second `reviveTime`.
  bool IsDead() const;

  bool operator==(const HeroData&) const = default;

  bool is_unlock = false;
  int hero_id = 0;
  int hero_level = 1;
  int star = 0;
  int hp = kFullHp;
  /// Fragments gathered while it is locked.
  int unlock_debris = 0;
  /// Fragments gathered toward its next star.
  int star_debris = 0;
  /// A second of the game clock, or 0 while it lives.
  int reviveTime = 0;
};

}  // namespace orehold
