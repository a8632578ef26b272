/*
 * Serves copies of templates from one pool per resource path, and records which pool each copy
 * came from, so that it can be given back or destroyed without its path. Queued requests wait in
 * order until Update serves them through the same GetGameObject, within a time budget for the
 * frame.
 */
#include "foundation/pools/ResourcesBuilder.h"

#include "engine/resources/Resources.h"
#include "foundation/utilities/Util.h"

namespace orehold {

OREHOLD_TYPE(ResourcesBuilder, Component);

void ResourcesBuilder::Describe(TypeBuilder<ResourcesBuilder>& type) { type.Field("time", &ResourcesBuilder::time); }

Handle<Node> ResourcesBuilder::GetGameObject(std::string_view path) {
  const auto found = pools.find(path);
  GameObjectPool* pool = found != pools.end() ? &found->second : CreatePool(path, 0);
  if (!pool) return {};
  if (recorder.size() >= nextSweep) ForgetDestroyed();
  const Handle<Node> obj = pool->Spawn();
  // A spare map node is given a new key and pool. Inserting a node whose key is already present
  // would leave the old record as it was, so that case assigns instead.
  if (spareRecords.empty() || recorder.contains(obj)) {
    recorder[obj] = pool;
  } else {
    auto record = std::move(spareRecords.back());
    spareRecords.pop_back();
    record.key() = obj;
    record.mapped() = pool;
    recorder.insert(std::move(record));
  }
  return obj;
}

GameObjectPool* ResourcesBuilder::CreatePool(std::string_view path, int count) {
  const std::string name(path);
  const Handle<Node> original = Resources::LoadTemplate(path);
  if (!original) {
    LogError(name + " 资源不存在!");
    return nullptr;
  }
  original->SetActive(false);
  GameObjectPool& pool = pools[name];
  pool.CreatePool(original, count);
  // The holder is made once, under this component's node, and the callback keeps its handle for
  // every later return to this pool.
  pool.Recycled = [holder = Node::Create(name, GetNode())](Handle<Node> obj) {
    obj->SetActive(false);
    obj->SetParent(holder);
  };
  return &pool;
}

// Copies that go down with their parent are never given back, and over hours of play their records would pile up.
void ResourcesBuilder::ForgetDestroyed() {
  std::erase_if(recorder, [](const auto& record) {
    const auto& [obj, pool] = record;
    // The pool lists the copy among its used items as well, so that entry has to go along with the
    // record.
    if (!obj) pool->Destroy(obj, true);
    return !obj;
  });
  // 100 records left put the next sweep at 264, and none left put it at 64, so sweeps grow rarer
  // as the map grows.
  nextSweep = 2 * recorder.size() + 64;
}

void ResourcesBuilder::Recycle(Handle<Node> obj) {
  const auto found = recorder.find(obj);
  if (found == recorder.end()) return orehold::Destroy(obj);
  GameObjectPool* pool = found->second;
  spareRecords.push_back(recorder.extract(found));
  pool->Recycle(obj);
}

void ResourcesBuilder::Destroy(Handle<Node> obj) {
  if (const auto record = recorder.extract(obj)) return record.mapped()->Destroy(obj, true);
  orehold::Destroy(obj);
}

unsigned ResourcesBuilder::GetRequest(std::string path, RequestCallback callback, const Args& args) {
  ++unique;
  // List iterators stay valid while other requests come and go, so a request can be cancelled by
  // id without a search through the queue.
  seek[unique] = requestCall.insert(requestCall.end(), {std::move(callback), std::move(path), args, unique});
  return unique;
}

void ResourcesBuilder::CanceRequest(unsigned id) {
  if (const auto queued = seek.extract(id)) requestCall.erase(queued.mapped());
}

void ResourcesBuilder::Update() {
  if (requestCall.empty()) return;
  const float began = Util::GetCurrentTime();
  // The time is checked after a request is served, so at least one is served in a frame that has
  // any, even if it alone overruns the budget.
  do {
    const RequestInfo request = std::move(requestCall.front());
    // The request leaves the queue and seek before its callback runs, so the callback may queue or
    // cancel others.
    CanceRequest(request.id);
    // A copy made for a caller that is gone would never come back.
    if (request.callback) request.callback(GetGameObject(request.path), request.args);
  } while (!requestCall.empty() && Util::GetCurrentTime() - began < time);
}

}  // namespace orehold
