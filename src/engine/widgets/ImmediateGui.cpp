/*
 * Runs each client's `OnGUI` once for every pointer event and once for every repaint, and lays out
 * the controls anew each time as they are called. `Run` sets up a `Frame` for the call, and the
 * functions of `Gui` work on it through `current`. Groups in the frame hand out places, and views
 * shift and bound them. Controls are told apart by the order in which they are called, and what
 * must last from one event to the next lies in the shared `ControlState` under those keys. Only a
 * repaint carries a list to draw into.
 */
#include "engine/widgets/ImmediateGui.h"

#include <algorithm>
#include <map>

#include "engine/core/Runtime.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/Screen.h"
#include "engine/drawing/Stage.h"
#include "engine/host/Host.h"
#include "engine/widgets/GlyphAtlas.h"
#include "engine/widgets/TextLayout.h"

namespace orehold {
namespace {

constexpr float kUnitsAcross = 540;
constexpr float kFontSize = 13;
constexpr float kLineHeight = 1.3f;
constexpr float kBaseline = 0.86f;
constexpr float kButtonHeight = 28;
constexpr float kPadding = 8;
constexpr float kSpacing = 4;
/// Keeps a label's letters off the edges of its row.
constexpr float kTextInset = 4;
/// Two presses this close in time and place make a double click.
constexpr double kDoubleClickSeconds = 0.4;
constexpr float kDoubleClickUnits = 24;

const Color kButtonFace{0.2f, 0.21f, 0.24f, 0.92f};
const Color kButtonPressed{0.32f, 0.34f, 0.38f, 0.95f};
const Color kViewBackdrop{0.04f, 0.04f, 0.06f, 0.72f};

// Pixels to one interface unit: 2 on a screen 1080 pixels wide.
float Scale() { return static_cast<float>(Screen::Width()) / kUnitsAcross; }

struct Group {
  bool horizontal = false;
  Vec2 origin, cursor, extent;
  float width = 0;
};

struct View {
  /// In the units of the screen.
  Rect rect;
  // Where the content's own zero point lies on the screen, already moved by the scrolling.
  Vec2 contentOrigin;
  int key = 0;
};

/// What persists between events, per control.
struct ControlState {
  std::map<int, float> contentHeights;
  // The keys of the button held down and of the view being dragged, or -1 for none, which no
  // control's key equals.
  int hot = -1;
  int dragging = -1;
};

/// The state of one OnGUI call.
struct Frame {
  GuiEvent event;
  DrawList* list = nullptr;
  ControlState* controls = nullptr;
  int clientIndex = 0;
  Color color;
  std::vector<Group> groups;
  std::vector<View> views;
  Rect lastRect;
  int nextId = 0;

  // The third control of client 2 gets 2 << 16 | 2 = 131074. A control is known again only if as
  // many buttons and views come before it as last time, so `OnGUI` should call the same ones
  // between a press and its release.
  int NextKey() { return clientIndex << 16 | nextId++; }
  Vec2 Origin() const { return views.empty() ? Vec2() : views.back().contentOrigin; }
  float Available() const {
    const Group& group = groups.back();
    return group.horizontal ? group.width - (group.cursor.x - group.origin.x) : group.width;
  }

  Rect Place(Vec2 size) {
    Group& group = groups.back();
    const Rect rect{group.cursor.x, group.cursor.y, size.x, size.y};
    // Rows keep their buttons apart; a column stacks tightly, so that a view starts where the row above it ends.
    if (group.horizontal) {
      group.cursor.x += size.x + kSpacing;
    } else {
      group.cursor.y += size.y;
    }
    // The extent leaves out the gap after the last element: two buttons 50 wide put the cursor at
    // 108 but the extent at 104.
    group.extent = glm::max(group.extent, rect.Max());
    lastRect = rect;
    return rect;
  }

