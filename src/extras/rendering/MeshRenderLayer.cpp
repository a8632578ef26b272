/*
 * Applies a sorting order and, if one is named, a sorting layer to the mesh renderer on the same
 * node, once in Awake; later changes to the fields have no effect by themselves.
 */
#include "extras/rendering/MeshRenderLayer.h"

#include "engine/drawing/MeshRenderer.h"

namespace orehold {
namespace {

std::string Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // For text of blanks only, substr would throw on npos; returning empty makes Awake leave the
  // layer alone.
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

}  // namespace

OREHOLD_TYPE(MeshRenderLayer, Component);

void MeshRenderLayer::Describe(TypeBuilder<MeshRenderLayer>& type) {
  type.Field("_orderInLayer", &MeshRenderLayer::_orderInLayer).Field("_sortingLayer", &MeshRenderLayer::_sortingLayer);
}

void MeshRenderLayer::Awake() {
  const Handle<MeshRenderer> mesh = GetNode().GetComponent<MeshRenderer>();
  if (!mesh) return;
  mesh->sortingOrder = _orderInLayer;
  _sortingLayer = Trimmed(_sortingLayer);
  if (!_sortingLayer.empty()) mesh->SetSortingLayerName(_sortingLayer);
}

}  // namespace orehold
