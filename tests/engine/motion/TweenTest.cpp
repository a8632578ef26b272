/*
 * Checks tweens through the values they leave on nodes: delays, loops, paths, chains, and how they
 * end. A tween advances with game time and is held by a handle that turns false once it is over,
 * so a handle that is kept can be tested but does not keep the tween running.
 */
#include "engine/motion/Tweens.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, SetsOutAfterItsDelayAndGoesOnWhileInactive) {
  const Handle<Node> node = Node::Create();
  int completions = 0;
  const Handle<Tween> tween =
      Tweens::MoveX(node, 6, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completions; });
  node->SetActive(false);
  RunFor(0.2);
  node->SetPosition({2, 7, 0});
  RunFor(0.8);
  // The start is read when the delay ends, not when the tween is made: by then x is 2, and half a
  // second later it is midway to 6. The y set meanwhile is left alone.
  EXPECT_THAT(node->Position(), IsNear(Vec3(4, 7, 0)));
  RunFor(0.5);
  EXPECT_EQ(node->Position().x, 6);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween);

  // The next tween reuses its memory, and the old handle must not reach that one.
  const Handle<Tween> next = Tweens::Scale(node, 2, 1);
  Tweens::Kill(tween);
  EXPECT_TRUE(next);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWhenItsTargetGoes) {
  const Handle<Node> destroyed = Node::Create(), killed = Node::Create(), other = Node::Create();
  const auto fail = [] { ADD_FAILURE(); };
  Tweens::Scale(destroyed, 2, 1).OnComplete(fail);
  Tweens::Scale(killed, 2, 1).OnComplete(fail);
  // A tween without duration is killed from its own update, in the moment when it would also
  // complete; the kill must win.
  Tweens::Scale(other, 2, 0).OnUpdate([=] { Tweens::KillAllOf(other); }).OnComplete(fail);
  Tweens::DelayedCall(0.5f, [=] {
    Destroy(destroyed);
    Tweens::KillAllOf(killed);
    Tweens::Scale(other, 5, 0.2f);
  });
  RunFor(2);
  // Killed halfway, where the default ease has covered 0.75 of the way from 1 to 2.
  EXPECT_NEAR(killed->LocalScale().x, 1.75f, 1e-4f);
  EXPECT_EQ(other->LocalScale().x, 5);
}

TEST_F(TweenTest, TurnsTheWholeWayAndLoops) {
  const Handle<Node> wheel = Node::Create(), ball = Node::Create();
  Tweens::Rotate(wheel, {0, 0, 810}, 1).SetEase(Ease::Linear);
  Tweens::LocalMoveY(ball, 4, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  RunFor(0.8);
  // 0.8 * 810 = 648, which is 288 past a full turn. The ball is 0.3 seconds into its way back, at
  // 4 * (1 - 0.6) = 1.6.
  EXPECT_NEAR(ToEuler(wheel->Rotation()).z, 288, 0.01f);
  EXPECT_NEAR(ball->Position().y, 1.6f, 1e-4f);
  RunFor(1);
  EXPECT_THAT(wheel->Right(), IsNear(kUp));
  EXPECT_EQ(ball->Position().y, 0);
}

TEST_F(TweenTest, FollowsAPathThroughItsPointsAtAnEvenSpeed) {
  const std::vector<Vec3> points{{0, 0, 0}, {2, 1, 0}, {8, -1, 1}};
  for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
    const Handle<Node> ball = Node::Create();
    const Handle<Tween> flight = Tweens::Path(ball, points, 2, type).SetEase(Ease::Linear);
    float nearest = 9;
    while (flight) {
      const Vec3 before = ball->Position();
      Step();
      // The straight path measures about 2.24 + 6.40 = 8.64, or 4.32 a second over 2 seconds; the
      // curved one is slightly longer.
      ASSERT_NEAR(glm::distance(before, ball->Position()), 4.35f / HeadlessHost::kFramesPerSecond, 0.02f);
      nearest = std::min(nearest, glm::distance(ball->Position(), points[1]));
    }
    // A step can straddle the middle point, so the closest sample may miss it by up to half a
    // step.
    EXPECT_LT(nearest, 0.08f);
    EXPECT_THAT(ball->Position(), IsNear(points.back()));
  }
}

TEST_F(TweenTest, AChainPlaysItsStepsInTurnAndTakesThemWithIt) {
  const Handle<Node> node = Node::Create();
  float value = 0;
  const Handle<Tween> chain = Tweens::Chain()
                                  .Append(Tweens::MoveX(node, 2, 1))
                                  .Append(Tweens::MoveX(node, 4, 1).SetEase(Ease::Linear))
                                  .Join(Tweens::Value(10, 20, 1, [&](float v) { value = v; }).SetEase(Ease::Linear));
  RunFor(1.5);
  Tweens::Kill(chain);
  RunFor(1);
  // The second move sets out from 2, where the first ended, and is halfway to 4 when the chain is
  // killed. The joined tween began with it and stops with it.
  EXPECT_NEAR(node->Position().x, 3, 1e-3f);
  EXPECT_NEAR(value, 15, 1e-3f);
}

}  // namespace
}  // namespace orehold
