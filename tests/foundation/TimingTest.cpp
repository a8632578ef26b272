/*
 * Checks the order and number of calls that Timer makes to its callbacks and EffectBase to its
 * hooks. Step and RunFor move time on, and the expectations then read counters or strings that the
 * callbacks have filled.
 */
#include "foundation/effects/EffectBase.h"
#include "foundation/timing/Timer.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Timers = EngineTest;

TEST_F(Timers, RunAsOftenAsAskedAndCanBeRemovedFromACallback) {
  Timer& timer = Timer::Instance();
  int counted = 0, endless = 0, endlessId = 0, victimId = 0;
  const int countedId = timer.AddTimer(0.5f, 3, [&](const Args& step) { counted += step.Get<int>(); }, {2});
  // A count of 0 sets no limit, so this timer ends itself by removing its own id during its fifth
  // call.
  endlessId = timer.AddTimer(0.1f, 0, [&] { ++endless == 5 && timer.RemoveTimer(endlessId); });
  timer.AddTimer(1, [&] { timer.RemoveTimer(victimId); });
  // Falls due together with the timer added just before it, whose callback removes this one, so a
  // removal must also hold within the frame.
  victimId = timer.AddTimer(1, [] { FAIL(); });
  EXPECT_EQ(timer.AddTimer(1, nullptr), 0);

  RunFor(0.4);
  EXPECT_EQ(counted, 0);
  RunFor(3);
  EXPECT_EQ(counted, 6);
  EXPECT_EQ(endless, 5);
  EXPECT_FALSE(timer.RemoveTimer(countedId));
}

TEST_F(Timers, AddedByACallbackWaitForTheNextFrame) {
  bool ran = false;
  Timer::Instance().AddTimer(0, [&] { Timer::Instance().AddTimer(0, [&] { ran = true; }); });
  Step();
  EXPECT_FALSE(ran);
  Step();
  EXPECT_TRUE(ran);
}

TEST_F(Timers, ThatFailDoSoOnceAndHoldUpNoOthers) {
  bool ran = false;
  Timer::Instance().AddTimer(0, [] { throw std::logic_error("cave-in"); });
  Timer::Instance().AddTimer(0, [&] { ran = true; });
  Step(3);
  EXPECT_TRUE(ran);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cave-in")));
}

struct Flicker : EffectBase {
  void OnEnter() override { steps += '<'; }
  // The comparison is exact: '!' is written only if the last stay gets the duration itself, not a
  // frame time that ran past it.
  void OnStay(float selfTime) override { steps += selfTime == Duration() ? '!' : '.'; }
  void OnExit() override { steps += '>'; }

  std::string steps;
};
OREHOLD_TYPE(Flicker, EffectBase);

using TimedEffects = EngineTest;

TEST_F(TimedEffects, WaitRunToExactlyTheirDurationAndThenDoTheirTask) {
  const std::tuple<std::string, const char*, bool> cases[] = {
      {"Disable", "<..!>", false}, {"None", "<..!>", true}, {"Restart", "<..!><..!>", true}};
  for (const auto& [task, steps, enabled] : cases) {
    const auto flicker =
        Spawn("Flicker: {delayed: 0.05, duration: 0.05, complateTask: " + task + "}")->GetComponent<Flicker>();
    Step(2);
    EXPECT_EQ(flicker->steps, "");
    // These frames hold one run for Disable and None, and two whole runs for Restart.
    Step(8);
    EXPECT_EQ(flicker->steps, steps);
    EXPECT_EQ(flicker->IsEnabled(), enabled);
  }
}

TEST_F(TimedEffects, ExitWhenDisabledMidwayAndStartOver) {
  const Handle<Flicker> flicker = Spawn("Flicker: {}")->GetComponent<Flicker>();
  Step();
  flicker->SetEnabled(false);
  // No frame passes between the two calls, yet the exit must still be seen and the effect must
  // enter anew.
  flicker->SetEnabled(true);
  Step();
  EXPECT_EQ(flicker->steps, "<.><.");
}

}  // namespace
}  // namespace orehold
