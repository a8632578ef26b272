#include "engine/scene/Component.h"

namespace orehold {

/// A marker that scenes may attach. It does nothing.
class ReflectionTool : public Component {};

OREHOLD_TYPE(ReflectionTool, Component);

}  // namespace orehold
