#pragma once

#include "engine/widgets/PointerHandlers.h"
#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

class Camera;
class GameWorld;

/// Scrolls the mine by moving its camera: with a finger, on after a flick, or gliding to a target height.
class InputControl : public MonoSingleton<InputControl>,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
 public:
  static void Describe(TypeBuilder<InputControl>& type);

  /// Takes the two edges of the stack, and puts the view at the first.
  void SetRange(float begin, float end);
  /// Each is shown only while it would move the view noticeably.
  void SetButton(Handle<Node> up, Handle<Node> down);
  /// The nearest camera height within the range.
  float Clamp(float y) const { return std::clamp(y, std::min(b, e), std::max(b, e)); }

  void OnUpBtn() { ToLine(b); }
  /// Glides to the next line to unlock.
  void OnDownBtn() { ToLine(DownTarget()); }
  void Top() { ToLineNoWait(b); }
  /// `pos` is a height of the camera.
  void ToLine(float pos);
  void ToLineNoWait(float pos);

  void OnBeginDrag(const PointerEvent&) override { dragging = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging = false; }

 private:
  void Awake() override;
  void LateUpdate() override;

  void MeasureView();
  void OnScreenChanged();
  float Height() const;
  void SetHeight(float y);
  /// A positive distance goes down the mine.
  void MoveCamera(float dis) { SetHeight(Clamp(Height() - dis)); }
  float DownTarget() const;
  void UpdateButtons();

  float speed = 1;
  /// The share of the way to the target that a glide covers per second.
  float rollDamping = 0.8f;
  bool inertia = true;
  /// The share of a flick's speed that is left after a second.
  float decelerationRate = 0.135f;
  /// The distance from which a button is worth showing.
  float interval = 3;
  /// How far the view may go past the end of the stack.
  float rangeAdd = 1;
  /// How much of the view's foot the interface hides.
  float covered = 0;
  Handle<Node> upBtn;
  Handle<Node> downBtn;

  Handle<GameWorld> gameWorld;
  Handle<Camera> controlCamera;
  /// The camera's movement in the last drag, and whether that came since the last frame.
  float disDelta = 0;
  bool dragMoved = false;
  float velocity = 0;
  float destY = 0;
  /// The height of the view in world units, and that over the screen's height in pixels.
  float length = 0;
  float ratio = 0;
  /// The edges of the stack, and the camera's heights at the two ends of the range.
  Vec2 stack;
  float b = 0;
  float e = 0;
  bool dragging = false;
};

}  // namespace orehold
