// A configuration table in any state of damage: its first byte picks the record class and the rest is the table. The
// reader keeps what it read whole and throws std::out_of_range for the rest; a repeated id is reported and dropped.
// Links go to the game's own tables.

#include <fmt/core.h>

#include <memory>

#include "data/config/ConfigMgr.h"
#include "data/config/GameConfig.h"
#include "fuzz/Fuzz.h"
#include "fuzz/World.h"

namespace orehold::fuzz {
namespace {

template <class... Records>
constexpr std::array kTypes{&kRecordType<Records>...};

constexpr auto kAllTypes =
    kTypes<GameConfig, BattlefieldCfg, BattleFiledPosCfg, MonsterCreateCfg, ProduceLineCfg, SummonerCfg, MinerCfg,
           MonsterCfg, SkillConfig, BuffConfig, ItemConfig, RebornConfig, LevelConfig, StoreConfig, TaskConfig,
           TalkConfig, HeroConfig, StarConfig, GrowthConfig, CheckpointConfig, ChallengeBossCfg, FetterLineConfig,
           FetterAttCfg, LevelRewardConfig, FetterLineAttConfig, DayRewardConfig>;

std::unique_ptr<World> world;

}  // namespace
}  // namespace orehold::fuzz

using namespace orehold;
using namespace orehold::fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  world = std::make_unique<World>();
  // Every link of a damaged table goes to tables that have loaded whole.
  ConfigMgr::Instance().GetConfig<GameConfig>(1);
  ConfigMgr::Instance().GetConfig<DayRewardConfig>(1);
  Expect(world->TakeErrors().empty(), "the game's own tables load without an error");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const RecordType& type = *kAllTypes[data[0] % kAllTypes.size()];
  ConfigTable table;
  try {
    table.Read(type, Text(data + 1, size - 1));
  } catch (const std::out_of_range&) {
  }
  for (const std::string& error : world->TakeErrors()) {
    Expect(error.starts_with("存在重复配置:"), fmt::format("{} logs only repeated ids, not: {}", type.name, error));
  }
  for (const BaseConfig* record : table.All()) {
    Expect(table.Find(record->id) == record, fmt::format("{}: each id finds its own record", type.name));
  }
  return 0;
}
