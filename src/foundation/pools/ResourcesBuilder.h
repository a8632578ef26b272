#pragma once

#include <list>
#include <unordered_map>

#include "foundation/messages/Args.h"
#include "foundation/pools/TemplatePool.h"
#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

/// A pool of copies for each template, by its resource path.
class ResourcesBuilder : public MonoSingleton<ResourcesBuilder> {
 public:
  using RequestCallback = Callback<Handle<Node>, const Args&>;

  static void Describe(TypeBuilder<ResourcesBuilder>& type);

  /// An inactive copy for the caller to give a parent, place and activate. A used one keeps all that was done to it.
  /// Without such a template it logs an error and gives nothing.
  Handle<Node> GetGameObject(std::string_view path);
  /// Deactivates a copy and keeps it for reuse. Anything else is destroyed, and so is a copy that is already back.
  void Recycle(Handle<Node> obj);
  void Destroy(Handle<Node> obj);

  /// Queues a GetGameObject for a frame that has time for it.
  unsigned GetRequest(std::string path, RequestCallback callback, const Args& args = {});
  void CanceRequest(unsigned id);

 private:
  struct RequestInfo {
    RequestCallback callback;
    std::string path;
    Args args;
    unsigned id = 0;
  };

  void Update() override;
  GameObjectPool* CreatePool(std::string_view path, int count);
  void ForgetDestroyed();

  /// The wall-clock seconds that the requests may take in one frame.
  float time = 0.1f;
  std::list<RequestInfo> requestCall;
  std::unordered_map<unsigned, std::list<RequestInfo>::iterator> seek;
  TextMap<GameObjectPool> pools;
  std::unordered_map<Handle<Node>, GameObjectPool*> recorder;
  /// The records of copies given back, kept so that the next one allocates nothing.
  std::vector<std::unordered_map<Handle<Node>, GameObjectPool*>::node_type> spareRecords;
  unsigned unique = 0;
  std::size_t nextSweep = 0;
};

}  // namespace orehold