  Rect Absolute(const Rect& local) const {
    return {local.x + Origin().x, local.y + Origin().y, local.width, local.height};
  }
  bool Hits(const Rect& absolute) const {
    // A control scrolled out of its view still has a place, but takes no press there.
    return absolute.Contains(event.mousePosition) && (views.empty() || views.back().rect.Contains(event.mousePosition));
  }
};

// The frame of the `OnGUI` now running, and null outside one.
Frame* current = nullptr;

Frame& Current() {
  if (!current) throw std::logic_error("the immediate-mode interface is used outside OnGUI");
  return *current;
}

// Turns the rectangle over, as pixels count from the bottom: at scale 2 on a screen 1920 high, a
// box at y 20 and 30 high has its lower edge at 1920 - 50 * 2 = 1820.
Rect ToPixels(const Rect& units) {
  const float scale = Scale();
  return {units.x * scale, static_cast<float>(Screen::Height()) - (units.y + units.height) * scale, units.width * scale,
          units.height * scale};
}

/// From the top left of `box`, in interface units.
void DrawText(DrawList& list, const TextLayout& layout, const Rect& box, Color color, bool centred) {
  GlyphAtlas& atlas = Service<GlyphAtlas>();
  const Rect pixels = ToPixels(box);
  const float em = kFontSize * Scale();
  const GlyphStyle style{Font::Body, static_cast<int>(std::lround(em)), 0, 0};
  const float lines = static_cast<float>(layout.lines.size()) * kLineHeight * em;
  // The pen stands on the baseline of the first line. In a box 56 pixels high with an em of 26,
  // one line takes 33.8, so centring moves it down by 11.1.
  Vec2 pen(0, pixels.Max().y - kBaseline * em - (centred ? (pixels.height - lines) / 2 : 0));
  for (const TextLayout::Line& line : layout.lines) {
    pen.x = pixels.x + (centred ? (pixels.width - line.width * em) / 2 : 0);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const TextLayout::Letter& letter = layout.letters[i];
      const GlyphAtlas::Glyph& glyph = atlas.Get(letter.codepoint, style);
      if (glyph.texture) {
        list.AddRect(glyph.texture, Rect::FromCorners(pen + glyph.box.Min() * em, pen + glyph.box.Max() * em), glyph.uv,
                     color);
      }
      // A glyph without a texture draws nothing but still moves the pen.
      pen.x += letter.advance * em;
    }
    pen.y -= kLineHeight * em;
  }
}

}  // namespace

