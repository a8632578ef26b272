#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderer.h"
#include "engine/queries/BoxCollider.h"
#include "engine/queries/Collider.h"

namespace orehold {

/// Fades out the scenery that stands between a camera and the object it follows, or that holds the camera, and fades
/// it back in once the view is clear. The scenery is the children of its node that have a renderer and a box on its
/// layers.
class OcclusionManager : public Component {
 public:
  struct Data {
    /// The occluder's own material, which comes back at the end; none when it was not replaced.
    Handle<Material> mat;
    float alpha = 1;
    Handle<Renderer> render;
    PropertyBlock properties;
    bool isComplate = false;
  };

  static void Describe(TypeBuilder<OcclusionManager>& type);
  /// The last one created.
  static Handle<OcclusionManager> Current();

  const std::map<const Node*, Data>& Record() const { return record; }

  Handle<Node> Agent;
  Handle<Camera> AgentCamera;

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void HideGameObject(Handle<Node> occluder);
  void ShowGameObject(Handle<Node> occluder);
  Handle<Renderer> RendererOf(const Node& occluder) const;

  /// Layers 9 and 10.
  int layer = 1536;
  float fadeSpeed = 3;
  float minAplha = 0.2f;
  std::vector<std::pair<Handle<Node>, Handle<Renderer>>> map;
  std::vector<Handle<BoxCollider>> colliders;
  std::array<RaycastHit, 10> hits;
  std::vector<Handle<Node>> hideList;
  std::vector<Handle<Node>> showList;
  std::map<const Node*, Data> record;
  Handle<Material> material;
  Handle<Material> cutoutMaterial;
};

}  // namespace orehold
