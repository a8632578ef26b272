#pragma once

#include "engine/drawing/Renderer.h"
#include "foundation/singletons/Singleton.h"

namespace orehold {

/// Has its renderer drawn in the order of its height in the world, the highest last.
class ObjectSort : public Component {
 public:
  static void Describe(TypeBuilder<ObjectSort>& type);

  void OnSort(int sort);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  std::string layerNmae = "Default";
  Handle<Renderer> render;
};

/// Sorts the enabled ObjectSort components, once in a frame.
class SortManger : public Singleton<SortManger> {
 public:
  void Add(Handle<ObjectSort> obj);
  void Remove(Handle<ObjectSort> obj);
  void SortObjects();
  /// 1, 0 or -1 as `a` is higher than, level with or lower than `b`.
  static int Compare(Handle<ObjectSort> a, Handle<ObjectSort> b);

 private:
  std::vector<Handle<ObjectSort>> stageObjectList;
  std::int64_t lastFrame = -1;
};

}  // namespace orehold
