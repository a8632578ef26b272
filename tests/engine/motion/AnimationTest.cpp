/*
 * Tests that clips move nodes relative to a rest, the state a node has without the animation, and
 * give that rest back afterwards. The clips come from shared fixtures or from YAML in the test,
 * and time moves only through Step and RunFor. Changes made from outside during play must count as
 * a new rest, never be mixed up with the clip's own output. Two tests compare results bit by bit,
 * one of them against a binding made afresh for each moment.
 */
#include <fmt/core.h>

#include "engine/drawing/SpriteRenderer.h"
#include "engine/motion/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/WidgetState.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using AnimationTest = EngineTest;

struct CueSheet : Component {
  static void Describe(TypeBuilder<CueSheet>& type) { type.Method("Cue", &CueSheet::Cue); }
  void Cue(std::string_view text) { heard += text; }

  std::string heard;
};
OREHOLD_TYPE(CueSheet, Component);

TEST_F(AnimationTest, OneClipMovesAnyNodeFromItsOwnRestAndPutsItBack) {
  const Handle<Node> lamp = Spawn("{at: [3, 1], Animation: {clip: Clips/Bob}}");
  const Handle<Node> badge =
      Spawn("{at: [30, 5], size: [9, 9], Animation: {clip: Clips/Bob}}", Spawn("size: [99, 99]"));
  RunFor(2.4);
  // The same clip lifts the plain node by 0.1 and the node with a rectangle by 10, a hundred times
  // as much.
  EXPECT_THAT(lamp->Position(), IsNear(Vec3(3, 1.1f, 0)));
  EXPECT_THAT(badge->LocalPosition(), IsNear(Vec3(30, 15, 0)));

  // A place set during play becomes the new rest, so switching the animation off must give (40,
  // 50) and not (30, 5).
  badge->GetRect()->SetAnchoredPosition({40, 50});
  RunFor(0.3);
  for (const Handle<Node> node : {lamp, badge}) node->GetComponent<Animation>()->SetEnabled(false);
  EXPECT_EQ(lamp->Position(), Vec3(3, 1, 0));
  EXPECT_EQ(badge->LocalPosition(), Vec3(40, 50, 0));
}

TEST_F(AnimationTest, PoppingInAgainMidwayNeverShrinksTheRest) {
  const Handle<Node> panel = Spawn("{size: [9, 9], scale: 2, Animation: {clip: Clips/PopIn}}");
  // No frame has run yet: the first key must apply at once, or the panel would show at full
  // strength before it pops in.
  EXPECT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0);
  Step(3);
  // Starting again midway, here and by the switch off and on below, must not take the half-grown
  // scale for the rest, or the panel would end up smaller than 2.
  panel->GetComponent<Animation>()->Play();
  Step(3);
  panel->SetActive(false);
  panel->SetActive(true);
  RunFor(1);
  EXPECT_EQ(Vec2(panel->LocalScale()), Vec2(2));
  EXPECT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 1);
}

TEST_F(AnimationTest, AClipThatHoldsItsLastKeysFollowsEachNewRest) {
  const Handle<Node> node = Spawn(R"(
at: [1, 0]
Animation:
  clip:
    loop: true
    duration: 1
    tracks: {.: {x: [[0, 0], [0.5, 2, Linear]], scale: [[0, 1], [0.5, 3, Linear]], angle: [[0, 0], [0.5, 90]]}}
)");
  // All tracks end at 0.5 and the loop turns at 1, so from here the last keys are held.
  RunFor(0.6);
  // The shift is measured, not assumed, and must stay the same for each new rest.
  const float shift = node->LocalPosition().x - 1;
  EXPECT_GT(shift, 0);
  EXPECT_THAT(node->LocalScale(), IsNear(Vec3(3, 3, 1)));
  for (const float x : {10.0f, -5.0f}) {
    node->SetLocalPosition({x, 0, 0});
    node->SetLocalScale(Vec3(x / 10));
    node->SetLocalRotation(AngleAxis(x, kForward));
    Step();
    EXPECT_NEAR(node->LocalPosition().x, x + shift, 1e-5f);
    // The rest is x / 10 and the last key 3: for x = -5 that is -0.5 * 3 = -1.5.
    EXPECT_THAT(Vec2(node->LocalScale()), IsNear(Vec2(x * 0.3f)));
    EXPECT_THAT(node->Right(), IsNear(AngleAxis(x + 90, kForward) * kRight));
  }
}

/// Everything that the clip below may change, to the bit.
std::vector<float> StateOf(const Node& node) {
  const auto& sprite = *node.GetComponent<SpriteRenderer>();
  const Quat turn = node.LocalRotation();
  const Vec3 place = node.LocalPosition(), scale = node.LocalScale();
  return {place.x,        place.y,        place.z,        turn.w,         turn.x,
          turn.y,         turn.z,         scale.x,        scale.y,        scale.z,
          sprite.color.r, sprite.color.g, sprite.color.b, sprite.color.a, static_cast<float>(sprite.sortingOrder)};
}

/// A rest of its own for each number.
void SetRest(Node& node, float rest) {
  // A rest of 2 gives the place (2, 4, 0), a turn of 20 degrees, a scale of 1.5, a red of 0.25 and
  // the sorting order 2.
  node.SetLocalPosition({rest, 2 * rest, 0});
  node.SetLocalRotation(AngleAxis(10 * rest, kForward));
  node.SetLocalScale(Vec3(1 + rest / 4));
  auto& sprite = *node.GetComponent<SpriteRenderer>();
  sprite.color = {rest / 8, 0.5f, 1, 0.75f};
  sprite.sortingOrder = static_cast<int>(rest);
}

