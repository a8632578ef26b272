#include "foundation/console/LogHelp.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/widgets/Pointer.h"

namespace orehold {
namespace {

constexpr int kAll = -1, kLogBit = 8, kErrorBit = 1, kExceptionBit = 16;
constexpr float kButtonWidth = 80;
const Color kSelectedButton{0.3f, 1, 0.35f, 1};

}  // namespace

OREHOLD_TYPE(LogHelp, Component);

void LogHelp::Describe(TypeBuilder<LogHelp>& type) {
  type.Field("showType", &LogHelp::showType)
      .Field("isDrawGUI", &LogHelp::isDrawGUI)
      .Field("scrollPosition", &LogHelp::scrollPosition);
}

void LogHelp::OnEnable() {
  Runtime::Current().logged.Add(
      Bind(this, [this](const LogEntry& entry) { DrawLog(entry.text, entry.stackTrace, entry.kind); }));
  Service<ImmediateGui>().Add(Self(), *this);
  showType = kAll;
}

void LogHelp::OnDisable() {
  Runtime::Current().logged.RemoveAllOf(this);
  Service<ImmediateGui>().Remove(*this);
}

void LogHelp::DrawLog(const std::string& condition, const std::string& stackTrace, LogKind type) {
  if (type != LogKind::Log && type != LogKind::Error) return;
  logShowMsg.push_back({condition, condition + "\n" + stackTrace, type, {}});
}

void LogHelp::Update() {
  if (isDrawGUI && Pointer::WentUp()) SelectMsg(Gui::FromScreen(Pointer::Position()));
}

void LogHelp::SelectMsg(Vec2 pos) {
  select.reset();
  for (std::size_t i = logShowMsg.size(); i-- > 0;) {
    if (logShowMsg[i].Contains(pos)) {
      select = i;
      return;
    }
  }
}

void LogHelp::ClearLogMsgList(int type) {
  select.reset();
  if (type == kAll) return logShowMsg.clear();
  for (std::size_t i = logShowMsg.size(); i-- > 0;) {
    if ((type & 1 << static_cast<int>(logShowMsg[i].type)) != 0)
      logShowMsg.erase(logShowMsg.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void LogHelp::Save(int type) {
  std::string text;
  for (std::size_t i = logShowMsg.size(); i-- > 0;) {
    if ((type & 1 << static_cast<int>(logShowMsg[i].type)) != 0) text += logShowMsg[i].stackTrace;
  }
  if (text.empty()) return;
  const LocalTime::Fields now = Time::Local().Split();
  const std::string path = fmt::format("{}/log_{:02}{:02}{:02}{:02}{:02}.txt", Runtime::Current().host.dataFolder,
                                       now.month, now.day, now.hour, now.minute, now.second);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file || !(file << text) || !file.flush()) throw std::runtime_error("cannot save the log to " + path);
}

Color LogHelp::LogCloor(LogKind logType) {
  switch (logType) {
    case LogKind::Error:
      return {1, 0.25f, 0.2f, 1};
    case LogKind::Warning:
      return {1, 0.92f, 0.2f, 1};
    case LogKind::Exception:
      return {0.3f, 0.95f, 1, 1};
    default:
      return {1, 1, 1, 1};
  }
}

void LogHelp::OnGUI() {
  const GuiEvent& event = Gui::CurrentEvent();
  if (event.type == GuiEvent::Type::MouseDown && event.clickCount == 2) {
    isDrawGUI = !isDrawGUI;
    return;
  }
  if (isDrawGUI) DrawConsole(event.type == GuiEvent::Type::Repaint);
}

bool LogHelp::DrawButton(std::string_view label, bool selected) {
  if (!selected) return Gui::Button(label, kButtonWidth);
  const Color before = Gui::GetColor();
  Gui::SetColor(kSelectedButton);
  const bool clicked = Gui::Button(label);
  Gui::SetColor(before);
  return clicked;
}

void LogHelp::DrawConsole(bool repaint) {
  Gui::BeginHorizontal();
  if (Gui::Button("清理", kButtonWidth)) ClearLogMsgList(showType);
  Gui::Space(20);
  if (DrawButton("全部", showType == kAll)) showType = kAll;
  if (DrawButton("Log", showType == kLogBit)) showType = kLogBit;
  if (DrawButton("Error", showType == kErrorBit)) showType = kErrorBit;
  if (DrawButton("Exception", showType == kExceptionBit)) showType = kExceptionBit;
  Gui::Space(20);
  if (Gui::Button("保存", kButtonWidth)) Save(showType);
  Gui::EndHorizontal();

  const Rect row = Gui::GetLastRect();
  const Color before = Gui::GetColor();
  scrollPosition = Gui::BeginScrollView(scrollPosition, 400, Gui::ScreenSize().y / 2);
  for (std::size_t i = logShowMsg.size(); i-- > 0;) {
    LogMsg& message = logShowMsg[i];
    if (!Shows(message.type)) continue;
    Gui::SetColor(LogCloor(message.type));
    Gui::Label(select == i ? message.stackTrace : message.condition);
    if (repaint) {
      Rect rect = Gui::GetLastRect();
      rect.y += row.y + row.height - scrollPosition.y;
      message.rect = rect;
    }
  }
  Gui::EndScrollView();
  Gui::SetColor(before);
}

}  // namespace orehold
