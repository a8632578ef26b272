#pragma once

#include "engine/types/Event.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"

namespace orehold {

/// A bar that shows a value. Touches pass it by, unless it is made interactable so that the player can set it.
class Slider : public Selectable, public DragHandler {
 public:
  static void Describe(TypeBuilder<Slider>& type);

  Slider() { interactable = false; }

  float Value() const { return value; }
  /// Holds it to the range, and raises `onValueChanged` when that is a change. What is no number counts as empty.
  void SetValue(float newValue);
  void SetRange(float min, float max);
  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  /// From 0 to 1.
  float NormalizedValue() const;

  bool TakesPointer() const override { return interactable; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnValidate() override { ShowValue(); }

  /// Laid out as the full bar; the slider sets its `fillAmount`.
  Handle<Image> fill;
  /// Anchored along the width of its parent.
  Handle<RectTransform> handle;
  Event<float> onValueChanged;

 protected:
  void OnEnable() override;

 private:
  void ShowValue();

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
};

}  // namespace orehold
