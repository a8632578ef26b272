/*
 * Plays games from prepared saves and checks the mine: which lines run, how the bands stack, what
 * the shafts draw, how the view moves and what a restart keeps. Each test builds a Playthrough
 * before it reads the world or a singleton, and hands that game to ForgiveMissingPanels at its
 * end. The helpers turn node positions into band edges, and the ore yard camera's position into a
 * height that falls as the view goes down.
 */
#include "battle/world/GameWorld.h"
#include "battle/world/InputControl.h"
#include "data/config/GameDataHelp.h"
#include "data/save/PlayerData.h"
#include "economy/lines/FetterLine.h"
#include "economy/lines/ProduceLine.h"
#include "economy/modifiers/MagicProperty.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Stage.h"
#include "foundation/cameras/CameraControl.h"
#include "foundation/messages/MsgCenter.h"
#include "scenarios/Checks.h"

namespace orehold {
namespace {

using State = ProduceLine::State;

// The node sits at the band's middle and y grows upward, so a node at 10 with a height of 4 spans
// 8 to 12.
float Top(const BaseLine& band) { return band.GetNode().Position().y + band.Hight() / 2; }
float Bottom(const BaseLine& band) { return band.GetNode().Position().y - band.Hight() / 2; }
float MineHeight() { return CameraControl::Instance().OreYardCam()->GetNode().Position().y; }

TEST(World, StartsTheDueLinesInOrderAndOffersTheNextOne) {
  struct Case {
    int unlocked;
    int reviveLine;
    /// The lines that run; the one after them is offered.
    int running;
  };
  // The smaller number decides: 4 unlocked with a revive level of 2 leaves 2 running, while 1000
  // lies above every unlocked count here and holds nothing back.
  for (const Case& test : {Case{3, 1000, 3}, Case{0, 1000, 0}, Case{4, 0, 0}, Case{4, 2, 2}}) {
    Playthrough game(SaveWith().Lines(test.unlocked).Int("key_revive_level", test.reviveLine));
    game.Step();
    const GameWorld& world = game.Find<GameWorld>();
    for (int id = 1; id <= test.running + 2; ++id) {
      const State state = world.Line(id)->CurState();
      if (id <= test.running) {
        EXPECT_EQ(state, State::Run) << test.unlocked << " " << test.reviveLine << " line " << id;
      } else if (id == test.running + 1) {
        // The offered line may be in any state but Run and Stop; which one is left open.
        EXPECT_NE(state, State::Run) << test.unlocked << " " << test.reviveLine << " line " << id;
        EXPECT_NE(state, State::Stop) << test.unlocked << " " << test.reviveLine << " line " << id;
      } else {
        EXPECT_EQ(state, State::Stop) << test.unlocked << " " << test.reviveLine << " line " << id;
      }
    }
    EXPECT_EQ(world.LineRunning(), test.running > 0);
    ForgiveMissingPanels(game);
  }
}

TEST(World, StacksTheBandsWithoutGapsEachFetterBandUnderItsGroup) {
  Playthrough game;
  const GameWorld& world = game.Find<GameWorld>();
  std::vector<Handle<FetterLine>> bands = Service<Scene>().FindComponents<FetterLine>();
  ASSERT_EQ(std::ssize(bands), GameDataHelp::Instance().GetFetterLineMaxNum());
  for (const Handle<FetterLine> band : bands) {
    // Whole-number division drops the remainder twice: index 49 gives 4 and then group 0, index 50
    // gives 5 and then group 1.
    const FetterLineConfig& group = GameDataHelp::Instance().GetFetterLineConfig(band->Index() / 10 / 5);
    EXPECT_NEAR(Top(*band), Bottom(*world.Line(group.topLine)), 1e-3) << band->Index();
    if (group.topLine < world.LineCount()) {
      EXPECT_NEAR(Bottom(*band), Top(*world.Line(group.topLine + 1)), 1e-3) << band->Index();
    }
  }
  for (int id = 1; id < world.LineCount(); ++id) {
    // A fetter band can come between every fifth line and the next, so 4 is held against 5 here,
    // but 5 is not held against 6.
    if (id % 5 == 0) continue;
    EXPECT_NEAR(Bottom(*world.Line(id)), Top(*world.Line(id + 1)), 1e-3) << id;
  }
  ForgiveMissingPanels(game);
}

TEST(World, AllThatAShaftDrawsStaysInsideItsBoundsGroup) {
  // Each kind of shaft at work with its whole crew, the next one offered and the one after closed; the miners are
  // hurried for a while, which shows the speed lines over the shafts in view.
  Playthrough game(SaveWith().Lines(6, 50).PlayerLevel(100));
  const Stage& stage = Service<Stage>();
  int checked = 0;
  for (int second = 0; second < 40; ++second) {
    // Twenty rounds hurried and twenty not, with the boxes compared after each of the 1200 frames,
    // so that a brief reach outside is caught too.
    MagicProperty::SetBuffTurbo(second < 20 ? 1.0f : 0.0f);
    for (int frame = 0; frame < 30; ++frame) {
      game.Step();
      for (Renderer* renderer : stage.Renderers()) {
        const BoundsGroup* group = stage.GroupOf(*renderer);
        if (!group || renderer->IsOnScreen()) continue;
        const Bounds inner = renderer->WorldBounds(), outer = group->WorldBounds();
        ++checked;
        // One axis out of bounds is enough to fail, and the assertion ends the test there, before
        // the same renderer can report again on later frames.
        ASSERT_TRUE(glm::all(glm::greaterThanEqual(inner.Min(), outer.Min())) &&
                    glm::all(glm::lessThanEqual(inner.Max(), outer.Max())))
            << renderer->LogName() << " reaches from (" << inner.Min().x - outer.center.x << ", "
            << inner.Min().y - outer.center.y << ") to (" << inner.Max().x - outer.center.x << ", "
            << inner.Max().y - outer.center.y << ") of the middle of its group's box, at " << second << " s";
      }
    }
  }
  // Without this the test would pass even if every renderer had been skipped.
  EXPECT_GT(checked, 0);
  ForgiveMissingPanels(game);
}

TEST(World, DragsAndFlicksTheMineUnderTheFinger) {
  Playthrough game(SaveWith().Lines(3));
  const float top = MineHeight();
  // The finger goes up the screen, and the mine with it.
  game.Drag({270, 800}, {270, 600}, 0.2);
  // Read once the drag is over, so that the further fall checked below comes from the flick and
  // not from the finger.
  const float released = MineHeight();
  EXPECT_LT(released, top - 1);
  game.Wait(0.5);
  EXPECT_LT(MineHeight(), released - 0.3f) << "a flick keeps it going";
  game.Wait(5);
  const float rest = MineHeight();
  game.Wait(1);
  EXPECT_EQ(MineHeight(), rest) << "and then it stops";

  game.Drag({270, 500}, {270, 900}, 0.3);
  game.Wait(3);
  EXPECT_NEAR(MineHeight(), top, 1e-3) << "it never goes above the top of the mine";
  ForgiveMissingPanels(game);
}

TEST(World, OffersTheArrowsOnlyWhereTheyWouldCarryTheViewAWay) {
  Playthrough game(SaveWith().Lines(5));
  EXPECT_FALSE(game.FindControl("InputControl.OnUpBtn")) << "the view is at the top";
  game.Tap("InputControl.OnDownBtn");
  game.Wait(6);
  EXPECT_FALSE(game.FindControl("InputControl.OnDownBtn")) << "the shaft to unlock is in view";
  const float down = MineHeight();
  game.Tap("InputControl.OnUpBtn");
  game.Wait(6);
  EXPECT_GT(MineHeight(), down + 3);
  EXPECT_FALSE(game.FindControl("InputControl.OnUpBtn"));
  ForgiveMissingPanels(game);
}

TEST(World, HasNoDownArrowWhileTwoShaftsOrFewerAreOpen) {
  Playthrough shallow(SaveWith().Lines(2));
  shallow.Drag({270, 840}, {270, 440}, 0.3);
  shallow.Wait(2);
  // The up arrow shows that the view has left the top, so the missing down arrow is judged after a
  // real move.
  EXPECT_TRUE(shallow.FindControl("InputControl.OnUpBtn"));
  EXPECT_FALSE(shallow.FindControl("InputControl.OnDownBtn")) << "with two shafts open there is nowhere to go down to";
  ForgiveMissingPanels(shallow);
}

TEST(World, BringsTheNextLineIntoViewAtTheLevelThatUnlocksIt) {
  Playthrough game(SaveWith().Lines(2).PlayerLevel(3));
  const GameWorld& world = game.Find<GameWorld>();
  const int level = GameDataHelp::Instance().GetLineConfig(3).unlockLV;
  ASSERT_EQ(level, 4);
  // The message is sent without a level, so the new one has to be stored first.
  PlayerData::Instance().SetPlayerLevel(level);
  SendMsg(MsgType::PlayerUpgrade);
  EXPECT_FLOAT_EQ(Harness::Get("InputControl.destY").AsFloat(), Top(*world.Line(3)));

  // The test steps no frame, so the camera has not followed destY. Top sets destY back to where
  // the camera still stands, and the next level must leave it there.
  Harness::Call("InputControl.Top");
  PlayerData::Instance().SetPlayerLevel(level + 1);
  SendMsg(MsgType::PlayerUpgrade);
  EXPECT_FLOAT_EQ(Harness::Get("InputControl.destY").AsFloat(), MineHeight()) << "a level past it moves nothing";
  ForgiveMissingPanels(game);
}

TEST(World, SavesWhenTheGameIsClosed) {
  Playthrough game;
  // The test asks for no save itself; the value has to come through the restart.
  PlayerData::Instance().SetDollarGet(123);
  game.Restart();
  EXPECT_EQ(PlayerData::Instance().GetDollarGet(), 123);
  ForgiveMissingPanels(game);
}

}  // namespace
}  // namespace orehold
