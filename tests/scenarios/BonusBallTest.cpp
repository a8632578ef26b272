/*
 * Plays the bonus ball through whole scenarios, each on its own game with one line opened: how far
 * apart its launches come, how many taps it takes in a day, and that it stays away when there is
 * no video to offer. NextFlight is the shared step that runs the game until the ball is up, and
 * the longer waits are built from the pause and the shortest flight.
 */
#include "data/save/PlayerData.h"
#include "economy/bonus/HotBall.h"
#include "engine/core/Time.h"
#include "foundation/panels/UIManager.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

constexpr float kPause = 30;
constexpr float kShortestFlight = 10;
constexpr int kBallsADay = 3;

/// Waits for the next flight, and gives the time at which it began.
float NextFlight(Playthrough& game, const HotBall& ball) {
  // A ball already in the air ends this wait at once, so a caller who wants the next launch must
  // first see the last flight end.
  game.RunUntil([&] { return ball.Flying(); }, "the bonus ball", 120);
  return Time::Now();
}

TEST(BonusBall, WaitsAtLeastThePauseAndTheShortestFlightBetweenLaunches) {
  Playthrough game(SaveWith().Lines(1));
  const HotBall& ball = game.Find<HotBall>();
  const float first = NextFlight(game, ball);
  const float flight = ball.PathTime();
  ASSERT_GT(flight, 0);
  game.RunUntil([&] { return !ball.Flying(); }, "the end of the flight", flight + 1);
  const float second = NextFlight(game, ball);
  // The longer of the two times counts: a flight of 6 seconds gives 30 + 10 = 40 between launches,
  // one of 14 gives 30 + 14 = 44.
  EXPECT_NEAR(second - first, kPause + std::max(flight, kShortestFlight), 0.1);
  ForgiveMissingPanels(game);
}

TEST(BonusBall, OffersItsDiamondsAFewTimesADayAndThenStaysAway) {
  Playthrough game(SaveWith().Lines(1));
  const HotBall& ball = game.Find<HotBall>();
  for (int tap = 1; tap <= kBallsADay; ++tap) {
    NextFlight(game, ball);
    game.Tap("HotBall.OnAD");
    game.RunUntilShowing("HotBallAwardPanel", 2);
    EXPECT_EQ(PlayerData::Instance().GetHotBallTimes(), tap) << "a tap counts once it is taken, watched or not";
    EXPECT_FALSE(ball.Flying());
    UIManager::Instance().Hide("HotBallAwardPanel");
  }
  game.Wait(3 * (kPause + kShortestFlight));
  EXPECT_FALSE(ball.Flying());
  // ForgiveMissingPanels would fail on the lines the taps leave, as it accepts nothing but the
  // missing template message.
  for (const std::string& line : game.TakeErrors()) EXPECT_THAT(line, testing::HasSubstr("hot ball :True"));
}

TEST(BonusBall, NeverFliesWithoutAVideoToOffer) {
  HarnessOptions options;
  options.ads = AdOutcome::None;
  Playthrough game(SaveWith().Lines(1), options);
  game.Wait(3 * (kPause + kShortestFlight));
  EXPECT_FALSE(game.Find<HotBall>().Flying());
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
