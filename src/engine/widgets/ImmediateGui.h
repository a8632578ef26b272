#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace orehold {

class DrawList;

/// Something that draws itself anew for every interface event, laying out as it goes.
class GuiClient {
 public:
  virtual ~GuiClient() = default;
  virtual void OnGUI() = 0;
};

struct GuiEvent {
  enum class Type { MouseDown, MouseUp, MouseDrag, Repaint };

  Type type = Type::Repaint;
  /// In interface units from the top left.
  Vec2 mousePosition;
  /// 2 for the second of two quick presses at one place.
  int clickCount = 0;
  Vec2 delta;
};

/// The immediate-mode interface, drawn over everything else on the screen. It counts in interface units from the top
/// left, 540 of them across the screen, and its calls are good only inside OnGUI.
namespace Gui {

const GuiEvent& CurrentEvent();
/// The screen, in interface units.
Vec2 ScreenSize();
/// A point of the screen in pixels from the bottom left, in interface units from the top left.
Vec2 FromScreen(Vec2 screenPoint);

Color GetColor();
/// Tints all that follows.
void SetColor(Color color);

void BeginHorizontal();
void EndHorizontal();
/// Whether it was clicked. Without a width it is as wide as its label.
bool Button(std::string_view label, std::optional<float> width = {});
/// Wraps at the width of what holds it.
void Label(std::string_view text);
void Space(float units);
/// Returns the offset to draw at, which a drag in the view moves. Its rectangles are in the view's own space.
Vec2 BeginScrollView(Vec2 scrollPosition, float maxWidth, float height);
void EndScrollView();
/// Of the last element, row or view.
Rect GetLastRect();

}  // namespace Gui

/// Hands the host's pointer events to the clients as interface events, and draws them.
class ImmediateGui : public Object {
 public:
  ImmediateGui();

  /// Until the owner goes, or Remove.
  void Add(AnyHandle owner, GuiClient& client);
  void Remove(const GuiClient& client);

  /// Runs a repaint of every client into `list`.
  void Repaint(DrawList& list);
  /// Runs an event through every client, without drawing.
  void Dispatch(const GuiEvent& event);

 private:
  struct Client {
    AnyHandle owner;
    GuiClient* client;
  };

  void ReadInput();
  void Run(const GuiEvent& event, DrawList* list);

  std::vector<Client> clients;
  double lastDownTime = -1;
  Vec2 lastDownPosition;
  int clickCount = 0;
  std::optional<Vec2> pressedAt;
};

}  // namespace orehold
