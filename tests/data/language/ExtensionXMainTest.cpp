/*
 * Boots the language component from a scene text and drives it from outside through its command
 * port. Boot spawns the component with two languages, Command packs a text into bytes for the
 * port, and Language reads the result from the shared I18NMgr. A sent command takes effect while
 * the engine is stepped, so the test waits with StepUntil before it looks at the language.
 */
#include "data/language/ExtensionXMain.h"
#include "data/language/I18NMgr.h"
#include "foundation/debug/CommandService.h"
#include "foundation/log/Log.h"
#include "support/DebugClient.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using ExtensionX::ByteStream;
using ExtensionX::CommandService;
using ExtensionX::SerializedData;

class Bootstrap : public EngineTest {
 protected:
  Bootstrap() {
    Provide("Language/Plain", "{type: LanguageData, _languageAssetDatas: [{_key: 确定, _value: 好}]}");
    Provide("Language/English", "{type: LanguageData, _languageAssetDatas: [{_key: 确定, _value: OK}]}");
  }

  // The settings are spliced in behind the language list, so they must be bare fields without
  // braces. An empty string leaves a trailing comma, which the scene parser accepts.
  Handle<ExtensionXMain> Boot(const std::string& settings) {
    return Spawn(R"({ExtensionXMain: {_languageDatas: [{_id: 0, dataName: Plain}, {_id: 1, dataName: English}], )" +
                 settings + "}}")
        ->GetComponent<ExtensionXMain>();
  }

  static std::vector<std::uint8_t> Command(const std::string& text) {
    SerializedData data;
    data.SetString("command", text);
    data.SetInt("id", 2);
    ByteStream stream;
    data.WriteStreamData(stream);
    return stream.Bytes();
  }

  static int Language() { return I18NMgr::Instance().CurrentLanguageData->Id; }
};

TEST_F(Bootstrap, OpensNoPortUnlessItsSettingsSaySo) {
  const Handle<ExtensionXMain> main = Boot("");
  EXPECT_FALSE(main->GetNode().GetComponent<CommandService>());
  EXPECT_EQ(I18NMgr::Instance().GetStr("确定"), "好");
}

TEST_F(Bootstrap, LetsAToolOnTheDeviceSwitchTheLanguage) {
  // Port 0 lets the system pick a free port, so the client has to ask ListeningPort for the real
  // number.
  const Handle<ExtensionXMain> main = Boot("_enableCommand: true, _commandPort: 0, _commandCacheSize: 8");
  const Handle<CommandService> service = main->GetNode().GetComponent<CommandService>();
  ASSERT_TRUE(service);
  EXPECT_EQ(service->CacheSize(), 8);
  EXPECT_EQ(service->Ip(), "127.0.0.1");

  // Logged before a client connects, so the line can reach the client only from what the service
  // has cached.
  Log::Info("开门");
  auto client = std::make_unique<DebugClient>(service->ListeningPort());
  const auto content = [&] {
    const std::optional<std::vector<std::uint8_t>> frame = client->ReceiveFrame();
    // Reading a message logs it, which would only send it back.
    Log::SetEnabledInfo(false);
    const std::string text = frame ? CommandService::ReadMessage(*frame).GetString("content") : "nothing";
    Log::SetEnabledInfo(true);
    return text;
  };
  EXPECT_THAT(content(), testing::EndsWith("[Info] 开门\n"));

  client->SendFrame(Command("lang 1"));
  ASSERT_TRUE(StepUntil([] { return Language() == 1; }));
  EXPECT_EQ(I18NMgr::Instance().GetStr("确定"), "OK");
  std::string line;
  for (int i = 0; i < 10 && line.find("切换语言成功") == std::string::npos; ++i) line = content();
  EXPECT_THAT(line, testing::EndsWith("[Info] 切换语言成功:1\n"));
  // An argument that is no number leads back to language 0.
  client->SendFrame(Command("lang abc"));
  ASSERT_TRUE(StepUntil([] { return Language() == 0; }));

  client.reset();
  DebugClient second(service->ListeningPort());
  // The language is 0 again here, so reaching 1 proves that a second client is served and that the
  // extra argument does no harm.
  second.SendFrame(Command("lang 1 2"));
  EXPECT_TRUE(StepUntil([] { return Language() == 1; }));
}

}  // namespace
}  // namespace orehold
