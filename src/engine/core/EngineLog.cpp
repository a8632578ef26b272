/*
 * Each helper wraps its text in a LogEntry for WriteLog, which hands it to the running game or,
 * when there is none, prints it to standard error.
 */
#include "engine/core/EngineLog.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/Runtime.h"
#include "engine/types/TypeBuilder.h"

namespace orehold {

OREHOLD_ENUM(LogKind, Error, Assert, Warning, Log, Exception);

std::string_view NameOf(LogKind kind) { return EnumName(kind); }

void WriteLog(const LogEntry& entry) {
  if (Runtime::Exists()) {
    Runtime::Current().Report(entry);
  } else {
    fmt::print(stderr, "{}: {}\n", NameOf(entry.kind), entry.text);
  }
}

void LogInfo(std::string text) { WriteLog({LogKind::Log, std::move(text), {}}); }
void LogWarning(std::string text) { WriteLog({LogKind::Warning, std::move(text), {}}); }
void LogError(std::string text) { WriteLog({LogKind::Error, std::move(text), {}}); }

void LogException(const std::exception& error, AnyHandle source) {
  // An absent source must leave here, since the next line dereferences its object. That is also
  // the default argument's path, and stackTrace stays empty.
  if (!source) return WriteLog({LogKind::Exception, error.what(), {}});
  const std::string where = source.GetObject()->LogName();
  WriteLog({LogKind::Exception, fmt::format("{} (in {})", error.what(), where), where});
}

}  // namespace orehold
