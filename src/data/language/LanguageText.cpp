/*
 * Turns a label's key, or its own text, into the text shown.
 */
#include "data/language/LanguageText.h"

namespace orehold::ExtensionX {

OREHOLD_TYPE(LanguageText, Text);

void LanguageText::SetTextLang() {
  // If own key A was shown as B, a text C counts as rewritten and becomes the next key.
  const bool rewritten = Key() == ownKey && GetText() != ownKeyShown;
  if (Key().empty() || rewritten) SetKey(ownKey = GetText());
  if (!Key().empty()) SetText(I18nMgr().GetStrOrRet(Key()));
  ownKeyShown = GetText();
}

}  // namespace orehold::ExtensionX
