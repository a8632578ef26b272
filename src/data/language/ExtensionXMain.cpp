/*
 * Starts logging, languages and the command service from the component's fields when it awakes,
 * each behind its own switch. It also holds the list of languages: Changed gives the entries their
 * ids, and FindLanguageData looks them up for I18NMgr.
 */
#include "data/language/ExtensionXMain.h"

#include <algorithm>

#include "data/language/I18NMgr.h"
#include "foundation/debug/CommandService.h"
#include "foundation/log/Log.h"

namespace orehold::ExtensionX {

OREHOLD_TYPE(ExtensionXMain, Component);

void ExtensionXMain::Describe(TypeBuilder<ExtensionXMain>& type) {
  type.Field("_enableLog", &ExtensionXMain::_enableLog)
      .Field("_enableLogInfo", &ExtensionXMain::_enableLogInfo)
      .Field("_enableLogWaring", &ExtensionXMain::_enableLogWaring)
      .Field("_enableLogError", &ExtensionXMain::_enableLogError)
      .Field("_enableLogCallback", &ExtensionXMain::_enableLogCallback)
      .Field("_enableLogWriteFile", &ExtensionXMain::_enableLogWriteFile)
      .Field("_enableLogOrvexLog", &ExtensionXMain::_enableLogOrvexLog)
      .Field("_logCacheSize", &ExtensionXMain::_logCacheSize)
      .Field("_enableLanguage", &ExtensionXMain::_enableLanguage)
      .Field("_defaultSetting", &ExtensionXMain::_defaultSetting)
      .Field("_defaultLanguageFolder", &ExtensionXMain::_defaultLanguageFolder)
      .Field("_languageDatas", &ExtensionXMain::_languageDatas)
      .Field("_curId", &ExtensionXMain::_curId)
      .Field("_enableCommand", &ExtensionXMain::_enableCommand)
      .Field("_commandCacheSize", &ExtensionXMain::_commandCacheSize)
      .Field("_commandUseLocal", &ExtensionXMain::_commandUseLocal)
      .Field("_commandPort", &ExtensionXMain::_commandPort)
      .Field("_commandDebug", &ExtensionXMain::_commandDebug)
      .Method("Changed", &ExtensionXMain::Changed);
}

void ExtensionXMain::Awake() {
  MonoSingleton::Awake();
  // Logging comes first because setting up the languages already writes log messages.
  if (_enableLog) StartLog();
  if (_enableLanguage) {
    // The folder must be set before Initialize, which loads the default language from it at once.
    I18NMgr::SetLanguageFolder(_defaultLanguageFolder);
    I18NMgr::Instance().Initialize();
  }
  if (_enableCommand) {
    const Handle<CommandService> service = GetNode().AddComponent<CommandService>();
    service->SetCacheSize(_commandCacheSize);
    service->SetUseDebugLog(_commandDebug);
    service->SetPort(_commandPort);
    service->Initialize(_commandUseLocal);
  }
}

// Hands over the settings before Log::Initialize, so that the log starts with them.
void ExtensionXMain::StartLog() const {
  Log::SetWriteLog(_enableLogWriteFile);
  Log::SetEnabledInfo(_enableLogInfo);
  Log::SetEnabledWaring(_enableLogWaring);
  Log::SetEnabledError(_enableLogError);
  Log::SetLogCallback(_enableLogCallback);
  Log::SetCacheSize(_logCacheSize);
  Log::SetUseUlog(_enableLogOrvexLog);
  Log::Initialize();
}

void ExtensionXMain::OnDestroy() {
  if (_enableLog) Log::Destroy();
}

// The result points into `_languageDatas` and is valid only until that list changes; I18NMgr keeps
// a copy instead. If several entries share an id, the first wins.
const LanguageSettingData* ExtensionXMain::FindLanguageData(int id) const {
  if (id == LanguageSettingData::kNoId) id = _defaultSetting;
  const auto found = std::ranges::find(_languageDatas, id, &LanguageSettingData::Id);
  return found != _languageDatas.end() ? &*found : nullptr;
}

// Entries that have an id keep it. With `_curId` 2 and ids 0, 1, -1, -1, the last two become 2 and
// 3 and `_curId` ends at 4. The counter does not go back when an entry is removed, so its id is
// not given out again until the list has been empty, which restarts it at 0.
void ExtensionXMain::Changed() {
  if (_languageDatas.empty()) _curId = 0;
  for (LanguageSettingData& language : _languageDatas) {
    if (language.Id == LanguageSettingData::kNoId) language.Id = _curId++;
  }
}

}  // namespace orehold::ExtensionX
