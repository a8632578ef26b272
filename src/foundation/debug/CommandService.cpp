#include "foundation/debug/CommandService.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>

#include "engine/resources/Resources.h"
#include "foundation/log/Log.h"
#include "foundation/utilities/FrameworkUtil.h"

namespace orehold::ExtensionX {
namespace {

using namespace std::chrono_literals;

/// How long a tool may leave a frame unread before it is let go.
constexpr timeval kSendPatience{0, 250'000};
constexpr int kAcceptPollMs = 100;

[[noreturn]] void ThrowSystemError(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

bool SendAll(int socket, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(sent));
  }
  return true;
}

bool ReceiveAll(int socket, std::span<std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t got = ::recv(socket, bytes.data(), bytes.size(), 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(got));
  }
  return true;
}

std::vector<std::optional<std::string>> SplitAtSpaces(const std::string& text) {
  std::vector<std::optional<std::string>> parts;
  std::size_t begin = 0;
  for (std::size_t space; (space = text.find(' ', begin)) != std::string::npos; begin = space + 1) {
    parts.emplace_back(text.substr(begin, space - begin));
  }
  parts.emplace_back(text.substr(begin));
  return parts;
}

}  // namespace

OREHOLD_TYPE(CommandService, Component);

void CommandService::Describe(TypeBuilder<CommandService>& type) {
  type.Field("_ip", &CommandService::_ip)
      .Field("_port", &CommandService::_port)
      .Field("_cache_size", &CommandService::_cache_size)
      .Field("_useDebugLog", &CommandService::_useDebugLog);
}

void CommandService::Initialize(bool /*useLocal*/) {
  // Whatever the caller asks, the port stays on the device: it asks for no credentials.
  _ip = "127.0.0.1";
  Scan();
  _evts[2] = [this](SerializedData& message) { RunCommand(message); };

  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socket < 0) ThrowSystemError("cannot make the debug port");
  const int reuse = 1;
  ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(_port));
  ::inet_pton(AF_INET, _ip.c_str(), &address.sin_addr);
  if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(socket, 1) != 0) {
    const int failure = errno;
    ::close(socket);
    errno = failure;
    ThrowSystemError("cannot listen on " + _ip + ":" + std::to_string(_port));
  }
  ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
  socklen_t length = sizeof address;
  ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  listeningPort = ntohs(address.sin_port);
  _serviceSocket = socket;

  Log::RegisterLogCallback(Bind(this, &CommandService::SendLog));
  _checkFlag = true;
  _checkThread = std::thread(&CommandService::CheckThread, this);
}

void CommandService::Scan() {
  Util::AddScan(Bind(this, [this](const TypeInfo& type, const Util::Assembly&) {
    for (const StaticMethodInfo& method : type.statics) {
      for (const std::any& mark : method.marks) {
        if (const auto* info = std::any_cast<CommandInfo>(&mark)) {
          m_commandMethod.insert_or_assign(info->Name(), CommandStruct{&method, *info});
        }
      }
    }
  }));
  Util::StartScan();
}

void CommandService::Update() {
  const std::scoped_lock lock(receiveLock);
  if (_receive.empty()) return;
  SerializedData message = std::move(_receive.front());
  _receive.pop_front();
  Guarded(Self(), [&] {
    if (const auto handler = _evts.find(MessageId(message)); handler != _evts.end()) handler->second(message);
  });
}

void CommandService::RunCommand(SerializedData& message) {
  const std::string text = CommandText(message);
  const std::vector<std::optional<std::string>> parts = SplitAtSpaces(text);
  const auto command = m_commandMethod.find(*parts.front());
  if (command == m_commandMethod.end()) return Log::Waring("无效命令:" + text);

  const StaticMethodInfo& method = *command->second.Method;
  std::vector<std::optional<std::string>> arguments(method.parameterCount);
  for (std::size_t i = 0; i < arguments.size() && i + 1 < parts.size(); ++i) arguments[i] = parts[i + 1];
  method.call(arguments);
}

void CommandService::SendLog(const std::string& condition, const std::string& stackTrace, LogKind type) {
  const std::scoped_lock lock(sendLock);
  const auto send = [&](const std::string& content) {
    SerializedData line;
    line.SetString("content", content);
    line.SetInt("type", static_cast<int>(type));
    SendLocked(line, 1);
  };
  send(condition + "\n");
  while (_cache.size() > static_cast<std::size_t>(std::max(_cache_size, 0))) _cache.pop_front();
  _cache.push_back({condition + "\n", static_cast<int>(type)});
  if (stackTrace.empty()) return;
  send(stackTrace + "\n");
  _cache.push_back({stackTrace + "\n", static_cast<int>(type)});
}

void CommandService::SendMessage(SerializedData& sd, int id) {
  const std::scoped_lock lock(sendLock);
  SendLocked(sd, id);
}

void CommandService::SendLocked(SerializedData& sd, int id) {
  sd.SetInt("id", id);
  if (_clientSocket < 0 || clientLost) return;
  ByteStream body;
  sd.WriteStreamData(body);
  ByteStream frame;
  Util::WriteInt(frame, static_cast<std::int32_t>(body.Bytes().size()));
  frame.Write(body.Bytes());
  if (!SendAll(_clientSocket, frame.Bytes())) {
    // A tool that has stopped reading, or gone, is let go; its receive thread sees the end and closes it.
    clientLost = true;
    ::shutdown(_clientSocket, SHUT_RDWR);
  }
}

bool CommandService::HasClient() {
  const std::scoped_lock lock(sendLock);
  return _clientSocket >= 0 && !clientLost;
}

