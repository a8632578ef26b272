#pragma once

#include "data/language/LanguageData.h"
#include "foundation/singletons/MonoSingleton.h"

namespace orehold {
namespace ExtensionX {

/// Starts the framework's services from its settings, and lists the languages on offer.
class ExtensionXMain : public MonoSingleton<ExtensionXMain> {
 public:
  static void Describe(TypeBuilder<ExtensionXMain>& type);

  bool IsEnableLog() const { return _enableLog; }
  bool IsEnableLanguage() const { return _enableLanguage; }
  bool IsEnableCommand() const { return _enableCommand; }

  int DefaultSetting() const { return _defaultSetting; }
  void SetDefaultSetting(int id) { _defaultSetting = id; }
  const std::vector<LanguageSettingData>& LanguageDatas() const { return _languageDatas; }
  /// Null when no entry has the id; -1 stands for the default language.
  const LanguageSettingData* FindLanguageData(int id) const;

  /// Numbers the language entries that have no id yet.
  void Changed();
  void OnValidate() override { Changed(); }

 private:
  void Awake() override;
  void OnDestroy() override;
  void StartLog() const;

  bool _enableLog = true;
  bool _enableLogInfo = true;
  bool _enableLogWaring = true;
  bool _enableLogError = true;
  bool _enableLogCallback = true;
  bool _enableLogWriteFile = false;
  bool _enableLogOrvexLog = true;
  int _logCacheSize = 1024;

  bool _enableLanguage = true;
  int _defaultSetting = 0;
  std::string _defaultLanguageFolder = "Language";
  std::vector<LanguageSettingData> _languageDatas;
  int _curId = 0;

  bool _enableCommand = false;
  int _commandCacheSize = 1024;
  bool _commandUseLocal = true;
  int _commandPort = 10086;
  bool _commandDebug = true;
};

}  // namespace ExtensionX

using ExtensionX::ExtensionXMain;

}  // namespace orehold
