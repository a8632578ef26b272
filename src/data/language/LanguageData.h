#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/drawing/Sprite.h"
#include "engine/resources/Asset.h"

namespace orehold {
namespace ExtensionX {

/// A language on offer.
struct LanguageSettingData {
  /// The id of an entry that has not been numbered yet. Asked for, it stands for the default language.
  static constexpr int kNoId = -1;

  static void Describe(TypeBuilder<LanguageSettingData>& type);

  int Id = kNoId;
  Handle<Sprite> Icon;
  std::string LanguageName;
  /// Its asset's name inside the language folder.
  std::string DataName;
};

/// The texts and sprites of one language, by key.
class LanguageData : public Asset {
 public:
  template <class T>
  struct Pair {
    static void Describe(TypeBuilder<Pair>& type) { type.Field("_key", &Pair::Key).Field("_value", &Pair::Value); }

    /// The editing hook.
    void Changed() const { RefreshInScene(); }

    std::string Key;
    T Value;
  };
  using LanguageAssetData = Pair<std::string>;
  using LanguageAssetImageData = Pair<Handle<Sprite>>;

  static void Describe(TypeBuilder<LanguageData>& type);

  /// Each map is built once. Of two pairs with one key the first wins, and the second is logged.
  const TextMap<std::string>& GetTextData();
  const TextMap<Handle<Sprite>>& GetImageData();

  /// These search the pairs as they are now.
  std::string FindText(std::string_view key, std::string_view defaultVal) const;
  Handle<Sprite> FindSprite(std::string_view key, Handle<Sprite> defaultVal) const;

  std::vector<LanguageAssetData> _languageAssetDatas;
  std::vector<LanguageAssetImageData> _languageAssetImageDatas;
  /// For the language that the keys are written in: a key that it does not list is its own text.
  bool _keysAreTexts = false;

 private:
  static void RefreshInScene();

  std::optional<TextMap<std::string>> _textCache;
  std::optional<TextMap<Handle<Sprite>>> _imageCache;
};

}  // namespace ExtensionX

using ExtensionX::LanguageData;
using ExtensionX::LanguageSettingData;

}  // namespace orehold
