#include "foundation/helpers/OcclusionManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/queries/Physics.h"
#include "engine/resources/Resources.h"

namespace orehold {
namespace {

/// The material that fades by "_OcclusionAlpha", of which both replacements are made.
constexpr std::string_view kFadeMaterial = "Material/OcclusionFade";

struct Latest {
  Handle<OcclusionManager> current;
};

bool Holds(const Bounds& box, Vec3 point) {
  return glm::all(glm::greaterThanEqual(point, box.Min())) && glm::all(glm::lessThanEqual(point, box.Max()));
}

bool Contains(const std::vector<Handle<Node>>& list, const Node& node) {
  return std::ranges::any_of(list, [&](const Handle<Node>& each) { return each.Get() == &node; });
}

}  // namespace

OREHOLD_TYPE(OcclusionManager, Component);

void OcclusionManager::Describe(TypeBuilder<OcclusionManager>& type) {
  type.Field("Agent", &OcclusionManager::Agent)
      .Field("AgentCamera", &OcclusionManager::AgentCamera)
      .Field("layer", &OcclusionManager::layer)
      .Field("fadeSpeed", &OcclusionManager::fadeSpeed)
      .Field("minAplha", &OcclusionManager::minAplha)
      .Field("material", &OcclusionManager::material)
      .Field("cutoutMaterial", &OcclusionManager::cutoutMaterial);
}

Handle<OcclusionManager> OcclusionManager::Current() { return Service<Latest>().current; }

void OcclusionManager::Awake() { Service<Latest>().current = this; }

void OcclusionManager::OnEnable() {
  if (!material || !cutoutMaterial) {
    if (const Handle<Material> fade = Resources::Load<Material>(kFadeMaterial)) {
      if (!material) material = Resources::Clone(*fade).As<Material>();
      if (!cutoutMaterial) {
        cutoutMaterial = Resources::Clone(*fade).As<Material>();
        cutoutMaterial->name = "cutoutMaterial";
        cutoutMaterial->SetFloat("_ALPHATEST_ON", 1);
        cutoutMaterial->renderQueue = Material::kCutoutQueue;
      }
    }
  }
  colliders.clear();
  map.clear();
  for (const auto& child : GetNode().Children()) {
    if ((layer & 1 << child->Layer()) == 0) continue;
    const Handle<Renderer> renderer = child->GetComponent<Renderer>();
    const Handle<BoxCollider> box = child->GetComponent<BoxCollider>();
    if (!renderer || !box) continue;
    colliders.push_back(box);
    map.emplace_back(Handle<Node>(*child), renderer);
  }
}

Handle<Renderer> OcclusionManager::RendererOf(const Node& occluder) const {
  const auto found = std::ranges::find_if(map, [&](const auto& entry) { return entry.first.Get() == &occluder; });
  return found == map.end() ? Handle<Renderer>() : found->second;
}

void OcclusionManager::Update() {
  const Handle<Camera> camera = AgentCamera ? AgentCamera : Camera::Main();
  if (!Agent || !camera) return;
  const Vec3 eye = camera->GetNode().Position();
  const float distance = glm::distance(eye, Agent->Position());

  for (const Handle<Node>& hidden : hideList) {
    if (hidden && !Contains(showList, *hidden)) showList.push_back(hidden);
  }
  hideList.clear();
  for (const auto& [occluder, renderer] : map) {
    const Node* const node = occluder.Get();
    const auto box = std::ranges::find_if(colliders, [node](const auto& each) { return &each->GetNode() == node; });
    if (occluder && box != colliders.end() && Holds((*box)->GetBounds(), eye)) hideList.push_back(occluder);
  }
  const int count = Physics::Raycast({eye, camera->GetNode().Forward()}, hits, distance, layer);
  for (int i = 0; i < count; ++i) {
    const Handle<Collider> hit = hits[static_cast<std::size_t>(i)].collider;
    if (!hit || hit->isTrigger || !RendererOf(hit->GetNode())) continue;
    if (!Contains(hideList, hit->GetNode())) hideList.push_back(Handle<Node>(hit->GetNode()));
  }

  for (const Handle<Node>& occluder : hideList) {
    std::erase_if(showList, [&](const Handle<Node>& each) { return each == occluder; });
    HideGameObject(occluder);
  }
  for (const Handle<Node>& occluder : std::vector(showList)) {
    ShowGameObject(occluder);
    const auto found = record.find(occluder.Get());
    if (found != record.end() && found->second.isComplate) {
      record.erase(found);
      std::erase(showList, occluder);
    }
  }
}

void OcclusionManager::HideGameObject(Handle<Node> occluder) {
  auto [entry, isNew] = record.try_emplace(occluder.Get());
  Data& data = entry->second;
  if (isNew) {
    data.render = RendererOf(*occluder);
    const Handle<Material> own = data.render->material;
    if (own && own->renderQueue < Material::kTransparentQueue) {
      const Handle<Material> replacement = own->renderQueue < Material::kCutoutQueue ? material : cutoutMaterial;
      if (replacement) {
        if (replacement == cutoutMaterial) replacement->SetFloat("_Cutout", own->GetFloat("_Cutout"));
        data.mat = own;
        data.render->material = replacement;
      }
    }
    data.alpha = 1;
  }
  data.alpha = std::max(minAplha, data.alpha - Time::Delta() * fadeSpeed);
  data.properties.SetFloat("_OcclusionAlpha", data.alpha);
  data.render->SetPropertyBlock(data.properties);
  data.isComplate = false;
}

void OcclusionManager::ShowGameObject(Handle<Node> occluder) {
  const auto found = record.find(occluder.Get());
  if (found == record.end() || !found->second.render) return;
  Data& data = found->second;
  data.alpha = std::max(minAplha, data.alpha + Time::Delta() * fadeSpeed);
  if (data.alpha >= 1) {
    if (data.mat) data.render->material = data.mat;
    data.render->ClearPropertyBlock();
    data.isComplate = true;
  } else {
    data.properties.SetFloat("_OcclusionAlpha", data.alpha);
    data.render->SetPropertyBlock(data.properties);
  }
}

}  // namespace orehold