namespace Gui {

const GuiEvent& CurrentEvent() { return Current().event; }
Vec2 ScreenSize() { return Vec2(Screen::Size()) / Scale(); }

Vec2 FromScreen(Vec2 screenPoint) { return Screen::FlipY(screenPoint) / Scale(); }

Color GetColor() { return Current().color; }
void SetColor(Color color) { Current().color = color; }

void BeginHorizontal() {
  Frame& frame = Current();
  const Group& parent = frame.groups.back();
  // The row counts in its parent's space, starting at the parent's cursor, which stays put until
  // `EndHorizontal` places the finished row as one element.
  frame.groups.push_back({true, parent.cursor, parent.cursor, parent.cursor, frame.Available()});
}

void EndHorizontal() {
  Frame& frame = Current();
  // The lowest group is the one that `Run` made, and must stay.
  if (frame.groups.size() < 2) throw std::logic_error("EndHorizontal without BeginHorizontal");
  const Group row = frame.groups.back();
  frame.groups.pop_back();
  frame.Place(row.extent - row.origin);
}

bool Button(std::string_view label, std::optional<float> width) {
  Frame& frame = Current();
  TextLayout layout;
  layout.Read(label, Font::Body);
  // Too wide a limit for any label to wrap at.
  layout.Break(1e9f);
  const float natural = (layout.lines.empty() ? 0 : layout.lines.front().width) * kFontSize + 2 * kPadding;
  // The place is taken on every event, not only on a repaint, so that presses are tested against
  // the same layout that is drawn.
  const Rect box = frame.Absolute(frame.Place({width.value_or(natural), kButtonHeight}));
  const int key = frame.NextKey();

  const GuiEvent& event = frame.event;
  if (event.type == GuiEvent::Type::MouseDown && frame.Hits(box)) frame.controls->hot = key;
  // A click needs press and release on the same button; `hot` is still set here because `Dispatch`
  // clears it only after all clients have run.
  const bool clicked = event.type == GuiEvent::Type::MouseUp && frame.controls->hot == key && frame.Hits(box);
  if (frame.list && event.type == GuiEvent::Type::Repaint) {
    frame.list->AddSolid(ToPixels(box), (frame.controls->hot == key ? kButtonPressed : kButtonFace) * frame.color);
    DrawText(*frame.list, layout, box, frame.color, true);
  }
  return clicked;
}

void Label(std::string_view text) {
  Frame& frame = Current();
  TextLayout layout;
  layout.Read(text, Font::Body);
  // Leaves room for one em between the insets even where a row is already full.
  const float width = std::max(frame.Available(), kFontSize + 2 * kTextInset);
  layout.Break((width - 2 * kTextInset) / kFontSize);
  // An empty label still takes the height of one line.
  const float height = static_cast<float>(std::max<std::size_t>(layout.lines.size(), 1)) * kLineHeight * kFontSize;
  const Rect box = frame.Absolute(frame.Place({width, height}));
  if (!frame.list || frame.event.type != GuiEvent::Type::Repaint) return;
  if (!frame.views.empty() && !frame.views.back().rect.Overlaps(box)) return;
  const Rect inset{box.x + kTextInset, box.y, box.width - 2 * kTextInset, box.height};
  DrawText(*frame.list, layout, inset, frame.color, false);
}

void Space(float units) {
  Group& group = Current().groups.back();
  (group.horizontal ? group.cursor.x : group.cursor.y) += units;
  group.extent = glm::max(group.extent, group.cursor);
}

Vec2 BeginScrollView(Vec2 scrollPosition, float maxWidth, float height) {
  Frame& frame = Current();
  const Rect box = frame.Absolute(frame.Place({std::min(maxWidth, frame.Available()), height}));
  const int key = frame.NextKey();
  ControlState& controls = *frame.controls;

  const GuiEvent& event = frame.event;
  // An inner view is called later and overwrites the key, so the innermost one under the press is
  // dragged.
  if (event.type == GuiEvent::Type::MouseDown && frame.Hits(box)) controls.dragging = key;
  if (event.type == GuiEvent::Type::MouseDrag && controls.dragging == key) scrollPosition.y -= event.delta.y;
  // The height that `EndScrollView` measured on the last run. Until there is one it counts as 0,
  // which holds the offset at 0; content of 500 in a view of 200 scrolls up to 300.
  const float content = controls.contentHeights.contains(key) ? controls.contentHeights[key] : 0;
  scrollPosition = {0, std::clamp(scrollPosition.y, 0.f, std::max(0.f, content - height))};

  if (frame.list && event.type == GuiEvent::Type::Repaint) {
    frame.list->AddSolid(ToPixels(box), kViewBackdrop);
    frame.list->PushClip(ToPixels(box));
  }
  frame.views.push_back({box, box.Min() - scrollPosition, key});
  // The content is a column of its own that starts at zero, so its extent is the content's height.
  frame.groups.push_back({false, {}, {}, {}, box.width});
  return scrollPosition;
}

void EndScrollView() {
  Frame& frame = Current();
  if (frame.views.empty()) throw std::logic_error("EndScrollView without BeginScrollView");
  const Group content = frame.groups.back();
  frame.groups.pop_back();
  const View view = frame.views.back();
  frame.views.pop_back();
  frame.controls->contentHeights[view.key] = content.extent.y;
  if (frame.list && frame.event.type == GuiEvent::Type::Repaint) frame.list->PopClip();
  // Read after the view is popped, so it is the origin of what holds the view, and `lastRect`
  // comes out in that space.
  const Vec2 origin = frame.Origin();
  frame.lastRect = {view.rect.x - origin.x, view.rect.y - origin.y, view.rect.width, view.rect.height};
}

Rect GetLastRect() { return Current().lastRect; }

}  // namespace Gui

