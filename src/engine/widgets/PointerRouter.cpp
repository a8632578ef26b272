/*
 * Turns the host's pointer events into calls on widget handlers, and keeps the primary state that
 * the Pointer functions read. RouteEvents runs in the input phase, drops superseded moves and
 * passes the rest to Route, which picks the finger and drives Press, Move and Release. Press
 * settles who gets the up, the click and the drags; Move may turn the press into a drag, which can
 * cost the click; Release delivers the endings. Hover runs at each of these steps and remembers
 * which nodes have been entered.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/core/Runtime.h"
#include "engine/drawing/Screen.h"
#include "engine/host/Host.h"
#include "engine/widgets/CanvasList.h"

namespace orehold {
namespace {

// Starts at the graphic's own node and climbs to the root. Without a graphic, or without a
// listening handler on the way, the handle is empty, which Send ignores.
template <class Handler>
Handle<Node> Nearest(const Graphic* from) {
  for (Node* node = from ? &from->GetNode() : nullptr; node; node = node->Parent().Get()) {
    if (HasListening<Handler>(*node)) return node;
  }
  return {};
}

template <class Handler>
void Send(Handle<Node> node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  // All who listened at the start hear it, even if the first of them hides the node.
  std::array<std::pair<AnyHandle, Handler*>, 8> listeners;
  std::size_t count = 0;
  for (const auto& component : node->Components()) {
    // There is room for eight handlers of one kind on a node; a ninth makes at() throw.
    if (Handler* handler = AsListening<Handler>(*component)) listeners.at(count++) = {component->Self(), handler};
  }
  for (const auto& listener : std::span(listeners).first(count)) {
    Guarded(listener.first, [&] { (listener.second->*hook)(event); });
  }
}

// A handler on or above the touched graphic wins. Only for a world canvas does a second raycast
// follow, limited to graphics that have a drag handler on or above them.
Handle<Node> DragTarget(Handle<Graphic> touched, Vec2 point) {
  if (const Handle<Node> own = Nearest<DragHandler>(touched.Get())) return own;
  if (!touched || touched->RootCanvas()->renderMode != Canvas::RenderMode::World) return {};
  // A widget that stands in the world moves with it, so dragging the widget drags whatever surface lies below.
  const auto canDrag = [](const Graphic& graphic) { return static_cast<bool>(Nearest<DragHandler>(&graphic)); };
  return Nearest<DragHandler>(Service<CanvasList>().Raycast(point, canDrag).Get());
}

}  // namespace

PointerRouter::PointerRouter() { Runtime::Current().On(Phase::Input).Add(Bind(this, &PointerRouter::RouteEvents)); }

void PointerRouter::RouteEvents() {
  using enum InputEvent::Kind;
  // Cleared before any event is looked at, so that both flags hold until the next frame's input
  // and also fall in a frame without events.
  primary.wentDown = primary.wentUp = false;
  const std::span<const InputEvent> events = Runtime::Current().host.Events();
  for (std::size_t i = 0; i < events.size(); ++i) {
    const InputEvent& input = events[i];
    if (input.kind == Minimised) {
      // Presses end with their up, end-drag and exit calls, but without a click.
      for (Finger& finger : fingers) Release(finger, false);
    }
    if (input.kind != PointerDown && input.kind != PointerMove && input.kind != PointerUp) continue;
    // Of a finger's moves in one frame only the last counts, so that a drag's delta over the frame time is its speed.
    const std::span<const InputEvent> later = events.subspan(i + 1);
    const auto next = std::ranges::find(later, input.pointer, &InputEvent::pointer);
    // Of move, move, up only the up remains: each move has a later event of its finger, and the up
    // carries the final position through Move.
    if (input.kind == PointerMove && next != later.end() && (next->kind == PointerMove || next->kind == PointerUp)) {
      continue;
    }
    Route(input);
  }
}

void PointerRouter::Route(const InputEvent& input) {
  if (input.pointer < 0 || input.pointer >= std::ssize(fingers)) return;
  Finger& finger = fingers[static_cast<std::size_t>(input.pointer)];
  if (input.kind == InputEvent::Kind::PointerDown) {
    // A second press without an up between them ends the first one, without a click.
    Release(finger, false);
    // The refused finger's `down` stays false, so Move and Release ignore the rest of its touch.
    if (!multiTouch && std::ranges::any_of(fingers, &Finger::down)) return;
    finger.event = {input.position, {}, input.position, input.pointer};
  }
  if (input.pointer == 0) primary.position = input.position;

  if (input.kind == InputEvent::Kind::PointerDown) return Press(finger);
  // An up moves the finger first, so its last stretch can still begin a drag.
  Move(finger, input.position);
  if (input.kind == InputEvent::Kind::PointerUp) Release(finger, true);
}

void PointerRouter::Press(Finger& finger) {
  finger.down = true;
  if (finger.event.pointer == 0) primary.pressed = primary.wentDown = true;
  const PointerHit hit = Pointer::Raycast(finger.event.position);
  // The targets are all found before Hover and Send run any handler, since a handler may change
  // what lies under the finger.
  const Handle<Node> downTarget = Nearest<PointerDownHandler>(hit.graphic.Get());
  finger.upTarget = Nearest<PointerUpHandler>(hit.graphic.Get());
  finger.clickTarget = hit.clickTarget;
  finger.dragTarget = DragTarget(hit.graphic, finger.event.position);
  Hover(finger, hit.graphic);
  Send(downTarget, &PointerDownHandler::OnPointerDown, finger.event);
}

void PointerRouter::Move(Finger& finger, Vec2 position) {
  PointerEvent& event = finger.event;
  if (!finger.down || position == event.position) return;
  // Until a drag begins the distance counts from the press. With a scale of 2 the threshold is 40
  // pixels: moves of 25 and 20 along one line begin a drag with a delta of 45, and a further 5
  // gives 5.
  event.delta = position - (finger.dragging ? event.position : event.pressPosition);
  event.position = position;
  Hover(finger, Service<CanvasList>().Raycast(position));

  if (!finger.dragging) {
    if (!finger.dragTarget || glm::length(event.delta) < kDragThreshold * Screen::Scale()) return;
    finger.dragging = true;
    // A node that takes both drags and clicks keeps its click.
    if (finger.clickTarget != finger.dragTarget) finger.clickTarget = nullptr;
    if (finger.upTarget != finger.dragTarget) {
      // The pressed node hears its up now, as the drag goes to another. The exchange empties the
      // target, so Release does not send it again.
      Send(std::exchange(finger.upTarget, nullptr), &PointerUpHandler::OnPointerUp, event);
    }
    Send(finger.dragTarget, &BeginDragHandler::OnBeginDrag, event);
  }
  Send(finger.dragTarget, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(Finger& finger, bool mayClick) {
  // Clearing the flag first makes a repeated release do nothing.
  if (!std::exchange(finger.down, false)) return;
  const PointerEvent& event = finger.event;
  if (event.pointer == 0) {
    primary.pressed = false;
    primary.wentUp = true;
  }
  // Decided before OnPointerUp runs, because that handler may hide or move the widget. Two empty
  // targets also compare equal, but Send drops the click then.
  const bool clicked = mayClick && Pointer::Raycast(event.position).clickTarget == finger.clickTarget;
  Send(finger.upTarget, &PointerUpHandler::OnPointerUp, event);
  if (clicked) Send(finger.clickTarget, &PointerClickHandler::OnPointerClick, event);
  if (std::exchange(finger.dragging, false)) Send(finger.dragTarget, &EndDragHandler::OnEndDrag, event);
  Hover(finger, nullptr);
}

void PointerRouter::Hover(Finger& finger, Handle<Graphic> graphic) {
  const Handle<Node> under = graphic ? &graphic->GetNode() : nullptr;
  // Keeps the node under the finger and its ancestors. Sliding from one button to its neighbour in
  // a panel sends an exit to the first and an enter to the second, while the panel hears nothing.
  std::erase_if(finger.entered, [&](Handle<Node> node) {
    if (node && under && (node == under || under->IsDescendantOf(*node))) return false;
    Send(node, &PointerExitHandler::OnPointerExit, finger.event);
    return true;
  });
  for (Handle<Node> node = under; node; node = node->Parent()) {
    if (std::ranges::find(finger.entered, node) != finger.entered.end()) continue;
    finger.entered.push_back(node);
    Send(node, &PointerEnterHandler::OnPointerEnter, finger.event);
  }
}

Vec2 Pointer::Position() { return Service<PointerRouter>().primary.position; }
bool Pointer::IsPressed() { return Service<PointerRouter>().primary.pressed; }
bool Pointer::WentDown() { return Service<PointerRouter>().primary.wentDown; }
bool Pointer::WentUp() { return Service<PointerRouter>().primary.wentUp; }
void Pointer::SetMultiTouch(bool enabled) { Service<PointerRouter>().multiTouch = enabled; }
bool Pointer::IsMultiTouch() { return Service<PointerRouter>().multiTouch; }

PointerHit Pointer::Raycast(Vec2 screenPoint) {
  const Handle<Graphic> graphic = Service<CanvasList>().Raycast(screenPoint);
  return {graphic, Nearest<PointerClickHandler>(graphic.Get())};
}

}  // namespace orehold
