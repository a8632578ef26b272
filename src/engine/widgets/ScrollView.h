#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/types/Event.h"
#include "engine/widgets/PointerHandlers.h"

namespace orehold {

/// Lets the player drag and flick `content` within its parent, which clips it.
class ScrollView : public Component,
                   public PointerDownHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  static void Describe(TypeBuilder<ScrollView>& type);

  /// (0, 0) shows the top left of the content and (1, 1) its bottom right. Past an elastic end it leaves that range.
  Vec2 NormalizedPosition() const;
  /// These lay the content out first, and stop a flick.
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
  void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
  void StopMovement() { velocity = {}; }
  bool IsDragging() const { return dragging; }

  void OnPointerDown(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnRead(const Data& fields) override;

  Handle<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  /// Whether the content can be pulled past its ends, to spring back.
  bool elastic = true;
  Event<> onBeginDrag;
  Event<> onEndDrag;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The content's anchored positions at normalised positions 0 and 1.
  struct Travel {
    Vec2 start, end;

    Vec2 Clamp(Vec2 position) const { return glm::clamp(position, glm::min(start, end), glm::max(start, end)); }
  };

  void LateUpdate() override;
  RectTransform& Viewport() const;
  Travel GetTravel() const;
  /// Along the axes that scroll.
  void MoveTo(Vec2 position);

  bool dragging = false;
  Vec2 positionAtPress;
  Vec2 lastPosition;
  Vec2 velocity;
};

}  // namespace orehold
