#pragma once

namespace orehold {

/// Which list a task belongs to.
enum class TaskState { None = 0, Daily = 1, Achievement = 2 };

}  // namespace orehold
