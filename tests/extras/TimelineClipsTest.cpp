/*
 * Tests a relay that passes named animation events on to listeners, and timelines that play
 * skeleton animations through a director. The relay tests record what was heard, in order, in one
 * shared list. The timeline tests provide a rig and tracks as resources, bind the track name Hero
 * to the spawned node, and then compare the rig's current animation with the director's time and
 * state as frames run.
 */
#include "engine/host/HeadlessHost.h"
#include "engine/motion/PlayableDirector.h"
#include "engine/motion/SkeletonAnimation.h"
#include "extras/timeline/AnimationEventManager.h"
#include "extras/timeline/RiggetTrack.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

/// Counts its calls, in one list shared by all.
struct Listener : Object {
  Listener(std::vector<std::string>& heard, std::string name) : heard(heard), name(std::move(name)) {}
  void Hear() { heard.push_back(name); }
  // Each call returns a new action bound to the same object and method. Removal below passes such
  // a fresh one, so actions have to be matched by what they are bound to.
  AnimationEventManager::Action Action() { return Bind(this, &Listener::Hear); }

  std::vector<std::string>& heard;
  std::string name;
};

class EventRelay : public EngineTest {
 protected:
  EventRelay() { relay = Spawn("{AnimatorEventManager: {}}")->GetComponent<AnimatorEventManager>(); }

  Handle<AnimatorEventManager> relay;
  std::vector<std::string> heard;
  // Both listeners hold a reference to the list, which is declared before them so that it is built
  // first and destroyed last.
  Listener a{heard, "a"}, b{heard, "b"};
};

TEST_F(EventRelay, OnceOnlyListenersGoFirstAndOnlyOnce) {
  relay->AddGeneralEvent("hit", b.Action());
  // Added second but heard first: the order follows the kind of listener, not the order of adding.
  relay->AddOnceEvent("hit", a.Action());
  relay->AnimationStringEvent("hit");
  relay->AnimationStringEvent("hit");
  relay->AnimationStringEvent("miss");
  EXPECT_THAT(heard, testing::ElementsAre("a", "b", "b"));
}

TEST_F(EventRelay, RemovingTakesAListenerOutOfBothListsAndKeepsTheCell) {
  relay->AddOnceEvent("hit", b.Action());
  relay->AddGeneralEvent("hit", b.Action());
  // An empty event name adds no cell, which is why one cell is counted below. The cell for hit
  // stays even though its last listener has gone.
  relay->AddGeneralEvent("", a.Action());
  relay->RemoveEvent("hit", b.Action());
  relay->AnimationStringEvent("hit");
  EXPECT_THAT(heard, testing::IsEmpty());
  ASSERT_EQ(relay->Cells().size(), 1u);
  EXPECT_TRUE(relay->FindeEventCell("hit"));
}

TEST_F(EventRelay, ADisabledRelayHearsNothingAndKeepsItsOnceOnlyListeners) {
  relay->AddOnceEvent("hit", a.Action());
  relay->SetEnabled(false);
  // The event is dropped, not held back: after enabling, one further event gives one call, not
  // two.
  relay->AnimationStringEvent("hit");
  EXPECT_THAT(heard, testing::IsEmpty());
  relay->SetEnabled(true);
  relay->AnimationStringEvent("hit");
  EXPECT_THAT(heard, testing::ElementsAre("a"));
}

TEST_F(EventRelay, HearsTheEventsOfItsNodesAnimationClips) {
  const Handle<Node> node = Spawn(R"(
AnimatorEventManager: {}
Animation: {clip: {duration: 1, events: [{time: 0.2, call: AnimationStringEvent, text: opened}]}}
)");
  node->GetComponent<AnimatorEventManager>()->AddGeneralEvent("opened", a.Action());
  RunFor(0.5);
  EXPECT_THAT(heard, testing::ElementsAre("a"));
}

/// A rig with a short and a long animation, and a director bound to it.
class TimelineClips : public EngineTest {
 protected:
  TimelineClips() {
    Provide("Test/Rig",
            "{type: SkeletonData, bones: {hip: {}}, animations: {short: {duration: 1}, long: {duration: 3}}}");
    node = Spawn("{SkeletonAnimation: {skeleton: Test/Rig}, PlayableDirector: {bindings: {Hero: .}}}");
    rig = node->GetComponent<SkeletonAnimation>();
    director = node->GetComponent<PlayableDirector>();
    // Counts the stops, so that tests can tell one stop from the same stop raised twice.
    director->stopped.Add([this](Handle<PlayableDirector>) { ++stops; });
  }

  void Play(std::string_view tracks) {
    // Static, so each call in the whole run gets a path of its own and no timeline replaces an
    // earlier one.
    static int count = 0;
    const std::string path = "Test/Timeline" + std::to_string(++count);
    Provide(path, "tracks: " + std::string(tracks));
    director->Play(Resources::Load<TimelineAsset>(path));
  }

