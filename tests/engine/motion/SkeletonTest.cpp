/*
 * Checks skeleton animation from the rig document to the posed bone: events and ends of clips,
 * queues and mixes, poses, reuse of entries, and loading. Most tests use one small rig, start
 * clips with Play, let time pass and then look either at the journal of what was heard or at the
 * position of the hand, which depends on the arm above it. Listeners are attached to the entry
 * that Play returns, so they hear that one play.
 */
#include <fmt/core.h>

#include <filesystem>

#include "engine/motion/SkeletonAnimation.h"
#include "engine/resources/Documents.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// At rest the arm is 100 pixels up and the hand 100 pixels to its right, which the tests read as
// (1, 1) in world units. Keys are added to the rest pose: lift puts the hand at (1, 2). The hand
// is written before its parent, so loading must not depend on that order.
constexpr const char* kRig = R"(
type: SkeletonData
bones:
  hand: {parent: arm, at: [100, 0]}
  arm: {at: [0, 100]}
animations:
  idle: {duration: 1}
  lift: {duration: 1, bones: {arm: {y: [[0, 100]]}}}
  flip: {duration: 0.5, bones: {arm: {angle: [[0, 0], [0.5, 360, Linear]]}}}
  attack: {duration: 0.5, events: [{time: 0, name: draw}, {time: 0.3, name: hit}]}
  tick: {duration: 0.066668, events: [{time: 0.033334, name: tick}]}
  strike: {duration: 0.5, events: [{time: 0.2, name: hit}]}
)";

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    Provide("Rig", kRig);
    rig = Spawn("{active: false, SkeletonAnimation: {skeleton: Rig, animation: idle}}")
              ->GetComponent<SkeletonAnimation>();
    rig->GetNode().SetActive(true);
  }

  // Returns the entry it was given, so it can wrap a call to Play. An event at time 0 is still
  // heard, because it is raised by a later step and not within Play.
  Handle<TrackEntry> Heard(Handle<TrackEntry> entry) {
    entry->event.Add([this](TrackEntry&, std::string_view name) { heard.emplace_back(name); });
    entry->complete.Add([this](TrackEntry& ended) { heard.push_back(ended.Name() + " ended"); });
    return entry;
  }
  Vec3 Hand() { return rig->BonePosition("hand"); }

  Handle<SkeletonAnimation> rig;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, RaisesEveryEventAndEndOnceWhateverTheSpeed) {
  Heard(rig->Play("attack"));
  // One step short of the clip's half second, both events have been raised but the end has not;
  // the next step brings it.
  Step(HeadlessHost::kFramesPerSecond / 2 - 1);
  EXPECT_THAT(heard, ElementsAre("draw", "hit"));
  Step();
  EXPECT_EQ(heard.size(), 3u);
  // The clip does not loop, so another second adds nothing.
  RunFor(1);
  EXPECT_EQ(std::exchange(heard, {}).size(), 3u);

  const Handle<TrackEntry> fast = Heard(rig->Play("attack", true));
  // One step now covers a whole second of the clip, that is two loops of 0.5 seconds and the very
  // start of a third, whose draw is due at once.
  fast->timeScale = HeadlessHost::kFramesPerSecond;
  Step();
  EXPECT_THAT(heard, ElementsAre("draw", "hit", "attack ended", "draw", "hit", "attack ended", "draw"));
  // An endless number of loops would be due in this step, and it must still return.
  fast->timeScale = INFINITY;
  Step();
  EXPECT_THROW(rig->Play("dance"), std::invalid_argument);
  // A failed Play leaves the current entry in place.
  EXPECT_EQ(rig->Current(), fast);
}

TEST_F(SkeletonTest, AnEventOrAnEndThatAStepMissesOnlyByRoundingFallsOnThatStep) {
  // The event at 0.033334 and the end at 0.066668 lie just after 1/30 and 2/30 of a second.
  // Without a tolerance each would come a step late.
  Heard(rig->Play("tick"));
  Step();
  EXPECT_THAT(heard, ElementsAre("tick"));
  Step();
  EXPECT_THAT(heard, ElementsAre("tick", "tick ended"));
}

