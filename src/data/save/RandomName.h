#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singletons/Singleton.h"

namespace orehold {

/// One row of the made-up leaderboard.
struct RankData {
  int id = 0;
  std::string name;
  int score = 0;
};

/// Given names for the leaderboard's players.
class RandomName : public Singleton<RandomName> {
 public:
  static constexpr int kDistinctNames = 98;

  RandomName();

  /// That many different names. Throws when there are not so many.
  std::vector<std::string> GetRandomName(int num) const;

 private:
  std::span<const std::string_view> allName;
};

}  // namespace orehold