namespace {

ControlState& Controls() { return Service<ControlState>(); }

}  // namespace

ImmediateGui::ImmediateGui() {
  Runtime::Current().On(Phase::Input).Add(Bind(this, &ImmediateGui::ReadInput));
  Service<Stage>().overlay.Add(Bind(this, &ImmediateGui::Repaint));
}

void ImmediateGui::Add(AnyHandle owner, GuiClient& client) {
  // A client is listed once at most; adding it again moves it to the end, where it draws over the
  // others.
  Remove(client);
  clients.push_back({owner, &client});
}

void ImmediateGui::Remove(const GuiClient& client) {
  std::erase_if(clients, [&](const Client& each) { return each.client == &client; });
}

void ImmediateGui::ReadInput() {
  const double now = Runtime::Current().host.RealSeconds();
  for (const InputEvent& input : Runtime::Current().host.Events()) {
    // Only the first pointer works the interface.
    if (input.pointer != 0) continue;
    GuiEvent event;
    event.mousePosition = Gui::FromScreen(input.position);
    switch (input.kind) {
      case InputEvent::Kind::PointerDown: {
        // Each press is compared with the one before it, so a third quick press counts 3.
        const bool again = now - lastDownTime <= kDoubleClickSeconds &&
                           glm::distance(event.mousePosition, lastDownPosition) <= kDoubleClickUnits;
        clickCount = again ? clickCount + 1 : 1;
        lastDownTime = now;
        lastDownPosition = event.mousePosition;
        pressedAt = event.mousePosition;
        event.type = GuiEvent::Type::MouseDown;
        event.clickCount = clickCount;
        break;
      }
      case InputEvent::Kind::PointerMove:
        if (!pressedAt) continue;
        event.type = GuiEvent::Type::MouseDrag;
        // The movement since the last event, not since the press, as `pressedAt` moves along.
        event.delta = event.mousePosition - *pressedAt;
        pressedAt = event.mousePosition;
        break;
      case InputEvent::Kind::PointerUp:
        pressedAt.reset();
        event.type = GuiEvent::Type::MouseUp;
        event.clickCount = clickCount;
        break;
      default:
        continue;
    }
    Dispatch(event);
  }
}

void ImmediateGui::Dispatch(const GuiEvent& event) {
  Run(event, nullptr);
  // Cleared only now, since the buttons compare their keys with `hot` during the release itself.
  if (event.type == GuiEvent::Type::MouseUp) Controls().hot = Controls().dragging = -1;
}

void ImmediateGui::Repaint(DrawList& list) {
  list.SetTransform(Mat4());
  list.look = {};
  GuiEvent event;
  // The pointer is not followed between presses, so a repaint reports where the last press was.
  event.mousePosition = lastDownPosition;
  Run(event, &list);
  list.PopAllClips();
}

void ImmediateGui::Run(const GuiEvent& event, DrawList* list) {
  // A client whose owner was never set stays until `Remove`.
  std::erase_if(clients, [](const Client& each) { return each.owner.WasSet() && !each.owner; });
  // `OnGUI` may add or remove clients, which would upset a loop over the list itself; one added
  // now first runs with the next event.
  const std::vector<Client> running = clients;
  for (std::size_t i = 0; i < running.size(); ++i) {
    // Asked again, as the `OnGUI` of an earlier client may have ended this one's owner.
    if (running[i].owner.WasSet() && !running[i].owner) continue;
    Frame frame;
    frame.event = event;
    frame.list = list;
    frame.controls = &Controls();
    frame.clientIndex = static_cast<int>(i);
    frame.groups.push_back({false, {}, {}, {}, Gui::ScreenSize().x});
    // The outer frame is put back afterwards, so an event dispatched from within an `OnGUI` does
    // not lose it.
    Frame* const outer = std::exchange(current, &frame);
    Guarded(running[i].owner, [&] { running[i].client->OnGUI(); });
    current = outer;
  }
}

}  // namespace orehold
