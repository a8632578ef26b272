/*
 * Connects to a port on the loopback address and exchanges frames, each a four-byte length, lowest
 * byte first, followed by the body. Sending and receiving share one socket, which is -1 once
 * closed. Waits are bounded by a deadline, and a failed receive shows in the return value.
 */
#include "support/DebugClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace orehold {

DebugClient::DebugClient(int port, int receiveBuffer) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
  // Set before connecting, because TCP agrees on its window scaling during the handshake. Zero
  // keeps the system's default size.
  if (receiveBuffer > 0) ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ADD_FAILURE() << "cannot connect to port " << port;
  }
}

DebugClient::~DebugClient() { Close(); }

void DebugClient::Close() {
  if (socket >= 0) ::close(socket);
  socket = -1;
}

void DebugClient::SendBytes(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // The kernel may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
    // closed connection into an error instead of a SIGPIPE that would end the test process.
    const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes = bytes.subspan(static_cast<std::size_t>(sent));
  }
}

void DebugClient::SendFrame(std::span<const std::uint8_t> body) {
  const auto length = static_cast<std::uint32_t>(body.size());
  // A body of 300 bytes gets the prefix 44, 1, 0, 0.
  const std::uint8_t prefix[] = {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                                 static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
  SendBytes(prefix);
  SendBytes(body);
}

bool DebugClient::ReceiveExactly(std::span<std::uint8_t> bytes, std::chrono::steady_clock::time_point until) {
  while (!bytes.empty()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd waiting{socket, POLLIN, 0};
    // The time left is tested first, since poll waits without limit on a negative timeout. After a
    // false result some bytes may already be consumed, so the stream can no longer be read frame
    // by frame.
    if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0) return false;
    const ssize_t got = ::recv(socket, bytes.data(), bytes.size(), 0);
    if (got <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(got));
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> DebugClient::ReceiveFrame(std::chrono::milliseconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  std::uint8_t prefix[4];
  // Prefix and body share one deadline. A length of zero yields an empty body, which differs from
  // no frame.
  if (!ReceiveExactly(prefix, until)) return std::nullopt;
  const std::uint32_t length =
      prefix[0] | prefix[1] << 8 | prefix[2] << 16 | static_cast<std::uint32_t>(prefix[3]) << 24;
  std::vector<std::uint8_t> body(length);
  if (!ReceiveExactly(body, until)) return std::nullopt;
  return body;
}

bool DebugClient::IsClosedByPeer(std::chrono::milliseconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  std::vector<std::uint8_t> drained(1 << 16);
  while (std::chrono::steady_clock::now() < until) {
    pollfd waiting{socket, POLLIN, 0};
    if (::poll(&waiting, 1, 50) <= 0) continue;
    // Bytes still queued are read and dropped, because recv reports the end only after them.
    const ssize_t got = ::recv(socket, drained.data(), drained.size(), 0);
    if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) return true;
  }
  return false;
}

}  // namespace orehold
