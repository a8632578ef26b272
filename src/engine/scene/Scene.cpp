#include "engine/scene/Scene.h"

#include "engine/core/Churn.h"
#include "engine/resources/Documents.h"
#include "engine/resources/TemplateReader.h"
#include "engine/scene/RectTransform.h"

namespace orehold {
namespace {

Handle<Node> FindActive(const Node& from, std::string_view path) {
  if (const Handle<Node> found = from.Find(path); found && found->IsActiveInHierarchy()) return found;
  for (const auto& child : from.Children()) {
    if (!child->IsActive()) continue;
    if (const Handle<Node> found = FindActive(*child, path)) return found;
  }
  return {};
}

}  // namespace

Scene::Scene() : live(new Node), dormant(new Node) {
  live->activeInHierarchy = true;

  Runtime& runtime = Runtime::Current();
  runtime.On(Phase::Start).Add(Bind(this, &Scene::RunStarts));
  runtime.On(Phase::Update).Add(Bind(this, [this] { RunHook<Component::kUpdateHook>(); }));
  // What the updates made starts in the same frame, so that it is never drawn unstarted.
  runtime.On(Phase::Animate).Add(Bind(this, [this] {
    RunStarts();
    RunHook<Component::kAnimateHook>();
  }));
  runtime.On(Phase::LateUpdate).Add(Bind(this, [this] {
    RunStarts();
    RunHook<Component::kLateUpdateHook>();
  }));
  runtime.On(Phase::Destruction).Add(Bind(this, &Scene::RunDestruction));
}

void Scene::Load(std::string_view name, LoadMode mode) {
  const std::string path = "Scenes/" + std::string(name);
  const std::optional<Data> document = Service<Documents>().Read(path);
  if (!document) throw ContentError(path + ".yaml: there is no such scene");
  Node& holder = TemplateReader::Build(*document, path, *dormant);

  if (mode == LoadMode::Single) {
    loaded.clear();
    std::vector<Handle<Node>> leaving;
    for (const auto& top : live->children) {
      if (!top->keptAcrossScenes) leaving.push_back(top.get());
    }
    for (const Handle<Node> top : leaving) {
      Destroy(top);
      top->SetActive(false);
    }
  }
  loaded.emplace(name);

  // Every top node is in place and active before the first hook runs, so that singletons can find each other.
  std::vector<Handle<Component>> arriving;
  for (std::unique_ptr<Node>& top : holder.children) {
    top->parent = live.get();
    live->children.emplace_back(std::move(top))->SpreadActive(arriving);
  }
  holder.Detach();
  for (const Handle<Component> component : arriving) {
    if (component) component->SyncLifeStage();
  }
  sceneLoaded(name, mode);
}

Handle<Node> Scene::Find(std::string_view path) const { return FindActive(*live, path); }

Node& Scene::CopyTree(const Node& original, Node& parent, CopyMap& copies) {
  Node& copy = parent.AddDormantChild(original.name);
  copies[original.Self().Id()] = copy.Self();
  copy.offset = original.offset;
  copy.localRotation = original.localRotation;
  copy.localScale = original.localScale;
  copy.layer = original.layer;
  copy.active = original.active;
  for (const auto& component : original.components) {
    Component& twin = *copy.AddComponent(component->Type());
    Reflected(twin).AssignFields(*component);
    copies[component->Self().Id()] = twin.Self();
  }
  if (copy.rect) copy.rect->Refresh();
  for (const auto& child : original.children) CopyTree(*child, copy, copies);
  return copy;
}

Handle<Node> Scene::Copy(const Node& original, Handle<Node> parent) {
  CopyMap copies;
  Node& copy = CopyTree(original, *dormant, copies);
  ++Service<Churn>().nodesMade;
  const HandleVisitor repoint = [&copies](AnyHandle& handle) {
    if (const auto found = copies.find(handle.Id()); found != copies.end()) handle = found->second;
  };
  copy.FindBelow(
      [&repoint](Component& component) {
        Reflected(component).VisitHandles(repoint);
        return false;
      },
      Include::Inactive);
  copy.SetParent(parent);
  return copy;
}

void Scene::Enlist(Component& component) {
  if (!component.lifeStage.started) return unstarted.push_back(component);
  for (std::size_t hook = 0; hook < hooked.size(); ++hook) {
    const auto bit = static_cast<std::uint8_t>(1 << hook);
    if ((component.unusedHooks | component.listedHooks) & bit) continue;
    component.listedHooks |= bit;
    hooked[hook].push_back(component);
  }
}

void Scene::RunStarts() {
  // By index, because a start may enable further components.
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    if (!component || !component->lifeStage.running || std::exchange(component->lifeStage.started, true)) continue;
    Enlist(*component);
    Guarded(component->Self(), [component] { component->Start(); });
  }
  unstarted.clear();
}