TEST_F(AnimationTest, ABindingGivesWhatANewOneGivesFromTheSameRestWhileItsTrackHoldsItsLastKeys) {
  const Handle<Node> holder = Spawn(R"(
Animation:
  playOnEnable: false
  clip:
    tracks:
      .:
        x: [[0, 0], [0.5, 3, Linear]]
        y: [[0, 1], [0.5, -2]]
        angle: [[0, 0], [0.25, 30], [0.5, 90]]
        scale: [[0, 1], [0.5, 1.5]]
        alpha: [[0, 1], [0.5, 0.25, Linear]]
        color: [[0, "#000000"], [0.5, "#FF8000", Linear]]
        SpriteRenderer.sortingOrder: [[0, 0], [0.5, 7, Linear]]
)");
  // Each track settles at 0.5. A new rest comes from outside while held, or while moving, or is the same again; a loop
  // goes back before the last keys and settles once more.
  struct Moment {
    float time;
    std::optional<float> rest;
  };
  const Moment moments[] = {{0.2f, {}}, {0.6f, {}}, {0.7f, {}}, {0.7f, 2},  {0.8f, {}}, {0.8f, 2},
                            {0.1f, {}}, {0.3f, 4},  {0.9f, {}}, {0.9f, -1}, {1.0f, {}}, {0.5f, 3}};
  // The holder never plays; it only supplies the tracks, each of which is tried alone.
  for (const AnimationClip::Track& track : holder->GetComponent<Animation>()->DefaultClip()->tracks) {
    SCOPED_TRACE(track.source.key);
    const Handle<Node> played = Spawn("SpriteRenderer: {}");
    float rest = 1;
    SetRest(*played, rest);
    ClipBinding binding(track, *played);
    for (const Moment& moment : moments) {
      SCOPED_TRACE(moment.time);
      // Without a new rest the node still carries what the last Apply wrote, while the fresh node
      // below starts from the clean rest. The two agree only if the binding does not take its own
      // output for a rest.
      if (moment.rest) SetRest(*played, rest = *moment.rest);
      binding.Apply(moment.time, *played);

      const Handle<Node> fresh = Spawn("SpriteRenderer: {}");
      SetRest(*fresh, rest);
      ClipBinding(track, *fresh).Apply(moment.time, *fresh);
      const std::vector<float> expected = StateOf(*fresh), got = StateOf(*played);
      // Compared without tolerance, so even 0 and -0 count as different.
      for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(SameBits(got[i], expected[i])) << i;
    }
  }
}

TEST_F(AnimationTest, AnAngleTurnsItsRestByWhatAngleAxisGives) {
  const Quat rest = AngleAxis(25, kForward);
  for (const float angle : {0.0f, -0.0f, 30.0f, -360.0f, 12.5f, 1e-3f, 719.9f, -45.25f}) {
    SCOPED_TRACE(angle);
    const Handle<Node> node =
        Spawn(fmt::format("{{Animation: {{clip: {{tracks: {{.: {{angle: [[0, {}]]}}}}}}}}}}", angle));
    // Spawning has already started the clip. It is stopped so that the rest set next is a clean
    // one, and Play then applies the first key without a step.
    node->GetComponent<Animation>()->Stop();
    node->SetLocalRotation(rest);
    node->GetComponent<Animation>()->Play();
    // For 30 the result is a turn of 55 degrees. For -360 the direction is that of the rest but
    // the quaternion's sign is turned round, which only a comparison of bits can tell.
    const Quat expected = rest * AngleAxis(angle, kForward), got = node->LocalRotation();
    EXPECT_TRUE(SameBits(Vec4(got.x, got.y, got.z, got.w), Vec4(expected.x, expected.y, expected.z, expected.w)));
  }
}

TEST_F(AnimationTest, ANamedClipSetsFieldsCallsOperationsAndMayHideItsOwnNode) {
  const Handle<Node> node = Spawn(R"(
CueSheet: {}
Animation:
  clips:
    exit:
      events: [{time: 0, call: Cue, text: a}, {time: 1, call: Cue, text: b}]
      tracks:
        .: {active: [[0, true], [1, false]]}
        Lamp:
          color: [[0, "#000000"], [1, "#FF0000", Linear]]
          SpriteRenderer.sprite: [[0, Fx/dot], [0.4, Fx/star]]
          SpriteRenderer.sortingOrder: [[0, 0], [1, 10, Linear]]
    lost: {tracks: {Nobody: {x: [[0, 1]]}}}
children: {Lamp: {SpriteRenderer: {}}}
)");
  const auto animation = node->GetComponent<Animation>();
  const auto lamp = node->GetComponentInChildren<SpriteRenderer>();
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_THROW(animation->Play("dance"), std::invalid_argument);
  // The node spawned without complaint, so a track for a node that does not exist is reported only
  // when its clip is played.
  EXPECT_THROW(animation->Play("lost"), ContentError);

  animation->Play("exit");
  RunFor(0.5);
  EXPECT_NEAR(lamp->color.r, 0.5f, 1e-4f);
  // Sprites cannot be blended: the second has been in place since its key at 0.4. The order, a
  // number, is halfway from 0 to 10.
  EXPECT_EQ(lamp->sprite->name, "Fx/star");
  EXPECT_EQ(lamp->sortingOrder, 5);
  RunFor(0.5);
  // At time 1 the clip also hides its own node, yet the event of that moment must still be called,
  // and each event just once.
  EXPECT_EQ(node->GetComponent<CueSheet>()->heard, "ab");
  EXPECT_FALSE(node->IsActive());
  // Although the node is hidden now, the lamp must have its rest colour back and not the red of
  // the last key.
  EXPECT_EQ(lamp->color, Color());
}

}  // namespace
}  // namespace orehold
