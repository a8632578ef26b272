// The castle's lasting buffs as the save holds them: pairs of a buff id and its seconds left, each followed by "#".
// Whatever the text, the castle takes back the buffs that it names well and warns of the rest; each buff it takes has
// a sensible time left, lives through a frame, and is saved so that it comes back as it was taken.

#include <fmt/core.h>

#include <cmath>
#include <memory>

#include "battle/buffs/BuffControl.h"
#include "battle/castle/Battlefield.h"
#include "data/config/GameDataHelp.h"
#include "data/save/PlayerData.h"
#include "engine/scene/Scene.h"
#include "fuzz/Fuzz.h"
#include "fuzz/World.h"
#include "support/Errors.h"

using namespace orehold;
using namespace orehold::fuzz;

namespace {

struct Castle {
  Castle() : game(GameOptions(folder)) {
    game.Wait(6);
    castle = Service<Scene>().FindComponent<Battlefield>();
    Expect(static_cast<bool>(castle), "the castle stands");
    Expect(ErrorsIn(game.host.TakeLog()).empty(), "the game starts without an error");
  }

  BuffControl& Buffs() const { return *castle->BuffControl(); }

  /// Those that the save keeps.
  std::vector<std::pair<int, float>> Lasting() const {
    std::vector<std::pair<int, float>> held;
    Buffs().Foreach([&](BaseBuff& buff) {
      if (buff.Persist) held.emplace_back(buff.ID, buff.Remain());
      return true;
    });
    return held;
  }

  TemporaryFolder folder;
  Harness game;
  Handle<Battlefield> castle;
};

std::unique_ptr<Castle> world;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  world = std::make_unique<Castle>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BuffControl& buffs = world->Buffs();
  buffs.Clear();
  PlayerData::Instance().SetPlayerBuffs(std::string(Text(data, size)));
  buffs.UnSerializeBuff(world->castle);
  const std::vector<std::pair<int, float>> taken = world->Lasting();
  buffs.Foreach([](BaseBuff& buff) {
    Expect(std::isfinite(buff.Remain()) && buff.Remain() <= buff.Duration,
           fmt::format("buff {} has {} s left of {}", buff.ID, buff.Remain(), buff.Duration));
    return true;
  });

  buffs.SerializeBuff();
  buffs.Clear();
  buffs.UnSerializeBuff(world->castle);
  const std::vector<std::pair<int, float>> again = world->Lasting();
  Expect(again.size() == taken.size(), "the buffs that were taken are saved and taken again");
  for (std::size_t i = 0; i < again.size(); ++i) {
    const auto [id, left] = taken[i];
    // A buff that mixing has made longer than its row comes back with the row's time.
    const float expected = std::min(left, GameDataHelp::Instance().GetBuffConfig(id).duration);
    Expect(again[i].first == id && std::abs(again[i].second - expected) < 0.01f,
           fmt::format("buff {} comes back with {} s left, not {}", id, again[i].second, expected));
  }

  world->game.Step();
  for (const std::string& error : ErrorsIn(world->game.host.TakeLog())) Fail(error);
  buffs.Clear();
  return 0;
}
