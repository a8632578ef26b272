/*
 * Checks when hooks, sequences, listeners and scene loads run, by the exact order of the lines a
 * recording component leaves behind. Its hooks append to one shared diary; a test steps the
 * engine, takes the diary and matches it. Taking also empties it, so an expectation covers just
 * what happened since the previous take.
 */
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
  std::vector<std::string> lines;
};

std::vector<std::string> TakeDiary() { return std::exchange(Service<Diary>().lines, {}); }

class Diarist : public Component {
 public:
  static void Describe(TypeBuilder<Diarist>& type) { type.Field("tag", &Diarist::tag); }

  void Note(const std::string& what) { Service<Diary>().lines.push_back(tag + what); }

  // StartSequence runs this at once up to the first co_await: "one" comes before the next frame,
  // "two" in it, "three" a second later.
  Sequence Count() {
    Note("one");
    co_await NextFrame{};
    Note("two");
    co_await WaitSeconds{1};
    Note("three");
  }

  std::string tag;
  Callback<> onUpdate;
  // Silences just the per-frame lines; onUpdate is still called, so a quiet diarist can act
  // unrecorded.
  bool notesFrames = true;

 private:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void Update() override {
    if (notesFrames) Note("update");
    onUpdate();
  }
  void LateUpdate() override {
    if (notesFrames) Note("late");
  }
};

OREHOLD_TYPE(Diarist, Component);

class LifeCycle : public EngineTest {
 protected:
  // The flag is cleared before the step, so that frame adds no update lines. The step lets Start
  // run, and the take drops awake, enable and start.
  Handle<Diarist> QuietDiarist() {
    const Handle<Diarist> diarist = Node::Create("Quiet")->AddComponent<Diarist>();
    diarist->notesFrames = false;
    Step();
    TakeDiary();
    return diarist;
  }
};

TEST_F(LifeCycle, ACopyOfAnInactiveTemplateRunsNothingUntilItIsActivated) {
  const Handle<Node> node = Spawn("{active: false, Diarist: {tag: 'a:'}}");
  Step();
  EXPECT_THAT(TakeDiary(), IsEmpty());

  // Activation runs Awake and OnEnable inside the call, while Start waits for the next frame.
  node->SetActive(true);
  EXPECT_THAT(TakeDiary(), ElementsAre("a:awake", "a:enable"));
  Step();
  node->SetActive(false);
  node->SetActive(true);
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("a:start", "a:update", "a:late", "a:disable", "a:enable", "a:update", "a:late"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndSparesWhatWasMovedOut) {
  const Handle<Node> node = Spawn("{Diarist: {}, children: {Lost: {}, Saved: {}}}");
  const Handle<Diarist> diarist = node->GetComponent<Diarist>();
  const Handle<Node> lost = node->Find("Lost");
  const Handle<Node> saved = node->Find("Saved");
  // Two calls to Destroy must give one disable and one destroy. LateUpdate still runs, and Saved
  // leaves the subtree after Destroy but before the frame ends, which is early enough to survive.
  diarist->onUpdate = [=] {
    Destroy(node);
    Destroy(node);
    saved->SetParent({});
  };
  TakeDiary();
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("start", "update", "late", "disable", "destroy"));
  EXPECT_FALSE(node || diarist || lost);
  EXPECT_TRUE(saved);
  EXPECT_THROW(diarist->Note(""), std::logic_error);

  Restart();
  Node::Create();
  EXPECT_FALSE(saved);
}

TEST_F(LifeCycle, AHookMayDisableALaterComponentAndMakeNewOnes) {
  const Handle<Diarist> first = QuietDiarist();
  const Handle<Diarist> second = QuietDiarist();
  second->notesFrames = true;
  // first is updated before second, which therefore loses both its update and its late line. The
  // spawned one wakes inside Spawn and gets Start and LateUpdate in this same frame, but no
  // Update.
  first->onUpdate = [this, first, second] {
    first->onUpdate = nullptr;
    second->SetEnabled(false);
    Spawn("Diarist: {tag: 'new:'}");
  };
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("disable", "new:awake", "new:enable", "new:start", "new:late"));
}

TEST_F(LifeCycle, AComponentDisabledAfterItsTurnLeavesTheQueueAndRejoinsItAtTheEnd) {
  const Handle<Diarist> early = QuietDiarist(), late = QuietDiarist();
  for (const auto& [diarist, tag] : {std::pair{early, "a:"}, std::pair{late, "b:"}}) {
    diarist->tag = tag;
    diarist->notesFrames = true;
  }
  Step();
  TakeDiary();
  // early has had its update when it is disabled, so this frame lacks just its late line. Enabled
  // again, it runs after late: the order a, b becomes b, a.
  late->onUpdate = [=] {
    late->onUpdate = nullptr;
    early->SetEnabled(false);
  };
  Step();
  early->SetEnabled(true);
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("a:update", "b:update", "a:disable", "b:late", "a:enable", "b:update",
                                       "a:update", "b:late", "a:late"));
}

