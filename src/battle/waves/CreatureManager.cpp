// The least of the creature manager that the world needs; the waves' own code takes its place.
#include "battle/waves/CreatureManager.h"

namespace orehold {

OREHOLD_TYPE(CreatureManager, Component);

void CreatureManager::Describe(TypeBuilder<CreatureManager>&) {}
void CreatureManager::Play() { monsterCreate = true; }
void CreatureManager::MonsterWin() { monsterCreate = false; }
void CreatureManager::Reborn() { monsterCreate = false; }
void CreatureManager::Awake() { MonoSingleton::Awake(); }
void CreatureManager::OnEnable() {}
void CreatureManager::OnDisable() {}
void CreatureManager::Update() {}

}  // namespace orehold
