/*
 * Runs a debug service on a local port and talks to it through DebugClient, as an outside tool
 * would. Log lines leave the service as framed key-value messages, and command frames come back,
 * are matched to the functions of TestCommands and leave their arguments in a static list. The
 * service works during engine frames, so tests that wait for an effect step the engine until it
 * shows. The fixture also collects the framework's warnings, which is how rejected commands become
 * visible.
 */
#include <thread>

#include "foundation/debug/CommandService.h"
#include "foundation/log/Log.h"
#include "support/DebugClient.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using namespace std::chrono_literals;
using ExtensionX::ByteStream;
using ExtensionX::CommandInfo;
using ExtensionX::CommandService;
using ExtensionX::SerializedData;
using testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

/// Commands that a tool may send to the tests.
struct TestCommands {
  static void Describe(TypeBuilder<TestCommands>& type) {
    type.Static("Echo", &TestCommands::Echo, CommandInfo("echo", "repeats two words"))
        .Static("Fail", &TestCommands::Fail, CommandInfo("fail"));
  }

  // The optional first word tells a missing argument from an empty one: "echo" alone records
  // "(none)|", while "echo" followed by two spaces and "b" records "|b". A missing second word
  // simply becomes an empty string.
  static void Echo(std::optional<std::string> first, const std::string& second) {
    heard.push_back(first.value_or("(none)") + "|" + second);
  }
  static void Fail() { throw std::runtime_error("the command broke"); }

  // Static because the commands are static functions. It outlives a single test, so the fixture's
  // constructor clears it.
  static inline std::vector<std::string> heard;
};

OREHOLD_TYPE(TestCommands, void);

Bytes Body(const SerializedData& data) {
  ByteStream stream;
  data.WriteStreamData(stream);
  return stream.Bytes();
}

// The id 2 marks a message as a command. Messages with another id, or with the id stored as text,
// are passed over.
Bytes Command(const std::string& text) {
  SerializedData data;
  data.SetString("command", text);
  data.SetInt("id", 2);
  return Body(data);
}

std::string Content(const Bytes& body) { return CommandService::ReadMessage(body).GetString("content"); }

class DebugPort : public EngineTest {
 protected:
  DebugPort() {
    TestCommands::heard.clear();
    Log::SetEnabledWaring(true);
    Log::SetLogCallback(true);
    // The callback takes its own shared pointer to the list, so the list stays alive for as long
    // as the callback is registered, even past the fixture. The member is already initialised
    // here, since default member initialisers run before the constructor body.
    Log::RegisterLogCallback([warnings = warnings](const std::string& line, const std::string&, LogKind kind) {
      // Cuts off the time: from "[14:05:09] [Warring] x" the search finds the first "] [", and two
      // characters further on the kept part "[Warring] x" begins.
      if (kind == LogKind::Warning) warnings->push_back(line.substr(line.find("] [") + 2));
    });
    service = Spawn("{}")->AddComponent<CommandService>();
    // Port 0 lets the system choose a free port, so test runs cannot collide. Clients must ask
    // ListeningPort for the real number.
    service->SetPort(0);
    service->SetCacheSize(2);
    service->Initialize(false);
  }

  int Port() const { return service->ListeningPort(); }

  /// A tool that the service has taken.
  std::unique_ptr<DebugClient> Connect(int receiveBuffer = 0) {
    auto client = std::make_unique<DebugClient>(Port(), receiveBuffer);
    // A connection is taken during a frame, so the engine has to step before the service reports a
    // client.
    EXPECT_TRUE(StepUntil([&] { return service->HasClient(); }));
    return client;
  }

  Handle<CommandService> service;
  std::shared_ptr<std::vector<std::string>> warnings = std::make_shared<std::vector<std::string>>();
};

TEST_F(DebugPort, ReplaysTheRecentLinesInTheDocumentedBytes) {
  service->SendLog("old", "", LogKind::Log);
  service->SendLog("older", "", LogKind::Log);
  service->SendLog("ab", "", LogKind::Log);
  service->SendLog("failed", "at the castle", LogKind::Error);

  DebugClient client(Port());
  std::vector<std::string> replay;
  // Of the four logs the oldest has fallen out of the cache. The error fills two frames, its text
  // and then its stack trace, so three logs give four frames.
  for (int i = 0; i < 4; ++i) replay.push_back(Content(client.ReceiveFrame().value()));
  EXPECT_THAT(replay, ElementsAre("older\n", "ab\n", "failed\n", "at the castle\n"));
  EXPECT_EQ(client.ReceiveFrame(200ms), std::nullopt);

  service->SendLog("ab", "", LogKind::Log);
  // Compares the raw frame instead of decoding it. A change in field order or integer width would
  // still pass a round trip through ReadMessage, but it would break tools that read the bytes
  // themselves.
  const Bytes expected = {3, 0, 0, 0, 6,   0,   0,    0, 7, 0, 0, 0, 'c', 'o', 'n', 't', 'e', 'n', 't',
                          3, 0, 0, 0, 'a', 'b', '\n', 1, 0, 0, 0, 4, 0,   0,   0,   't', 'y', 'p', 'e',
                          3, 0, 0, 0, 1,   0,   0,    0, 2, 0, 0, 0, 'i', 'd', 1,   0,   0,   0};
  ASSERT_EQ(expected.size(), 56u);
  EXPECT_EQ(client.ReceiveFrame(), expected);
}

