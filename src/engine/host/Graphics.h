#pragma once

#include "engine/drawing/Picture.h"

namespace orehold {

class DrawList;

/// What turns a draw list into pixels.
class Graphics {
 public:
  virtual ~Graphics() = default;

  /// Draws the frame and puts it in front of the player.
  virtual void Show(const DrawList& list) = 0;
  /// Draws the frame and hands it back instead.
  virtual Picture Capture(const DrawList& list) = 0;
};

}  // namespace orehold
