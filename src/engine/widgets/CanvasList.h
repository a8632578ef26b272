#pragma once

#include <vector>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Pointer.h"

namespace orehold {

/// The enabled canvases. It keeps them in place, and finds what a touch reaches among them.
class CanvasList : public Object {
 public:
  CanvasList();

  void Add(Canvas& canvas) { canvases.push_back(canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases, Handle(&canvas)); }

  /// The top-most graphic that takes a touch at this point, of those that `accept` allows.
  Handle<Graphic> Raycast(Vec2 screenPoint, bool (*accept)(const Graphic&) = nullptr) const;

 private:
  std::vector<Handle<Canvas>> canvases;
};

}  // namespace orehold