SerializedData CommandService::ReadMessage(std::span<const std::uint8_t> datas) {
  ByteStream stream({datas.begin(), datas.end()});
  SerializedData message;
  message.ReadStreamData(stream);
  return message;
}

int CommandService::MessageId(const SerializedData& message) {
  for (const auto& [key, value] : message.Datas()) {
    if (key == "id") {
      const auto* id = std::get_if<std::int32_t>(&value.data);
      return id ? *id : 0;
    }
  }
  return 0;
}

std::string CommandService::CommandText(const SerializedData& message) {
  for (const auto& [key, value] : message.Datas()) {
    if (key == "command") {
      const auto* text = std::get_if<std::string>(&value.data);
      return text ? *text : std::string();
    }
  }
  return {};
}

void CommandService::CheckThread() {
  while (_checkFlag) {
    {
      std::unique_lock lock(sendLock);
      if (_clientSocket >= 0) {
        clientChanged.wait_for(lock, 2000ms, [this] { return _clientSocket < 0 || !_checkFlag; });
        continue;
      }
    }
    if (_currentThread.joinable()) _currentThread.join();

    pollfd waiting{_serviceSocket, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, kAcceptPollMs);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0 || !_checkFlag) continue;
    const int client = ::accept(_serviceSocket, nullptr, nullptr);
    if (client < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED) continue;
      break;
    }
    ::fcntl(client, F_SETFL, ::fcntl(client, F_GETFL) & ~O_NONBLOCK);
    ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &kSendPatience, sizeof kSendPatience);

    const std::scoped_lock lock(sendLock);
    _clientSocket = client;
    clientLost = false;
    _receiveFlag = true;
    _currentThread = std::thread(&CommandService::ReceiveThread, this, client);
    for (const LogData& entry : _cache) {
      SerializedData line;
      line.SetString("content", entry.Log);
      line.SetInt("type", entry.Type);
      SendLocked(line, 1);
    }
  }
  if (_currentThread.joinable()) _currentThread.join();
}

void CommandService::ReceiveThread(int client) {
  while (_receiveFlag) {
    std::array<std::uint8_t, 4> length{};
    if (!ReceiveAll(client, length)) break;
    ByteStream lengthStream({length.begin(), length.end()});
    const std::int32_t _dataLength = Util::ReadInt(lengthStream);
    if (_dataLength <= 0 || _dataLength > kMaxFrame) break;

    std::vector<std::uint8_t> body(static_cast<std::size_t>(_dataLength));
    if (!ReceiveAll(client, body)) break;
    try {
      SerializedData message = ReadMessage(body);
      const std::scoped_lock lock(receiveLock);
      _receive.push_back(std::move(message));
    } catch (const std::exception&) {
      break;
    }
  }
  const std::scoped_lock lock(sendLock);
  ForgetClientLocked();
}

void CommandService::ForgetClientLocked() {
  if (_clientSocket < 0) return;
  ::shutdown(_clientSocket, SHUT_RDWR);
  ::close(_clientSocket);
  _clientSocket = -1;
  clientChanged.notify_all();
}

void CommandService::Stop() {
  if (_serviceSocket < 0) return;
  _checkFlag = false;
  _receiveFlag = false;
  {
    const std::scoped_lock lock(sendLock);
    if (_clientSocket >= 0) {
      SerializedData goodbye;
      SendLocked(goodbye, 0);
      // Wakes the receive thread, which closes the connection.
      ::shutdown(_clientSocket, SHUT_RDWR);
    }
    clientChanged.notify_all();
  }
  if (_checkThread.joinable()) _checkThread.join();
  ::close(std::exchange(_serviceSocket, -1));
  Log::RemoveLogCallback(Bind(this, &CommandService::SendLog));
}

std::optional<std::map<std::string, std::string, std::less<>>> CommandService::LoadConfig(std::string_view file) {
  const std::optional<std::string> text = Resources::ReadFile(file);
  if (!text) return std::nullopt;
  std::string body = *text;
  std::erase(body, '\r');
  const auto first = body.find_first_not_of(" \t\n\v\f");
  body = first == std::string::npos ? "" : body.substr(first, body.find_last_not_of(" \t\n\v\f") - first + 1);

  std::map<std::string, std::string, std::less<>> settings;
  std::size_t begin = 0;
  while (begin <= body.size()) {
    std::size_t end = body.find('\n', begin);
    if (end == std::string::npos) end = body.size();
    const std::string line = body.substr(begin, end - begin);
    begin = end + 1;
    if (line.empty() || line.starts_with('#')) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::size_t next = line.find(':', colon + 1);
    settings.try_emplace(line.substr(0, colon),
                         line.substr(colon + 1, next == std::string::npos ? next : next - colon - 1));
  }
  return settings;
}

std::string CommandService::GetString(const std::map<std::string, std::string, std::less<>>& dic, std::string_view key,
                                      std::string defaultValue) {
  const auto found = dic.find(key);
  return found == dic.end() ? std::move(defaultValue) : found->second;
}

bool CommandService::GetBool(const std::map<std::string, std::string, std::less<>>& dic, std::string_view key,
                             bool defalutValue) {
  const auto found = dic.find(key);
  if (found == dic.end()) return defalutValue;
  std::string lower = found->second;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "true") return true;
  if (lower == "false") return false;
  return defalutValue;
}

int CommandService::GetInt(const std::map<std::string, std::string, std::less<>>& dic, std::string_view key,
                           int defaultValue) {
  const auto found = dic.find(key);
  if (found == dic.end()) return defaultValue;
  int value = 0;
  const std::string& text = found->second;
  const auto [end, error] = std::from_chars(text.data() + text.starts_with('+'), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

}  // namespace orehold::ExtensionX