template <Component::FrameHook hook>
void Scene::RunHook() {
  constexpr auto bit = static_cast<std::uint8_t>(1 << hook);
  std::vector<Handle<Component>>& list = hooked[hook];

  // A hook may enlist more components, which moves the list, but nothing takes any off it before the sweep below: the
  // first `count` entries stay where the index says, so each is read without checking the index again.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    const Handle<Component> entry = list.data()[i];
    Component* component = entry.Get();
    if (!component || !component->lifeStage.running) {
      unswept |= bit;
      continue;
    }
    Guarded(entry, [component] {
      if constexpr (hook == Component::kUpdateHook) {
        component->Update();
      } else if constexpr (hook == Component::kAnimateHook) {
        component->Animate();
      } else {
        component->LateUpdate();
      }
    });
  }
  // Whatever was disabled, destroyed or found to lack the hook has marked the lists, so a frame in which nothing
  // changed keeps them as they are without looking.
  if (!(unswept & bit)) return;
  unswept &= static_cast<std::uint8_t>(~bit);
  std::erase_if(list, [](Handle<Component> handle) {
    Component* component = handle.Get();
    if (!component) return true;
    if (component->lifeStage.running && !(component->unusedHooks & bit)) return false;
    component->listedHooks &= static_cast<std::uint8_t>(~bit);
    return true;
  });
}

void Scene::RunDestruction() {
  // By index, because a destruction hook may destroy more.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    if (const Handle<Node> node = doomed[i].As<Node>()) {
      DestroyNow(*node);
    } else if (const Handle<Component> component = doomed[i].As<Component>()) {
      DestroyNow(*component);
    }
  }
  doomed.clear();
}

void Scene::DestroyNow(Node& node) {
  node.SetActive(false);
  // Listed above whatever is already on the scratch stack, as a hook may stack more of its own.
  const std::size_t first = scratch.size();
  node.FindBelow(
      [this](Component& component) {
        scratch.push_back(&component);
        return false;
      },
      Include::Inactive);
  for (std::size_t i = first, end = scratch.size(); i < end; ++i) {
    const Handle<Component> component = scratch[i];
    const Node& home = component->GetNode();
    // An earlier hook may have moved it to safety.
    if (&home == &node || home.IsDescendantOf(node)) component->FinishLife();
  }
  scratch.resize(first);
  node.Detach();
  ++structureVersion;
}

void Scene::DestroyNow(Component& component) {
  component.FinishLife();
  std::erase_if(component.GetNode().components, [&component](const auto& other) { return other.get() == &component; });
}

void Scene::DestroyEverything() {
  // Everything is disabled while everything still exists. Hooks may make new nodes, hence the loop.
  while (!live->children.empty()) {
    for (const Handle<Component> component : FindComponents<Component>()) component->SetEnabled(false);
    for (const auto& top : live->children) doomed.push_back(top.get());
    std::ranges::reverse(doomed);
    RunDestruction();
  }
  dormant->children.clear();
}

void Scene::AnnouncePause(bool paused) {
  for (const Handle<Component> component : FindComponents<Component>()) {
    if (!component || !component->lifeStage.running) continue;
    Guarded(component, [&] { component->OnApplicationPause(paused); });
  }
}

Handle<Node> Instantiate(Handle<Node> original, Handle<Node> parent) {
  return Service<Scene>().Copy(*original, parent);
}

void Destroy(Handle<Node> node) {
  if (node) Service<Scene>().doomed.push_back(node);
}

void Destroy(Handle<Component> component) {
  if (component) Service<Scene>().doomed.push_back(component);
}

bool Scene::Holds(const Node& node) const {
  const Node* top = &node;
  while (top->parent) top = top->parent;
  return top == live.get();
}

}  // namespace orehold
