/*
 * Feeds the on-screen log console with engine log entries and simulated mouse events, then
 * inspects what it keeps, selects and saves. Log calls fill its message list, a double tap opens
 * the view, and drawing gives the rows their rectangles. Selection depends on those rectangles, so
 * the tests draw before they pick a row.
 */
#include "engine/drawing/FrameDrawer.h"
#include "foundation/console/LogHelp.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using Type = GuiEvent::Type;

class Console : public EngineTest {
 protected:
  Console() {
    // Fixes the clock because the name of a saved file is built from it: 4 March, 14:05:09 gives
    // "log_0304140509.txt".
    host.SetLocalTime(LocalTime::From({2027, 3, 4, 14, 5, 9}));
    console = Spawn("{LogHelp: {}}")->GetComponent<LogHelp>();
  }

  static void Send(Type type, Vec2 at, int clicks = 1) {
    GuiEvent event;
    event.type = type;
    event.mousePosition = at;
    event.clickCount = clicks;
    Service<ImmediateGui>().Dispatch(event);
  }
  static void Click(Vec2 at) {
    Send(Type::MouseDown, at);
    Send(Type::MouseUp, at);
  }
  // Builds one frame without a window, which is enough to lay out the console's rows and buttons.
  static void Draw() { FrameDrawer().Build(WithGuides::No); }

  std::vector<std::string> Conditions() const {
    std::vector<std::string> texts;
    for (const LogHelp::LogMsg& message : console->Messages()) texts.push_back(message.condition);
    return texts;
  }

  Handle<LogHelp> console;
};

TEST_F(Console, KeepsPlainLinesAndErrorsOnlyWhileEnabled) {
  LogInfo("plain");
  LogWarning("warned");
  WriteLog({LogKind::Assert, "asserted", ""});
  WriteLog({LogKind::Exception, "thrown", "trace"});
  WriteLog({LogKind::Error, "failed", "at the gate"});
  console->SetEnabled(false);
  LogInfo("unheard");
  // Of the five kinds written, the plain line and the error are kept. The warning, the assert and
  // the exception are left out, as is the line logged while disabled.
  EXPECT_THAT(Conditions(), ElementsAre("plain", "failed"));
  // The stored trace starts with the message itself, so a view of the trace alone still says what
  // failed.
  EXPECT_EQ(console->Messages()[1].stackTrace, "failed\nat the gate");
  TakeErrors();
}

TEST_F(Console, OpensAndClosesOnADoubleTap) {
  Send(Type::MouseDown, {300, 600});
  EXPECT_FALSE(console->IsDrawGUI());
  // The click count decides, not the time between events: a count of 2 toggles the view and a
  // count of 1 leaves it as it is.
  Send(Type::MouseDown, {300, 600}, 2);
  EXPECT_TRUE(console->IsDrawGUI());
  Send(Type::MouseDown, {300, 600}, 2);
  EXPECT_FALSE(console->IsDrawGUI());
}

TEST_F(Console, SelectsOnlyARowThatHasBeenDrawn) {
  Send(Type::MouseDown, {300, 600}, 2);
  LogInfo("first");
  LogInfo("second");
  const Vec2 newestRow{20, 35};
  console->SelectMsg(newestRow);
  // A message that has not been drawn has no place on screen yet, so a point cannot hit it.
  EXPECT_EQ(console->Selected(), nullptr) << "not drawn yet";

  Draw();
  console->SelectMsg(newestRow);
  ASSERT_NE(console->Selected(), nullptr);
  EXPECT_EQ(console->Selected()->condition, "second");
  const Rect row = console->Selected()->rect;
  EXPECT_GE(row.y, 28) << "below the buttons";
  // The newest message is on top, so one unit below its row lies the older one.
  console->SelectMsg({20, row.y + row.height + 1});
  EXPECT_EQ(console->Selected()->condition, "first");
  console->SelectMsg({20, 5});
  EXPECT_EQ(console->Selected(), nullptr) << "a release on the buttons clears the selection";
}

TEST_F(Console, FiltersClearsAndSavesByKind) {
  Send(Type::MouseDown, {300, 600}, 2);
  LogInfo("plain");
  LogError("failed");
  TakeErrors();
  Draw();
  // The buttons stand left to right: 清理, a gap, 全部, Log, Error, Exception, a gap, 保存.
  const auto buttonAt = [](float x) { return Vec2(x, 10); };
  Click(buttonAt(150 + 40));
  EXPECT_EQ(console->ShowType(), 8);
  Click(buttonAt(234 + 40));
  EXPECT_EQ(console->ShowType(), 1);

  // The filter left by the last click narrows this button and the clear button below. The file
  // holds just "failed", and clearing removes the error but leaves "plain".
  Click(buttonAt(480));
  EXPECT_EQ(dataFolder.Read("log_0304140509.txt"), "failed\n");
  Click(buttonAt(40));
  EXPECT_THAT(Conditions(), ElementsAre("plain"));

  console->Save(16);
  // -1 has all bits set and so matches messages of whatever kind. The save after it meets an empty
  // list and must cope with that.
  console->ClearLogMsgList(-1);
  console->Save(-1);
  EXPECT_TRUE(Conditions().empty());
}

}  // namespace
}  // namespace orehold
