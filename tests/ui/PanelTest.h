#pragma once

#include <vector>

#include "data/enums/TaskType.h"
#include "economy/tasks/TaskManager.h"
#include "engine/types/Event.h"
#include "foundation/messages/MsgCenter.h"
#include "foundation/panels/UIManager.h"
#include "platform/PlatformTest.h"
#include "platform/ads/AdOutcome.h"

namespace orehold {

/// Panels over the packed content, with the desktop's videos, a bound save and the task book fed as the world feeds
/// it. Every message sent is kept in `sent`.
class PanelTest : public PlatformTest {
 protected:
  /// A video of the desktop's network plays this long, and its slot then rests.
  static constexpr double kVideoSeconds = 5.1;
  static constexpr double kReloadSeconds = 10.5;

  explicit PanelTest(AdOutcome outcome = AdOutcome::Full) { Begin(outcome); }

  void Begin(AdOutcome outcome = AdOutcome::Full) {
    Service<AdScript>().outcome = outcome;
    AddPanelManager();
    Build("Prefabs/Platform");
    MsgCenter::Instance().RegisterObserver(MsgType::TaskEvent, [](MsgType, const Args& args) {
      TaskManager::Instance().AddTaskData(args.Get<TaskType>(), args.GetOr(1, 1));
    });
    for (int type = 0; type < kMsgTypeCount; ++type) {
      MsgCenter::Instance().RegisterObserver(
          static_cast<MsgType>(type),
          [this](MsgType message, const Args& args) {
            sent.push_back({message, args});
          },
          100);
    }
    RunFor(kReloadSeconds);
  }

  template <class T>
  Handle<T> Open(const Args& arg = {}, int layer = UIManager::kDefaultLayer) {
    const Handle<T> panel = UIManager::Instance().Show<T>(layer, true, true, true, arg);
    Step();
    return panel;
  }
  static bool IsShowing(std::string_view panel) { return static_cast<bool>(UIManager::Instance().FindUI(panel)); }

  /// How often a message was sent.
  int CountOf(MsgType type) const { return static_cast<int>(std::ranges::count(sent, type, &Sent::type)); }
  /// Plays the video through a button's click, to its end and past the slot's rest.
  void Watch(const Event<>& click) {
    click();
    RunFor(kVideoSeconds + kReloadSeconds);
  }

  struct Sent {
    MsgType type;
    Args args;
  };
  std::vector<Sent> sent;
};

}  // namespace orehold
