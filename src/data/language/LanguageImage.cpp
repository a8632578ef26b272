/*
 * Looks up the key's sprite, passing the current one as the fallback.
 */
#include "data/language/LanguageImage.h"

namespace orehold::ExtensionX {

OREHOLD_TYPE(LanguageImage, Image);

void LanguageImage::SetImage(std::string_view key) { sprite = I18nMgr().GetSprite(key, sprite); }

}  // namespace orehold::ExtensionX
