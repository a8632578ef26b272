#include <fmt/core.h>

#include "EconomyTest.h"
#include "bench/Allocations.h"
#include "economy/miners/Actions.h"
#include "economy/miners/Miner.h"
#include "economy/summoners/BaseSummoner.h"
#include "engine/motion/SkeletonAnimation.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The first shaft, with its miners running the steps given.
class Miners : public EconomyTest {
 protected:
  void Start(const std::string& steps) {
    Provide("Test/Line", fmt::format(R"(
use: Prefabs/Lines/1
children:
  Points: {{children: {{Left: {{at: [0, -1]}}, Right: {{at: [2, -1]}}}}}}
  Summoner: {{CommonSummoner: {{minreCfg: {{list: {}}}}}}}
)",
                                     steps));
    BuildMine(1, "Test/Line");
    Open(1);
  }
  static std::string Event(int type) {
    return fmt::format("{{activeName: EventAction, parameters: [{{name: type, value: {{intVal: {}}}}}]}}", type);
  }
  static std::string Place(const char* target) {
    return fmt::format("{{activeName: SetPosition, parameters: [{{name: target, value: {{transform: {}}}}}]}}", target);
  }
  const std::vector<Handle<Miner>>& Crew() const { return Line(1)->Summoner()->Miners(); }
};

TEST_F(Miners, EnterTheirFirstStepAtOnceAndSpendTwoFramesOnEveryLaterOne) {
  Start(fmt::format("[{}, {}]", Place("Left"), Place("Right")));
  Step();
  ASSERT_EQ(Crew().size(), 1u);
  std::vector<float> path;
  for (int frame = 0; frame < 6; ++frame) {
    Step();
    path.push_back(Crew()[0]->GetNode().Position().x);
  }
  EXPECT_THAT(path, ElementsAre(0, 0, 2, 2, 0, 0));
}

TEST_F(Miners, ThatKillThemselvesMidStepAreReplacedAfterTheCooldown) {
  Start(fmt::format("[{}, {}]", Event(2), Event(5)));
  const double before = Gold();
  RunFor(5.5);
  // One miner a second, each of whom pays once and dies.
  EXPECT_NEAR((Gold() - before) / Line(1)->MinerOutput(), 5, 1);
  EXPECT_LE(Crew().size(), 1u);
}

// A miner raised again comes from the pool with the steps of its last life, made new in place: each life must walk
// its steps from the first, as the first life did.
TEST_F(Miners, RaisedAgainFromThePoolWalkTheirStepsAsTheFirstDid) {
  Start(fmt::format("[{}, {}, {}, {}]", Place("Left"), Place("Right"), Place("Left"), Event(5)));
  std::vector<std::vector<float>> lives;
  std::vector<const Miner*> who;
  bool alive = false;
  for (int frame = 0; frame < 30 * 8 && lives.size() < 4; ++frame) {
    Step();
    const bool now = Crew().size() == 1 && !Crew()[0]->IsDie();
    if (now && !alive) {
      lives.emplace_back();
      who.push_back(&*Crew()[0]);
    }
    if (now) lives.back().push_back(Crew()[0]->GetNode().Position().x);
    alive = now;
  }
  ASSERT_EQ(lives.size(), 4u);
  EXPECT_EQ(who[1], who[0]) << "the pool gave a new miner, so nothing was reused";
  // Where it is born, then a step a frame after the first.
  EXPECT_THAT(lives[0], ElementsAre(testing::_, 0, 0, 2, 2, 0, 0));
  EXPECT_EQ(lives[1], lives[0]);
  EXPECT_EQ(lives[2], lives[0]);
}

TEST_F(Miners, OfAFaultyListAreNotRaisedAndTheFaultIsLoggedOncePerOpening) {
  Start("[{activeName: Walk}]");
  RunFor(4);
  EXPECT_TRUE(Crew().empty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Walk 不存在！")));
  Line(1)->Dead();
  Line(1)->Run();
  RunFor(2);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Miners, AreNotRaisedWhenAStepLacksAKey) {
  Start("[{activeName: MoveToTarget, parameters: [{name: target, value: {transform: Left}}]}]");
  RunFor(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("moveAni")));
}

TEST_F(Miners, OfACommonSummonerGoOnPastAMidasStrike) {
  Start(fmt::format("[{}, {}]", Event(4), Event(2)));
  const double before = Gold();
  RunFor(3);
  EXPECT_GT(Gold(), before);
}

// One face, one miner at a time: the long-haul shaft never has two miners working at once, even with more miners
// than its face can serve.
TEST_F(Miners, QueueForTheOneFaceOfTheirShaft) {
  Player().SetSummonerLevel(5, 40);
  BuildMine(5);
  Open(5);
  int mostWorking = 0;
  bool queued = false;
  for (int frame = 0; frame < 30 * 90; ++frame) {
    Step();
    int working = 0;
    for (const Handle<Miner>& miner : Line(5)->Summoner()->Miners()) {
      working += dynamic_cast<const Working*>(miner->CurrentAction()) ? 1 : 0;
      if (dynamic_cast<const QueueMoveToTarget*>(miner->CurrentAction()) &&
          miner->Animation()->Current()->Name() == "idle") {
        queued = true;
      }
    }
    mostWorking = std::max(mostWorking, working);
  }
  EXPECT_EQ(mostWorking, 1);
  EXPECT_TRUE(queued);
}

// A shaft is left running for hours, so a frame in which every miner keeps to its walk or its work must cost the heap
// nothing.
TEST_F(Miners, TakeNothingFromTheHeapWhileEachKeepsToItsStep) {
  const auto walk = [](const char* target, const char* animation) {
    return fmt::format(
        "{{activeName: MinerMoveToTarget, parameters: [{{name: aniControl, value: {{floatVal: 1.6}}}}, "
        "{{name: target, value: {{transform: {}}}}}, {{name: moveAni, value: {{stringValue: {}}}}}]}}",
        target, animation);
  };
  Start(fmt::format("[{}, {{activeName: Working, parameters: [{{name: aniName, value: {{stringValue: dig}}}}]}}, {}]",
                    walk("Right", "carry"), walk("Left", "move")));
  // Past the first roll for a word, which makes the dice.
  RunFor(4);
  const auto steps = [this] {
    std::vector<const BaseAction*> current;
    for (const Handle<Miner>& miner : Crew()) current.push_back(miner->CurrentAction());
    return current;
  };
  int quietFrames = 0;
  std::uint64_t allocations = 0;
  for (int frame = 0; frame < 30 * 10; ++frame) {
    const std::vector<const BaseAction*> before = steps();
    const std::uint64_t start = AllocationsSoFar();
    Step();
    const std::uint64_t taken = AllocationsSoFar() - start;
    if (steps() != before) continue;
    ++quietFrames;
    allocations += taken;
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  ASSERT_GT(quietFrames, 100);
  EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace orehold
