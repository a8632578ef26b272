/*
 * Hands out the slots through which tasks that name the same variable see each other's writes;
 * `{var: name}` leads to the tree being read, `{global: name}` to the table that all trees share.
 */
#include "engine/trees/SharedVariable.h"

#include "engine/core/Runtime.h"

namespace orehold {

Variables* Variables::reading = nullptr;

std::shared_ptr<std::any> Variables::Slot(const std::string& name) {
  std::shared_ptr<std::any>& slot = slots[name];
  if (!slot) slot = std::make_shared<std::any>();
  return slot;
}

std::shared_ptr<std::any> detail::FindVariable(const Data& data) {
  // Any other shape, such as 3, is a plain value for the caller to decode.
  if (!data.IsMap() || data.Entries().size() != 1) return nullptr;
  const Data& entry = data.Entries().front();
  if (entry.key == "global") return Service<GlobalVariables>().Slot(entry.AsText());
  if (entry.key != "var") return nullptr;
  if (!Variables::reading) data.Fail("a tree's variable is named outside any tree");
  return Variables::reading->Slot(entry.AsText());
}

}  // namespace orehold
