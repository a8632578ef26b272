/*
 * Stamps each message with the local time, hands it to the listeners and writes it to a file.
 * Lines printed on the main thread go out at once, while those from other threads queue under a
 * mutex until the input phase or Destroy emits them. After Initialize, lines are cached while no
 * file is open, and the next line after opening writes out what the cache still holds. The static
 * functions of Log all work on one LogState per run.
 */
#include "foundation/log/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "foundation/utilities/Util.h"

namespace orehold::ExtensionX {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // cannot loop forever.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::ptrdiff_t CountCharacters(std::string_view utf8) {
  // Continuation bytes in UTF-8 have the form 10xxxxxx and are left out, so a two-byte letter
  // counts as one.
  return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

/// All that the log knows during one run.
class LogState : public Object {
 public:
  struct Message {
    std::string tag, text;
    LogKind kind = LogKind::Log;
    /// Only what is captured from the engine has one, be it empty.
    std::optional<std::string> stackTrace;
  };

  LogState() {
    Runtime::Current().On(Phase::Input).Add(Bind(this, &LogState::EmitWaiting));
    current = this;
  }
  ~LogState() override { current = nullptr; }

  /// The log of this run, which other threads reach without touching the run's table of services.
  static inline std::atomic<LogState*> current = nullptr;

  void Post(Message message) {
    // A line from the main thread can therefore overtake one that another thread queued earlier.
    if (std::this_thread::get_id() == mainThread) return Emit(message);
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(message));
  }

  void EmitWaiting() {
    std::unique_lock lock(mutex);
    const std::vector<Message> arrived = std::exchange(waiting, {});
    // Emit takes the same mutex to copy the listeners, so holding it any longer would deadlock.
    lock.unlock();
    for (const Message& message : arrived) Emit(message);
  }

  // The receiver keeps the name that the rest of the game knows it by.
  void _LogMessageReceive(const LogEntry& entry) {  // NOLINT(bugprone-reserved-identifier)
    if (entry.IsFailure()) Emit({std::string(NameOf(entry.kind)), entry.text, entry.kind, entry.stackTrace});
  }

  void OpenFile() {
    const LocalTime::Fields now = Time::Local().Split();
    // Maps 0 to 12, 12 to 12 and 15 to 3.
    const int hourOfTwelve = (now.hour + 11) % 12 + 1;
    // The name is changed in place, so a second opening finds no placeholders left, reuses the
    // path and replaces the earlier file.
    ReplaceAll(_logFileName, "name", kProductName);
    ReplaceAll(_logFileName, "T",
               fmt::format("{:02}_{}_{}_{:02}_{:02}", now.year % 100, now.month, now.day, hourOfTwelve, now.minute));
    const std::string path = Runtime::Current().host.dataFolder + "/" + _logFileName;
    std::filesystem::remove(path);
    _writeStream.open(path, std::ios::binary);
    if (!_writeStream) throw std::runtime_error("cannot create the log file " + path);
  }

  /// Guards the listeners and the waiting lines.
  std::mutex mutex;
  std::vector<Log::Listener> _logCallback;
  std::string _logFileName = "name_game_log_T.txt";
  std::ofstream _writeStream;
  bool _initialize = false;
  // Since C++20 a default-made atomic holds false or zero, so all of these start switched off.
  std::atomic<bool> _enabled_info, _enabled_waring, _enabled_error, _log_callback, _use_ulog;
  std::atomic<int> _cache_size;

