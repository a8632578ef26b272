/*
 * Serves one language's key and value pairs in two ways: through maps built on first use, and
 * through searches of the lists themselves. The maps do not follow later edits of the lists, while
 * FindText and FindSprite do. An edited pair calls RefreshInScene, which makes the scene's widgets
 * look up their entries again.
 */
#include "data/language/LanguageData.h"

#include <algorithm>

#include "data/language/LanguageImage.h"
#include "data/language/LanguageText.h"
#include "engine/scene/Scene.h"
#include "foundation/log/Log.h"

namespace orehold::ExtensionX {
namespace {

template <class T>
TextMap<T> MapOf(const std::vector<LanguageData::Pair<T>>& pairs, const char* repeated) {
  TextMap<T> map;
  for (const auto& pair : pairs) {
    // emplace refuses a key that is already present, which keeps the first value and returns the
    // false that triggers the log. Assigning by index would let the last pair win.
    if (!map.emplace(pair.Key, pair.Value).second) Log::Error(repeated + pair.Key);
  }
  return map;
}

template <class T>
T FindIn(const std::vector<LanguageData::Pair<T>>& pairs, std::string_view key, T fallback) {
  // A linear search from the front, so the first of two equal keys wins here as it does in MapOf.
  const auto found = std::ranges::find(pairs, key, &LanguageData::Pair<T>::Key);
  return found != pairs.end() ? found->Value : fallback;
}

}  // namespace

OREHOLD_TYPE(LanguageData, Asset);

void LanguageSettingData::Describe(TypeBuilder<LanguageSettingData>& type) {
  type.Field("_id", &LanguageSettingData::Id)
      .Field("_icon", &LanguageSettingData::Icon)
      .Field("_languageName", &LanguageSettingData::LanguageName)
      .Field("dataName", &LanguageSettingData::DataName);
}

void LanguageData::Describe(TypeBuilder<LanguageData>& type) {
  type.Field("_languageAssetDatas", &LanguageData::_languageAssetDatas)
      .Field("_languageAssetImageDatas", &LanguageData::_languageAssetImageDatas)
      .Field("_keysAreTexts", &LanguageData::_keysAreTexts);
}

const TextMap<std::string>& LanguageData::GetTextData() {
  // The optional, not an empty map, marks what is still to be built, so a language without texts
  // is not built again on each call.
  if (!_textCache) _textCache = MapOf(_languageAssetDatas, "存在相同语言配置项(文本):");
  return *_textCache;
}

const TextMap<Handle<Sprite>>& LanguageData::GetImageData() {
  if (!_imageCache) _imageCache = MapOf(_languageAssetImageDatas, "存在相同语言配置项(图片):");
  return *_imageCache;
}

std::string LanguageData::FindText(std::string_view key, std::string_view defaultVal) const {
  return FindIn(_languageAssetDatas, key, std::string(defaultVal));
}

Handle<Sprite> LanguageData::FindSprite(std::string_view key, Handle<Sprite> defaultVal) const {
  return FindIn(_languageAssetImageDatas, key, defaultVal);
}

void LanguageData::RefreshInScene() {
  for (const Handle<LanguageText> text : Service<Scene>().FindComponents<LanguageText>()) text->RefreshLanguage();
  for (const Handle<LanguageImage> image : Service<Scene>().FindComponents<LanguageImage>()) image->RefreshLanguage();
}

}  // namespace orehold::ExtensionX
