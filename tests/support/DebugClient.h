#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orehold {

/// A tool on the loopback address that speaks in length-prefixed frames, as the debug port does.
class DebugClient {
 public:
  /// Fails the test when nothing listens on the port.
  explicit DebugClient(int port, int receiveBuffer = 0);
  DebugClient(const DebugClient&) = delete;
  DebugClient& operator=(const DebugClient&) = delete;
  ~DebugClient();

  /// The length and then the bytes.
  void SendFrame(std::span<const std::uint8_t> body);
  void SendBytes(std::span<const std::uint8_t> bytes);
  /// The body of the next frame; none when the connection has ended or nothing came in time.
  std::optional<std::vector<std::uint8_t>> ReceiveFrame(std::chrono::milliseconds patience = std::chrono::seconds(5));
  /// Whether the other side has closed the connection, waiting for it at most that long.
  bool IsClosedByPeer(std::chrono::milliseconds patience = std::chrono::seconds(5));
  void Close();

 private:
  bool ReceiveExactly(std::span<std::uint8_t> bytes, std::chrono::steady_clock::time_point until);

  int socket = -1;
};

}  // namespace orehold
