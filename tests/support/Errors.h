#pragma once

#include <string>
#include <vector>

#include "engine/core/EngineLog.h"

namespace orehold {

/// The texts of those lines that tell of a failure.
inline std::vector<std::string> ErrorsIn(const std::vector<LogEntry>& log) {
  std::vector<std::string> errors;
  for (const LogEntry& entry : log) {
    if (entry.IsFailure()) errors.push_back(entry.text);
  }
  return errors;
}

}  // namespace orehold
