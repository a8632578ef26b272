/*
 * Moves a content rectangle within its parent, the viewport, by drags, flicks and normalized
 * positions. During a drag the handlers place the content while LateUpdate measures its velocity;
 * after it LateUpdate spends that velocity and brings the content back within its ends. GetTravel
 * gives the range of anchored positions that these steps clamp to or map onto. The new positions
 * are written through MoveTo, which leaves a locked axis where it is.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Layouts.h"
#include "engine/widgets/ScreenSpace.h"
#include "engine/widgets/WidgetState.h"

namespace orehold {
namespace {

// Each per second: how fast a flick dies away, within the ends and past them, and how fast the ends pull back.
constexpr float kFriction = 2.2f;
constexpr float kBrake = 30;
constexpr float kSpring = 13;
constexpr float kVelocityTracking = 25;
// In layout pixels, and layout pixels a second.
constexpr float kCloseEnough = 0.25f;
constexpr float kSlowest = 12;

/// How far the content follows a pull past its end: ever less, and never by more than the view.
Vec2 Stretched(Vec2 pull, Vec2 view) { return pull * 0.5f / (1.0f + glm::abs(pull) * 0.5f / glm::max(view, 1.0f)); }

}  // namespace

OREHOLD_TYPE(ScrollView, Component);

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
  type.Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("inertia", &ScrollView::inertia)
      .Field("elastic", &ScrollView::elastic)
      .Field("onBeginDrag", &ScrollView::onBeginDrag)
      .Field("onEndDrag", &ScrollView::onEndDrag);
}

void ScrollView::OnRead(const Data& fields) {
  const Handle<Node> parent = content ? content->GetNode().Parent() : nullptr;
  // Viewport dereferences the parent and its rectangle without a test and relies on this
  // condition.
  if (!parent || !parent->GetRect()) fields.Fail("a scroll view needs its content: a rectangle inside a rectangle");
}

void ScrollView::OnEnable() {
  TouchArea::Ensure(GetNode());
  if (content) Viewport().GetNode().GetOrAddComponent<RectMask>();
}

void ScrollView::OnDisable() {
  // Cleared without raising onEndDrag; an OnEndDrag that still arrives finds the flag down and
  // stays silent.
  dragging = false;
  StopMovement();
}

RectTransform& ScrollView::Viewport() const { return *content->GetNode().Parent()->GetRect(); }

ScrollView::Travel ScrollView::GetTravel() const {
  const Node& node = content->GetNode();
  const Rect view = Viewport().LocalRect();
  const Vec2 size = content->Size() * Vec2(node.LocalScale());
  const Vec2 pivot = content->Pivot();
  // Content that is smaller than the view rests in it as its pivot says.
  const Vec2 covered = glm::max(size, view.Size());
  // The offset between local and anchored positions; taking it away turns the limits into anchored
  // positions.
  const Vec2 anchor = Vec2(node.LocalPosition()) - content->AnchoredPosition();
  const Vec2 low = view.Min() + covered * pivot - anchor;
  const Vec2 excess = covered - view.Size();
  // The start shows the content's top left, the end its bottom right. Content 1000 high in a view
  // of 300 has an excess of 700, so it stands 700 higher at the end than at the start.
  return {low - Vec2(0, excess.y), low - Vec2(excess.x, 0)};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Travel travel = GetTravel();
  Vec2 position;
  for (int axis = 0; axis < 2; ++axis) {
    const float span = travel.end[axis] - travel.start[axis];
    // An axis with next to no travel is passed over, as the division would be by about zero.
    if (std::abs(span) > kCloseEnough) position[axis] = (content->AnchoredPosition() - travel.start)[axis] / span;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  // Pending layout changes may still resize the content, and the travel depends on its size.
  Layout::ForceNow(content->GetNode());
  const Travel travel = GetTravel();
  MoveTo(glm::mix(travel.start, travel.end, position));
  StopMovement();
}

void ScrollView::MoveTo(Vec2 position) {
  const Vec2 now = content->AnchoredPosition();
  content->SetAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging = true;
  positionAtPress = lastPosition = content->AnchoredPosition();
  StopMovement();
  onBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Node& view = Viewport().GetNode();
  const Handle<Camera> camera = ScreenSpace::CameraOf(view);
  const std::optional<Vec2> from = ScreenSpace::ToLocal(view, event.pressPosition, camera);
  const std::optional<Vec2> to = ScreenSpace::ToLocal(view, event.position, camera);
  if (!dragging || !from || !to) return;
  // Measured from the press and not from the last event, so neither rounding nor the stretch adds
  // up over a long drag.
  const Vec2 wanted = positionAtPress + *to - *from;
  const Vec2 allowed = GetTravel().Clamp(wanted);
  // A pull of 200 past the end of a view of 100 moves the content by 100 / (1 + 1) = 50.
  MoveTo(elastic ? allowed + Stretched(wanted - allowed, Viewport().Size()) : allowed);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  if (std::exchange(dragging, false)) onEndDrag();
}

void ScrollView::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  Vec2 position = content->AnchoredPosition();
  if (dragging) {
    const Vec2 speed = (position - std::exchange(lastPosition, position)) / seconds;
    // Smooths the speed over several frames, so one uneven frame does not decide the flick. At
    // 0.02 seconds a frame the old velocity keeps a weight of exp(-0.5), about 0.61.
    if (inertia) velocity = Lerp(speed, velocity, std::exp(-kVelocityTracking * seconds));
    return;
  }

  position += velocity * seconds;
  const Vec2 allowed = GetTravel().Clamp(position);
  for (int axis = 0; axis < 2; ++axis) {
    const float over = position[axis] - allowed[axis];
    velocity[axis] *= std::exp(-(over == 0 ? kFriction : kBrake) * seconds);
    if (std::abs(velocity[axis]) < kSlowest) velocity[axis] = 0;
    const bool springs = elastic && std::abs(over) > kCloseEnough;
    // The overshoot shrinks by a factor that depends on the time passed, so the pull is alike at
    // any frame rate. Without `elastic`, or when close enough, the content lands right on its end.
    position[axis] = allowed[axis] + (springs ? over * std::exp(-kSpring * seconds) : 0);
  }
  MoveTo(position);
}

}  // namespace orehold
