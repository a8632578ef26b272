// How the text of a handle field finds its node, component or asset.

#include <fmt/core.h>

#include "engine/resources/Resources.h"

namespace orehold {
namespace {

/// The shallowest descendant that `path` starts at.
Node* FindBelow(Node& top, std::string_view path, const Data& data) {
  // Finishes a level before it accepts a match, so two matches at one depth are a fault, while a
  // shallower match hides a deeper one.
  for (std::vector<Node*> level{&top}; !level.empty();) {
    std::vector<Node*> next;
    Node* match = nullptr;
    for (Node* node : level) {
      for (const auto& child : node->Children()) next.push_back(child.get());
      Node* found = node->Find(path).Get();
      if (found && match) data.Fail(fmt::format("'{}' could be {} or {}", path, match->Path(), found->Path()));
      if (found) match = found;
    }
    if (match) return match;
    level = std::move(next);
  }
  return nullptr;
}

Node& FindNode(const Data& data, const ReadContext& context) {
  if (const Data* path = data.Find("template")) {
    const Handle<Node> root = Resources::LoadTemplate(path->AsText());
    if (!root) path->Fail(fmt::format("there is no template '{}'", path->text));
    return *root;
  }

  std::string_view path = data.AsText();
  Node* from = context.node;
  // Each leading ".." climbs one parent: "../../Ore" becomes "../Ore", then "Ore", two nodes up.
  // The min covers a bare "..", which has two characters to drop, not three.
  for (; from && path.starts_with(".."); path.remove_prefix(std::min<std::size_t>(3, path.size()))) {
    from = from->Parent().Get();
  }
  if (from && (path.empty() || path == ".")) return *from;
  // Widens the search one ancestor at a time, so a match below the nearest ancestor wins.
  for (; from; from = from->Parent().Get()) {
    if (Node* found = FindBelow(*from, path, data)) return *found;
  }
  data.Fail(fmt::format("there is no node '{}'", data.text));
}

Object* ReadAsset(const TypeInfo& type, const Data& data) {
  const Handle<Asset> asset = data.IsMap() ? Resources::Create(type, data) : Resources::Load(type, data.AsText());
  if (!asset) data.Fail(fmt::format("there is no {} '{}'", type.name, data.text));
  // Assets read from documents share one table by path, so Load can return one that was first read
  // as another class.
  if (!asset->Type().IsA(type)) data.Fail(fmt::format("expected a {}, found a {}", type.name, asset->Type().name));
  return asset.Get();
}

}  // namespace

Object* detail::ReadReference(const TypeInfo& type, const Data& data, const ReadContext& context) {
  if (data.IsNull() || (data.IsScalar() && data.text.empty())) return nullptr;
  if (type.IsA(TypeOf<Asset>())) return ReadAsset(type, data);

  Node& node = FindNode(data, context);
  // With Node itself asked for, the node is the answer; other types are looked up among its
  // components.
  if (&type == &TypeOf<Node>()) return &node;
  const Handle<Component> component = node.GetComponent(type);
  if (!component) data.Fail(fmt::format("expected a {} on the node {}", type.name, node.Path()));
  return component.Get();
}

Data detail::WriteReference(AnyHandle handle) {
  if (!handle) return {};
  // A component is written as its node's path, without its class; ReadReference takes the class
  // from the type it is given.
  const auto* component = dynamic_cast<Component*>(handle.GetObject());
  return Data::OfText(component ? component->GetNode().Path() : handle.GetObject()->LogName());
}

}  // namespace orehold
