#pragma once

#include "engine/scene/Node.h"

namespace orehold {

/// One band of the mine's stack.
class BaseLine : public Component {
 public:
  /// Bands are stacked downwards in this order.
  int Index() const { return index; }

  /// In world units. The band's node is at its middle.
  virtual float Hight() const = 0;
  virtual void Init() = 0;

 protected:
  int index = 0;
};

}  // namespace orehold
