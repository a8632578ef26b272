/*
 * Moves the mine's camera up and down by drag, flick, button or request, and shows or hides the
 * two jump buttons to match. GameWorld hands in the edges of the stack, which are turned into
 * limits for the camera's middle. LateUpdate lets a flick die away and then eases the view towards
 * destY, so code that moves the camera directly has to set destY along with it or the view would
 * drift back.
 */
#include "battle/world/InputControl.h"

#include <cmath>

#include "battle/world/GameWorld.h"
#include "data/save/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Screen.h"
#include "engine/widgets/PointerRouter.h"
#include "foundation/cameras/CameraControl.h"

namespace orehold {
namespace {

/// Closer than this to its target the view is still.
constexpr float kArrived = 0.01f;
/// A flick slower than this, in world units a second, has died away.
constexpr float kSlowest = 1;

}  // namespace

OREHOLD_TYPE(InputControl, Component);

void InputControl::Describe(TypeBuilder<InputControl>& type) {
  type.Field("speed", &InputControl::speed)
      .Field("rollDamping", &InputControl::rollDamping)
      .Field("inertia", &InputControl::inertia)
      .Field("decelerationRate", &InputControl::decelerationRate)
      .Field("interval", &InputControl::interval)
      .Field("rangeAdd", &InputControl::rangeAdd)
      .Field("covered", &InputControl::covered)
      .Field("upBtn", &InputControl::upBtn)
      .Field("downBtn", &InputControl::downBtn)
      .Field("destY", &InputControl::destY)
      .Field("velocity", &InputControl::velocity)
      .Method("OnUpBtn", &InputControl::OnUpBtn)
      .Method("OnDownBtn", &InputControl::OnDownBtn)
      .Method("Top", &InputControl::Top);
}

void InputControl::Awake() {
  MonoSingleton::Awake();
  CameraControl& cameras = CameraControl::Instance();
  cameras.Setting();
  cameras.laidOut.Add(Bind(this, &InputControl::OnScreenChanged));
  Service<PointerRouter>().multiTouch = false;
  gameWorld = GameWorld::Existing();
  controlCamera = cameras.OreYardCam();
  dragging = false;
  MeasureView();
}

void InputControl::MeasureView() {
  if (!controlCamera) return;
  length =
      glm::distance(controlCamera->ViewportToWorldPoint({0, 1, 0}), controlCamera->ViewportToWorldPoint({0, 0, 0}));
  // World units per pixel, which lets a drag move the view in proportion to the finger. It is 0
  // while the screen has no height.
  ratio = Screen::Height() > 0 ? length / static_cast<float>(Screen::Height()) : 0;
}

void InputControl::OnScreenChanged() {
  // The view's height is part of the range, so a new screen keeps the same stack in reach.
  const float before = b;
  MeasureView();
  // No stack has been handed in yet, so there is no range to work out again.
  if (stack == Vec2{}) return;
  const bool atTop = std::abs(Height() - before) < kArrived;
  SetRange(stack.x, stack.y);
  if (!atTop) SetHeight(Clamp(destY));
}

void InputControl::SetRange(float begin, float end) {
  stack = {begin, end};
  // The limits are for the camera's middle, half a view inside each edge. A stack from 0 to -30
  // under a view 10 high gives -5 and -25, before the far end is extended.
  const float s = Sign(end - begin) * length * 0.5f;
  b = begin + s;
  e = end - s;
  // The foot of the view lies under the interface, so the last band may rise above it.
  if (begin > end) {
    // The min matters for a stack shorter than the view: from 0 to -4 with a view of 10, e would
    // be 1, above b at -5, and the range would be upside down.
    e = std::min(b, e) - rangeAdd - covered;
  } else {
    e = std::max(b, e) + rangeAdd + covered;
  }
  destY = b;
  velocity = 0;
  SetHeight(b);
}

void InputControl::SetButton(Handle<Node> up, Handle<Node> down) {
  upBtn = up;
  downBtn = down;
  UpdateButtons();
}

void InputControl::ToLine(float pos) { destY = pos; }

void InputControl::ToLineNoWait(float pos) {
  destY = pos;
  velocity = 0;
  SetHeight(Clamp(pos));
}

void InputControl::OnDrag(const PointerEvent& event) {
  const float dis = speed * ratio * event.delta.y;
  disDelta = dis;
  dragMoved = true;
  MoveCamera(dis);
  destY = Height();
}

void InputControl::LateUpdate() {
  const float dt = Time::Delta();
  // A frame without time would divide by zero in the flick below.
  if (dt <= 0) return;
  if (!dragging && inertia && !Approximately(velocity, 0)) {
    // The power of dt makes the decay independent of the frame rate: at a rate of 0.1, a tenth of
    // the speed is left after one second, however many frames it took.
    velocity *= std::pow(decelerationRate, dt);
    if (std::abs(velocity) < kSlowest) velocity = 0;
    MoveCamera(dt * velocity);
    destY = Height();
  }
  if (const float now = Height(); std::abs(now - destY) > kArrived) {
    MoveCamera(now - Lerp(now, destY, rollDamping * dt));
  }
  if (dragging && inertia) {
    // A finger that rests before it lets go has no flick left in it.
    const float moved = std::exchange(dragMoved, false) ? disDelta : 0;
    // Blends towards the measured speed. A move of 0.1 in 0.02 seconds is a speed of 5, and a
    // weight of 0.2 gives 0.1 + 0.2 * 4.9 = 1.08.
    velocity = Lerp(moved, moved / dt, 10 * dt);
  }
}

float InputControl::Height() const { return controlCamera ? controlCamera->GetNode().Position().y : 0; }

void InputControl::SetHeight(float y) {
  if (!controlCamera) return;
  Node& camera = controlCamera->GetNode();
  const Vec3 at = camera.Position();
  camera.SetPosition({at.x, y, at.z});
  UpdateButtons();
}

float InputControl::DownTarget() const {
  const Handle<GameWorld> world = gameWorld ? gameWorld : GameWorld::Existing();
  const float unlocked = world ? world->GetUnlockLineLength() : 0;
  // Puts the foot of the next line just above the covered strip. With b at -5, a length of 10, 2
  // covered and -30 unlocked, the middle goes to -27, so the view ends at -32 and the foot lies 2
  // above that.
  return Clamp(b + unlocked + length - covered);
}

void InputControl::UpdateButtons() {
  if (!upBtn) return;
  const float height = Height();
  const float u = std::abs(b - height);
  const float target = DownTarget();
  const float d = std::abs(target - height);
  upBtn->SetActive(u >= interval);
  if (!downBtn) return;
  const bool deepEnough = PlayerData::Instance().GetHighestUnlockLevel() > 2;
  // Offered near the top, or anywhere above the target, but not once the view has gone below it.
  downBtn->SetActive(deepEnough && d >= interval && (u < interval || target <= height));
}

}  // namespace orehold
