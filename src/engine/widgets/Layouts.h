#pragma once

#include <vector>

#include "engine/scene/RectTransform.h"

namespace orehold {

class Text;

/// Margins inside a rectangle, written as one number, `[x, y]` or `[left, top, right, bottom]`.
struct Padding {
  static Padding FromData(const Data& data);
  Data ToData() const;

  Vec2 Total() const { return {left + right, top + bottom}; }
  bool operator==(const Padding&) const = default;

  float left = 0, top = 0, right = 0, bottom = 0;
};

/// Places the active rectangles among its children, at the end of each frame in which they or it have changed.
class Layout : public Component {
 public:
  static void Describe(TypeBuilder<Layout>& type);

  /// Brings the layouts on and below a node up to date at once.
  static void ForceNow(Node& node);
  /// For after a field was changed.
  void OnValidate() override { stale = true; }

  Padding padding;
  /// Sizes its own rectangle to its children: a row along its line, and a grid in height.
  bool fit = false;

 protected:
  struct Item {
    bool FitsText() const;

    Handle<RectTransform> rect;
    Handle<Layout> layout;
    Handle<Text> text;
    /// The size that it asks for.
    Vec2 size;
  };

  void OnEnable() override;
  void OnDisable() override;
  virtual void Arrange(RectTransform& own) = 0;
  /// Puts an item's top left corner that far right of and below this rectangle's.
  static void Place(const Item& item, Vec2 corner, Vec2 size);

  std::vector<Item> items;

 private:
  friend class LayoutList;

  void Refresh();
  void FollowChildren();

  Vec2 arrangedSize;
  bool stale = true;
};

/// Lines its children up from left to right, or from top to bottom.
class RowLayout : public Layout {
 public:
  /// The side that the children keep to; on the other axis they are centred. Start and End are the line's own ends.
  enum class Alignment { Center, Start, End, Left, Right, Top, Bottom };

  static void Describe(TypeBuilder<RowLayout>& type);

  bool vertical = false;
  float spacing = 0;
  Alignment align = Alignment::Center;

 private:
  /// How much of the spare room lies left of and above the children.
  Vec2 SharesBefore() const;
  void Arrange(RectTransform& own) override;
};

/// Gives its children cells of one size, row after row from the top, with the columns centred as a block.
class GridLayout : public Layout {
 public:
  static void Describe(TypeBuilder<GridLayout>& type);

  Vec2 cellSize{100};
  Vec2 spacing;
  /// 0 for as many as fit.
  int columns = 0;

 private:
  void Arrange(RectTransform& own) override;
};

}  // namespace orehold
