/*
 * Covers reading configuration records from JSON and XML texts, looking them up by id, and keeping
 * an archive in the player's folder. Weapon and Shield are small record types that the texts name
 * as their class. A text is first split into maps of strings, and a record is then built from such
 * a map. The fixture collects warnings and errors, which the tests compare line by line, so the
 * order of the calls matters.
 */
#include "data/textconfig/ConfigManager.h"
#include "data/textconfig/LanguageConfig.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using Config::ConfigManager;
using testing::ElementsAre;

/// A record that a text describes.
class Weapon : public Config::BaseConfigOf<Weapon> {
 public:
  // These names are the keys a text uses for the fields. The id and name come from the base.
  static void Describe(TypeBuilder<Weapon>& type) {
    type.Field("damage", &Weapon::damage).Field("tags", &Weapon::tags);
  }

  int damage = 0;
  std::vector<std::string> tags;
};

class Shield : public Config::BaseConfigOf<Shield> {};

OREHOLD_TYPE(Weapon, Config::BaseConfig);
OREHOLD_TYPE(Shield, Config::BaseConfig);

class TextConfig : public EngineTest {
 protected:
  TextConfig() {
    // The callback keeps its own reference to the list, so it does not rely on the fixture's
    // lifetime. Plain log lines are left out.
    Runtime::Current().logged.Add([lines = lines](const LogEntry& entry) {
      if (entry.kind != LogKind::Log) lines->push_back(entry.text);
    });
  }
  // TakeErrors is called just to empty the list kept by the base fixture; its result is dropped.
  std::vector<std::string> TakeLines() {
    TakeErrors();
    return std::exchange(*lines, {});
  }
  static ConfigManager& Manager() { return ConfigManager::Instance(); }

  std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

TEST_F(TextConfig, RegistersTheRecordsOfEveryTextInItsFolder) {
  // "Damage" is written with a capital to show that it still finds the field. The second sword
  // replaces the first, so its damage is 8 and not 7, and the replacement is logged.
  Resources::Provide("Config/Json/Config/weapons.json", R"({"class_name": "Weapon", "dataMaps": [
      {"id": "sword", "Damage": "7", "tags": "sharp, long"}, {"id": "axe", "damage": "9"},
      {"id": "sword", "damage": "8"}]})");
  Resources::Provide("Config/Json/Config/shields.json", R"({"class_name": "Shield", "dataMaps": [{"id": "round"}]})");
  Manager().Load();
  EXPECT_EQ(Manager().files.size(), 2u);
  ASSERT_TRUE(Weapon::Get("sword"));
  EXPECT_EQ(Weapon::Get("sword")->damage, 8);
  EXPECT_THAT(Weapon::Get("axe")->name, "");
  EXPECT_TRUE(Shield::Get("round"));
  EXPECT_EQ(Shield::Get("sword"), nullptr);
  // Asking for the id "0" finds nothing and logs nothing, unlike the lookup of "sword" among the
  // shields. That is why two lines are expected below and not three.
  EXPECT_EQ(Weapon::Get("0"), nullptr);
  EXPECT_THAT(TakeLines(),
              ElementsAre("配置表Weapon中发现重复key:sword,已经被新的value覆盖", "id = sword 不存在Shield"));
}

TEST_F(TextConfig, ReadsXmlAndJsonIntoMapsOfTexts) {
  // The name of an XML element goes into the map as "classKey", next to its attributes. Building a
  // Weapon from the Shield map therefore throws.
  const auto xml = ConfigManager::ParseData2Maps(R"(<root><Weapon id="bow" damage="3"/><Shield id="x"/></root>)", 0);
  ASSERT_EQ(xml.size(), 2u);
  EXPECT_EQ(*xml[0].Find("classKey"), "Weapon");
  EXPECT_EQ(*xml[0].Find("damage"), "3");
  const auto record = ConfigManager::ParseToInstance<Weapon>(xml[0]);
  EXPECT_EQ(record->damage, 3);
  EXPECT_THROW(ConfigManager::ParseToInstance<Weapon>(xml[1]), std::invalid_argument);

  // Here dataMaps is an object and not a list, which gives no maps and no complaint.
  EXPECT_TRUE(ConfigManager::ParseJson2Maps(R"({"class_name": "Weapon", "dataMaps": {"id": "x"}})").empty());
  EXPECT_TRUE(TakeLines().empty());
}

TEST_F(TextConfig, StopsAtTextsAndValuesThatDoNotRead) {
  // All four throw, but the first two do so without logging, so the lines come from the unreadable
  // damage and the record without an id.
  const char* broken[] = {"{not json", R"({"class_name": "Weapon", "dataMaps": [{"id": 5}]})",
                          R"({"class_name": "Weapon", "dataMaps": [{"id": "a", "damage": "many"}]})",
                          R"({"class_name": "Weapon", "dataMaps": [{"damage": "1"}]})"};
  for (const char* text : broken) EXPECT_ANY_THROW(ConfigManager::ParseToInstances(text)) << text;
  EXPECT_THROW(ConfigManager::ParseData2Maps("<root><a", 0), std::invalid_argument);
  EXPECT_THAT(TakeLines(), ElementsAre("读取配置失败 class = Weapon,id = a,key = damage,value = many",
                                       "[Weapon]类配置id不能为null"));

  // Unlike a broken text, a file that is not found does not throw: the result is empty and one
  // line is logged.
  EXPECT_EQ(Manager().Load<Weapon>("Configs/none"), std::nullopt);
  EXPECT_THAT(TakeLines(), ElementsAre("没有读取到文件:Configs/none"));
  EXPECT_EQ(ConfigManager::ParseToInstance({{"classKey", "Nothing"}}), nullptr);
  TakeLines();
}

TEST_F(TextConfig, KeepsAnArchiveInThePlayersFolderFromItsPackagedDefault) {
  Resources::Provide("Config/Json/LanguageConfig",
                     R"({"class_name": "x", "dataMaps": [{"id": "hi", "value": "你好"}]})");
  // The first load finds no archive of the player's, takes the packaged default and writes it to
  // the player's folder. Later loads prefer that copy, so the "bye" added below is found again
  // after saving.
  const auto language = Config::LanguageConfig::LoadArchiveJson();
  EXPECT_EQ(language->GetTextById("hi"), "你好");
  EXPECT_EQ(language->GetTextById("bye"), "null");
  EXPECT_THAT(TakeLines(), ElementsAre("没有找到id =bye 的语言配置 "));
  EXPECT_TRUE(dataFolder.Read("Config/Json/LanguageConfig.json").find("你好") != std::string::npos);

  language->dataMaps.push_back({"bye", "再见"});
  language->Save2Json();
  EXPECT_EQ(Config::LanguageConfig::LoadArchiveJson()->GetTextById("bye"), "再见");
  EXPECT_EQ(dataFolder.Read("Config/Json/LanguageConfig.json").find("\"id\":\"\""), std::string::npos);

  Config::LanguageConfig::SetAutoWriteSingle(false);
  EXPECT_TRUE(Config::LanguageConfig::LoadArchiveJson("Missing")->dataMaps.empty());
  EXPECT_FALSE(dataFolder.Read("Config/Json/Missing.json").empty()) << "a default archive is written at once";
}

}  // namespace
}  // namespace orehold
