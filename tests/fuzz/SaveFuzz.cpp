// A save file in any state. A save that the game refuses must be refused as unusable, and one that it takes must start
// the game to its main screen and play on without an error, with a balance that is a number and not below zero.

#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "data/save/PlayerData.h"
#include "data/save/SaveCheck.h"
#include "foundation/panels/UIManager.h"
#include "fuzz/Fuzz.h"
#include "fuzz/World.h"
#include "support/Errors.h"

using namespace orehold;
using namespace orehold::fuzz;

namespace {

namespace fs = std::filesystem;

struct Game {
  Game() : game(GameOptions(folder)) {}

  /// Starts the game anew from this save alone.
  void StartFrom(std::string_view save) {
    game.Kill();
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      if (entry.path().filename().string().starts_with("adult.zinth")) fs::remove(entry.path());
    }
    folder.Write("adult.zinth", std::string(save));
    game.host.TakeLog();
    game.Launch();
  }

  TemporaryFolder folder;
  Harness game;
};

std::unique_ptr<Game> world;

bool Accepted(std::string_view text) {
  try {
    CheckSave(KeyValueFile::Parse(text));
    return true;
  } catch (const UnusableSave&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  world = std::make_unique<Game>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view save = Text(data, size);
  // The game reads a save in just this way; starting it for each refused one would only test the refusal again.
  if (!Accepted(save)) return 0;

  world->StartFrom(save);
  Harness& game = world->game;
  for (int frame = 0; frame < 10 * HeadlessHost::kFramesPerSecond && !UIManager::Instance().FindUI("HUDPanel"); ++frame)
    game.Step();
  Expect(static_cast<bool>(UIManager::Instance().FindUI("HUDPanel")), "the game reaches its main screen");
  game.Wait(5);
  for (const std::string& error : ErrorsIn(game.host.TakeLog())) {
    // What the world says at each level-up once every line is open, as it is meant to.
    if (error != "Line MAX") Fail("a save that was taken: " + error);
  }
  const double gold = PlayerData::Instance().GetGold2();
  Expect(std::isfinite(gold) && gold >= 0, fmt::format("the balance is {}", gold));
  return 0;
}
