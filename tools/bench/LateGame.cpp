#include "bench/LateGame.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "battle/castle/Battlefield.h"
#include "battle/drops/DropManager.h"
#include "battle/waves/CreatureManager.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "economy/miners/Miner.h"
#include "engine/scene/Scene.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/panels/UIManager.h"
#include "scenarios/SaveWith.h"

namespace orehold {
namespace {

constexpr int kTopLineLevel = 50;
constexpr int kTopCastleLevel = 50;
constexpr int kLatePlayerLevel = 100;
constexpr int kLateCheckpoint = 100;
/// The longest that the game may take to reach its main screen.
constexpr int kFramesToStart = 30 * 60;

}  // namespace

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orehold-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("could not make a folder for the save");
  path = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void WriteLateSave(const std::filesystem::path& folder, int lines) {
  const SaveWith save = SaveWith()
                            .Lines(lines, kTopLineLevel)
                            .PlayerLevel(kLatePlayerLevel)
                            .CastleLevel(kTopCastleLevel)
                            .Checkpoint(kLateCheckpoint)
                            .Gold("1000000000000");
  std::ofstream(folder / "adult.zinth") << save.ToJson();
}

LateGame::LateGame(Crowd crowd) : crowd(crowd) {
  WriteLateSave(folder.Path(), crowd.lines);
  HarnessOptions options;
  options.dataFolder = folder.Path().string();
  game.emplace(std::move(options));
  for (int frame = 0; !UIManager::Instance().FindUI("HUDPanel"); ++frame) {
    if (frame == kFramesToStart) throw std::runtime_error("the game did not reach its main screen");
    game->Step();
  }

  CreatureManager::Instance().Pause();
  CreatureManager::Instance().Reborn();
  game->Step();
  for (int position = 0; position < crowd.heroes; ++position) {
    const int hero = position + 1;
    HeroDataManager::Instance().UnLockHero(hero);
    PlayerData::Instance().SaveHeroUseList(position, hero);
    SendMsg(MsgType::ChooseHero, {hero, position});
  }
  TopUp();
  // Lets every figure come on and settle into its loop.
  game->Step(30 * 5);
}

bool LateGame::TopUp() {
  // The mine starts the waves again as its first line opens.
  CreatureManager::Instance().Pause();
  bool spawned = false;
  // Each call brings a boss and its escort of three.
  while (Monsters() < crowd.monsters) {
    const int before = Monsters();
    CreatureManager::Instance().CreateBoss();
    if (Monsters() == before) throw std::runtime_error("no boss came to fill the field");
    spawned = true;
  }
  // Looked up once, as a search of the whole scene would cost more than the frame it tops up.
  if (!castle) castle = Service<Scene>().FindComponent<Battlefield>();
  if (castle) castle->Heal(1);
  // Each boss leaves a chest on the road until it is tapped. A player picks them up; left alone, the bosses called in
  // here would pile up dozens of them on one spot, which is no part of the late game.
  if (!drops) drops = Service<Scene>().FindComponent<DropManager>();
  if (drops) {
    std::vector<Handle<ItemItem>> chests;
    std::ranges::copy_if(drops->Items(), std::back_inserter(chests),
                         [](const Handle<ItemItem>& item) { return item->Type() == ItemType::Chest; });
    for (const Handle<ItemItem>& chest : chests) drops->RecycleItem(chest);
    spawned |= !chests.empty();
  }
  return spawned;
}

int LateGame::Creatures() { return CreatureManager::Instance().Count(); }

int LateGame::Monsters() {
  return CreatureManager::Instance().MonsterCount() + CreatureManager::Instance().BossCount();
}

int LateGame::Miners() { return static_cast<int>(Service<Scene>().FindComponents<Miner>().size()); }

}  // namespace orehold