TEST_F(LifeCycle, DeactivatingStopsSequencesButNotInvocations) {
  const Handle<Diarist> diarist = QuietDiarist();
  diarist->StartSequence(diarist->Count());
  EXPECT_THAT(TakeDiary(), ElementsAre("one"));
  // The first of these 30 frames notes "two"; the one-second wait then ends on the 31st, the
  // single step below.
  Step(30);
  EXPECT_THAT(TakeDiary(), ElementsAre("two"));
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("three"));

  diarist->StartSequence(diarist->Count());
  // Ticks are due after one and two seconds, so both fall in the first RunFor(2). Destroying ends
  // them, and adds no second disable because the component is already inactive.
  diarist->InvokeRepeating(1, 1, [=] { diarist->Note("tick"); });
  diarist->GetNode().SetActive(false);
  RunFor(2);
  Destroy(diarist);
  RunFor(2);
  EXPECT_THAT(TakeDiary(), ElementsAre("one", "disable", "tick", "tick", "destroy"));
}

TEST_F(LifeCycle, AnExceptionIsLoggedWithItsComponentAndTheFrameGoesOn) {
  QuietDiarist()->onUpdate = [] { throw std::runtime_error("cave-in"); };
  Spawn("Diarist: {}");
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre("cave-in (in Diarist on Quiet)"));
  EXPECT_THAT(TakeDiary(), testing::Contains("update"));
}

TEST_F(LifeCycle, AnExceptionOfAListenerOrASequenceIsLoggedAndTheRestGoOn) {
  const Handle<Diarist> failing = QuietDiarist(), later = QuietDiarist();
  failing->GetNode().SetName("Shaft");
  Signal<const std::string&> signal;
  // Bound to failing, the exception is logged under that component. It was added first, so "heard"
  // proves the signal went on.
  signal.Add(Bind(failing, [](const std::string&) { throw std::runtime_error("flooded"); }));
  signal.Add(Bind(later, &Diarist::Note));
  signal("heard");
  EXPECT_THAT(TakeErrors(), ElementsAre("flooded (in Diarist on Shaft)"));
  EXPECT_THAT(TakeDiary(), ElementsAre("heard"));

  const auto collapse = [](Diarist& diarist) -> Sequence {
    diarist.Note("dig");
    co_await NextFrame{};
    throw std::runtime_error("collapsed");
  };
  failing->StartSequence(collapse(*failing));
  later->StartSequence(later->Count());
  Step(2);
  EXPECT_THAT(TakeErrors(), ElementsAre("collapsed (in Diarist on Shaft)"));
  EXPECT_THAT(TakeDiary(), ElementsAre("dig", "one", "two"));
  RunFor(1.1);
  EXPECT_THAT(TakeDiary(), ElementsAre("three"));
}

TEST_F(LifeCycle, APausedApplicationStandsStill) {
  QuietDiarist()->notesFrames = true;
  const float before = Time::Now();
  host.Send({InputEvent::Kind::Minimised});
  RunFor(1);
  EXPECT_EQ(Time::Now(), before);
  host.Send({InputEvent::Kind::Restored});
  Step();
  EXPECT_THAT(TakeDiary(), ElementsAre("pause", "resume", "update", "late"));
}

TEST_F(LifeCycle, ASingleSceneReplacesAllButWhatIsKept) {
  // The override wins over the scene's own text: "own" there becomes "set" on the component.
  Restart({.overrides = {{"Diarist", "tag", "set"}}});
  Provide("Scenes/A", "children: {Gone: {}, Kept: {}}");
  Provide("Scenes/B", "children: {New: {Diarist: {tag: own}}}");
  Scene& scene = Service<Scene>();
  scene.Load("A");
  scene.Find("Kept")->KeepAcrossScenes();
  scene.Load("B", LoadMode::Additive);
  EXPECT_TRUE(scene.IsLoaded("A") && scene.Find("Gone"));
  EXPECT_EQ(scene.FindComponent<Diarist>()->tag, "set");

  scene.Load("B");
  Step();
  EXPECT_FALSE(scene.IsLoaded("A") || scene.Find("Gone"));
  // These are Kept and the New of the second load; the additive New went with Gone.
  EXPECT_EQ(scene.Root().ChildCount(), 2);
}

TEST_F(LifeCycle, AListenerIsNotCalledOnceItsOwnerIsGoneOrItIsRemoved) {
  const Handle<Diarist> kept = QuietDiarist();
  const Handle<Diarist> destroyed = QuietDiarist();
  const Handle<Diarist> removed = QuietDiarist();
  Signal<const std::string&> signal;
  for (const Handle<Diarist> diarist : {kept, destroyed, removed}) signal.Add(Bind(diarist, &Diarist::Note));
  // A Bind made afresh removes the earlier one, so equal owner and method are enough to match.
  signal.Remove(Bind(removed, &Diarist::Note));
  Destroy(destroyed);
  Step();
  TakeDiary();
  signal("heard");
  EXPECT_THAT(TakeDiary(), ElementsAre("heard"));
}

}  // namespace
}  // namespace orehold
