#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace orehold {

/// What a player could see now. Positions are pixels from the top left.
struct ScreenView {
  struct Label {
    std::string path;
    std::string text;
    Rect rect;
  };

  struct Control {
    std::string path;
    Rect rect;
    /// The texts on it, joined by spaces.
    std::string text;
    /// The operation that its template binds to a click.
    std::string calls;
    /// The placement key of a video button.
    std::string ad;
    bool interactable = false;
    /// Whether a tap at its middle gets to it.
    bool reachable = false;
  };

  struct Figure {
    std::string className;
    int hp = 0;
    int maxHp = 0;
    Vec2 at;
  };

  static ScreenView Capture();

  bool IsShowing(std::string_view panel) const;

  /// From the oldest to the newest.
  std::vector<std::string> panels;
  std::vector<Label> texts;
  std::vector<Control> controls;
  std::vector<Figure> creatures;
};

}  // namespace orehold
