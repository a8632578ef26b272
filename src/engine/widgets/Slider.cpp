/*
 * Maps a touch along a track to a value, and the value back to a fill and a handle. Presses and
 * drags both end in SetValue, which clamps, shows the value and then raises the event.
 */
#include "engine/widgets/Slider.h"

#include "engine/widgets/ScreenSpace.h"

namespace orehold {

OREHOLD_TYPE(Slider, Selectable);

void Slider::Describe(TypeBuilder<Slider>& type) {
  type.Field("value", &Slider::value)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
  newValue = std::isnan(newValue) ? minValue : std::max(minValue, std::min(newValue, maxValue));
  if (std::exchange(value, newValue) == newValue) return;
  ShowValue();
  onValueChanged(newValue);
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = max;
  SetValue(value);
  // SetValue returns early when the value still fits, yet its share may have moved: 5 is 0.5 of 0
  // to 10 but 0.25 of 0 to 20.
  ShowValue();
}

float Slider::NormalizedValue() const {
  return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Node& track = handle ? *handle->GetNode().Parent() : fill ? fill->GetNode() : GetNode();
  const Rect rect = track.GetRect() ? track.GetRect()->LocalRect() : Rect();
  const std::optional<Vec2> point = ScreenSpace::ToLocal(track, event.position, ScreenSpace::CameraOf(track));
  // On a track that starts at x -100 and is 200 wide, a touch at 50 is 0.75 along, which in a
  // range of 0 to 10 sets 7.5. SetValue holds touches past the ends to the range.
  if (point && rect.width > 0 && IsInteractable()) SetValue(Lerp(minValue, maxValue, (point->x - rect.x) / rect.width));
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void Slider::ShowValue() {
  const float share = NormalizedValue();
  if (fill) fill->fillAmount = share;
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace orehold
