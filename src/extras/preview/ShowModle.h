#pragma once

#include <string>

#include "engine/drawing/Camera.h"
#include "engine/types/Codec.h"
#include "engine/widgets/Image.h"

namespace orehold {

/// Shows models inside the interface: its own camera draws them into a borrowed texture that a raw image displays.
/// Each model comes from the pools once, and all go back, with the texture, when the component is disabled.
class ShowModle : public Component {
 public:
  static void Describe(TypeBuilder<ShowModle>& type);

  /// Absent before the first Show and after the component was disabled.
  Handle<RenderTexture> Texture() const { return textrue; }
  /// The texture, borrowed from the pool of temporary ones when there is none yet.
  Handle<RenderTexture> Temp();
  /// Puts the model of a resource path at a place, turned to look along `forward`. With `isLocal` both are in the
  /// camera's own space.
  void Show(std::string_view path, Vec3 pos, Vec3 forward, bool isLocal);
  /// Absent for a path that was not shown.
  Handle<Node> GetObject(std::string_view path) const;
  void Hide(std::string_view path);

  int width = 800;
  int height = 600;
  Handle<Camera> camera;
  Handle<RawImage> graphic;

 private:
  void OnDisable() override;
  void OnDestroy() override;
  /// A camera given from inside the interface would take on the canvas's scale and see the panels around it, so it is
  /// set up on a stage of its own, unscaled and far from every other view.
  void MoveToStage();
  /// For the playtest shell: shows a model in front of the camera.
  void ShowInFront(std::string_view path) { Show(path, {0, 0, 5}, kForward, true); }

  Handle<RenderTexture> textrue;
  TextMap<Handle<Node>> objs;
  /// The camera's node once it has been moved out of the interface.
  Handle<Node> stage;
};

}  // namespace orehold
