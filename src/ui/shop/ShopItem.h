#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace orehold {

class Button;
class Image;
class Sprite;
class Text;

/// A row of goods with a price on its button.
class ShopItem : public Component {
 public:
  static void Describe(TypeBuilder<ShopItem>& type);

  void Init(std::string_view diamondText, std::string_view desText, float money, Handle<Sprite> sprite);

 private:
  Handle<Text> diamond;
  Handle<Text> des;
  Handle<Text> btn_text;
  Handle<Image> image;
  Handle<Button> btn;
};

}  // namespace orehold
