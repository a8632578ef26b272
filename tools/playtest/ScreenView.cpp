/*
 * Takes a snapshot of the running game for a script to read. Capture asks UIManager for the open
 * panels, then walks the components of the scene once and hands each to AddLabel, AddControl or
 * AddCreature, which drop what is out of sight. Visibility is worked out in the engine's
 * coordinates, with y going up, and positions are flipped to a top left origin for the view.
 */
#include "playtest/ScreenView.h"

#include "battle/objects/Creature.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/ScreenSpace.h"
#include "engine/widgets/Text.h"
#include "foundation/panels/UIManager.h"

namespace orehold {
namespace {

// The upper edge is the greatest y before the flip, so Max is flipped and not the rectangle's own
// y. On a screen 960 high, a rectangle from 100 to 150 has its top 810 from above.
Rect FromTopLeft(const Rect& rect) { return {rect.x, Screen::FlipY(rect.Max()).y, rect.width, rect.height}; }

bool IsReadable(const Text& text) { return text.IsEnabled() && text.color.a > 0 && !text.GetText().empty(); }

std::string TextOn(const Node& node) {
  std::string joined;
  for (const Handle<Text> text : node.GetComponentsInChildren<Text>()) {
    if (IsReadable(*text)) joined += (joined.empty() ? "" : " ") + text->PlainText();
  }
  return joined;
}

/// The first text that one of these fields holds, on a control whose class has it.
std::string FirstText(Selectable& control, std::initializer_list<std::string_view> fields) {
  for (const std::string_view field : fields) {
    // Classes of controls differ in their fields, so one that lacks the field is skipped before it
    // is read.
    if (!control.Type().FindField(field)) continue;
    const Data value = Reflected(control).Get(field);
    if (value.IsScalar()) return value.text;
    // An empty list falls through to the next field, so a control with nothing in onClick can
    // still answer with its onValueChanged.
    if (!value.children.empty()) return value.children.front().text;
  }
  return {};
}

void AddLabel(ScreenView& view, Text& text) {
  if (!IsReadable(text)) return;
  const Node& node = text.GetNode();
  // Laying a text out costs more than finding that its rectangle is out of sight.
  if (!text.LocalRect().IsEmpty() && ScreenSpace::VisibleRectOf(node, text.LocalRect()).IsEmpty()) return;
  const Rect rect = ScreenSpace::VisibleRectOf(node, text.DrawnRect());
  if (!rect.IsEmpty()) view.texts.push_back({node.Path(), text.PlainText(), FromTopLeft(rect)});
}

void AddControl(ScreenView& view, Selectable& control) {
  const Node& node = control.GetNode();
  // Other kinds of Selectable are left out of the view.
  const bool takesTaps = dynamic_cast<Clickable*>(&control) || dynamic_cast<InputField*>(&control);
  if (!takesTaps || !control.IsEnabled() || !node.GetRect()) return;
  const Rect rect = ScreenSpace::VisibleRectOf(node, node.GetRect()->LocalRect());
  if (rect.IsEmpty()) return;
  // The raycast needs the rectangle as it was before the flip. A control that is covered or not
  // interactable is still listed, with the flag telling so.
  view.controls.push_back({node.Path(), FromTopLeft(rect), TextOn(node),
                           FirstText(control, {"onClick", "onValueChanged"}), FirstText(control, {"ADKey"}),
                           control.IsInteractable(), Pointer::Raycast(rect.Center()).clickTarget == &node});
}

/// A creature on the field counts while it lives and its aim point is on the screen.
void AddCreature(ScreenView& view, Creature& creature) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera || !creature.IsActiveAndEnabled() || creature.IsDead() || creature.IsDestroy) return;
  // The aim point is flipped first, so the test below and the reported position share the top left
  // origin.
  const Vec2 at = Screen::FlipY(Vec2(camera->WorldToScreenPoint(creature.AttackedPos())));
  const Vec2 screen(Screen::Size());
  if (!Rect{0, 0, screen.x, screen.y}.Contains(at)) return;
  view.creatures.push_back({creature.Type().name, creature.HP(), creature.MaxHP(), at});
}

}  // namespace

ScreenView ScreenView::Capture() {
  ScreenView view;
  UIManager::Instance().GetCurrentShowPanel(view.panels);
  for (const Handle<Component> component : Service<Scene>().FindComponents<Component>()) {
    // The first type that fits wins, so a component enters at most one of the lists.
    if (const Handle<Text> text = component.As<Text>()) {
      AddLabel(view, *text);
    } else if (const Handle<Selectable> control = component.As<Selectable>()) {
      AddControl(view, *control);
    } else if (const Handle<Creature> creature = component.As<Creature>()) {
      AddCreature(view, *creature);
    }
  }
  return view;
}

// Looks only at the names captured, not at the game as it is now, and needs the exact name.
bool ScreenView::IsShowing(std::string_view panel) const { return std::ranges::find(panels, panel) != panels.end(); }

}  // namespace orehold
