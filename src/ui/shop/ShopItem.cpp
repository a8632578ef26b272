/*
 * Fills a row's labels and picture from values that the caller hands in, with a yuan sign before
 * the price. It reads no table and keeps no price, so a changed price needs another Init.
 */
#include "ui/shop/ShopItem.h"

#include <fmt/format.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace orehold {

OREHOLD_TYPE(ShopItem, Component);

void ShopItem::Describe(TypeBuilder<ShopItem>& type) {
  type.Field("diamond", &ShopItem::diamond)
      .Field("des", &ShopItem::des)
      .Field("btn_text", &ShopItem::btn_text)
      .Field("image", &ShopItem::image)
      .Field("btn", &ShopItem::btn);
}

void ShopItem::Init(std::string_view diamondText, std::string_view desText, float money, Handle<Sprite> sprite) {
  diamond->SetText(diamondText);
  des->SetText(desText);
  image->sprite = sprite;
  btn_text->SetText(fmt::format("¥{}", money));
}

}  // namespace orehold
