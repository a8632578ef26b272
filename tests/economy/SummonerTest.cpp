/*
 * Checks how summoners raise their crews, pay for loads and put bubbles and effects on the scene.
 * The tests build and open a shaft, step the world until miners are there, and then read the crew
 * or call the summoner directly. Player levels are set before the mine is built, and replaced
 * config files before anything reads them.
 */
#include <cstring>

#include "EconomyTest.h"
#include "data/config/ConfigMgr.h"
#include "data/config/GameDataHelp.h"
#include "economy/miners/Miner.h"
#include "economy/modifiers/MagicProperty.h"
#include "economy/summoners/Summoners.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"
#include "foundation/utilities/NumberConvert.h"

namespace orehold {
namespace {

class Summoners : public EconomyTest {
 protected:
  // Returns a copy, so a list in hand stays as it was while later steps raise or remove miners.
  std::vector<Handle<Miner>> Crew(int line) const { return Line(line)->Summoner()->Miners(); }
};

TEST_F(Summoners, RaiseOneMinerACooldownUpToTheLevelsNumber) {
  Player().SetSummonerLevel(1, 10);
  BuildMine(1);
  Open(1);
  // The first miner comes without a wait and the others a second apart. Level 10 allows three, so
  // ten further seconds add none.
  Step();
  EXPECT_EQ(Crew(1).size(), 1u);
  RunFor(1.05);
  EXPECT_EQ(Crew(1).size(), 2u);
  RunFor(1);
  EXPECT_EQ(Crew(1).size(), 3u);
  RunFor(10);
  EXPECT_EQ(Crew(1).size(), 3u);
}

TEST_F(Summoners, TakeTheirBornPointsInTurnByTheNumberAlive) {
  Player().SetSummonerLevel(3, 35);
  BuildMine(3);
  Open(3);
  RunFor(3.5);
  std::vector<std::string> spots;
  // A miner's parent node is the point he was born at. The crew is listed in the order of raising,
  // so the spots are those for none, one, two and three miners alive.
  for (const Handle<Miner>& miner : Crew(3)) spots.push_back(miner->GetNode().Parent()->Name());
  EXPECT_THAT(spots, testing::ElementsAre("Spot3", "Spot1", "Spot5", "Spot2"));
}

TEST_F(Summoners, ShowTheSpeedUpOnlyWhileItCountsAndTheShaftIsInView) {
  BuildMine(1);
  Open(1);
  const Handle<Node> speedup = Line(1)->GetNode().Find("Speedup");
  // The effect's node may have no child before it is first shown, so the count is checked before
  // the child is asked for.
  const auto shown = [&] { return speedup->ChildCount() > 0 && speedup->Child(0)->IsActiveInHierarchy(); };
  // A bonus this small doesn't count as a speed-up, though it is above zero.
  MagicProperty::SetBuffTurbo(0.001f);
  Step();
  EXPECT_FALSE(shown());
  MagicProperty::SetBuffTurbo(0.5f);
  Step();
  EXPECT_TRUE(shown());
  LookAway();
  Step(2);
  EXPECT_FALSE(shown());
  LookAt(1);
  Step(2);
  EXPECT_TRUE(shown());
}

TEST_F(Summoners, TakeAMinersBubbleAwayWithItWhenItDies) {
  BuildMine(1);
  Open(1);
  RunFor(0.5);
  const Handle<Miner> miner = Crew(1).front();
  Line(1)->Summoner()->AddTalk(*miner, miner->HUD());
  ASSERT_TRUE(miner->GetNode().Find("BubblePanel"));
  miner->Dead();
  Step();
  // The miner's node goes back to the pool and comes out again for the next miner; a bubble left on it would hang
  // there unrighted, mirrored whenever that miner walks left.
  EXPECT_FALSE(miner->GetNode().Find("BubblePanel"));
}

TEST_F(Summoners, KeepTheirMinersBubblesUprightAsTheMinersTurnRound) {
  BuildMine(1);
  Open(1);
  RunFor(0.5);
  const Handle<Miner> miner = Crew(1).front();
  int turns = 0;
  float facing = miner->GetNode().Right().x;
  for (int frame = 0; frame < 600 && turns < 2; ++frame) {
    Handle<Node> bubble = miner->GetNode().Find("BubblePanel");
    // A bubble goes away after a while, so a new one is put up whenever none shows; otherwise the
    // miner could turn without one.
    if (!bubble || !bubble->IsActiveInHierarchy()) Line(1)->Summoner()->AddTalk(*miner, miner->HUD());
    Step();
    // The product is negative only when the direction has changed sign, as with 1 and -1. Two
    // turns cover the way out and the way back.
    if (miner->GetNode().Right().x * facing < 0) {
      ++turns;
      facing = -facing;
    }
    bubble = miner->GetNode().Find("BubblePanel");
    if (bubble && bubble->IsActiveInHierarchy()) {
      ASSERT_GT(bubble->Right().x, 0) << "frame " << frame;
    }
  }
  // Keeps the test from passing on a miner who never turned within the 600 frames.
  EXPECT_EQ(turns, 2);
}

TEST_F(Summoners, HurryLivingMinersWhenALineBuffStarts) {
  BuildMine(1);
  Open(1);
  Step();
  // The speed is held in the miner's own data, so a living miner must be told of the buff by
  // message.
  const float walk = Crew(1)[0]->Data().speed;
  MagicProperty::SetBuffTurbo(1);
  SendMsg(MsgType::LineBuffChange);
  EXPECT_FLOAT_EQ(Crew(1)[0]->Data().speed, walk * 2);
}

TEST_F(Summoners, StretchTheMidasStrikeOverALittleMoreThanTheWork) {
  BuildMine(2);
  Open(2);
  LookAt(2);
  Step();
  auto& midas = dynamic_cast<MidasTouchSummoner&>(*Line(2)->Summoner());
  midas.PlayAnimation(2);
  const Handle<TrackEntry> strike = Line(2)->GetNode().Find("Figure/Rig")->GetComponent<SkeletonAnimation>()->Current();
  EXPECT_EQ(strike->Name(), "attack");
  // Playing time is the clip's length divided by its time scale: a clip of 1.1 seconds at a scale
  // of 0.5 would take the 2.2 expected for 2 seconds of work.
  EXPECT_NEAR(strike->Duration() / strike->timeScale, 2.2, 1e-4);
}

TEST_F(Summoners, PayTheLinesOutputAndExperienceForEachLoad) {
  BuildMine(1);
  Open(1);
  const int experience = Player().GetPlayerExp();
  Count(MsgType::GoldChange);
  RunFor(30);
  // Each load brings 10 experience, so the gain divided by 10 is the number of loads, to be
  // matched with the payments.
  EXPECT_GT(Count(MsgType::GoldChange), 0);
  // A miner is given his experience at the face and paid at the bin, so a few may be on their way.
  EXPECT_NEAR((Player().GetPlayerExp() - experience) / 10, Count(MsgType::GoldChange), 3);
}

TEST_F(Summoners, WriteThePayAsItsAmountAndDrawTalkFromTheTalkTable) {
  // The root record links no talk lines here, which must not silence the miners.
  std::string root = Resources::ReadFile("Configs/GameConfig.bin").value();
  constexpr std::size_t kTalkLinkAt = 4 + 4 + 13 * 4;
  constexpr int kNoSuchGroup = 9;
  // Overwrites the link in place, at byte 60 of the file. The assertion on talkConfig below proves
  // that the right bytes were hit; without it a moved field would go unnoticed.
  std::memcpy(root.data() + kTalkLinkAt, &kNoSuchGroup, sizeof kNoSuchGroup);
  Resources::Provide("Configs/GameConfig.bin", root);
  BuildMine(1);
  Open(1);
  Step();
  ASSERT_TRUE(GameDataHelp::Instance().GameConfig().talkConfig.empty());
  const Handle<Miner> miner = Crew(1).front();

  Line(1)->Summoner()->AddTalk(*miner, miner->HUD());
  const Handle<Node> bubble = miner->GetNode().Find("BubblePanel");
  ASSERT_TRUE(bubble);
  std::vector<std::string> lines;
  for (const TalkConfig& talk : ConfigMgr::Instance().GetAllConfig<TalkConfig>()) lines.push_back(talk.tips);
  // Which line is drawn isn't fixed, so the test asks only that it comes from the table.
  EXPECT_THAT(lines, testing::Contains(bubble->GetComponentInChildren<Text>(Include::Inactive)->GetText()));

  Line(1)->Summoner()->AddGold(*miner);
  std::vector<std::string> amounts;
  // Searches the whole scene and keeps the texts whose path runs through the pay effect, since
  // other texts may show numbers too.
  for (const Handle<Text>& text : Service<Scene>().FindComponents<Text>()) {
    if (text->GetNode().Path().find("P_Effect_LineGlod_01") != std::string::npos) amounts.push_back(text->GetText());
  }
  EXPECT_THAT(amounts, testing::Contains(NumberConvert::ConvertNumberToUnit(Line(1)->MinerOutput())));
}

}  // namespace
}  // namespace orehold
