/*
 * Keeps named overrides twice: as records in a map and as values in the property block given to
 * the renderer. Each setter wraps its value in a record and passes it to Store, which updates the
 * map, writes the block through Put and hands the block over with RefreshProperty. Clearing goes
 * the same way in reverse. Sorting is separate and is applied on Awake and OnValidate.
 */
#include "extras/rendering/MaterialPropertyManager.h"

#include "engine/core/EngineLog.h"

namespace orehold {

OREHOLD_TYPE(MaterialPropertyManager, Component);

void MaterialPropertyManager::Describe(TypeBuilder<MaterialPropertyManager>& type) {
  type.Field("render", &MaterialPropertyManager::render)
      .Field("sortingLayerID", &MaterialPropertyManager::sortingLayerID)
      .Field("sortingOrder", &MaterialPropertyManager::sortingOrder)
      .Method("RefreshProperty", &MaterialPropertyManager::RefreshProperty)
      .Method("ClearAll", &MaterialPropertyManager::ClearAll);
}

Handle<Renderer> MaterialPropertyManager::Render() {
  if (!render) render = GetNode().GetComponent<Renderer>();
  return render;
}

// Without a renderer this returns quietly, whereas RefreshProperty logs an error.
void MaterialPropertyManager::ApplySorting() {
  const Handle<Renderer> renderer = Render();
  if (!renderer) return;
  renderer->SetSortingLayerId(sortingLayerID);
  renderer->sortingOrder = sortingOrder;
}

// Writes to the block only. The renderer is not told, so callers finish with RefreshProperty, once
// even after many writes.
void MaterialPropertyManager::Put(std::string_view name, const PropertieData& data) {
  switch (data.type) {
    case ValueType::Float:
      return block.SetFloat(name, data.value);
    case ValueType::Color:
      return block.SetColor(name, data.color);
    case ValueType::Texture:
      return block.SetTexture(name, data.textrue);
    case ValueType::Vector4:
      return block.SetVector(name, data.vector4);
    case ValueType::Matrix4x4:
      return block.SetMatrix(name, data.matrix4x4);
  }
}

void MaterialPropertyManager::Store(std::string_view name, const PropertieData& data) {
  // The map compares string views directly, so a string is built only when a name is new.
  if (const auto found = properties.find(name); found != properties.end()) {
    found->second = data;
  } else {
    properties.emplace(std::string(name), data);
  }
  Put(name, data);
  RefreshProperty();
}

void MaterialPropertyManager::SetFloat(std::string_view name, float value) {
  // Fields not named here keep their defaults, and the type tells Put which one to read.
  Store(name, {.type = ValueType::Float, .value = value});
}

void MaterialPropertyManager::SetColor(std::string_view name, Color value) {
  Store(name, {.type = ValueType::Color, .color = value});
}

void MaterialPropertyManager::SetTexture(std::string_view name, Handle<Texture> value) {
  Store(name, {.type = ValueType::Texture, .textrue = value});
}

void MaterialPropertyManager::SetVector(std::string_view name, Vec4 value) {
  Store(name, {.type = ValueType::Vector4, .vector4 = value});
}

void MaterialPropertyManager::SetMatrix(std::string_view name, const Mat4& value) {
  Store(name, {.type = ValueType::Matrix4x4, .matrix4x4 = value});
}

// Removes one override by emptying the block and replaying the records that remain. Values written
// straight into Block() have no record, so they are lost here. With records a, b and c, clearing b
// leaves a block refilled from a and c. An unknown name leaves the records alone but still
// rebuilds the block.
void MaterialPropertyManager::ClearProperty(std::string_view name) {
  if (const auto found = properties.find(name); found != properties.end()) properties.erase(found);
  block.Clear();
  for (const auto& [key, data] : properties) Put(key, data);
  RefreshProperty();
}

void MaterialPropertyManager::ClearAll() {
  properties.clear();
  block.Clear();
  RefreshProperty();
}

void MaterialPropertyManager::RefreshProperty() {
  const Handle<Renderer> renderer = Render();
  if (!renderer) {
    LogError("MaterialPropertyManager Render is null!" + GetNode().Name());
    return;
  }
  // After the last override is cleared the renderer is left with no block at all, not with an
  // empty one.
  if (block.IsEmpty()) {
    renderer->ClearPropertyBlock();
  } else {
    renderer->SetPropertyBlock(block);
  }
}

}  // namespace orehold
