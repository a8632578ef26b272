/*
 * Runs single guide tasks by hand, without a behaviour tree around them. Each test prepares the
 * save, a panel or a node, fills in the task's public fields and compares the status that OnUpdate
 * returns. Success and Failure are final answers, while Running means that the task is still
 * waiting.
 */
#include "PanelTest.h"
#include "data/save/PlayerData.h"
#include "engine/trees/BehaviorTree.h"
#include "ui/guide/GuideActions.h"

namespace orehold {
namespace {

using namespace GameGuide;

class GuideTasks : public PanelTest {};

// Player level and castle level use half-open ranges: with level 5, the range 5 to 6 holds and 1
// to 5 does not. Cash is compared for equality, so 250 does not satisfy a task that asks for 100.
TEST_F(GuideTasks, CompareTheSaveAsTheirBoundsSay) {
  PlayerData& save = PlayerData::Instance();
  save.SetDollarGet(250);
  save.SetPlayerLevel(5);
  save.SetBattlefieldLevel(3);
  struct Case {
    std::string what;
    // Each question is stored as a function and asked in the loop at the end, when the failing one
    // can be named by its text.
    std::function<TaskStatus()> ask;
    TaskStatus answer;
  };
  const auto level = [](int min, int max) {
    LevelCondition task;
    task.playerMinLevel = min;
    task.playerMaxLevel = max;
    return task.OnUpdate();
  };
  const auto castle = [](int min, int max) {
    CastleLevelCondition task;
    task.castleMinLevel = min;
    task.castleMaxLevel = max;
    return task.OnUpdate();
  };
  const auto dollar = [](int cents) {
    DollarCondition task;
    task.dollar = cents;
    return task.OnUpdate();
  };
  const std::vector<Case> cases = {
      {"the level's lower bound is in", [&] { return level(5, 6); }, TaskStatus::Success},
      {"the level's upper bound is out", [&] { return level(1, 5); }, TaskStatus::Failure},
      {"the castle's lower bound is in", [&] { return castle(3, 4); }, TaskStatus::Success},
      {"the castle's upper bound is out", [&] { return castle(1, 3); }, TaskStatus::Failure},
      {"cash is the same", [&] { return dollar(250); }, TaskStatus::Success},
      {"cash is more than asked", [&] { return dollar(100); }, TaskStatus::Failure},
      {"a hero without a roster entry",
       [] {
         HeroDebrisCondition task;
         task.heroID = 999;
         return task.OnUpdate();
       },
       TaskStatus::Failure},
  };
  for (const Case& test : cases) EXPECT_EQ(test.ask(), test.answer) << test.what;
}

TEST_F(GuideTasks, SeeWhichPanelsShow) {
  UIManager::Instance().Show("SettingPanel");
  Step();
  PanelOpenCondition task;
  task.showList = {"SettingPanel"};
  EXPECT_EQ(task.OnUpdate(), TaskStatus::Success);
  // The panel is now in both lists, and the exclusion outweighs the match.
  task.exclude = {"SettingPanel"};
  EXPECT_EQ(task.OnUpdate(), TaskStatus::Failure);
  task.exclude = {};
  // One of the two panels is showing, which is not enough: the whole list has to be.
  task.showList = {"SettingPanel", "ShopPanel"};
  EXPECT_EQ(task.OnUpdate(), TaskStatus::Failure);
}

TEST_F(GuideTasks, WaitForWhatTheyNeedOrFailWithoutIt) {
  FindMonter find;
  EXPECT_EQ(find.OnUpdate(), TaskStatus::Running) << "no monster lives yet";

  ListenButton listen;
  // A node without components. The task fails at once, since waiting for a click could never end.
  listen.btnNode = Handle<Node>(Spawn("{}"));
  listen.OnStart();
  EXPECT_EQ(listen.OnUpdate(), TaskStatus::Failure) << "a node without a button";

  RecordGuide record;
  record.type = GuideType::Hero;
  // Guides are kept as bits of one number. Another guide's bit is set beforehand to show that
  // recording a new one adds to it rather than replacing it.
  PlayerData::Instance().SetGuides(static_cast<int>(GuideType::LineUpgrade));
  EXPECT_EQ(record.OnUpdate(), TaskStatus::Success);
  EXPECT_EQ(PlayerData::Instance().GetGuides(),
            static_cast<int>(GuideType::LineUpgrade) | static_cast<int>(GuideType::Hero));
}

}  // namespace
}  // namespace orehold