 private:
  void Emit(const Message& message) {
    const LocalTime::Fields now = Time::Local().Split();
    const std::string line =
        fmt::format("[{:02}:{:02}:{:02}] [{}] {}", now.hour, now.minute, now.second, message.tag, message.text);
    if (_log_callback) {
      for (const Log::Listener& listener : Listeners()) listener(line, message.stackTrace.value_or(""), message.kind);
    }
    // Listeners need only their own switch; the cache and the file need Initialize or an open
    // file.
    if (!_initialize && !_writeStream.is_open()) return;

    // The check comes before the new line is added. With a limit of 100, a cache of 101 characters
    // is dropped whole, while one of 100 stays and grows past the limit. At 0 only the latest
    // message is kept.
    if (CountCharacters(_cache) > _cache_size) _cache.clear();
    _cache += line + '\n';
    if (message.stackTrace) _cache += *message.stackTrace + '\n';
    if (_writeStream.is_open()) _writeStream << std::exchange(_cache, {}) << std::flush;
  }

  std::vector<Log::Listener> Listeners() {
    // The caller loops over a copy, so a listener may add or remove listeners while it runs.
    const std::scoped_lock lock(mutex);
    return _logCallback;
  }

  // Taken when the state is created, which is why the main thread has to use the log first.
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<Message> waiting;
  std::string _cache;
};

LogState& State() {
  LogState* const state = LogState::current;
  return state ? *state : Service<LogState>();
}

}  // namespace

void Log::Info(std::string_view obj, AnyHandle target) {
  if (EnabledInfo()) Print(obj, target, "Info", {}, {}, LogKind::Log);
}

void Log::Waring(std::string_view obj, AnyHandle target) {
  if (EnabledWaring()) Print(obj, target, "Warring", {}, {}, LogKind::Warning);
}

void Log::Error(std::string_view obj, AnyHandle target) {
  if (EnabledError()) Print(obj, target, "Error", {}, {}, LogKind::Error);
}

// Levels are not checked here, so a direct call prints even when they are all off. The target and
// the colours are ignored.
void Log::Print(std::string_view obj, AnyHandle, std::string_view tag, std::string_view, std::string_view,
                LogKind type) {
  State().Post({std::string(tag), std::string(obj), type});
}

void Log::RegisterLogCallback(Listener callback) {
  const std::scoped_lock lock(State().mutex);
  State()._logCallback.push_back(std::move(callback));
}

void Log::RemoveLogCallback(const Listener& callback) {
  const std::scoped_lock lock(State().mutex);
  std::vector<Listener>& listeners = State()._logCallback;
  if (const auto found = std::ranges::find(listeners, callback); found != listeners.end()) listeners.erase(found);
}

void Log::Initialize() {
  if (std::exchange(State()._initialize, true)) return;
  Runtime::Current().logged.Add(Bind(&State(), &LogState::_LogMessageReceive));
}

void Log::Destroy() {
  if (!State()._initialize) return;
  // Queued lines must go out before the file closes, or they would miss it.
  State().EmitWaiting();
  Runtime::Current().logged.RemoveAllOf(&State());
  SetWriteLog(false);
}

bool Log::WriteLog() { return State()._writeStream.is_open(); }

void Log::SetWriteLog(bool value) {
  if (value == WriteLog()) return;
  if (value) {
    State().OpenFile();
  } else {
    State()._writeStream.close();
  }
}

const std::string& Log::LogFileName() { return State()._logFileName; }
void Log::SetLogFileName(std::string value) { State()._logFileName = std::move(value); }
bool Log::EnabledInfo() { return State()._enabled_info; }
void Log::SetEnabledInfo(bool value) { State()._enabled_info = value; }
bool Log::EnabledWaring() { return State()._enabled_waring; }
void Log::SetEnabledWaring(bool value) { State()._enabled_waring = value; }
bool Log::EnabledError() { return State()._enabled_error; }
void Log::SetEnabledError(bool value) { State()._enabled_error = value; }
bool Log::LogCallback() { return State()._log_callback; }
void Log::SetLogCallback(bool value) { State()._log_callback = value; }
int Log::CacheSize() { return State()._cache_size; }
void Log::SetCacheSize(int value) { State()._cache_size = value; }
bool Log::UseUlog() { return State()._use_ulog; }
void Log::SetUseUlog(bool value) { State()._use_ulog = value; }

}  // namespace orehold::ExtensionX
