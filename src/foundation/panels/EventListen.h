#pragma once

#include "engine/widgets/PointerHandlers.h"

namespace orehold {

/// Relays the clicks and drags on its node to callbacks.
class EventListen : public Component, public PointerClickHandler, public DragHandler {
 public:
  void SetButtonClick(Callback<> func) { onClick = std::move(func); }
  void RemoveButtonClick() { onClick = nullptr; }
  void SetDrag(Callback<> func) { onDrag = std::move(func); }
  void RemoveDrag() { onDrag = nullptr; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  Callback<> onClick;
  Callback<> onDrag;
};

}  // namespace orehold
