/*
 * Checks that an image changed in place after it was drawn gives the same points as a new image
 * given the same change, and that a sprite's new texture reaches the draw list. Each case runs two
 * passes over one sprite: the first draws, changes and draws again, the second changes before it
 * draws at all. A pass destroys what it showed and steps a frame before the next begins, so that
 * one bar stands at a time.
 */
#include "WidgetTest.h"
#include "engine/drawing/Screenshot.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetState.h"
#include "support/DrawnPoints.h"

namespace orehold {
namespace {

using ImageTest = WidgetTest;

/// Twenty by ten pixels with a border of four, on part of a page of 32.
Handle<Sprite> Framed() {
  const Handle<Sprite> sprite = Resources::Create<Sprite>();
  sprite->texture = Texture::Create({32, 32});
  sprite->texture->Write({0, 0}, {32, 32}, std::vector(32 * 32, Pixel{200, 100, 50, 255}));
  sprite->box = {-10, -5, 20, 10};
  sprite->trimmed = {-9, -5, 18, 10};
  sprite->border = {4, 4, 4, 4};
  // v runs downwards here, so the bottom edge has the greater value, 10 / 32, and the top has 0.
  // The 18 by 10 pixels are those of the trimmed box, which leaves out one column on each side of
  // the full 20.
  sprite->uvBottomLeft = {0, 10 / 32.0f};
  sprite->uvTopRight = {18 / 32.0f, 0};
  return sprite;
}

TEST_F(ImageTest, AKeptImageDrawnAgainAfterAChangeLooksAsIfItWereNew) {
  using enum Image::Kind;
  using enum Image::FillMethod;
  /// Each change gives the same result when it is made again, and is made again to a new image to compare with.
  struct Case {
    const char* what;
    Image::Kind type;
    Image::FillMethod method;
    std::function<void(Image&)> change;
  };
  const Handle<Sprite> other = Framed();
  other->border = {};
  const Case cases[] = {
      {"rectangle", Sliced, Horizontal,
       [](Image& image) {
         image.GetNode().GetRect()->SetSize({200, 20});
       }},
      {"type", Sliced, Horizontal, [](Image& image) { image.type = Tiled; }},
      {"sprite", Sliced, Horizontal, [&](Image& image) { image.sprite = other; }},
      {"border", Sliced, Horizontal, [](Image& image) { image.sprite->border.left = 9; }},
      {"box", Simple, Horizontal, [](Image& image) { image.sprite->box.width = 30; }},
      {"trimmed", Tiled, Horizontal, [](Image& image) { image.sprite->trimmed.x = -7; }},
      {"uv", Sliced, Horizontal, [](Image& image) { image.sprite->uvTopRight.x = 0.75f; }},
      {"fill amount", Sliced, Horizontal, [](Image& image) { image.fillAmount = 0.3f; }},
      {"fill method", Filled, Horizontal, [](Image& image) { image.fillMethod = Vertical; }},
      {"clockwise", Filled, Horizontal, [](Image& image) { image.clockwise = false; }},
      {"into a sweep", Filled, Horizontal, [](Image& image) { image.fillMethod = Radial; }},
      {"out of a sweep", Filled, Radial, [](Image& image) { image.fillAmount = 1; }},
      {"preserve aspect", Simple, Horizontal, [](Image& image) { image.preserveAspect = true; }},
      {"border scale", Tiled, Horizontal, [](Image& image) { image.borderScale = 2.5f; }},
      {"colour", Sliced, Horizontal,
       [](Image& image) {
         image.color = {0, 1, 0, 0.5f};
       }},
      {"position", Sliced, Horizontal,
       [](Image& image) {
         image.GetNode().SetLocalPosition({30, -20, 0});
       }},
      {"additive", Tiled, Horizontal, [](Image& image) { image.additive = true; }},
      {"alpha", Sliced, Horizontal,
       [](Image& image) { image.GetNode().GetComponentInParent<CanvasGroup>()->alpha = 0.5f; }},
      {"grey", Sliced, Horizontal,
       [](Image& image) { image.GetNode().GetComponentInParent<CanvasGroup>()->grey = true; }},
      {"clip", Sliced, Horizontal,
       [](Image& image) {
         // The bar is 300 by 60, so a parent mask of 200 by 100 cuts its width and leaves its
         // height.
         image.GetNode().Parent()->GetRect()->SetSize({200, 100});
       }},
  };
  for (const Case& test : cases) {
    // Made anew for each case, since some changes write to the sprite itself and would otherwise
    // reach the cases after. Both passes share it, so the second change finds those values already
    // set.
    const Handle<Sprite> sprite = Framed();
    const auto show = [&] {
      Show(
          " {Box: {size: [1000, 1000], RectMask: {}, CanvasGroup: {}, children: {Bar: {size: [300, 60], Image: {}}}}}");
      Image& image = Get<Image>("Box/Bar");
      image.sprite = sprite;
      // Not grey, so that greying shows.
      image.color = {1, 0.5f, 0.25f, 1};
      image.type = test.type;
      image.fillAmount = 0.6f;
      image.fillMethod = test.method;
      // A pointer, because a lambda with a deduced return type would return a copy of the image.
      return &image;
    };
    Image& kept = *show();
    const auto before = DrawnPoints();
    test.change(kept);
    const auto after = DrawnPoints();
    // A change that altered nothing would let the comparison below pass without proving anything.
    EXPECT_NE(after, before) << test.what;

    Destroy(shown);
    Step();
    Image& fresh = *show();
    test.change(fresh);
    EXPECT_EQ(DrawnPoints(), after) << test.what;
    Destroy(shown);
    Step();
  }
}

TEST_F(ImageTest, AKeptImageTakesTheNewTextureOfItsSprite) {
  Show(" {Bar: {size: [300, 60], Image: {}}}");
  Image& image = Get<Image>("Bar");
  image.sprite = Framed();
  // Draws once with the first texture, so that the swap meets an image that has already been
  // drawn.
  Screenshot::BuildDrawList();
  const Handle<Texture> other = Texture::Create({32, 32});
  image.sprite->texture = other;
  const DrawList& list = Screenshot::BuildDrawList();
  ASSERT_FALSE(list.Batches().empty());
  EXPECT_EQ(list.Batches().back().texture, other);
}

}  // namespace
}  // namespace orehold
