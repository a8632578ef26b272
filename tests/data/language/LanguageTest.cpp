/*
 * Exercises the language manager and the widgets that show its texts. The fixture provides small
 * language assets, Boot spawns the component that lists them, and the tests then switch languages
 * and look at lookups, widgets and logged faults. Faults gather in one shared list that TakeFaults
 * empties, so a test sees what was logged since it last asked.
 */
#include "data/language/ExtensionXMain.h"
#include "data/language/LanguageImage.h"
#include "data/language/LanguageText.h"
#include "foundation/log/Log.h"
#include "support/EngineTest.h"

namespace orehold {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Language : public EngineTest {
 protected:
  Language() {
    Provide("Language/English", R"(
type: LanguageData
_languageAssetDatas: [{_key: 确定, _value: OK}, {_key: cancel, _value: Cancel}]
_languageAssetImageDatas: [{_key: money, _value: Icons/diamond}])");
    Provide("Language/Twice",
            "{type: LanguageData, _languageAssetDatas: [{_key: a, _value: first}, {_key: a, _value: second}]}");
  }

  static I18NMgr& Manager() { return I18NMgr::Instance(); }

  // The log callback is registered after the spawn, so what starting logs is not collected. It
  // holds its own reference to the list and does not depend on the fixture staying alive. Language
  // 2 names an asset that is not provided, which makes its loading fail.
  void Boot() {
    Spawn(R"(
ExtensionXMain:
  _languageDatas:
    - {_id: 0, _languageName: 简体中文, dataName: Chinese}
    - {_id: 1, dataName: English}
    - {_id: 2, dataName: Missing}
    - {_id: 3, dataName: Twice})");
    Log::RegisterLogCallback([faults = faults](const std::string& line, const std::string&, LogKind kind) {
      if (kind != LogKind::Log) faults->push_back(line);
    });
  }
  std::vector<std::string> TakeFaults() { return std::exchange(*faults, {}); }

  Handle<LanguageText> Label(const std::string& fields) {
    return Spawn("{size: [100, 40], LanguageText: " + fields + "}")->GetComponent<LanguageText>();
  }

 private:
  std::shared_ptr<std::vector<std::string>> faults = std::make_shared<std::vector<std::string>>();
};

TEST_F(Language, OnlyInChineseIsAnUnlistedKeyItsOwnText) {
  EXPECT_EQ(Manager().GetStr("确定"), "unknow");
  EXPECT_EQ(Manager().GetStrOrRet("确定"), "确定");
  Boot();
  EXPECT_EQ(Manager().GetStr("取消"), "取消");
  Manager().SwitchLanguage(1);
  EXPECT_EQ(Manager().GetStr("确定"), "OK");
  EXPECT_FALSE(Manager().HasStr("取消"));
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

// A label without a _key uses its first text as the key, while byKey drops its "x" for the text of
// "cancel". SetText with a new text cuts a label off from later switches, so "12" stays. One label
// is destroyed before the switch, which must then pass over it. "1abc" is not read as 1 but leads
// back to language 0.
TEST_F(Language, WidgetsFollowEverySwitch) {
  Boot();
  const auto byText = Label("{text: 确定}"), byKey = Label("{_key: cancel, text: x}"), unlisted = Label("{text: 返回}");
  const auto rewritten = Label("{text: 确定}"), destroyed = Label("{text: 确定}");
  const auto image =
      Spawn("{size: [9, 9], LanguageImage: {_key: money, sprite: Icons/coin}}")->GetComponent<LanguageImage>();
  Step();
  EXPECT_EQ(image->sprite->name, "Icons/coin");
  rewritten->SetText("12");
  Destroy(Handle(&destroyed->GetNode()));
  Step();

  const auto shown = [&] {
    return std::array{byText->GetText(), byKey->GetText(), unlisted->GetText(), rewritten->GetText()};
  };
  I18NMgr::SwitchCommand("1");
  EXPECT_THAT(shown(), ElementsAre("OK", "Cancel", "返回", "12"));
  EXPECT_EQ(image->sprite->name, "Icons/diamond");
  I18NMgr::SwitchCommand("1abc");
  EXPECT_THAT(shown(), ElementsAre("确定", "cancel", "返回", "12"));
}

// The six faults come from four calls: 0 and -1 both mean the language already in use and log one
// line each, while 9 is not listed and 2 cannot be loaded, which gives two lines each. None of
// them may announce a change.
TEST_F(Language, ASwitchThatFailsOrChangesNothingIsOnlyLogged) {
  Boot();
  EventMgr::Instance().Add(ExtensionEventList::ChangeLangEvent, [](const Args&) { ADD_FAILURE() << "announced"; });
  for (const int id : {0, -1, 9, 2}) Manager().SwitchLanguage(id);
  EXPECT_THAT(TakeFaults(), ElementsAre(EndsWith("加载相同语言:简体中文"), EndsWith("加载相同语言:简体中文"),
                                        EndsWith("加载语言配置失败,语言配置未找到!"), EndsWith("切换语言失败！"),
                                        EndsWith("加载语言配置失败,语言配置未能加载到:2"), EndsWith("切换语言失败！")));
  EXPECT_EQ(Manager().CurrentLanguageData->Id, 0);
}

TEST_F(Language, OfTwoPairsWithOneKeyTheFirstWins) {
  Boot();
  // Language 0 stands in between because switching to the current language does nothing. The
  // duplicate is reported once although language 3 is chosen twice.
  for (const int id : {3, 0, 3}) Manager().SwitchLanguage(id);
  EXPECT_EQ(Manager().GetStr("a"), "first");
  EXPECT_THAT(TakeFaults(), ElementsAre(EndsWith("存在相同语言配置项(文本):a")));
}

TEST_F(Language, TheSettingsChooseWhatStartsAndNumberNewEntries) {
  const auto main =
      Spawn("ExtensionXMain: {_enableLog: false, _enableLanguage: false, _curId: 5}")->GetComponent<ExtensionXMain>();
  EXPECT_FALSE(Log::EnabledError());
  EXPECT_FALSE(Manager().CurrentLanguageAsset);

  main->Changed();
  // The two entries without an _id are numbered by Changed. B is found under 1, so the count
  // continues neither from the _curId of 5 nor from the 7 that stands before it. Looking up -1
  // yields the first entry.
  Reflected(*main).Set("_languageDatas", Data::Parse("[{dataName: A}, {_id: 7}, {dataName: B}]", "edit"), {});
  main->Changed();
  EXPECT_EQ(main->FindLanguageData(-1)->DataName, "A");
  EXPECT_EQ(main->FindLanguageData(1)->DataName, "B");
}

}  // namespace
}  // namespace orehold
