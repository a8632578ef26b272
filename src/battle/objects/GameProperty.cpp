/*
 * Registers the figures by name with the type system, so each name string is tied to the member it
 * stands beside.
 */
#include "battle/objects/GameProperty.h"

namespace orehold {

OREHOLD_TYPE(GameProperty, Component);

void GameProperty::Describe(TypeBuilder<GameProperty>& type) {
  type.Field("maxHp", &GameProperty::maxHp)
      .Field("hp", &GameProperty::hp)
      .Field("defend", &GameProperty::defend)
      .Field("atk", &GameProperty::atk)
      .Field("atkSpeed", &GameProperty::atkSpeed)
      .Field("moveSpeed", &GameProperty::moveSpeed)
      .Field("heal", &GameProperty::heal)
      .Field("skillHurt", &GameProperty::skillHurt);
}

}  // namespace orehold