TEST_F(SkeletonTest, AReusedEntryWaitsForTheEventsOfItsNewClip) {
  // Each leaves its entry waiting for a stop later than the first event of the clip that follows: an event, the end
  // of a loop, the end of a long loop.
  for (const auto& [before, seconds] : {std::pair{"attack", 0.1}, {"flip", 0.6}, {"idle", 1.1}}) {
    const Handle<SkeletonAnimation> other =
        Spawn(fmt::format("{{SkeletonAnimation: {{skeleton: Rig, animation: {}}}}}", before))
            ->GetComponent<SkeletonAnimation>();
    RunFor(seconds);
    other->Play("attack");
    Step(2);
    std::vector<std::string> events;
    // The hit of strike is due at 0.2, ahead of the stops left over at 0.3 from attack, 1.0 from
    // flip and 2.0 from idle.
    other->Play("strike")->event.Add([&](TrackEntry&, std::string_view name) { events.emplace_back(name); });
    RunFor(0.3);
    EXPECT_THAT(events, ElementsAre("hit")) << before;
  }
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheEndOfTheLoop) {
  // Halfway through the second loop of idle. Its first end has passed before anyone listens, so
  // "idle ended" is heard once, at 2 seconds, and attack starts there.
  RunFor(1.5);
  Heard(rig->Current());
  Heard(rig->State().AddAnimation(0, "attack", false));
  RunFor(0.45);
  EXPECT_EQ(rig->Current()->Name(), "idle");
  RunFor(1);
  EXPECT_THAT(heard, ElementsAre("idle ended", "draw", "hit", "attack ended"));
}

TEST_F(SkeletonTest, AListenerMayReplaceTheAnimationOrDestroyTheNode) {
  const Handle<TrackEntry> attack = Heard(rig->Play("attack", true));
  // Many loops fall due in a single step, so the events that follow the first draw would be heard
  // if replacing the clip did not cut them off.
  attack->timeScale = 100;
  attack->event.Add([&](TrackEntry&, std::string_view) {
    rig->Play("idle");
    rig->Play("flip", true, 0.2f)->complete.Add([&](TrackEntry&) { Destroy(Handle(&rig->GetNode())); });
    // The entry is still raising its event, so the two plays above must not take it for reuse.
    EXPECT_EQ(attack->Name(), "attack");
  });
  RunFor(1);
  EXPECT_THAT(heard, ElementsAre("draw"));
  EXPECT_FALSE(rig);
}

TEST_F(SkeletonTest, MixesFromWhatWasShowingTheShortWayRound) {
  Step();
  rig->Play("lift", true, 0.2f);
  RunFor(0.1);
  // Halfway through the mix, the hand is midway between 1 and 2.
  EXPECT_THAT(Hand(), IsNear(Vec3(1, 1.5f, 0)));
  rig->Play("flip", false, 0.2f);
  // The new mix sets out from the half-mixed pose, not from the full pose of lift, so nothing
  // jumps at its start.
  EXPECT_THAT(Hand(), IsNear(Vec3(1, 1.5f, 0)));
  RunFor(0.5);
  rig->Play("idle", true, 0.2f);
  RunFor(0.1);
  // Flip has ended at 360 degrees and idle wants 0. The short way between them is no turn at all;
  // the long way would have the arm at 180 degrees and the hand at (-1, 1).
  EXPECT_THAT(Hand(), IsNear(Vec3(1, 1, 0)));
  rig->State().SetAnimation(1, "lift", true);
  // A higher track is laid over the one below, and the pose is up to date without a step.
  EXPECT_THAT(Hand(), IsNear(Vec3(1, 2, 0)));
}

