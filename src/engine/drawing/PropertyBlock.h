#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/drawing/Look.h"
#include "engine/drawing/Texture.h"

namespace orehold {

/// Named values that adjust a material for one renderer. A name holds one value, of the kind set last; any other
/// reads as zero, absent or the identity. The colours "_Color" and "_Emission" and the number "_OcclusionAlpha" are
/// the ones that show.
class PropertyBlock {
 public:
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetColor(std::string_view name, Color value) { Set(name, value); }
  void SetTexture(std::string_view name, Handle<Texture> value) { Set(name, value); }
  void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
  void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }

  float GetFloat(std::string_view name) const { return Get(name, 0.0f); }
  Color GetColor(std::string_view name) const { return Get(name, Color{0, 0, 0, 0}); }
  Handle<Texture> GetTexture(std::string_view name) const { return Get(name, Handle<Texture>()); }
  Vec4 GetVector(std::string_view name) const { return Get(name, Vec4()); }
  Mat4 GetMatrix(std::string_view name) const { return Get(name, Mat4()); }

  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  bool IsEmpty() const { return entries.empty(); }
  void Clear() { entries.clear(); }

  /// Puts the values that show in place of the look's own.
  void ApplyTo(Look& look) const;

 private:
  using Value = std::variant<float, Color, Handle<Texture>, Vec4, Mat4>;

  const Value* Find(std::string_view name) const;
  void Set(std::string_view name, const Value& value);

  template <class T>
  T Get(std::string_view name, const T& otherwise) const {
    const T* value = std::get_if<T>(Find(name));
    return value ? *value : otherwise;
  }

  std::vector<std::pair<std::string, Value>> entries;
};

}  // namespace orehold