TEST_F(DebugPort, ForwardsTheFrameworkLogAlsoFromOtherThreads) {
  const auto client = Connect();
  // The worker has ended before the frame runs, so a single Step is enough to pass its line on.
  std::thread([] { Log::Waring("from a worker"); }).join();
  Step();
  const std::optional<Bytes> frame = client->ReceiveFrame();
  ASSERT_TRUE(frame);
  EXPECT_THAT(Content(*frame), testing::EndsWith("[Warring] from a worker\n"));
  EXPECT_EQ(CommandService::ReadMessage(*frame).GetInt("type"), static_cast<int>(LogKind::Warning));
}

TEST_F(DebugPort, RunsOneCommandAFrameWithItsWordsAsArguments) {
  EXPECT_EQ(service->Commands().at("echo").Info.Help(), "repeats two words");
  DebugClient client(Port());
  // Words beyond the two parameters are dropped, so "echo a b c" is heard as "a|b". The unknown
  // name and the empty text reach no function and end up as warnings.
  for (const char* text : {"echo a b c", "echo", "echo  b", "nope 1", ""}) client.SendFrame(Command(text));
  SerializedData other;
  other.SetString("command", "echo dropped");
  other.SetInt("id", 7);
  client.SendFrame(Body(other));
  client.SendFrame(Command("echo last"));

  ASSERT_TRUE(StepUntil([] { return !TestCommands::heard.empty(); }));
  // All seven frames were sent before the first step, yet just one command has run. A burst from a
  // tool is spread over frames.
  EXPECT_EQ(TestCommands::heard.size(), 1u) << "one message a frame";
  // Waiting for the fourth entry shows that the message with id 7 was skipped without holding up
  // the one behind it.
  ASSERT_TRUE(StepUntil([] { return TestCommands::heard.size() == 4; }));
  EXPECT_THAT(TestCommands::heard, ElementsAre("a|b", "(none)|", "|b", "last|"));
  EXPECT_THAT(*warnings, ElementsAre("[Warring] 无效命令:nope 1", "[Warring] 无效命令:"));
}

TEST_F(DebugPort, ReportsAFailingCommandAndGoesOn) {
  DebugClient client(Port());
  client.SendFrame(Command("fail"));
  client.SendFrame(Command("echo after"));
  ASSERT_TRUE(StepUntil([] { return !TestCommands::heard.empty(); }));
  // The exception ends in the error log and not in the frame loop, so the command queued after it
  // still runs.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("the command broke")));
}

TEST_F(DebugPort, RefusesAMessageThatCannotBeWrittenAndSendsTheNext) {
  const auto client = Connect();
  SerializedData unwritable;
  unwritable.SetString("a%1", "x");
  unwritable.SetString("a,", "y");
  // The message must fail before any of it reaches the socket. A partial frame would shift the
  // stream, and the client could not read "after" as the next frame.
  EXPECT_THROW(service->SendMessage(unwritable, 3), ExtensionX::StreamError);
  SerializedData next;
  next.SetString("content", "after");
  service->SendMessage(next, 3);
  const std::optional<Bytes> frame = client->ReceiveFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(Content(*frame), "after");
}

TEST_F(DebugPort, TakesAnIdOrCommandOfAnotherTypeForNone) {
  DebugClient client(Port());
  SerializedData textId;
  // The text "2" does not count as the number 2, so this message is ignored without a warning. The
  // one below has a valid id but a numeric command, which reads as an empty name and gives the
  // single warning.
  textId.SetString("id", "2");
  textId.SetString("command", "echo dropped");
  client.SendFrame(Body(textId));
  SerializedData numberCommand;
  numberCommand.SetInt("command", 5);
  numberCommand.SetInt("id", 2);
  client.SendFrame(Body(numberCommand));
  client.SendFrame(Command("echo after"));

  ASSERT_TRUE(StepUntil([] { return !TestCommands::heard.empty(); }));
  EXPECT_THAT(TestCommands::heard, ElementsAre("after|"));
  EXPECT_THAT(*warnings, ElementsAre("[Warring] 无效命令:"));
}

