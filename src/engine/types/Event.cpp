/*
 * Reads the calls that content binds to events and carries them out later. Class, operation and
 * target are checked while reading, so a misspelt name fails with its file and line and not when
 * the event is raised. The target is kept as a handle, and Call looks the operation up by name
 * each time.
 */
#include "engine/types/Event.h"

#include <fmt/core.h>

#include "engine/scene/Node.h"

namespace orehold {
namespace {

// Searches the node and its ancestors first, then the subtree of each ancestor from the inside
// out. A component on a distant ancestor thus wins over one on a child. A null `from` gives an
// empty handle.
Handle<Component> FindNearest(Node* from, const TypeInfo& type) {
  for (Node* node = from; node; node = node->Parent().Get()) {
    if (const Handle<Component> found = node->GetComponent(type)) return found;
  }
  for (Node* node = from; node; node = node->Parent().Get()) {
    if (const Handle<Component> found = node->GetComponentInChildren(type, Include::Inactive)) return found;
  }
  return {};
}

Binding ReadOne(const Data& data, const ReadContext& context) {
  const std::string& text = data.AsText();
  const std::size_t space = text.find(' ');
  // "Door.Open 0.5" gives the call "Door.Open" and the argument "0.5". Splitting at the space
  // first keeps the dot of the argument out of the search below, and the last dot is used so that
  // a full class name may contain dots itself.
  const std::string call = text.substr(0, space);
  const std::size_t dot = call.rfind('.');
  if (dot == std::string::npos) data.Expected("Class.Operation");

  Binding binding{{}, call.substr(0, dot), call.substr(dot + 1), {}};
  const TypeInfo* type = Types::Find(binding.className);
  if (!type) data.Fail(fmt::format("there is no component class '{}'", binding.className));
  const MethodInfo* method = type->FindMethod(binding.method);
  if (!method) data.Fail(fmt::format("{} has no operation '{}'", type->name, binding.method));
  if (space != std::string::npos) {
    if (!method->takesArgument) data.Fail(fmt::format("{} takes no argument", call));
    // Copying the data keeps its file and line, so an argument that cannot be read is reported
    // where it was written.
    binding.argument = data;
    binding.argument.text = text.substr(space + 1);
  }
  binding.target = FindNearest(context.node, *type);
  if (!binding.target) data.Fail(fmt::format("there is no {} in this template", type->name));
  return binding;
}

}  // namespace

void Binding::Call(const Data& raised) const {
  // The target may have gone since the binding was read; the call is then dropped.
  if (!target) return;
  Guarded(target, [&] { Reflected(*target.GetObject()).Call(method, argument.IsNull() ? raised : argument); });
}

std::vector<Binding> Binding::ReadAll(const Data& data, const ReadContext& context) {
  // A single call may be written without a list. A null value also comes here and fails, whereas
  // an empty list binds nothing.
  if (!data.IsList()) return {ReadOne(data, context)};
  std::vector<Binding> all;
  for (const Data& item : data.Items()) all.push_back(ReadOne(item, context));
  return all;
}

}  // namespace orehold
