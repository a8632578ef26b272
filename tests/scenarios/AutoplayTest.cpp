#include <sstream>

#include "autoplay/Amount.h"
#include "autoplay/Player.h"
#include "battle/world/GameWorld.h"
#include "data/enums/GuideType.h"
#include "data/save/PlayerData.h"
#include "economy/lines/ProduceLine.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

TEST(Autoplay, ReadsAmountsAsTheGameWritesThem) {
  const std::vector<std::pair<std::string_view, std::optional<double>>> cases{
      {"1090", 1090},      {"解锁 400", 400}, {"3.5万", 35000},      {"2万亿", 2e12},          {"1.2亿/秒", 1.2e8},
      {"角色等级:15", 15}, {"-3", -3},        {"1.20e101", 1.2e101}, {"未开采", std::nullopt}, {"", std::nullopt}};
  for (const auto& [text, amount] : cases) EXPECT_EQ(ReadAmount(text), amount) << text;
}

// From an empty save, the player buys the first shaft, then a second from what it earns, without being told where.
TEST(Autoplay, OpensTheFirstShaftsOfANewMineByItself) {
  Playthrough game(SaveWith::Nothing(), {.ads = AdOutcome::None});
  std::ostringstream report;
  AutoPlayer player(game, report);
  player.Play(4);
  ASSERT_TRUE(player.Moments().front().reachedAt) << report.str();
  EXPECT_LT(*player.Moments().front().reachedAt, 2);
  EXPECT_THAT(report.str(), testing::HasSubstr("first shaft running"));
  EXPECT_EQ(game.Find<GameWorld>().Line(2)->CurState(), ProduceLine::State::Run) << report.str();
  EXPECT_GT(player.LongestWaitInFirstHour(), 0);
  for (const std::string& error : player.Errors()) EXPECT_THAT(error, testing::HasSubstr("there is no such template"));
  ForgiveMissingPanels(game);
}

// A new player sees the story through, or skips it, and then does what each chapter of the tutorial points at. One in
// a hurry opens the first shaft before its chapter can point at it.
TEST(Autoplay, FollowsTheStoryAndTheTutorialOfANewGame) {
  for (const bool skip : {false, true}) {
    Playthrough game(SaveWith::Nothing(), {.ads = AdOutcome::None});
    std::ostringstream report;
    AutoPlayer player(game, report);
    player.skipStory = skip;
    player.Play(4);
    EXPECT_EQ(PlayerData::Instance().GetStory(), 1) << "skip " << skip;
    const int guides = PlayerData::Instance().GetGuides();
    EXPECT_EQ(static_cast<bool>(guides & static_cast<int>(GuideType::UnlockLine)), !skip) << "skip " << skip;
    for (const GuideType chapter : {GuideType::LineUpgrade, GuideType::CastleUpgrade}) {
      EXPECT_TRUE(guides & static_cast<int>(chapter)) << "chapter " << static_cast<int>(chapter) << " skip " << skip;
    }
    EXPECT_THAT(player.Errors(), testing::IsEmpty()) << report.str();
    ForgiveMissingPanels(game);
  }
}

}  // namespace
}  // namespace orehold
