/*
 * Numbers the enabled ObjectSort components by the world height of their nodes, from 0 for the
 * lowest. They join a shared list when enabled and leave it when disabled. The first of them to
 * update in a frame sorts the whole list, and the later calls in that frame return at once.
 */
#include "foundation/presentation/ObjectSort.h"

#include "engine/core/Time.h"

namespace orehold {

OREHOLD_TYPE(ObjectSort, Component);

void ObjectSort::Describe(TypeBuilder<ObjectSort>& type) {
  type.Field("layerNmae", &ObjectSort::layerNmae).Field("render", &ObjectSort::render);
}

void ObjectSort::OnSort(int sort) {
  if (render) render->sortingOrder = sort;
}

void ObjectSort::OnEnable() {
  SortManger::Instance().Add(this);
  if (!render) render = GetNode().GetComponent<Renderer>();
  render->SetSortingLayerName(layerNmae);
}

void ObjectSort::OnDisable() { SortManger::Instance().Remove(this); }
void ObjectSort::Update() { SortManger::Instance().SortObjects(); }

void SortManger::Add(Handle<ObjectSort> obj) {
  if (obj && std::ranges::count(stageObjectList, obj) == 0) stageObjectList.push_back(obj);
}

void SortManger::Remove(Handle<ObjectSort> obj) { std::erase(stageObjectList, obj); }

void SortManger::SortObjects() {
  // The exchange stores the current frame and yields the one before it, so the two match from the
  // second call on.
  if (std::exchange(lastFrame, Time::Frame()) == Time::Frame()) return;
  // Dead handles have to go before the sort, because Compare dereferences both of its arguments.
  std::erase_if(stageObjectList, [](Handle<ObjectSort> obj) { return !obj; });
  // Age settles a tie, so that two at one height never flicker.
  std::ranges::sort(stageObjectList, [](Handle<ObjectSort> a, Handle<ObjectSort> b) {
    const int order = Compare(a, b);
    return order != 0 ? order < 0 : a < b;
  });
  int sort = 0;
  for (const Handle<ObjectSort> obj : stageObjectList) obj->OnSort(sort++);
}

int SortManger::Compare(Handle<ObjectSort> a, Handle<ObjectSort> b) {
  const float rise = a->GetNode().Position().y - b->GetNode().Position().y;
  // Heights 5 and 3 give 1 - 0 = 1, and equal heights give 0.
  return (rise > 0) - (rise < 0);
}

}  // namespace orehold
