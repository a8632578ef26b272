#pragma once

#include <map>
#include <span>

#include "data/language/LanguageData.h"
#include "foundation/singletons/Singleton.h"

namespace orehold {
namespace ExtensionX {

class ExtensionXMain;

/// Answers texts and sprites by key in the current language, and announces each switch on the EventMgr.
class I18NMgr : public Singleton<I18NMgr> {
 public:
  /// What a missing text reads as.
  static constexpr std::string_view Unknow = "unknow";

  static void Describe(TypeBuilder<I18NMgr>& type);

  static const std::string& LanguageFolder() { return Instance()._languageFolder; }
  static void SetLanguageFolder(std::string folder) { Instance()._languageFolder = std::move(folder); }

  /// Takes the languages of the ExtensionXMain and switches to its default one.
  void Initialize();
  /// -1 stands for the default language. A failure is logged and leaves the language as it was.
  void SwitchLanguage(int id);
  /// The debug command "lang". Anything but a number means 0.
  static void SwitchCommand(const std::string& arg);

  std::string GetStr(std::string_view key) const;
  /// The key itself when the text is missing.
  std::string GetStrOrRet(std::string_view key) const;
  bool HasStr(std::string_view key) const { return GetStr(key) != Unknow; }
  Handle<Sprite> GetSprite(std::string_view key, Handle<Sprite> defaultVal) const;

  bool HasLoaded(int id) const { return _languageAssetsCache.contains(id); }
  Handle<LanguageData> LoadLanguageAsset(int id);
  const LanguageSettingData* LoadLanguageData(int id);

  /// Both are absent until the first switch.
  Handle<LanguageData> CurrentLanguageAsset;
  const LanguageSettingData* CurrentLanguageData = nullptr;

 private:
  std::span<const LanguageSettingData> GetLanguageArray() const;
  bool HasSettings(int id) const;

  TextMap<std::string> _languageText;
  TextMap<Handle<Sprite>> _languageImage;
  std::map<int, Handle<LanguageData>> _languageAssetsCache;
  std::map<int, LanguageSettingData> _languageDataCache;
  Handle<ExtensionXMain> _languageSetting;
  std::string _languageFolder = "Language";
};

}  // namespace ExtensionX

using ExtensionX::I18NMgr;

}  // namespace orehold
