/*
 * Shows pooled models through a camera that renders into a temporary texture. Show makes sure of a
 * camera, stages it, connects the texture to camera and image, then places the model kept for the
 * path or fetches one. OnDisable gives texture and models back, so the next Show starts by
 * borrowing again. The staged camera node outlives a disable and goes only in OnDestroy.
 */
#include "extras/preview/ShowModle.h"

#include "engine/widgets/Canvas.h"
#include "foundation/pools/ResourcesBuilder.h"
#include "foundation/utilities/Util.h"

namespace orehold {

OREHOLD_TYPE(ShowModle, Component);

void ShowModle::Describe(TypeBuilder<ShowModle>& type) {
  type.Field("width", &ShowModle::width)
      .Field("height", &ShowModle::height)
      .Field("camera", &ShowModle::camera)
      .Field("graphic", &ShowModle::graphic)
      .Method("Show", &ShowModle::ShowInFront)
      .Method("Hide", &ShowModle::Hide);
}

Handle<RenderTexture> ShowModle::Temp() {
  if (!textrue) textrue = RenderTexture::GetTemporary(width, height);
  return textrue;
}

// Showing another path leaves earlier models active; Hide them first if only one should be seen.
void ShowModle::Show(std::string_view path, Vec3 pos, Vec3 forward, bool isLocal) {
  if (!camera) camera = Util::AddMissingComponent<Camera>(Handle<Node>(&GetNode()));
  // This has to come before the local conversion below, which uses the camera's final place.
  MoveToStage();
  camera->targetTexture = Temp();
  if (graphic) graphic->texture = Temp();

  auto found = objs.find(path);
  if (found == objs.end())
    found = objs.emplace(std::string(path), ResourcesBuilder::Instance().GetGameObject(path)).first;
  const Handle<Node> model = found->second;
  // The pool has already said what is missing.
  if (!model) return;

  const Node& view = camera->GetNode();
  if (isLocal) {
    pos = view.TransformPoint(pos);
    // A direction takes the rotation alone, so the camera's position does not bend it.
    forward = view.Rotation() * forward;
  }
  model->SetPosition(pos);
  model->SetRotation(LookRotation(forward));
  model->SetActive(true);
  camera->GetNode().SetActive(true);
}

void ShowModle::MoveToStage() {
  Node& node = camera->GetNode();
  // Show calls this each time. Nothing moves if the camera is already staged, shares this
  // component's node or has no canvas above it.
  if (stage || &node == &GetNode() || !node.GetComponentInParent<Canvas>()) return;
  stage = &node;
  node.SetParent(nullptr, Keep::World);
  // Detaching keeps the world scale, canvas scaling included, so scale and rotation are reset
  // afterwards.
  node.SetLocalScale(Vec3(1));
  node.SetRotation(Quat());
  // Each window its own spot, well apart from the others and from the battle and the interface.
  const auto spot = static_cast<float>(Self().Id() % 1000);
  // Neighbouring spots lie 50 units apart: a remainder of 7 gives x = -1350.
  node.SetPosition({-1000 - 50 * spot, -1000, 0});
}

void ShowModle::OnDestroy() {
  // The staged node no longer has a parent, so it would not go away with the interface it came
  // from.
  if (stage) Destroy(stage);
}

Handle<Node> ShowModle::GetObject(std::string_view path) const {
  const auto found = objs.find(path);
  return found == objs.end() ? nullptr : found->second;
}

void ShowModle::Hide(std::string_view path) {
  if (const Handle<Node> model = GetObject(path)) model->SetActive(false);
}

void ShowModle::OnDisable() {
  // The camera lets go of the texture before it returns to the pool, where another borrower may
  // get it.
  if (camera) camera->targetTexture = nullptr;
  // Out of the interface the camera no longer goes quiet with its panel, and would draw on the screen instead.
  if (stage) stage->SetActive(false);
  if (textrue) {
    RenderTexture::ReleaseTemporary(textrue);
    textrue = nullptr;
  }
  for (const auto& [path, model] : objs) {
    if (model) ResourcesBuilder::Instance().Recycle(model);
  }
  objs.clear();
}

}  // namespace orehold