  // An empty string stands for no current entry, which lets tests compare names without checking
  // the handle first.
  std::string Playing() const {
    const Handle<TrackEntry> entry = rig->Current();
    return entry ? entry->Name() : "";
  }

  Handle<Node> node;
  Handle<SkeletonAnimation> rig;
  Handle<PlayableDirector> director;
  int stops = 0;
};

TEST_F(TimelineClips, AClipLongerThanItsAnimationLoopsIt) {
  Play("[{track: RiggetTrack, name: Hero, clips: [{start: 0, duration: 3, animationName: short}]}]");
  // Checked before any frame has run: starting the director already applies the clip at time 0.
  // The clip of 3 s outlasts the animation of 1 s, so it has to loop.
  EXPECT_EQ(Playing(), "short");
  EXPECT_TRUE(rig->Current()->loop);
  EXPECT_EQ(director->playableAsset->tracks[0]->clips[0].displayName, "short");
}

TEST_F(TimelineClips, AShortClipPlaysOnceAndNothingStopsItWhenItEnds) {
  Play(
      "[{track: RiggetTrack, name: Hero, clips: [{start: 0.5, duration: 1, animationName: long}, "
      "{start: 1.5, duration: 1, animationName: short}]}]");
  // The first clip starts at 0.5, so nothing plays yet. The runs below reach 0.6, 1.6 and 2.6 s,
  // each just past a start or, for the last, past the end at 2.5.
  EXPECT_EQ(Playing(), "");
  RunFor(0.6);
  EXPECT_EQ(Playing(), "long");
  // The animation of 3 s is longer than its clip of 1 s, so it is not looped.
  EXPECT_FALSE(rig->Current()->loop);
  RunFor(1);
  EXPECT_EQ(Playing(), "short");
  RunFor(1);
  EXPECT_EQ(director->State(), PlayableDirector::PlayState::Stopped);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(Playing(), "short") << "it runs on after its clip";
}

TEST_F(TimelineClips, AnUnboundTrackPlaysNothing) {
  // The director's bindings know only Hero. A track of another name gets no skeleton, which the
  // check on the clip's asset confirms.
  Play("[{track: RiggetTrack, name: Villain, clips: [{start: 0, duration: 1, animationName: short}]}]");
  RunFor(0.5);
  EXPECT_EQ(Playing(), "");
  EXPECT_FALSE(static_cast<RiggetClipAsset&>(*director->playableAsset->tracks[0]->clips[0].asset).skeleton);
}

TEST_F(TimelineClips, AMissingAnimationIsLoggedAndPlaysNothing) {
  Play("[{track: RiggetTrack, name: Hero, clips: [{start: 0, duration: 1, animationName: dance}]}]");
  EXPECT_EQ(Playing(), "");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("dance")));
}

TEST_F(TimelineClips, StoppingEarlyRaisesTheStopOnceAndAReplayStartsOver) {
  Play("[{track: RiggetTrack, name: Hero, clips: [{start: 0, duration: 2, animationName: long}]}]");
  RunFor(0.5);
  director->Stop();
  // Stopping what has already stopped must not raise the event again.
  director->Stop();
  EXPECT_EQ(stops, 1);
  director->Play();
  // Playing without an asset takes up the last one from the beginning, not from 0.5 where it was
  // stopped. Running 2.1 s then passes the end at 2 and gives the second stop.
  EXPECT_EQ(director->Time(), 0);
  RunFor(2.1);
  EXPECT_EQ(stops, 2);
}

TEST_F(TimelineClips, TheExampleParadeStandsWalksAndCheers) {
  const Handle<Node> archer = Instantiate(Resources::LoadTemplate("Prefabs/TimelineParade"));
  const Handle<SkeletonAnimation> parader = archer->GetComponent<SkeletonAnimation>();
  std::vector<std::string> seen;
  for (int frame = 0; frame < 5 * HeadlessHost::kFramesPerSecond; ++frame) {
    Step();
    const std::string now = parader->Current() ? parader->Current()->Name() : "";
    // Keeps only changes, so a gap between clips would show up as an empty name and a restart as a
    // repeated one.
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  }
  EXPECT_THAT(seen, testing::ElementsAre("idle", "move", "cheer"));
  EXPECT_EQ(archer->GetComponent<PlayableDirector>()->State(), PlayableDirector::PlayState::Stopped);
}

TEST_F(TimelineClips, ABadTimelineSaysWhere) {
  Provide("Test/Broken", "tracks: [{track: Nonsense, clips: []}]");
  // An unknown kind of track has to fail at loading, before any director could play the asset.
  EXPECT_THROW(Resources::Load<TimelineAsset>("Test/Broken"), std::exception);
}

}  // namespace
}  // namespace orehold
