#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/scene/Component.h"
#include "foundation/debug/CommandInfo.h"
#include "foundation/streams/SerializedData.h"

namespace orehold::ExtensionX {

/// The debug port: one tool on the device itself connects over TCP, hears every line of the framework log, the recent
/// ones first, and sends commands that run on the main thread, one a frame.
///
/// A frame is a little-endian length and a SerializedData whose "id" tells its kind: 1 a log line ("content" and
/// "type"), 0 goodbye, 2 a command from the tool ("command": the name and its arguments, parted by spaces).
///
/// It listens on the loopback address only. A tool that sends more than a mebibyte at once, stops reading or vanishes
/// is let go, and the next one may connect.
class CommandService : public Component {
 public:
  struct LogData {
    std::string Log;
    int Type = 0;
  };

  struct CommandStruct {
    const StaticMethodInfo* Method = nullptr;
    CommandInfo Info;
  };

  /// The largest frame that a tool may send.
  static constexpr std::int32_t kMaxFrame = 1 << 20;

  static void Describe(TypeBuilder<CommandService>& type);

  CommandService() = default;
  CommandService(const CommandService&) = delete;
  CommandService& operator=(const CommandService&) = delete;

  /// Listens on the loopback address whatever `useLocal` says. Throws when the port is taken.
  void Initialize(bool useLocal);

  /// Forwards a line of the framework log, and keeps it for the next tool.
  void SendLog(const std::string& condition, const std::string& stackTrace, LogKind type);
  /// Sends nothing without a tool. Throws a StreamError for a message that cannot be written, as two of its keys
  /// would be written alike.
  void SendMessage(SerializedData& sd, int id);
  static SerializedData ReadMessage(std::span<const std::uint8_t> datas);
  /// The kind of a received message: its integer "id"; 0 when it has none, or an entry of another type under that key.
  static int MessageId(const SerializedData& message);
  /// The command of a message of kind 2; empty when it has none, or an entry of another type under that key.
  static std::string CommandText(const SerializedData& message);
  void DebugLog(std::string_view /*o*/) {}

  const std::string& Ip() const { return _ip; }
  void SetIp(std::string value) { _ip = std::move(value); }
  /// 0 lets the system choose; ListeningPort tells which.
  int Port() const { return _port; }
  void SetPort(int value) { _port = value; }
  int ListeningPort() const { return listeningPort; }
  int CacheSize() const { return _cache_size; }
  void SetCacheSize(int value) { _cache_size = value; }
  bool UseDebugLog() const { return _useDebugLog; }
  void SetUseDebugLog(bool value) { _useDebugLog = value; }

  /// Whether a tool is connected and has had the replay.
  bool HasClient();

  const std::map<std::string, CommandStruct, std::less<>>& Commands() const { return m_commandMethod; }

  /// A settings text of "key:value" lines, "#" opening a comment. No map when there is no such resource.
  static std::optional<std::map<std::string, std::string, std::less<>>> LoadConfig(std::string_view file);
  static std::string GetString(const std::map<std::string, std::string, std::less<>>& dic, std::string_view key,
                               std::string defaultValue);
  static bool GetBool(const std::map<std::string, std::string, std::less<>>& dic, std::string_view key,
                      bool defalutValue);
  static int GetInt(const std::map<std::string, std::string, std::less<>>& dic, std::string_view key, int defaultValue);

 private:
  void Update() override;
  void OnDestroy() override { Stop(); }

  void Scan();
  void RunCommand(SerializedData& message);
  void CheckThread();
  void ReceiveThread(int client);
  void Stop();
  /// With `sendLock` held.
  void SendLocked(SerializedData& sd, int id);
  void ForgetClientLocked();

  int _serviceSocket = -1;
  int _clientSocket = -1;
  /// The client's sends failed; its receive thread closes it.
  bool clientLost = false;
  std::thread _checkThread;
  std::thread _currentThread;
  std::string _ip = "127.0.0.1";
  int _port = 10086;
  int listeningPort = 0;
  int _cache_size = 1024;
  std::atomic<bool> _checkFlag = true;
  std::atomic<bool> _receiveFlag = true;
  bool _useDebugLog = false;
  std::deque<LogData> _cache;
  std::map<int, std::function<void(SerializedData&)>> _evts;
  std::deque<SerializedData> _receive;
  std::map<std::string, CommandStruct, std::less<>> m_commandMethod;

  /// Guards `_receive`. It may be held while `sendLock` is taken, never the other way round.
  std::mutex receiveLock;
  /// Guards the client, the cache and the bytes of a frame on their way out.
  std::mutex sendLock;
  std::condition_variable clientChanged;
};

}  // namespace orehold::ExtensionX
