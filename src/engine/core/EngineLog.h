#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace orehold {

enum class LogKind { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

std::string_view NameOf(LogKind kind);

struct LogEntry {
  LogKind kind = LogKind::Log;
  std::string text;
  /// Where an exception was caught: the component and its node.
  std::string stackTrace;

  bool IsFailure() const { return kind != LogKind::Warning && kind != LogKind::Log; }
};

/// Writes to the engine's log: the host and Runtime::logged, or standard error when no game runs. Main thread only.
void WriteLog(const LogEntry& entry);
void LogInfo(std::string text);
void LogWarning(std::string text);
void LogError(std::string text);
void LogException(const std::exception& error, AnyHandle source = {});

/// Runs `action`. What it throws is logged against `source`, and the frame goes on.
template <class Action>
void Guarded(AnyHandle source, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    LogException(error, source);
  }
}

}  // namespace orehold
