#pragma once

#include "engine/drawing/Screen.h"
#include "engine/widgets/Canvas.h"
#include "support/EngineTest.h"

namespace orehold {

/// A screen canvas in front of its camera. Points are layout pixels from the middle of the screen.
class WidgetTest : public EngineTest {
 protected:
  WidgetTest() {
    stage = Spawn(R"(
children:
  Camera: {at: [50, 0, -10], Camera: {depth: 5, orthographicSize: 9.6, layers: [5]}}
  Screen: {layer: 5, anchor: fill, Canvas: {camera: Camera}, GraphicRaycaster: {}})");
    screen = stage->Find("Screen");
  }

  /// Puts widgets, written as the `children` of a template, on the canvas.
  void Show(const std::string& children) { shown = Spawn("anchor: fill\nlayer: 5\nchildren:" + children, screen); }

  template <class T>
  T& Get(std::string_view path) {
    return *shown->Find(path)->GetComponent<T>();
  }

  static Vec2 OnScreen(Vec2 point) { return Vec2(Screen::Size()) / 2.0f + point * Screen::Scale(); }

  void Touch(InputEvent::Kind kind, Vec2 point, int pointer = 0) {
    host.Send({kind, OnScreen(point), pointer});
    Step();
  }
  void Press(Vec2 point, int pointer = 0) { Touch(InputEvent::Kind::PointerDown, point, pointer); }
  void Slide(Vec2 point) { Touch(InputEvent::Kind::PointerMove, point); }
  void Lift(Vec2 point, int pointer = 0) { Touch(InputEvent::Kind::PointerUp, point, pointer); }
  void Tap(Vec2 point) {
    Press(point);
    Lift(point);
  }

  Handle<Node> stage, screen, shown;
};

}  // namespace orehold
