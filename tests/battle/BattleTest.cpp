/*
 * Sets up what battle tests share: a small skeleton rig, creatures that use it, and buff rows that
 * a case can rewrite. The constructor provides the rig under the path that MakeCreature's node
 * names, so it has to run first.
 */
#include "BattleTest.h"

#include "engine/queries/BoxCollider.h"

namespace orehold {

OREHOLD_TYPE(Dummy, Creature);

BattleTest::BattleTest() {
  Provide("Rigs/Test/Dummy", R"(
type: SkeletonData
bones:
  body: {at: [0, 50]}
slots:
  body: {bone: body, sprite: Fx/dot, order: 1}
animations:
  idle: {duration: 1}
  move: {duration: 1}
  die: {duration: 0.5}
  attack: {duration: 0.5, events: [{time: 0.2, name: hit}]}
  windup: {duration: 0.3}
  channel: {duration: 0.2}
  release: {duration: 0.4, events: [{time: 0.2, name: hit}, {time: 0.35, name: hit}]}
)");
}

Handle<Dummy> BattleTest::MakeCreature(ObjectGroup group, Vec3 pos, int hp) {
  const Handle<Node> node = Spawn(R"(
children:
  root:
    children:
      shoot: {at: [0.3, 0.6]}
      hud: {at: [0, 1.2]}
  hit: {at: [0, 0.5]}
  body:
    SkeletonAnimation: {skeleton: Rigs/Test/Dummy, animation: idle}
  box:
    BoxCollider: {center: [0, 0.5, 0], size: [1, 1, 1]}
)");
  const Handle<Dummy> creature = node->AddComponent<Dummy>();
  // Group() returns this field, so it is set before Init for anything there that asks for the
  // side.
  creature->group = group;
  node->SetPosition(pos);
  creature->Init();
  node->Find("box")->SetLayer(LayerOf(group));
  creature->ObjProperty()->SetMaxHp(hp);
  creature->SetHP(hp);
  return creature;
}

BuffConfig& BattleTest::BuffRow(int id, int type, float duration) {
  BuffConfig& row = Buff(id);
  const int subId = row.sub_id;
  // Clears whatever the packed table held, apart from `sub_id`, which is put back. The row is
  // changed in place, so later lookups of this id see the new values.
  row = BuffConfig{};
  row.id = id;
  row.sub_id = subId;
  row.type = type;
  // Gives each id its own group: id 7 gets 107.
  row.groupId = 100 + id;
  row.duration = duration;
  return row;
}

}  // namespace orehold
