/*
 * Arranges child rectangles in rows or grids. An enabled Layout registers itself in LayoutList,
 * whose callback in the layout phase calls Refresh on each one. Refresh matches `items` to the
 * active children, brings inner layouts up to date, measures, and calls the subclass's Arrange
 * only if something is stale or its own size has changed. Arrange works out corners and sizes and
 * hands them to Place. ForceNow runs the same Refresh at once for a whole subtree.
 */
#include "engine/widgets/Layouts.h"

#include "engine/core/Runtime.h"
#include "engine/widgets/Text.h"

namespace orehold {

/// The enabled layouts, which it looks over once a frame.
class LayoutList : public Object {
 public:
  LayoutList() {
    Runtime::Current().On(Phase::Layout).Add(Bind(this, [this] {
      for (const Handle<Layout> layout : layouts) Guarded(layout, [layout] { layout->Refresh(); });
    }));
  }

  std::vector<Handle<Layout>> layouts;
};

OREHOLD_TYPE(Layout, Component);
OREHOLD_TYPE(RowLayout, Layout);
OREHOLD_TYPE(GridLayout, Layout);
OREHOLD_ENUM(RowLayout::Alignment, Center, Start, End, Left, Right, Top, Bottom);

Padding Padding::FromData(const Data& data) {
  if (data.IsScalar()) return {data.AsFloat(), data.AsFloat(), data.AsFloat(), data.AsFloat()};
  const bool pair = data.children.size() == 2;
  // A pair is used twice: [10, 20] gives left 10, top 20, right 10, bottom 20.
  const Vec4 sides = pair ? Vec4(ReadValue<Vec2>(data), ReadValue<Vec2>(data)) : ReadValue<Vec4>(data);
  return {sides.x, sides.y, sides.z, sides.w};
}

Data Padding::ToData() const { return Codec<Vec4>::Write({left, top, right, bottom}); }

void Layout::Describe(TypeBuilder<Layout>& type) { type.Field("padding", &Layout::padding).Field("fit", &Layout::fit); }

// Refresh only follows layouts that sit directly on its children, so this walk goes on down to
// find those below plain nodes. An inactive child is skipped with all that is below it.
void Layout::ForceNow(Node& node) {
  for (const auto& component : node.Components()) {
    if (auto* layout = dynamic_cast<Layout*>(component.get()); layout && layout->IsEnabled()) layout->Refresh();
  }
  for (const auto& child : node.Children()) {
    if (child->IsActive()) ForceNow(*child);
  }
}

void Layout::OnEnable() {
  stale = true;
  Service<LayoutList>().layouts.push_back(this);
}

void Layout::OnDisable() { std::erase(Service<LayoutList>().layouts, Handle(this)); }

// Compares by position in the list, so a swapped, inserted or hidden child shows up as another
// rectangle at its index, and its components are looked up afresh. With B of A, B, C hidden, C
// moves to index 1 and the count drops to 2.
void Layout::FollowChildren() {
  std::size_t count = 0;
  for (const auto& child : GetNode().Children()) {
    if (!child->IsActive()) continue;
    const Handle<RectTransform> rect = child->GetRect();
    if (!rect) continue;
    if (count == items.size()) items.emplace_back();
    if (Item& item = items[count++]; item.rect != rect) {
      item = {rect, child->GetComponent<Layout>(), child->GetComponent<Text>()};
      stale = true;
    }
  }
  stale |= count != items.size();
  items.resize(count);
}

void Layout::Refresh() {
  const Handle<RectTransform> own = GetNode().GetRect();
  if (!own) return;
  FollowChildren();
  for (Item& item : items) {
    // Inner layouts go first, since one that fits its children may change the size that is
    // measured next.
    if (Layout* inner = item.layout.Get(); inner && inner->IsEnabled()) inner->Refresh();
    Vec2 size = item.rect->Size();
    // Asks for the preferred width, not the current one, which an earlier Arrange may have shrunk;
    // otherwise the text could not grow back.
    if (Text* text = item.text.Get(); text && text->fitWidth) size.x = text->PreferredSize().x;
    stale |= std::exchange(item.size, size) != size;
  }
  // The exchange comes first so that the flag is cleared in either case. The size is recorded
  // after Arrange, because `fit` may change it there and would otherwise cause another pass next
  // frame.
  if (!std::exchange(stale, false) && own->Size() == arrangedSize) return;
  Arrange(*own);
  arrangedSize = own->Size();
}

bool Layout::Item::FitsText() const { return text && text->fitWidth; }

void Layout::Place(const Item& item, Vec2 corner, Vec2 size) {
  RectTransform& rect = *item.rect;
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetSizeDelta(size);
  // Corners count downwards and anchored positions upwards, hence the minus. Corner (10, 20), size
  // (100, 40) and a pivot of one half give (60, -40).
  rect.SetAnchoredPosition(Vec2(corner.x, -corner.y - size.y) + size * rect.Pivot());
}

void RowLayout::Describe(TypeBuilder<RowLayout>& type) {
  type.Field("vertical", &RowLayout::vertical).Field("spacing", &RowLayout::spacing).Field("align", &RowLayout::align);
}

Vec2 RowLayout::SharesBefore() const {
  using enum Alignment;
  const Alignment side = align == Start ? (vertical ? Top : Left) : align == End ? (vertical ? Bottom : Right) : align;
  return {side == Left ? 0 : side == Right ? 1 : 0.5f, side == Top ? 0 : side == Bottom ? 1 : 0.5f};
}

void RowLayout::Arrange(RectTransform& own) {
  const int along = vertical ? 1 : 0;
  const int across = 1 - along;
  Vec2 needed;
  float textLength = 0;
  for (const Item& item : items) {
    needed[along] += item.size[along] + (&item == items.data() ? 0 : spacing);
    needed[across] = std::max(needed[across], item.size[across]);
    if (item.FitsText() && !vertical) textLength += item.size.x;
  }
  if (fit) {
    Vec2 size = own.Size();
    size[along] = (needed + padding.Total())[along];
    own.SetSize(size);
  }

  // Texts that take their own width give way where the line is too long, and shrink.
  const Vec2 room = own.Size() - padding.Total();
  // Texts give up at most 80% of their width. If 300 is needed in a room of 240 and the texts make
  // up 100, the surplus is 60 and each text keeps 40% of its width.
  const float surplus = room.x > 0 ? std::clamp(needed.x - room.x, 0.0f, textLength * 0.8f) : 0;
  needed.x -= surplus;

  const Vec2 shares = SharesBefore();
  const Vec2 origin(padding.left, padding.top);
  float cursor = (origin + (room - needed) * shares)[along];
  for (const Item& item : items) {
    Vec2 size = item.size;
    if (item.FitsText() && surplus > 0) size.x *= 1 - surplus / textLength;
    if (item.FitsText() && vertical && room.x > 0) size.x = std::min(size.x, room.x);
    Vec2 corner = origin + (room - size) * shares;
    corner[along] = cursor;
    Place(item, corner, size);
    cursor += size[along] + spacing;
  }
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
  type.Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns);
}

void GridLayout::Arrange(RectTransform& own) {
  const Vec2 step = glm::max(cellSize + spacing, 1.0f);
  const float room = own.Size().x - padding.Total().x;
  // The last column needs no spacing after it, so one is added to the room: cells of 100 with
  // spacing 10 in 320 give 330 / 110 = 3 columns.
  const int across = columns > 0 ? columns : std::max(1, static_cast<int>((room + spacing.x) / step.x));
  const int count = static_cast<int>(items.size());
  // Rows are rounded up: 7 items in 3 columns take (7 + 2) / 3 = 3. Without items the height would
  // come out as minus one spacing, hence the lower bound.
  const Vec2 block = glm::max(Vec2(across, (count + across - 1) / across) * step - spacing, 0.0f);
  if (fit) own.SetSize({own.Size().x, block.y + padding.Total().y});

  const Vec2 origin(padding.left + (room - block.x) / 2, padding.top);
  for (int i = 0; i < count; ++i) {
    Place(items[static_cast<std::size_t>(i)], origin + Vec2(i % across, i / across) * step, cellSize);
  }
}

}  // namespace orehold
