/*
 * Shows the story panel while the saved story value is 0; with any other value the call does
 * nothing.
 */
#include "battle/guide/StoryManager.h"

#include "data/save/PlayerData.h"
#include "foundation/panels/UIManager.h"

namespace orehold {

void StoryManager::CheckStory() {
  if (PlayerData::Instance().GetStory() != 0) return;
  UIManager::Instance().Show("StoryPanel", kLayer, false, true, true);
}

}  // namespace orehold
