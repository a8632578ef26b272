#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace orehold {
namespace ExtensionX {

/// The framework's log: stamped lines for listeners and for a file, the engine's errors among them. Every level is off
/// until it is switched on.
///
/// Once the main thread has used it, any thread may print and may add or remove a listener. A line from another thread
/// waits for the start of the next frame, so listeners only ever run on the main thread.
class Log {
 public:
  /// Takes the line, its stack trace and its kind.
  using Listener = Callback<const std::string&, const std::string&, LogKind>;

  static void Info(std::string_view obj, AnyHandle target = {});
  static void Waring(std::string_view obj, AnyHandle target = {});
  static void Error(std::string_view obj, AnyHandle target = {});
  static void Debug(std::string_view /*obj*/, AnyHandle /*target*/ = {}) {}
  static void Print(std::string_view obj, AnyHandle target, std::string_view tag, std::string_view tagColor,
                    std::string_view contentColor, LogKind type);

  static void RegisterLogCallback(Listener callback);
  static void RemoveLogCallback(const Listener& callback);

  /// Starts the cache and the capture of the engine's errors, once in a run.
  static void Initialize();
  /// Ends the capture and closes the file.
  static void Destroy();

  static bool WriteLog();
  /// Opens a fresh file in the data folder, or closes it. Throws when the file cannot be made.
  static void SetWriteLog(bool value);
  /// "name" stands for the product's name and "T" for the time at which the file is first opened.
  static const std::string& LogFileName();
  static void SetLogFileName(std::string value);

  static bool EnabledInfo();
  static void SetEnabledInfo(bool value);
  static bool EnabledWaring();
  static void SetEnabledWaring(bool value);
  static bool EnabledError();
  static void SetEnabledError(bool value);
  /// Whether the listeners are called.
  static bool LogCallback();
  static void SetLogCallback(bool value);
  /// The number of characters beyond which the cache starts afresh.
  static int CacheSize();
  static void SetCacheSize(int value);
  static bool UseUlog();
  static void SetUseUlog(bool value);
};

}  // namespace ExtensionX

using ExtensionX::Log;

}  // namespace orehold
