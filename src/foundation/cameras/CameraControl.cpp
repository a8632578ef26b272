#include "foundation/cameras/CameraControl.h"

#include "engine/drawing/Screen.h"
#include "foundation/cameras/CameraConvert.h"
#include "foundation/cameras/CameraShake.h"
#include "foundation/messages/MsgCenter.h"

namespace orehold {
namespace {

// In a very wide window the boundary leaves the screen, and a view without height has no aspect.
constexpr float kSmallestOreYard = 0.01f;

}  // namespace

OREHOLD_TYPE(CameraControl, Component);

void CameraControl::Describe(TypeBuilder<CameraControl>& type) {
  type.Field("oreYardSize", &CameraControl::oreYardSize)
      .Field("orthographicWidth", &CameraControl::orthographicWidth)
      .Field("boundary", &CameraControl::boundary)
      .Field("top", &CameraControl::top)
      .Field("shake", &CameraControl::shake)
      .Field("oreYardCam", &CameraControl::oreYardCam)
      .Field("main", &CameraControl::main)
      .Method("Setting", &CameraControl::Setting);
}

void CameraControl::Setting() {
  screenSize = Screen::Size();
  if (!main || !oreYardCam || !boundary) return;

  // Where the boundary appears depends on the main camera's size, so that is settled first.
  main->orthographicSize = orthographicWidth / main->Aspect();
  if (top) {
    // Measured rather than worked out, so that an oblique view is taken into account.
    Node& eye = main->GetNode();
    const float off = main->WorldToViewportPoint(top->Position()).y - 1;
    eye.SetPosition(eye.Position() + Vec3(0, off * 2 * main->orthographicSize, 0));
    if (const Handle<CameraConvert> slant = eye.GetComponent<CameraConvert>()) slant->SetWorldToCameraMatrix();
  }
  oreYardSize = std::clamp(main->WorldToViewportPoint(boundary->Position()).y, kSmallestOreYard, 1.0f);
  oreYardCam->viewport = {0, 0, 1, oreYardSize};
  oreYardCam->orthographicSize = orthographicWidth / oreYardCam->Aspect();
  oreYardCam->clearMode = Camera::ClearMode::Nothing;
  laidOut();
}

void CameraControl::OnEnable() {
  Observe(this).On(MsgType::UnlockLine, &CameraControl::OnUnlockLine);
  if (shake) shake->SetEnabled(false);
}

void CameraControl::OnDisable() { RemoveObservers(this); }

void CameraControl::Update() {
  if (Screen::Size() != screenSize) Setting();
}

void CameraControl::OnUnlockLine() {
  if (shake) shake->SetEnabled(true);
}

}  // namespace orehold
