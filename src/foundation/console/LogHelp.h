#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/ImmediateGui.h"

namespace orehold {

/// A console for testers: while enabled it keeps the engine's plain lines and errors, and a double tap anywhere shows
/// them, newest first, to filter, read with their stack traces, clear and save to a file.
class LogHelp : public Component, public GuiClient {
 public:
  struct LogMsg {
    std::string condition;
    /// The message, a line break and the stack trace.
    std::string stackTrace;
    LogKind type = LogKind::Log;
    /// Where its row was last drawn, in interface units from the top left; empty until then.
    Rect rect;

    bool Contains(Vec2 pos) const { return rect.width >= 0.01f && rect.Contains(pos); }
  };

  static void Describe(TypeBuilder<LogHelp>& type);

  void DrawLog(const std::string& condition, const std::string& stackTrace, LogKind type);
  /// Selects the newest row under the point, or none.
  void SelectMsg(Vec2 pos);
  /// -1 for every kind, else a mask of kind bits.
  void ClearLogMsgList(int type);
  /// Writes the matching entries, newest first, into a file named for the moment. Throws when it cannot.
  void Save(int type);
  static Color LogCloor(LogKind logType);

  void OnGUI() override;

  const std::vector<LogMsg>& Messages() const { return logShowMsg; }
  const LogMsg* Selected() const { return select ? &logShowMsg[*select] : nullptr; }
  int ShowType() const { return showType; }
  bool IsDrawGUI() const { return isDrawGUI; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void DrawConsole(bool repaint);
  bool DrawButton(std::string_view label, bool selected);
  bool Shows(LogKind kind) const { return (showType & 1 << static_cast<int>(kind)) != 0; }

  int showType = -1;
  bool isDrawGUI = false;
  Vec2 scrollPosition;
  std::vector<LogMsg> logShowMsg;
  std::optional<std::size_t> select;
};

}  // namespace orehold
