#pragma once

#include "data/language/Localised.h"
#include "engine/widgets/Image.h"

namespace orehold {
namespace ExtensionX {

/// An image in the current language. It keeps its sprite when the language has none for its key.
class LanguageImage : public Localised<Image> {
 public:
  void RefreshLanguage() override { SetImage(Key()); }
  void SetImage(std::string_view key);
};

}  // namespace ExtensionX

using ExtensionX::LanguageImage;

}  // namespace orehold