TEST_F(SkeletonTest, EachCurveOfAClipMovesItsOwnChannel) {
  // Curves of different lengths, on a bone keyed after one that no clip moves.
  const std::string x = "[[0, 0], [0.5, 40, Linear], [1, 0]]", y = "[[0, 50]]",
                    angle = "[[0.2, 0], [0.8, 90, OutQuad]]";
  Provide("Walker",
          "type: SkeletonData\nbones: {still: {}, arm: {}, hand: {parent: arm, at: [100, 0]}}\n"
          "animations: {walk: {duration: 1, bones: {arm: {x: " +
              x + ", y: " + y + ", angle: " + angle + "}}}}");
  const Handle<SkeletonAnimation> walker =
      Spawn("{SkeletonAnimation: {skeleton: Walker, animation: walk}}")->GetComponent<SkeletonAnimation>();
  const Curve xCurve = Curve::FromData(Data::Parse(x, "x")), yCurve = Curve::FromData(Data::Parse(y, "y")),
              angleCurve = Curve::FromData(Data::Parse(angle, "angle"));
  for (int i = 0; i < 6; ++i) {
    RunFor(0.15);
    // The angle is keyed from 0.2 to 0.8 only, so samples before and after that also check that
    // its end values are held.
    const float time = walker->Current()->TrackTime(), turned = glm::radians(angleCurve.Evaluate(time));
    const Vec2 arm(xCurve.Evaluate(time), yCurve.Evaluate(time));
    EXPECT_THAT(walker->BonePosition("hand"),
                IsNear(Vec3(arm + 100.0f * Vec2(std::cos(turned), std::sin(turned)), 0) / kPixelsPerUnit, 1e-4f))
        << time;
  }
}

TEST_F(SkeletonTest, RigsInStepShareAPoseYetEachFollowsItsOwnTime) {
  const Handle<SkeletonAnimation> other =
      Spawn("{SkeletonAnimation: {skeleton: Rig, animation: flip}}")->GetComponent<SkeletonAnimation>();
  rig->Play("flip", true);
  // The arm turns the hand round it twice a second.
  const auto handAt = [](Handle<SkeletonAnimation> of) {
    // Flip turns 360 degrees in 0.5 seconds, hence 720 a second.
    const float turned = glm::radians(720 * of->Current()->TrackTime());
    return Vec3(std::cos(turned), 1 + std::sin(turned), 0);
  };
  const auto expectBoth = [&] {
    EXPECT_THAT(Hand(), IsNear(handAt(rig), 1e-3f));
    EXPECT_THAT(other->BonePosition("hand"), IsNear(handAt(other), 1e-3f));
  };
  Step(3);
  expectBoth();
  // Both have shown the same pose until now. Stopping one must part them, or it would go on
  // turning with the other.
  other->timeScale = 0;
  for (int i = 0; i < 3; ++i) {
    Step();
    expectBoth();
  }
  // Makes sure that the loop above compared two different times.
  EXPECT_NE(rig->Current()->TrackTime(), other->Current()->TrackTime());

  // The same clip at the same time, yet no longer alone.
  rig->Play("idle");
  EXPECT_THAT(Hand(), IsNear(Vec3(1, 1, 0)));
  other->Play("lift");
  EXPECT_THAT(other->BonePosition("hand"), IsNear(Vec3(1, 2, 0)));
}

TEST_F(SkeletonTest, ComesOutOfAPoolWithNothingOfItsLastLife) {
  Node& node = rig->GetNode();
  rig->Play("lift");
  RunFor(1);
  node.SetActive(false);
  node.SetActive(true);
  // Coming back starts the animation named in the document, not the last one played.
  EXPECT_EQ(rig->Current()->Name(), "idle");

  rig->Play("lift");
  RunFor(0.5);
  node.SetActive(false);
  // Played while inactive, this must survive activation and not give way to idle.
  Heard(rig->Play("attack", false, 0.2f));
  node.SetActive(true);
  // Despite the mix of 0.2 seconds, nothing of lift shows: the hand would otherwise start near (1,
  // 2).
  EXPECT_THAT(Hand(), IsNear(Vec3(1, 1, 0)));
  RunFor(0.5);
  EXPECT_THAT(heard, ElementsAre("draw", "hit", "attack ended"));
}

