/*
 * Finds the folders of the game, checks that it can run, and names what is to be loaded early. The
 * two Default functions only work out paths and create nothing. CheckInstallation is meant to run
 * before anything is loaded, so that a missing file ends the start with a plain message. StartGame
 * comes last, since it needs the Scene service to exist.
 */
#include "app/Game.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "engine/scene/Scene.h"
#include "engine/widgets/Fonts.h"

namespace orehold {

namespace fs = std::filesystem;

// The link /proc/self/exe points at the running binary, so the content is found whatever the
// working directory is. A failed read throws.
std::string DefaultContentFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "content"; }

std::string DefaultDataFolder() {
  // A variable that is set but empty counts as not set. With XDG_DATA_HOME empty and HOME=/srv/p
  // the result is /srv/p/.local/share/orehold.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "orehold";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/orehold";
  throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name a folder for the save with --data-dir");
}

// Tests one file from each of three content folders as a sample, not the whole content. It stops
// at the first one missing, and the fonts are looked at last.
void CheckInstallation(const std::string& contentFolder) {
  for (const char* file : {"Scenes/Boot.yaml", "Atlas/index.txt", "Configs/GameConfig.bin"}) {
    if (fs::exists(fs::path(contentFolder) / file)) continue;
    throw std::runtime_error(fmt::format("the game's content is missing: there is no {} in {}", file, contentFolder));
  }
  Fonts::Check();
}

// The order is that of the game's own reading, so a change to what the first scenes load calls for
// a change here too. A wrong order or a missing name costs time, not correctness.
std::vector<std::string> FirstFrameDocuments() {
  // The boot scene and its panel, the game scene behind them, and the mine's thirty shafts with their miners.
  return {"Scenes/Boot",
          "Prefabs/Platform",
          "Language/Chinese",
          "AudioMixer/M_O_AudioMixer",
          "Scenes/SampleScene",
          "Widgets/Icon",
          "Prefabs/Field",
          "Prefabs/SwipeTrail",
          "Prefabs/BattleOverlay",
          "Clips/Pulse",
          "Clips/Bob",
          "Prefabs/Drops",
          "Widgets/Rays",
          "Clips/Spin",
          "Rigs/Props/Chest",
          "UI/LoadingPanel",
          "Widgets/Label",
          "Widgets/TextStyle",
          "Widgets/Bar",
          "Prefabs/Lines",
          "Prefabs/Shafts/Carry",
          "Prefabs/Shafts/Shaft",
          "Clips/Wiggle",
          "Widgets/Value",
          "Widgets/Body",
          "Widgets/PriceButton",
          "Widgets/ButtonFace",
          "Widgets/Card",
          "Widgets/Button",
          "Rigs/Summoners/Wizard",
          "Rigs/Summoners/Summoner",
          "Rigs/Biped",
          "Prefabs/Shafts/Cart",
          "Rigs/Summoners/Midas",
          "Prefabs/Shafts/Heave",
          "Prefabs/Shafts/Smelt",
          "Rigs/Summoners/Smelter",
          "Prefabs/Shafts/Haul",
          "Prefabs/Fetters",
          "Prefabs/Fetters/Band",
          "Material/produceLineGray",
          "Prefabs/Castles",
          "Clips/Shake",
          "Prefabs/CastlePennant",
          "Clips/Flutter",
          "UI/PassPanel"};
}

// One sprite is enough for a whole atlas page, so a second from the same page would add nothing.
std::vector<std::string> FirstFrameSprites() {
  // The loading panel: its title picture, and its bar on the page of the interface, which also holds its ground.
  return {"Title/sky", "Kit/bar-track"};
}

void StartGame() { Service<Scene>().Load("Boot"); }

}  // namespace orehold
