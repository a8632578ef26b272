#pragma once

#include <map>
#include <string>

#include "engine/drawing/Renderer.h"

namespace orehold {

/// Named changes to how the renderer beside it is drawn, kept apart from its shared material: a number, a colour, a
/// texture, a vector or a matrix for each name. It also gives the renderer its sorting layer and order.
class MaterialPropertyManager : public Component {
 public:
  enum class ValueType { Float, Color, Texture, Vector4, Matrix4x4 };

  /// One override. Only the field of its kind counts; the others stay zero.
  struct PropertieData {
    ValueType type = ValueType::Float;
    float value = 0;
    Color color{0, 0, 0, 0};
    Handle<Texture> textrue;
    Vec4 vector4;
    Mat4 matrix4x4{0};
  };

  static void Describe(TypeBuilder<MaterialPropertyManager>& type);

  /// Looked for again while the one found last is missing.
  Handle<Renderer> Render();
  PropertyBlock& Block() { return block; }
  bool IsEmpty() const { return block.IsEmpty(); }
  const std::map<std::string, PropertieData, std::less<>>& Properties() const { return properties; }

  // Read from the block, as the renderer sees them.
  Color GetColor(std::string_view name) const { return block.GetColor(name); }
  float GetFloat(std::string_view name) const { return block.GetFloat(name); }
  Mat4 GetMatrix(std::string_view name) const { return block.GetMatrix(name); }
  Handle<Texture> GetTexture(std::string_view name) const { return block.GetTexture(name); }
  Vec4 GetVector(std::string_view name) const { return block.GetVector(name); }

  void SetColor(std::string_view name, Color value);
  void SetFloat(std::string_view name, float value);
  void SetMatrix(std::string_view name, const Mat4& value);
  void SetTexture(std::string_view name, Handle<Texture> value);
  void SetVector(std::string_view name, Vec4 value);

  void ClearProperty(std::string_view name);
  void ClearAll();
  /// Gives the renderer the block, or takes it away when the block is empty.
  void RefreshProperty();

  int sortingLayerID = 0;
  int sortingOrder = 0;

 private:
  void Awake() override { ApplySorting(); }
  void OnValidate() override { ApplySorting(); }
  void ApplySorting();
  void Store(std::string_view name, const PropertieData& data);
  void Put(std::string_view name, const PropertieData& data);

  Handle<Renderer> render;
  PropertyBlock block;
  std::map<std::string, PropertieData, std::less<>> properties;
};

}  // namespace orehold