TEST_F(SkeletonTest, ReusesItsEntries) {
  const auto play = [this] {
    for (int i = 0; i < 50; ++i) {
      // Each play follows one step after the last, well within the mix, so several entries are in
      // use together.
      rig->Play("attack", false, 0.2f);
      Step();
    }
    return Object::LiveCount();
  };
  // The first round may create what it needs; the second must manage with that, leaving the count
  // of live objects unchanged.
  const std::size_t warm = play();
  EXPECT_EQ(play(), warm);
}

TEST_F(SkeletonTest, AFaultInARigNamesItsFileAndLine) {
  for (const auto& [fault, message] : {
           std::pair{"slots: {s: {bone: leg}}", "there is no bone 'leg'"},
           {"slots: {s: {bone: a, sprite: No/such}}", "there is no Sprite"},
           {"animations: {x: {duration: 0}}", "expected a duration above 0"},
           {"animations: {x: {duration: 1, bones: {a: {rot: [[0, 1]]}}}}", "unknown key 'rot'"},
           {"animations: {x: {duration: 1, events: [{time: 2, name: hit}]}}", "expected a time within"},
       }) {
    // The fault is put on the third line, which is the line that the message must name.
    Provide("Bad", std::string("type: SkeletonData\nbones: {a: {}}\n") + fault);
    EXPECT_THAT([] { Resources::Load<SkeletonData>("Bad"); },
                ThrowsMessage<ContentError>(HasSubstr(std::string("Bad.yaml:3: ") + message)));
  }
  // Two bones that are each other's parent have no root to start from.
  Provide("Bad", "{type: SkeletonData, bones: {a: {parent: b}, b: {parent: a}}}");
  EXPECT_THROW(Resources::Load<SkeletonData>("Bad"), ContentError);
}

TEST_F(SkeletonTest, SlotsAreDrawnByOrderThenAsWritten) {
  Provide("Layered",
          "type: SkeletonData\nbones: {a: {}, b: {}, c: {}, d: {}}\n"
          "slots: {a: {bone: a, order: 2}, b: {bone: b, order: 1}, c: {bone: c, order: 1}, d: {bone: d}}");
  const SkeletonData& rig = *Resources::Load<SkeletonData>("Layered");
  // Slot d gives no order and comes first; b and c tie at 1 and keep the order in which they are
  // written.
  EXPECT_THAT(rig.slotNames, ElementsAre("d", "b", "c", "a"));
  std::vector<std::string> bones;
  for (const SkeletonData::Slot& slot : rig.slots) bones.push_back(rig.boneNames[slot.bone]);
  // Each slot is named after its bone, so equal lists show that the bone indices moved along with
  // the sorted slots.
  EXPECT_EQ(bones, rig.slotNames);
  EXPECT_EQ(rig.restSprites.size(), rig.slots.size());
}

TEST_F(SkeletonTest, EveryRigOfTheGameLoads) {
  const std::filesystem::path content = BuildFolder() + "/content";
  int count = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(
           content / "Rigs", std::filesystem::directory_options::follow_directory_symlink)) {
    if (file.path().extension() != ".yaml") continue;
    // One file may hold several documents, each loaded under its own path.
    for (const std::string& path :
         Service<Documents>().PathsIn(file.path().lexically_relative(content).replace_extension().string())) {
      EXPECT_NO_THROW(EXPECT_FALSE(Resources::Load<SkeletonData>(path)->slots.empty())) << path;
      ++count;
    }
  }
  // Guards against a missing or nearly empty folder, with which the loop would pass without
  // checking much.
  EXPECT_GT(count, 100);
}

}  // namespace
}  // namespace orehold
