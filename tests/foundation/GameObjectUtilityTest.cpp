/*
 * Looks up nodes in small scenes by name and by path, and checks the helpers that create what they
 * do not find. Handles are compared directly, so a test can tell an existing node or component
 * from a new one.
 */
#include "engine/scene/Scene.h"
#include "foundation/objects/GameObjectUtility.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using namespace OrvexExtension;

class NodeLookups : public EngineTest {};

TEST_F(NodeLookups, FindsOrMakesANodeByName) {
  const Handle<Node> existing = Spawn("{}");
  existing->SetName("Main");
  // The flag applies to a node made by the call. An existing one is returned as it is and not
  // marked to outlive its scene.
  EXPECT_EQ(GameObjectUtility::FindOrNew("Main", true), existing);
  EXPECT_FALSE(existing->IsKeptAcrossScenes());

  const Handle<Node> made = GameObjectUtility::FindOrNew("Fresh", true);
  EXPECT_EQ(made->Name(), "Fresh");
  EXPECT_TRUE(made->IsKeptAcrossScenes());
  EXPECT_EQ(GameObjectUtility::FindOrNew("Fresh", false), made);
}

TEST_F(NodeLookups, SearchesParentsBeforeChildren) {
  // Star appears at three depths, counting the root's new name, so the result shows which match
  // the search meets first.
  const Handle<Node> root = Spawn(R"({children: {A: {children: {Star: {children: {StarBlast: {}}}}}, Star: {}}})");
  root->SetName("Star");
  // The start node itself is a candidate and comes before its descendants.
  EXPECT_EQ(TransformUtility::FindChildByName(root, "Star"), root);
  // Names must match in full: Star, met on the way, does not count as StarBlast.
  EXPECT_EQ(TransformUtility::FindChildByName(root, "StarBlast"), root->Find("A/Star/StarBlast"));
  EXPECT_EQ(TransformUtility::FindChildByName(root->Find("A"), "Star"), root->Find("A/Star"));
  EXPECT_FALSE(TransformUtility::FindChildByName(root, "Moon"));
  EXPECT_EQ(GameObjectUtility::FindChild(root, "A/Star"), root->Find("A/Star"));
  const Handle<Component> added = GameObjectUtility::GetComponentOrAdd<Component>(root);
  EXPECT_EQ(GameObjectUtility::GetComponentOrAdd<Component>(root), added);
  // An empty handle gives an empty handle back and nothing is added.
  EXPECT_FALSE(GameObjectUtility::GetComponentOrAdd<Component>({}));
}

}  // namespace
}  // namespace orehold
