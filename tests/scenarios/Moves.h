#pragma once

#include <string_view>

#include "scenarios/Playthrough.h"

namespace orehold {

/// Buys a pack of the open shop that costs three videos, and takes what it gives.
inline void BuyPackForThreeVideos(Playthrough& game, std::string_view pack) {
  for (int video = 0; video < 3; ++video) {
    game.WatchVideo("ShopButton.OnAdBtn", pack);
    // The placement's slot rests after each video.
    game.Wait(11);
  }
  game.RunUntilShowing("GetPanel");
  game.Tap("BaseUI.Hide", "GetPanel");
  game.RunUntilGone("GetPanel");
}

}  // namespace orehold