TEST_F(DebugPort, ServesTheNextToolOnlyWhenTheFirstHasGone) {
  service->SendLog("kept", "", LogKind::Log);
  auto first = std::make_unique<DebugClient>(Port());
  ASSERT_TRUE(first->ReceiveFrame());
  DebugClient second(Port());
  // The second tool can connect while the first is served, but it gets nothing. When the first one
  // leaves, the second receives the cached line from the start.
  EXPECT_EQ(second.ReceiveFrame(300ms), std::nullopt);
  first.reset();
  const std::optional<Bytes> replay = second.ReceiveFrame();
  ASSERT_TRUE(replay);
  EXPECT_EQ(Content(*replay), "kept\n");
}

TEST_F(DebugPort, LetsGoOfAToolThatSendsAnEmptyOversizedOrBrokenFrame) {
  const Bytes empty = {0, 0, 0, 0}, oversized = {0x01, 0x00, 0x10, 0x00}, negative = {0xFF, 0xFF, 0xFF, 0xFF};
  const Bytes broken = {4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F};
  // Each client is destroyed at the end of its round, which frees the one place for the next.
  // After all four refusals the service must still take a well-behaved tool.
  for (const Bytes& bytes : {empty, oversized, negative, broken}) {
    DebugClient client(Port());
    client.SendBytes(bytes);
    EXPECT_TRUE(client.IsClosedByPeer());
  }
  DebugClient next(Port());
  next.SendFrame(Command("echo still"));
  EXPECT_TRUE(StepUntil([] { return !TestCommands::heard.empty(); }));
}

TEST_F(DebugPort, DropsAToolThatStopsReadingAndTheGameGoesOn) {
  const auto stalled = Connect(4096);
  const std::string longLine(64 * 1024, 'x');
  const auto start = std::chrono::steady_clock::now();
  // 200 lines of 64 KiB are 12.5 MiB, far more than a client with a 4096-byte receive buffer that
  // reads nothing can take in. The limit of 3 s covers the whole loop, so the service may not wait
  // anew for each line.
  for (int i = 0; i < 200; ++i) service->SendLog(longLine, "", LogKind::Log);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  EXPECT_FALSE(service->HasClient());
  EXPECT_TRUE(stalled->IsClosedByPeer());

  DebugClient next(Port());
  EXPECT_TRUE(next.ReceiveFrame());
}

TEST_F(DebugPort, SaysGoodbyeAndStopsPromptlyWhenDestroyed) {
  const auto client = Connect();
  const auto start = std::chrono::steady_clock::now();
  Destroy(Handle(&service->GetNode()));
  // The destruction is carried out during this step, and the time limit includes it, so closing
  // the service may not hang on its connection.
  Step();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  const std::optional<Bytes> goodbye = client->ReceiveFrame();
  ASSERT_TRUE(goodbye);
  // The goodbye carries id 0. The fallback of -1 keeps a message without an id from passing as
  // one.
  EXPECT_EQ(CommandService::ReadMessage(*goodbye).GetInt("id", -1), 0);
  EXPECT_TRUE(client->IsClosedByPeer());
}

TEST_F(DebugPort, RefusesAPortThatIsTaken) {
  const Handle<CommandService> other = Spawn("{}")->AddComponent<CommandService>();
  other->SetPort(Port());
  EXPECT_THROW(other->Initialize(true), std::runtime_error);
}

TEST_F(DebugPort, ReadsASettingsText) {
  // Blank lines, comments and "bad", which has no colon, are skipped. A repeated key keeps its
  // first value, so port is 10086 and not 1. A value ends at the next colon, so "a:b" is read as
  // "a".
  Resources::Provide("Debug/settings.txt", "\r\n# comment\r\nport:10086\r\nport:1\r\nflag:True\r\nbad\r\nname:a:b\r\n");
  const auto settings = CommandService::LoadConfig("Debug/settings.txt");
  ASSERT_TRUE(settings);
  EXPECT_EQ(CommandService::GetInt(*settings, "port", 0), 10086);
  EXPECT_TRUE(CommandService::GetBool(*settings, "flag", false));
  EXPECT_EQ(CommandService::GetString(*settings, "name", ""), "a");
  // "a" is not a number, so the caller's fallback is returned.
  EXPECT_EQ(CommandService::GetInt(*settings, "name", 5), 5);
  EXPECT_FALSE(settings->contains("bad"));
  EXPECT_EQ(CommandService::LoadConfig("Debug/missing.txt"), std::nullopt);
}

}  // namespace
}  // namespace orehold
