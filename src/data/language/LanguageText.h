#pragma once

#include "data/language/Localised.h"
#include "engine/widgets/Text.h"

namespace orehold {
namespace ExtensionX {

/// A label in the current language. Without a `_key` its own text is the key, so a template need give only the Chinese
/// words, and what code writes to such a label is never replaced by the words before it.
class LanguageText : public Localised<Text> {
 public:
  void RefreshLanguage() override { SetTextLang(); }
  void SetTextLang();

 private:
  /// The key that it took from its own text, and what it then showed.
  std::string ownKey, ownKeyShown;
};

}  // namespace ExtensionX

using ExtensionX::LanguageText;

}  // namespace orehold
