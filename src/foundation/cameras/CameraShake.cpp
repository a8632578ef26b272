/*
 * Shakes cameras by changing their view matrix just before culling, while their nodes stay where
 * they are. An effect that enters is listed in Views; the cull callback then has each listed shake
 * turn its run time into an offset, and Views multiplies the offsets of one camera onto the view
 * it would have without them. A shake that finishes, exits or is disabled leaves the list and its
 * offset is taken out.
 */
#include "foundation/cameras/CameraShake.h"

#include <map>

#include "engine/core/Runtime.h"

namespace orehold {

OREHOLD_TYPE(CameraShake, EffectBase);
OREHOLD_ENUM(CameraShake::Space, World, Self);

/// The active shakes, and what each shaken camera would show without them.
class CameraShake::Views {
 public:
  Views() { Camera::BeforeCull().Add(static_cast<void (*)(Handle<Camera>)>(&CameraShake::Shake)); }

  void Join(CameraShake& shake) {
    // The flag keeps a shake that sets a new phase every frame from being listed twice for its
    // camera.
    if (std::exchange(shake.isModify, true)) return;
    shaken[shake.camera].shakes.push_back(shake);
  }

  void Leave(CameraShake& shake) {
    std::erase(shakes, &shake);
    // Exit, disabling and the end of the curve can all lead here for one shake; after the first,
    // nothing is left to undo.
    if (!std::exchange(shake.isModify, false)) return;
    View& view = shaken[shake.camera];
    std::erase(view.shakes, &shake);
    // The view is rebuilt while its record still exists, because the record holds the matrix to
    // return to.
    if (shake.camera) Apply(shake.camera);
    if (view.shakes.empty()) shaken.erase(shake.camera);
  }

  void Apply(Handle<Camera> camera) {
    View& view = shaken[camera];
    const Mat4 found = camera->WorldToCameraMatrix();
    camera->ResetWorldToCameraMatrix();
    const Mat4 plain = camera->WorldToCameraMatrix();
    // Whatever was not put there by a shake is the view to come back to.
    if (found != view.applied) view.own = found == plain ? std::nullopt : std::optional(found);
    // The reset above has already put back a view that follows the node.
    if (view.shakes.empty() && !view.own) return;

    Mat4 offsetView = view.own.value_or(plain);
    for (const Handle<CameraShake> shake : view.shakes) {
      if (shake) offsetView = shake->lastOffset * offsetView;
    }
    camera->SetWorldToCameraMatrix(offsetView);
    view.applied = offsetView;
  }

  std::vector<Handle<CameraShake>> shakes;

 private:
  struct View {
    std::vector<Handle<CameraShake>> shakes;
    /// None for a view that simply follows the camera's node.
    std::optional<Mat4> own;
    // What Apply last set. A different matrix on the camera came from elsewhere, such as an
    // oblique view.
    std::optional<Mat4> applied;
  };

  std::map<Handle<Camera>, View> shaken;
};

void CameraShake::Describe(TypeBuilder<CameraShake>& type) {
  type.Field("camera", &CameraShake::camera)
      .Field("space", &CameraShake::space)
      .Field("positionForce", &CameraShake::positionForce)
      .Field("positionCurve", &CameraShake::positionCurve)
      .Field("rotationForce", &CameraShake::rotationForce)
      .Field("rotationCurve", &CameraShake::rotationCurve);
}

void CameraShake::OnEnter() {
  if (camera) Service<Views>().shakes.push_back(this);
}

void CameraShake::OnDisable() {
  EffectBase::OnDisable();
  CompleteShake();
}

void CameraShake::Shake(Handle<Camera>) {
  // From the back, because one that is finished takes itself off the list.
  const std::vector<Handle<CameraShake>>& shakes = Service<Views>().shakes;
  for (std::size_t i = shakes.size(); i-- > 0;) shakes[i]->Shake();
}

void CameraShake::Shake() {
  RunCurve(runTime);
  // The last phase is taken out again in the same call, so nothing of it remains in the view.
  if (runTime >= Duration()) CompleteShake();
}

void CameraShake::RunCurve(float time) {
  Vec3 force = positionForce;
  if (const Handle<Camera> viewer = space == Space::Self ? Camera::Main() : nullptr) {
    force = viewer->GetNode().Rotation() * force;
  }
  // Without a duration the curves are read at their end. With the default curve and force, a share
  // of 0.3 gives 0.8 * 4 = 3.2 in y.
  const float share = Duration() > 0 ? time / Duration() : 1;
  SetTargetShakePhase(force * positionCurve.Evaluate(share), rotationForce * rotationCurve.Evaluate(share));
}

void CameraShake::SetTargetShakePhase(Vec3 position, Vec3 rotation) {
  if (!camera) return;
  lastOffset = Compose(position, FromEuler(rotation), Vec3(1));
  Service<Views>().Join(*this);
  Service<Views>().Apply(camera);
}

void CameraShake::CompleteShake() { Service<Views>().Leave(*this); }

}  // namespace orehold
