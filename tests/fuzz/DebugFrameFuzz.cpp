// What a tool may send to the debug port: a stream of frames, each a length and a record. The stream is cut where the
// port would let go of the tool; each record that arrives whole must be read the way the main thread reads it, and
// must come out of writing and reading again the same, or be refused by the writer.

#include <fmt/core.h>

#include <cstring>
#include <memory>

#include "foundation/debug/CommandService.h"
#include "fuzz/Fuzz.h"
#include "fuzz/World.h"

using namespace orehold;
using namespace orehold::fuzz;
using ExtensionX::ByteStream;
using ExtensionX::CommandService;
using ExtensionX::SerializedData;
using ExtensionX::StreamError;

namespace {

std::vector<std::uint8_t> Written(const SerializedData& message) {
  ByteStream stream;
  message.WriteStreamData(stream);
  return stream.Bytes();
}

/// The framework log, which tells of each entry read, needs a running engine.
std::unique_ptr<World> world;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  world = std::make_unique<World>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at + 4 <= size;) {
    std::int32_t length = 0;
    std::memcpy(&length, data + at, sizeof length);
    at += sizeof length;
    if (length <= 0 || length > CommandService::kMaxFrame || static_cast<std::size_t>(length) > size - at) break;
    const std::span<const std::uint8_t> body(data + at, static_cast<std::size_t>(length));
    at += body.size();

    SerializedData message;
    try {
      message = CommandService::ReadMessage(body);
    } catch (const StreamError&) {
      break;
    }
    CommandService::MessageId(message);
    CommandService::CommandText(message);
    message.ToString();

    // Two keys that the writer would make alike are refused with a clear error, as no reader could take them.
    std::vector<std::uint8_t> once;
    try {
      once = Written(message);
    } catch (const StreamError&) {
      continue;
    }
    try {
      const std::vector<std::uint8_t> twice = Written(CommandService::ReadMessage(once));
      Expect(once == twice, "a record reads back as it was written");
    } catch (const StreamError& error) {
      Fail(fmt::format("a record that was written cannot be read back: {}", error.what()));
    }
  }
  for (const std::string& error : world->TakeErrors()) Fail(error);
  return 0;
}
