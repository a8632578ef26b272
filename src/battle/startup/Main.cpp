/*
 * Sets the frame rate and keeps the screen awake, opens the first panel, and offers commands that
 * change the running game. The commands take no arguments: they read the `value` field, which must
 * be set beforehand. Those that change gold, experience, diamonds or levels write the save first
 * and then send a message, so that a listener reading the save finds the new figure.
 */
#include "battle/startup/Main.h"

#include "battle/castle/Battlefield.h"
#include "battle/world/GameWorld.h"
#include "data/save/HeroDataManager.h"
#include "data/save/PlayerData.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/panels/UIManager.h"

namespace orehold {
namespace {

constexpr int kFrameRate = 30;

}  // namespace

OREHOLD_TYPE(Main, Component);

// The commands are bound under these names, so renaming a method here also changes what a caller
// by name must use.
void Main::Describe(TypeBuilder<Main>& type) {
  type.Field("value", &Main::value)
      .Field("panelName", &Main::panelName)
      .Method("Clear", &Main::Clear)
      .Method("AddGold", &Main::AddGold)
      .Method("AddEXp", &Main::AddEXp)
      .Method("AddDiamond", &Main::AddDiamond)
      .Method("Tbo", &Main::Tbo)
      .Method("SetBExp", &Main::SetBExp)
      .Method("SetPExp", &Main::SetPExp)
      .Method("SetBattlefieldHP", &Main::SetBattlefieldHP)
      .Method("SetHeroID", &Main::SetHeroID)
      .Method("GetItem", &Main::GetItem);
}

void Main::Awake() {
  Runtime& runtime = Runtime::Current();
  runtime.targetFrameRate = kFrameRate;
  runtime.keepScreenAwake = true;
}

void Main::Start() { UIManager::Instance().Show(panelName, UIManager::kDefaultLayer, true, true, true); }

// The save files are listed by name, so a save kept under another name survives unless it is added
// here.
void Main::Clear() {
  Preferences::DeleteAll();
  for (const char* file : {"copy.zinth", "normal.zinth", "adult.zinth", "child.zinth"}) {
    PlayerData::DeleteSaveFile(file);
  }
}

void Main::AddGold() {
  PlayerData::Instance().AddGold(value);
  SendMsg(MsgType::GoldChange);
}

void Main::AddEXp() {
  PlayerData::Instance().AddPlayerExp(value, false);
  SendMsg(MsgType::ExpChange);
}

void Main::AddDiamond() {
  PlayerData::Instance().AddDiamond(value);
  SendMsg(MsgType::DiamondChange);
}

// Sends no message, unlike the commands around it, so nothing is told of the new group from here.
void Main::Tbo() { PlayerData::Instance().SetMonsterGroup(value); }

// Sets the castle's level, not its experience.
void Main::SetBExp() {
  PlayerData::Instance().SetBattlefieldLevel(value);
  SendMsg(MsgType::BattlefieldUpgrade);
}

// Sets the player's level, yet announces it with the same message as gained experience.
void Main::SetPExp() {
  PlayerData::Instance().SetPlayerLevel(value);
  SendMsg(MsgType::ExpChange);
}

// `value` goes in as an injury, not as the hit points to end up with. Without a world or a castle
// it throws instead of passing silently.
void Main::SetBattlefieldHP() {
  const Handle<GameWorld> world = GameWorld::Existing();
  if (!world || !world->Battlefield()) throw std::runtime_error("there is no castle to hurt before the game has begun");
  world->Battlefield()->OnInjured(value, 0);
}

void Main::SetHeroID() { HeroDataManager::Instance().UnLockHero(value); }

// Plays out a monster's death at the origin with `value` in the fourth place. The arguments go by
// position, so their order must match what the receivers of MonsterDead read.
void Main::GetItem() { SendMsg(MsgType::MonsterDead, {Vec3{}, 0, 0, value, 1, false}); }

}  // namespace orehold
