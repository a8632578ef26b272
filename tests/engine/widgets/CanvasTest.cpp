/*
 * Checks that a canvas reports the topmost canvas above it as its root, whatever changes among its
 * ancestors. One inner canvas is kept while nodes above it are moved, given a canvas or stripped
 * of one, and the root is asked for after each change.
 */
#include "engine/widgets/Canvas.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using CanvasTest = EngineTest;

Handle<Node> NodeWithCanvas(std::string name, Handle<Node> parent = {}) {
  const Handle<Node> node = Node::Create(std::move(name), parent);
  node->AddComponent<Canvas>();
  return node;
}

std::string RootName(const Node& node) { return node.GetComponent<Canvas>()->Root()->GetNode().Name(); }

TEST_F(CanvasTest, TheRootKeptByACanvasFollowsEveryChangeAboveIt) {
  const Handle<Node> first = NodeWithCanvas("First");
  const Handle<Node> second = NodeWithCanvas("Second");
  // Middle has no canvas, so the search has to pass over it, and moving it changes the root
  // without touching Inner itself.
  const Handle<Node> middle = Node::Create("Middle", first);
  const Handle<Node> inner = NodeWithCanvas("Inner", middle);
  EXPECT_EQ(RootName(*inner), "First");

  middle->SetParent(second);
  EXPECT_EQ(RootName(*inner), "Second") << "an ancestor changed parent";

  const Handle<Node> holder = Node::Create("Holder");
  second->SetParent(holder);
  EXPECT_EQ(RootName(*inner), "Second") << "the new parent has no canvas";
  holder->SetActive(false);
  const Handle<Canvas> added = holder->AddComponent<Canvas>();
  EXPECT_EQ(RootName(*inner), "Holder") << "a canvas was put above, on an inactive node";

  Destroy(added);
  // The step lets the destruction take effect before the root is read.
  Step();
  EXPECT_EQ(RootName(*inner), "Second") << "the root canvas was destroyed";

  inner->SetParent({});
  EXPECT_EQ(RootName(*inner), "Inner") << "it changed parent itself";
}

}  // namespace
}  // namespace orehold
