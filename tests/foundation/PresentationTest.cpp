/*
 * Spawns small nodes from text, lets engine time pass and checks what the presentation and scene
 * helpers leave behind. The first group covers drawing order, the hit glow and tweens given by
 * speed; the second covers random points in a polygon, relayed contacts and delayed events. Most
 * results appear only after a step or a run, so the order of changes and steps is part of what is
 * tested.
 */
#include "foundation/effects/HitEffect.h"
#include "foundation/helpers/PhysicsEvent.h"
#include "foundation/helpers/PolygonPoint.h"
#include "foundation/helpers/TriggerEvent.h"
#include "foundation/presentation/TweenExpand.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using Presentation = EngineTest;

TEST_F(Presentation, SortedRenderersAreDrawnFromLowToHigh) {
  std::vector<Handle<Renderer>> renderers;
  for (const float height : {2.0f, -1.0f, 0.5f}) {
    const Handle<Node> node = Spawn("{SpriteRenderer: {}, ObjectSort: {layerNmae: Creature}}");
    node->SetPosition({0, height, 0});
    renderers.push_back(node->GetComponent<Renderer>());
  }
  const auto orders = [&] {
    Step();
    return std::array{renderers[0]->sortingOrder, renderers[1]->sortingOrder, renderers[2]->sortingOrder};
  };
  // Heights 2, -1 and 0.5 rank as 2, 0 and 1.
  EXPECT_EQ(orders(), (std::array{2, 0, 1}));
  renderers[1]->GetNode().SetActive(false);
  // With the lowest node inactive the other two close ranks from 0, and the inactive one keeps the
  // 0 it had.
  EXPECT_EQ(orders(), (std::array{1, 0, 0}));
  EXPECT_EQ(renderers[0]->sortingLayer, SortingLayer::Creature);
}

TEST_F(Presentation, AHitGlowsAlongItsCurveAndLeavesNoTrace) {
  const Handle<Node> node =
      Spawn("{SpriteRenderer: {}, HitEffect: {color: [1, 0, 0, 1], curve: [[0, 1], [1, 0, Linear]]}}");
  const PropertyBlock& block = node->GetComponent<Renderer>()->GetPropertyBlock();
  Step();
  EXPECT_TRUE(block.IsEmpty());
  node->GetComponent<HitEffect>()->Play();
  RunFor(0.5);
  // Halfway along a line from 1 to 0 the red is halved, while alpha stays at 1 and does not follow
  // the curve.
  EXPECT_NEAR(block.GetColor("_Emission").r, 0.5f, 0.01f);
  EXPECT_EQ(block.GetColor("_Emission").a, 1);
  RunFor(0.6);
  EXPECT_TRUE(block.IsEmpty());
}

TEST_F(Presentation, SpeedsBecomeDurations) {
  const Handle<Node> node = Spawn("{at: [3, 1], SpriteRenderer: {}}");
  // The third argument is a speed: a change of 1 at 2 per second takes 0.5 seconds, and the way
  // from x 3 to -1 takes 2.
  EXPECT_EQ(TweenExpand::DOFadeE(node->GetComponent<SpriteRenderer>(), 0, 2).Duration(), 0.5f);
  EXPECT_EQ(TweenExpand::DOMoveXE(node, -1, 2).Duration(), 2);
  RunFor(2.1);
  EXPECT_THAT(node->Position(), IsNear(Vec3(-1, 1, 0)));
}

using SceneHelpers = EngineTest;

TEST_F(SceneHelpers, RandomPointsKeepOutOfAPolygonsNotchAndFollowItsNode) {
  const Handle<Node> node = Spawn(R"(
at: [10, 0]
PolygonCollider2D: {points: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]}
PolygonPoint: {density: 4}
)");
  node->GetComponent<PolygonPoint>()->Fill();
  // Moving the node after the fill shows that the stored points go along with it.
  node->SetPosition({});
  std::set<std::pair<float, float>> points;
  for (int i = 0; i < 1000; ++i) {
    const Vec2 point = node->GetComponent<PolygonPoint>()->RandomPoint();
    ASSERT_TRUE((Rect{0, 0, 2, 2}.Contains(point) && !Rect{1, 1, 1, 1}.Contains(point)));
    points.emplace(point.x, point.y);
  }
  // The L shape has an area of 3, and 4 points per unit of length give 16 per unit of area, so 48.
  // A thousand draws make it very unlikely that one is missed.
  EXPECT_EQ(points.size(), 48u);
}

TEST_F(SceneHelpers, AContactIsRelayedOnceEachTimeItBegins) {
  int contacts = 0;
  Spawn("{PolygonCollider2D: {points: [[0, 0], [2, 0], [0, 2]], isTrigger: true}, PhysicsEvent: {}}")
      ->GetComponent<PhysicsEvent>()
      ->TriggerEnter2DEvent = [&](Handle<PolygonCollider2D>) { ++contacts; };
  const Handle<Node> visitor = Spawn("PolygonCollider2D: {points: [[0, 0], [0.2, 0], [0, 0.2]]}");
  // The slanted edge runs along x + y = 2, so the visitor's corner is inside when place is below
  // 1. Moving on from 0.95 to 0.3 stays inside and adds nothing; leaving and coming back counts
  // again.
  for (const auto& [place, expected] : {std::pair{1.5f, 0}, {0.95f, 1}, {0.3f, 1}, {1.5f, 1}, {0.3f, 2}}) {
    visitor->SetPosition({place, place, 0});
    Step(2);
    EXPECT_EQ(contacts, expected) << place;
  }
}

TEST_F(SceneHelpers, ADelayIsReplacedByTheNextAndCancelledByDisabling) {
  const Handle<TriggerEvent> trigger = Spawn("TriggerEvent: {}")->GetComponent<TriggerEvent>();
  int raised = 0;
  trigger->onDelayed.Add([&] { ++raised; });
  trigger->DoDelayed(2);
  RunFor(1);
  trigger->DoDelayed(2);
  RunFor(1.9);
  // The first delay would have ended at 2 seconds. The second, begun at 1, ends at 3, and the
  // clock stands at 2.9.
  EXPECT_EQ(raised, 0);
  RunFor(0.2);
  trigger->DoDelayed(1);
  trigger->SetEnabled(false);
  // Enabling again must not revive the delay that disabling dropped.
  trigger->SetEnabled(true);
  RunFor(2);
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace orehold
