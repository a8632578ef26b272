/*
 * Switches the current language and looks up texts and sprites in it. SwitchLanguage finds the
 * settings entry for an id, loads the asset that it names, takes over the asset's tables and then
 * announces the change. Settings and assets are cached by id, so returning to a language does not
 * load it again. Initialize must run first, as it fetches the settings that the loading relies on.
 */
#include "data/language/I18NMgr.h"

#include <charconv>

#include "data/language/ExtensionXMain.h"
#include "engine/resources/Resources.h"
#include "foundation/debug/CommandInfo.h"
#include "foundation/log/Log.h"
#include "foundation/messages/EventMgr.h"

namespace orehold::ExtensionX {

OREHOLD_TYPE(I18NMgr, void);

void I18NMgr::Describe(TypeBuilder<I18NMgr>& type) {
  type.Static("SwitchCommand", &I18NMgr::SwitchCommand, CommandInfo("lang"));
}

void I18NMgr::Initialize() {
  // Instance would make a component with no languages, whose creation would lead back here.
  _languageSetting = ExtensionXMain::Existing();
  if (!_languageSetting) return Log::Error("无法加载语言配置!");
  SwitchLanguage(_languageSetting->DefaultSetting());
}

void I18NMgr::SwitchLanguage(int id) {
  // The default is resolved before the comparison, so asking for it while it is current also
  // counts as the same language.
  if (id == LanguageSettingData::kNoId && _languageSetting) id = _languageSetting->DefaultSetting();
  if (CurrentLanguageData && CurrentLanguageData->Id == id) {
    return Log::Waring("加载相同语言:" + CurrentLanguageData->LanguageName);
  }
  const Handle<LanguageData> asset = LoadLanguageAsset(id);
  // Nothing has been changed yet, so after a failure the previous language stays in use.
  if (!asset) return Log::Error("切换语言失败！");

  CurrentLanguageAsset = asset;
  CurrentLanguageData = LoadLanguageData(id);
  _languageText = asset->GetTextData();
  _languageImage = asset->GetImageData();
  // Sent last, so that listeners which fetch their texts again already get the new ones.
  EventMgr::Instance().Send(ExtensionEventList::ChangeLangEvent);
  Log::Info("切换语言成功:" + std::to_string(id));
}

void I18NMgr::SwitchCommand(const std::string& arg) {
  int id = 0;
  const char* end = arg.data() + arg.size();
  // from_chars does not accept a leading plus, so it is skipped: "+3" gives 3. Trailing
  // characters, as in "3x", give 0; so do an empty text and a number too large for an int, which
  // leave `id` untouched.
  if (std::from_chars(arg.data() + arg.starts_with('+'), end, id).ptr != end) id = 0;
  Instance().SwitchLanguage(id);
}

std::string I18NMgr::GetStr(std::string_view key) const {
  if (!CurrentLanguageAsset) return std::string(Unknow);
  if (const auto found = _languageText.find(key); found != _languageText.end()) return found->second;
  // For a language whose keys are themselves the texts, a missing entry is no error and the key is
  // shown.
  return std::string(CurrentLanguageAsset->_keysAreTexts ? key : Unknow);
}

std::string I18NMgr::GetStrOrRet(std::string_view key) const {
  std::string text = GetStr(key);
  if (text == Unknow) text = key;
  return text;
}

Handle<Sprite> I18NMgr::GetSprite(std::string_view key, Handle<Sprite> defaultVal) const {
  const auto found = _languageImage.find(key);
  // An entry that exists is returned even if its handle is empty; `defaultVal` serves only a
  // missing key or no language.
  return CurrentLanguageAsset && found != _languageImage.end() ? found->second : defaultVal;
}

Handle<LanguageData> I18NMgr::LoadLanguageAsset(int id) {
  if (HasLoaded(id)) return _languageAssetsCache[id];
  const LanguageSettingData* setting = HasSettings(id) ? LoadLanguageData(id) : nullptr;
  if (!setting) return {};

  const Handle<LanguageData> asset = Resources::Load<LanguageData>(_languageFolder + "/" + setting->DataName);
  // A failed load is not cached, so the next request tries again.
  if (!asset) {
    Log::Error("加载语言配置失败,语言配置未能加载到:" + std::to_string(id));
    return {};
  }
  Log::Info("加载语言配置:" + setting->LanguageName + ":" + setting->DataName);
  // Stored under the entry's own id, which differs from `id` when -1 stood for the default.
  _languageAssetsCache.emplace(setting->Id, asset);
  return asset;
}

const LanguageSettingData* I18NMgr::LoadLanguageData(int id) {
  if (_languageDataCache.contains(id)) return &_languageDataCache[id];
  if (!HasSettings(id)) return nullptr;
  if (const LanguageSettingData* setting = _languageSetting->FindLanguageData(id)) {
    // Keeps a copy, so the returned pointer does not depend on the component's list.
    return &(_languageDataCache[id] = *setting);
  }
  Log::Error("加载语言配置失败,语言配置未找到!");
  return nullptr;
}

// A view of the component's own list, not a copy: it must not be used after that list changes or
// the component is gone.
std::span<const LanguageSettingData> I18NMgr::GetLanguageArray() const {
  if (!_languageSetting) return {};
  return _languageSetting->LanguageDatas();
}

// Reports the missing settings itself, so callers can simply return.
bool I18NMgr::HasSettings(int id) const {
  if (!_languageSetting) Log::Error("无法加载语言数据,语言配置为空:" + std::to_string(id));
  return static_cast<bool>(_languageSetting);
}

}  // namespace orehold::ExtensionX
