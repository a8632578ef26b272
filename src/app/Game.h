#pragma once

#include <string>
#include <vector>

namespace orehold {

/// The packed content that lies beside the running program.
std::string DefaultContentFolder();
/// $XDG_DATA_HOME/orehold, or the same under the home folder.
std::string DefaultDataFolder();

/// Throws an error that says what is missing when the game cannot run on this content and this machine's fonts.
void CheckInstallation(const std::string& contentFolder);

/// The documents that the game reads before its first frame, in the order that it reads them, to parse ahead while
/// the window opens. One left out is parsed as it is needed, as all others are.
std::vector<std::string> FirstFrameDocuments();
/// Sprites on the atlas pages that the first frame shows, whose pages are decoded ahead while the window opens. A page
/// left out is read as the first frame sends it.
std::vector<std::string> FirstFrameSprites();

/// Loads the first scene into the current Runtime. Everything else follows from that.
void StartGame();

}  // namespace orehold
